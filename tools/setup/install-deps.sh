#!/bin/sh
# Installs the Debian packages named on the command line that are not installed yet, without
# questions: as root directly, otherwise through sudo. With neither, names them all in one line.
# A package named twice (lists of several targets put together) counts once.
set -eu
missing=
for p in "$@"; do
  case "$missing " in *" $p "*) continue ;; esac
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed' ||
    missing="$missing $p"
done
[ -n "$missing" ] || exit 0
if [ "$(id -u)" = 0 ]; then
  as_root=
elif command -v sudo >/dev/null 2>&1; then
  as_root=sudo
else
  echo "zorbin: these Debian packages are needed; install them as root:$missing" >&2
  exit 1
fi
echo "Installing:$missing"
# Another install on the same machine holds the lock for a while: wait for it, not fail.
lock="-o DPkg::Lock::Timeout=900"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get $lock update -q
# shellcheck disable=SC2086 # one word per package and option
$as_root env DEBIAN_FRONTEND=noninteractive apt-get $lock install -y -q --no-install-recommends $missing
