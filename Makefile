# Set-up and everyday commands. `make run` and `make test` install what is missing first;
# ./build.sh does the same where make itself is missing.
SHELL := /bin/bash

BUILD_PACKAGES := cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
                  qt6-base-dev qt6-svg-dev qt6-wayland libgl-dev libxcb1-dev libfontconfig-dev \
                  fonts-ipafont-gothic
TEST_PACKAGES := desktop-file-utils appstream locales
PACKAGE_PACKAGES := dpkg-dev file
# The Windows program is cross-compiled, GoogleTest built from its sources for Windows; its tests
# run under Wine.
WINDOWS_PACKAGES := cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest zip
WINDOWS_TEST_PACKAGES := wine wine64 fonts-ipafont-gothic unzip
# The engine and the view built for WebAssembly with emscripten, GoogleTest from its sources as
# for Windows; the tests run under Node, which emscripten depends on.
WEB_TEST_PACKAGES := cmake make emscripten googletest
# The site: the program for the browser, IPA P Gothic cut down to the game's glyphs by
# fontTools (woff2 needs Brotli), the icons drawn by the native build's own icon code, a zip.
# Its end-to-end tests drive Debian's Chromium, Firefox ESR and WebKitGTK, which draws on Xvfb
# through Mesa's software renderer.
WEB_PACKAGES := $(BUILD_PACKAGES) emscripten python3-fonttools python3-brotli zip
WEB_E2E_PACKAGES := chromium chromium-driver python3-selenium firefox-esr python3-websocket \
                    webkit2gtk-driver libgl1-mesa-dri xvfb
JOBS := $(shell nproc)
PREFIX ?= /usr/local
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test deps build install package windows windows-test web web-test format clean

build:
	@tools/setup/install-deps.sh $(BUILD_PACKAGES)
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/app/zorbin

test:
	@tools/setup/install-deps.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)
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
	@tools/setup/install-deps.sh $(BUILD_PACKAGES) $(PACKAGE_PACKAGES)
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
	@tools/setup/install-deps.sh $(WINDOWS_PACKAGES)
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	cmake --build --preset windows --target windows_zip

# The Windows build's tests, each run under Wine; the zip's program and the test programs need
# no DLL beyond Windows' own.
windows-test: windows
	@tools/setup/install-deps.sh $(WINDOWS_TEST_PACKAGES)
	tools/packaging/check_windows_imports.sh build-windows/zorbin-*-windows-x64.zip build-windows/tests/*/*.exe build-windows/tests/e2e/wine/*.exe
	ctest --preset windows -j $(JOBS)

# The engine's and the view's tests as WebAssembly, each run under Node, named as on Linux.
# build-web/site/, a static site for any web server, and build-web/zorbin-<version>-web.zip of
# it, the same to the byte from one commit, its dates SOURCE_DATE_EPOCH's as in the package.
web: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
web:
	@tools/setup/install-deps.sh $(WEB_PACKAGES) $(WEB_TEST_PACKAGES)
	cmake --preset default
	cmake --build --preset default --target render_icon -j $(JOBS)
	cmake --preset web -DZORBIN_RENDER_ICON=$(CURDIR)/build/packaging/render_icon
	cmake --build --preset web --target web_site -j $(JOBS)

# The web tests: the engine's and the view's as WebAssembly under Node, and the site played in
# headless Chromium and Firefox ESR and in WebKitGTK on Xvfb.
web-test: web
	@tools/setup/install-deps.sh $(WEB_TEST_PACKAGES) $(WEB_E2E_PACKAGES)
	cmake --build --preset web -j $(JOBS)
	ctest --preset web -j $(JOBS)

format:
	cmake --build --preset default --target format

clean:
	rm -rf build build-ci build-asan build-fuzz build-package build-web
