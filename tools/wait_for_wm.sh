#!/bin/sh
# Waits, up to thirty seconds, until a window manager has taken the X display (it names itself on
# the root window), so that what follows is framed from its first window on.
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && exit 0
  sleep 0.1
done
echo "no window manager took the display within 30 s" >&2
exit 1
