# Set-up and everyday commands. `make run` and `make test` install what is missing first;
# ./build.sh does the same where make itself is missing.
SHELL := /bin/bash

BUILD_PACKAGES := cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
                  qt6-base-dev qt6-svg-dev qt6-wayland libgl-dev fonts-ipafont-gothic
TEST_PACKAGES := desktop-file-utils appstream
PACKAGE_PACKAGES := dpkg-dev file
JOBS := $(shell nproc)
PREFIX ?= /usr/local
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test deps build install package format clean

build:
	@tools/install-deps.sh $(BUILD_PACKAGES)
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/app/zorbin

test:
	@tools/install-deps.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@$(MAKE) --no-print-directory build
	ctest --preset default -j $(JOBS)

# The program, its launcher entry, metainfo, icons and manual page, under PREFIX.
install: build
	$(if $(filter /usr%,$(PREFIX)),$(SUDO)) cmake --install build --prefix $(PREFIX)

# zorbin_<version>_<arch>.deb in build-package/.
package:
	@tools/install-deps.sh $(BUILD_PACKAGES) $(PACKAGE_PACKAGES)
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	cd build-package && cpack -G DEB

format:
	cmake --build --preset default --target format

clean:
	rm -rf build build-ci build-asan build-fuzz build-package
