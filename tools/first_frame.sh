#!/usr/bin/env bash
# Starts the program on a real display server, waits for its first frame, ends it as a desktop
# does (SIGTERM) and fails unless it exits with status 0.
#   tools/first_frame.sh x11|wayland PROGRAM
# x11 runs it under Xvfb (xvfb-run, xdotool); wayland under a headless Weston as a native
# Wayland client, the frame seen as the first buffer its surface commits.
set -euo pipefail
mode=$1
program=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

finish() {
  local pid=$1
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  echo "first frame seen; status after SIGTERM: $status"
  [ "$status" = 0 ]
}

case $mode in
x11)
  if [ -z "${ZORBIN_INSIDE_XVFB:-}" ]; then
    exec env ZORBIN_INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
  fi
  QT_QPA_PLATFORM=xcb "$program" 2>"$log" &
  pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^Zorbin$' >/dev/null
  finish "$pid"
  ;;
wayland)
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
  weston --backend=headless-backend.so --socket=zorbin-ci --idle-time=0 >"$runtime/weston.log" 2>&1 &
  weston=$!
  trap 'kill $weston 2>/dev/null; rm -rf "$runtime" "$log"' EXIT
  for _ in $(seq 100); do [ -S "$runtime/zorbin-ci" ] && break; sleep 0.1; done
  WAYLAND_DISPLAY=zorbin-ci QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$log" &
  pid=$!
  for _ in $(seq 200); do
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log" && grep -q 'wl_surface@[0-9]*\.commit()' "$log" && break
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.1
  done
  grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log" || { echo "no frame within 20 s" >&2; exit 1; }
  if grep -q 'xcb' "$log"; then echo "fell back to X" >&2; exit 1; fi
  finish "$pid"
  ;;
*)
  echo "usage: tools/first_frame.sh x11|wayland PROGRAM" >&2
  exit 2
  ;;
esac
