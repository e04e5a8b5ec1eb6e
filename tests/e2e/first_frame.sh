#!/usr/bin/env bash
# Starts the program on a real display server, waits for its first frame, checks that the
# window names the launcher entry desktops pair it with, ends it as a desktop does (SIGTERM)
# and fails unless it exits with status 0.
#   tests/e2e/first_frame.sh x11|wayland|x11-destroyed PROGRAM
# x11 runs it under Xvfb (xvfb-run, xdotool); wayland under a headless Weston as a native
# Wayland client, the frame seen as the first buffer its surface commits. x11-destroyed opens
# the About box under openbox and has another client destroy the table window meanwhile: the
# program must end with status 0 on its own.
set -euo pipefail
mode=$1
program=$2
log=$(mktemp)
entry="$(dirname "$0")/../../packaging/io.github.zorbin.Zorbin.desktop"
app_id=$(basename "$entry" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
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
x11 | x11-destroyed)
  if [ -z "${ZORBIN_INSIDE_XVFB:-}" ]; then
    exec env ZORBIN_INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
  fi
  if [ "$mode" = x11-destroyed ]; then
    openbox >/dev/null 2>&1 &
    "$(dirname "$0")/wait_for_wm.sh"
  fi
  QT_QPA_PLATFORM=xcb "$program" 2>"$log" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorbin$' | head -n 1) ||
    { echo "the table window never showed" >&2; exit 1; }
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
  echo "WM_CLASS class: $class; the launcher's StartupWMClass: $wm_class"
  [ -n "$class" ] && [ "$class" = "$wm_class" ] || { kill "$pid"; exit 1; }
  if [ "$mode" = x11 ]; then
    finish "$pid"
    exit
  fi
  # Alt+H, then A once the menu is up; a loaded machine may take the A before the menu shows,
  # so the menu is closed and asked for again, a few times.
  about=
  for try in 1 2 3 4 5; do
    timeout 20 xdotool windowactivate --sync "$window" key --clearmodifiers alt+h || true
    sleep $((try))
    xdotool key --clearmodifiers a
    if about=$(timeout 10 xdotool search --sync --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報'); then
      break
    fi
    echo "the About box did not open on try $try" >&2
    xdotool key --clearmodifiers Escape
    about=
  done
  [ -n "$about" ] || { echo "the About box never opened" >&2; kill "$pid"; exit 1; }
  xdotool windowclose "$window"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "still running 10 s after its window was destroyed" >&2
    kill -9 "$pid"
    exit 1
  fi
  status=0
  wait "$pid" || status=$?
  echo "table window destroyed during the About box; status: $status"
  [ "$status" = 0 ]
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
  grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$log" ||
    { echo "the window's app_id is not $app_id" >&2; grep set_app_id "$log" >&2; exit 1; }
  echo "app_id: $app_id"
  finish "$pid"
  ;;
*)
  echo "usage: tests/e2e/first_frame.sh x11|wayland|x11-destroyed PROGRAM" >&2
  exit 2
  ;;
esac
