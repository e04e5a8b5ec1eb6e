#!/usr/bin/env bash
# build.sh's targets on a fresh minimal Debian of the given release, as on a newcomer's
# machine: debootstrap's minbase root in a temporary folder, the checkout's tracked files copied
# in without git, and `./build.sh TARGET...` run there as root in a bare environment, installing
# all it needs itself. The root is removed at the end, whatever happened; the status is the
# targets'.
#   tests/e2e/fresh_root.sh RELEASE TARGET...     e.g. tests/e2e/fresh_root.sh trixie web-test
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 RELEASE TARGET..." >&2; exit 2; }
release=$1
shift
source=$(cd "$(dirname "$0")/../.." && pwd)
mirror=http://deb.debian.org/debian

"$source/tools/setup/install-deps.sh" debootstrap
root=$(mktemp -d "${TMPDIR:-/var/tmp}/zorbin-$release.XXXXXX")
# The mounts below are made in a mount namespace of the build's own, so the host never sees
# them and they go when the build ends, however it ends: the root holds no mount of the host's
# when it is removed (and --one-file-system would not follow one).
trap 'rm -rf --one-file-system "$root"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# mktemp's folder is its owner's alone; as the root's / it would keep apt's download user out.
chmod 755 "$root"

debootstrap --variant=minbase "$release" "$root" "$mirror"
# The host's trust in its network goes in with the build, as a newcomer's machine has its own:
# where a proxy of the network's signs what npm's registry sends, npm in the root trusts it too.
trust=${NODE_EXTRA_CA_CERTS:-/etc/ssl/certs/ca-certificates.crt}
if [ -f "$trust" ]; then
  cp "$trust" "$root/etc/host-trust.pem"
  trusted=NODE_EXTRA_CA_CERTS=/etc/host-trust.pem
else
  trusted=
fi
mkdir "$root/root/zorbin"
git -C "$source" ls-files -z | tar -C "$source" --null -T - -c | tar -x -C "$root/root/zorbin"

# The build's processes run in a PID namespace of their own too: when the target ends, any
# process it left behind (a browser, a server) ends with it. proc is the namespace's own, so
# the tests see their own processes by their ids; Chromium needs /dev/shm and the pseudo
# terminals.
unshare --mount --propagation private --pid --fork -- /bin/sh -eu -c '
  root=$1
  trusted=$2
  shift 2
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin $trusted \
    /bin/sh -c "cd /root/zorbin && exec ./build.sh \"\$@\"" build "$@"
' fresh-root "$root" "$trusted" "$@"
