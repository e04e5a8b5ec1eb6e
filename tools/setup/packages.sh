#!/bin/sh
# The Debian packages that the Makefile's targets need, each target's with those of the targets
# it runs first: a target installs the ones still missing as it starts, and ./build.sh installs
# (or, without root or sudo, names) the whole list of the targets it is given at once, before it
# builds anything and before make itself is there.
#   tools/setup/packages.sh TARGET...     prints them, a line for each target; nothing for one
#                                         that needs none (format, clean) or that make lacks
set -eu

build="cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
       qt6-svg-dev qt6-wayland libgl-dev libxcb1-dev libfontconfig-dev fonts-ipafont-gothic"
test="desktop-file-utils appstream locales"
package="dpkg-dev file"
# The Windows program is cross-compiled, GoogleTest built from its sources for Windows; its tests
# run under Wine.
windows="cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest zip"
windows_test="wine wine64 fonts-ipafont-gothic unzip"
# The site: the program for the browser, IPA P Gothic cut down to the game's glyphs by fontTools
# (woff2 needs Brotli), the icons drawn by the native build's own icon code, a zip. The engine
# and the view are built for WebAssembly with emscripten, GoogleTest from its sources as for
# Windows, and their tests run under Node, which emscripten depends on.
web="$build emscripten googletest python3-fonttools python3-brotli zip"
# The site's end-to-end tests drive Debian's Chromium, Firefox ESR and WebKitGTK, which draws on
# Xvfb through Mesa's software renderer.
web_test="chromium chromium-driver python3-selenium firefox-esr python3-websocket
          webkit2gtk-driver libgl1-mesa-dri xvfb"

# shellcheck disable=SC2086 # each list split into its packages
for target in "$@"; do
  case $target in
  build | run | install) echo $build ;;
  test) echo $build $test ;;
  package) echo $build $package ;;
  windows) echo $windows ;;
  windows-test) echo $windows $windows_test ;;
  web) echo $web ;;
  web-test) echo $web $web_test ;;
  deps) echo $build $test $package $windows $windows_test $web $web_test ;;
  esac
done
