#!/bin/sh
# Waits, up to ninety seconds, until a window manager has taken the X display (it names itself on
# the root window), so that what follows is framed from its first window on. A loaded machine
# can take most of a minute to start one.
deadline=$(($(date +%s) + 90))
while [ "$(date +%s)" -lt "$deadline" ]; do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && exit 0
  sleep 0.1
done
echo "no window manager took the display within 90 s" >&2
exit 1
