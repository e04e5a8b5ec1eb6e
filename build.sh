#!/bin/sh
# The first command on a bare Debian machine, which may lack make: installs make if it is
# missing, then runs the Makefile's target (run, test, install, package, ...).
#   ./build.sh run | test | ...
set -eu
cd "$(dirname "$0")"
command -v make >/dev/null 2>&1 || tools/install-deps.sh make
exec make "$@"
