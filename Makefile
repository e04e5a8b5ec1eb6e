# Set-up and everyday commands; ./build.sh runs them where make itself is missing.
SHELL := /bin/bash

# Each target first installs what it needs and is still missing; the lists are in
# tools/setup/packages.sh, which ./build.sh reads too, to install them all before make is there.
INSTALL_DEPS = @tools/setup/install-deps.sh $$(tools/setup/packages.sh $@)
JOBS := $(shell nproc)
PREFIX ?= /usr/local
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test deps build install package windows windows-test web web-test format clean

build:
	$(INSTALL_DEPS)
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/app/zorbin

test:
	$(INSTALL_DEPS)
	@$(MAKE) --no-print-directory build
	ctest --preset default -j $(JOBS)

# The program, its launcher entry, metainfo, icons and manual page, under PREFIX.
install: build
	$(if $(filter /usr%,$(PREFIX)),$(SUDO)) cmake --install build --prefix $(PREFIX)

# zorbin_<version>_<arch>.deb in build-package/, the same to the byte from any checkout of one
# commit, at any time, in any time zone and under any umask.
#
# Every timestamp in it, and in the Windows zip, is the top changelog entry's, as in a Debian
# source package: a clone and a copy without git (a release tarball) give the same bytes. A
# SOURCE_DATE_EPOCH set by the caller wins.
SOURCE_DATE_EPOCH ?= $(shell date -d "$$(sed -n 's/^ -- .*>  //p' packaging/changelog | head -n 1)" +%s)
# Debian's build flags (dpkg-buildflags): hardening, bind-now included, and the build path mapped
# to "." so that it leaves no trace in the binary. The caller's own options come after and win.
package: export DEB_BUILD_MAINT_OPTIONS := hardening=+all $(DEB_BUILD_MAINT_OPTIONS)
package: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
# A umask of 002 would reach the modes CPack gives the members it writes; each line sets 022.
# The flags go in as cache variables: CMake reads CXXFLAGS and LDFLAGS on the first configure
# only, and an existing build-package/ must get them too.
package:
	$(INSTALL_DEPS)
	@[[ $$SOURCE_DATE_EPOCH =~ ^[0-9]+$$ ]] || \
	  { echo "zorbin: no date for the package: SOURCE_DATE_EPOCH='$$SOURCE_DATE_EPOCH'" >&2; exit 1; }
	umask 022 && cmake --preset package \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	umask 022 && cmake --build --preset package -j $(JOBS)
	umask 022 && cd build-package && cpack -G DEB

# build-windows/zorbin-<version>-windows-x64.zip, its dates SOURCE_DATE_EPOCH's as in the package.
windows: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
windows:
	$(INSTALL_DEPS)
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	cmake --build --preset windows --target windows_zip

# The Windows build's tests, each run under Wine; the zip's program and the test programs need
# no DLL beyond Windows' own.
windows-test: windows
	$(INSTALL_DEPS)
	tools/packaging/check_windows_imports.sh build-windows/zorbin-*-windows-x64.zip build-windows/tests/*/*.exe build-windows/tests/e2e/wine/*.exe
	ctest --preset windows -j $(JOBS)

# The engine's and the view's tests as WebAssembly, each run under Node, named as on Linux.
# build-web/site/, a static site for any web server, and build-web/zorbin-<version>-web.zip of
# it, the same to the byte from one commit, its dates SOURCE_DATE_EPOCH's as in the package.
web: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
web:
	$(INSTALL_DEPS)
	cmake --preset default
	cmake --build --preset default --target render_icon -j $(JOBS)
	cmake --preset web -DZORBIN_RENDER_ICON=$(CURDIR)/build/packaging/render_icon
	cmake --build --preset web --target web_site -j $(JOBS)

# The web tests: the engine's, the view's and the web table's as WebAssembly under Node, the
# page's scripts linted, and the site played in headless Chromium and Firefox ESR and in
# WebKitGTK on Xvfb; axe-core, for the site's audit, and ESLint, for its scripts, come from npm:
# the machine's, or Debian's where it has none.
web-test: web
	$(INSTALL_DEPS)
	@command -v npm >/dev/null || tools/setup/install-deps.sh npm
	cmake --build --preset web -j $(JOBS)
	ctest --preset web -j $(JOBS)

# Every package that any target here needs, installed at once: for a machine that is to build
# everything, or to work offline after.
deps:
	$(INSTALL_DEPS)

format:
	cmake --build --preset default --target format

# Every folder a build goes into: each preset's (CMakePresets.json), the fuzzing coverage's
# (tools/fuzz/fuzz_coverage.sh) and CI's fuzzing corpus and findings (fuzz-out/).
clean:
	rm -rf build build-ci build-dev build-asan build-fuzz build-fuzz-coverage build-package \
	  build-windows build-web fuzz-out
