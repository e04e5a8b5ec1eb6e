#!/usr/bin/env bash
# Builds the Debian package twice from HEAD: once in a clone, with git, and once in a copy without
# git, as from a release tarball; in paths of different lengths, in different time zones, under
# umasks 022 and 002 and some seconds apart. Fails unless the two .debs are the same to the byte
# and their files carry the top changelog entry's date. Checks what is committed, not the
# working tree.
#   tools/packaging/check_reproducible_deb.sh
set -euo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
head=$(git -C "$repo" rev-parse HEAD)
# The date must come from the tree itself, as it does for a user.
unset SOURCE_DATE_EPOCH
work=$(mktemp -d /tmp/zorbin-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT

# build DIR TZ UMASK: `./build.sh package` in DIR; prints the path of the .deb.
build() {
  if ! (cd "$1" && umask "$3" && TZ=$2 ./build.sh package) >"$1.log" 2>&1; then
    tail -n 40 "$1.log" >&2
    echo "check_reproducible_deb: the package failed to build in $1" >&2
    exit 1
  fi
  echo "$1"/build-package/zorbin_*.deb
}

with_git=$work/a/x
mkdir -p "$(dirname "$with_git")"
git clone -q --no-checkout "$repo" "$with_git"
git -C "$with_git" checkout -q --detach "$head"

without_git=$work/b/yy-longer
mkdir -p "$without_git"
git -C "$repo" archive "$head" | tar -x -C "$without_git"

deb_a=$(build "$with_git" UTC 022)
sleep 3
deb_b=$(build "$without_git" Asia/Tokyo 002)
sha256sum "$deb_a" "$deb_b"
if ! cmp -s "$deb_a" "$deb_b"; then
  echo "check_reproducible_deb: the package built with git differs from the one built without" >&2
  if command -v diffoscope >/dev/null; then diffoscope "$deb_a" "$deb_b" >&2 || true; fi
  exit 1
fi

want=$(date -u -d "@$(dpkg-parsechangelog -l "$without_git/packaging/changelog" -STimestamp)" '+%F %T')
got=$(dpkg-deb --fsys-tarfile "$deb_a" | TZ=UTC tar -tv --full-time | awk '{print $4, $5}' |
  sort -u | paste -sd ,)
if [ "$got" != "$want" ]; then
  echo "check_reproducible_deb: the files are dated $got, not $want" >&2
  exit 1
fi
echo "check_reproducible_deb: the package is reproducible"
