#!/usr/bin/env bash
# Builds the Debian package from two clones of HEAD in paths of different lengths, in different
# time zones, under umasks 022 and 002 and some seconds apart, and fails unless the two .debs are
# the same to the byte; their files must carry the commit's date. Then builds it from a copy
# without git, as from a release tarball, whose files must carry the top changelog entry's date.
# Checks what is committed, not the working tree.
#   tools/packaging/check_reproducible_deb.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
head=$(git -C "$repo" rev-parse HEAD)
# The date must come from the tree itself, as it does for a user.
unset SOURCE_DATE_EPOCH
work=$(mktemp -d /tmp/zorbin-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT

clone() {
  mkdir -p "$(dirname "$1")"
  git clone -q --no-checkout "$repo" "$1"
  git -C "$1" checkout -q --detach "$head"
}

# build DIR TZ UMASK: `make package` in DIR; prints the path of the .deb.
build() {
  if ! (cd "$1" && umask "$3" && TZ=$2 make package) >"$1.log" 2>&1; then
    tail -n 40 "$1.log" >&2
    echo "check_reproducible_deb: make package failed in $1" >&2
    exit 1
  fi
  echo "$1"/build-package/zorbin_*.deb
}

# dated DEB EPOCH WHAT: every entry of DEB's data carries the time EPOCH.
dated() {
  local want got
  want=$(date -u -d "@$2" '+%F %T')
  got=$(dpkg-deb --fsys-tarfile "$1" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}' |
    sort -u | paste -sd ,)
  if [ "$got" != "$want" ]; then
    echo "check_reproducible_deb: $3: the files are dated $got, not $want" >&2
    exit 1
  fi
}

clone "$work/a/x"
clone "$work/b/yy-longer"
deb_a=$(build "$work/a/x" UTC 022)
sleep 3
deb_b=$(build "$work/b/yy-longer" Asia/Tokyo 002)
sha256sum "$deb_a" "$deb_b"
if ! cmp -s "$deb_a" "$deb_b"; then
  echo "check_reproducible_deb: the two packages differ" >&2
  if command -v diffoscope >/dev/null; then diffoscope "$deb_a" "$deb_b" >&2 || true; fi
  exit 1
fi
dated "$deb_a" "$(git -C "$repo" log -1 --format=%ct "$head")" "from a clone"

mkdir -p "$work/c/tarball"
git -C "$repo" archive "$head" | tar -x -C "$work/c/tarball"
deb_c=$(build "$work/c/tarball" America/Los_Angeles 022)
sha256sum "$deb_c"
dated "$deb_c" "$(dpkg-parsechangelog -l "$work/c/tarball/packaging/changelog" -STimestamp)" \
  "from a copy without git"
echo "check_reproducible_deb: the package is reproducible"
