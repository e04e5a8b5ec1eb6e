#!/bin/sh
# The first command on a bare Debian machine, which may lack make: installs at once every
# package the targets it is given need (tools/setup/packages.sh), make among them, then runs the
# Makefile's targets (run, test, install, package, ...). Without root or sudo it names them all.
#   ./build.sh run | test | ...
set -eu
# A bare environment (env -i) has no PATH, and cmake cannot find itself without one.
: "${PATH:=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin}"
export PATH
cd "$(dirname "$0")"
# The game opens a window: with no screen to open it on, say so before minutes of installing
# and building, as the program itself would at the end. A Qt platform the caller chose
# (offscreen, vnc, eglfs) needs no display.
for target in "$@"; do
  if [ "$target" = run ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "zorbin: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): run ./build.sh run in a desktop session, or play in the browser after ./build.sh web (README.md)" >&2
    exit 1
  fi
done
# With no target make builds its first, build.
if [ $# -gt 0 ]; then
  packages=$(tools/setup/packages.sh "$@")
else
  packages=$(tools/setup/packages.sh build)
fi
# shellcheck disable=SC2086 # one word per package
tools/setup/install-deps.sh make $packages
exec make "$@"
