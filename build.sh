#!/bin/sh
# The first command on a bare Debian machine, which may lack make: installs make if it is
# missing, then runs the Makefile's target (run, test, install, package, ...).
#   ./build.sh run | test | ...
set -eu
# A bare environment (env -i) has no PATH, and cmake cannot find itself without one.
: "${PATH:=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin}"
export PATH
cd "$(dirname "$0")"
command -v make >/dev/null 2>&1 || tools/setup/install-deps.sh make
exec make "$@"
