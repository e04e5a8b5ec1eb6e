# Set-up and everyday commands. `make run` and `make test` install what is missing first.
SHELL := /bin/bash

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
BUILD_PACKAGES := cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
                  qt6-base-dev libgl-dev fonts-ipafont-gothic
TEST_PACKAGES := xvfb xauth clang libclang-rt-14-dev
JOBS := $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test deps build install format clean

# Installs the Debian packages that are not there yet.
deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build:
	@$(MAKE) --no-print-directory deps PACKAGES="$(BUILD_PACKAGES)"
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/app/zorbin

test: build
	@$(MAKE) --no-print-directory deps PACKAGES="$(TEST_PACKAGES)"
	ctest --preset default -j $(JOBS)

# The program, its launcher entry and its icon, under PREFIX.
install: build
	$(if $(filter /usr%,$(PREFIX)),$(SUDO)) cmake --install build --prefix $(PREFIX)

format:
	cmake --build --preset default --target format

clean:
	rm -rf build build-ci build-asan build-fuzz
