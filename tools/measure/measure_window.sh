#!/usr/bin/env bash
# Measures the game's start-up against two floors: an empty Qt window, and the same window
# with one label of Japanese text in the game's font (loading that face is most of what any
# window of this game must pay). The real program app/zorbin and the floors are started
# alike by first_frame_clock, in turn (game, empty, label, game, ...), each timed from exec
# to its first frame drawn after the first expose, its peak resident memory read then, and
# ended with SIGTERM; medians over RUNS starts. Also CPU seconds per second of the
# computer's pause, against a bare window idling. On the offscreen platform, under Xvfb, and
# under Xvfb with openbox, where the window manager reads the window's icon and answers the
# frame-extents request.
#   tools/measure/measure_window.sh [build-dir] [runs]
set -euo pipefail
inner=
if [ "${1:-}" = "--inner" ]; then
    inner=$4
    shift
fi
build=${1:-build}
runs=${2:-20}
game="$build/app/zorbin"
floor="$build/tools/measure/startup_floor"
clock="$build/tools/measure/first_frame_clock"
probe="$build/tools/measure/window_probe"
for p in "$game" "$floor" "$clock" "$probe"; do
    [ -x "$p" ] || { echo "no $p: build the default preset first" >&2; exit 2; }
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints "<ms> <kB>" medians for the game, the empty window and the label window, in that
# order, on the current platform.
startup() {
    local i kind out dir
    dir=$(mktemp -d)
    for ((i = 0; i < runs; i++)); do
        for kind in game minimal label; do
            if [ "$kind" = game ]; then
                out=$("$clock" "$game" 2>/dev/null)
            else
                out=$("$clock" "$floor" "$kind" 2>/dev/null)
            fi
            awk '{ print $2 }' <<<"$out" >>"$dir/$kind.ms"
            awk '{ print $4 }' <<<"$out" >>"$dir/$kind.kb"
        done
    done
    for kind in game minimal label; do
        printf '%s %s ' "$(median <"$dir/$kind.ms")" "$(median <"$dir/$kind.kb")"
    done
    echo
    rm -rf "$dir"
}

pause_cpu() { "$probe" "$1" pause 2>/dev/null | awk '/cpu-per-pause-second/ { print $2 }'; }

measure() {
    local platform=$1 gp bp
    read -r game_ms game_kb min_ms min_kb label_ms label_kb <<<"$(startup)"
    gp=$(pause_cpu game)
    bp=$(pause_cpu bare)
    printf '%-10s %-28s %10s %10s %10s %9s %9s\n' "$platform" "figure" "game" "empty" "label" \
        "/empty" "/label"
    awk -v p="$platform" -v g="$game_ms" -v m="$min_ms" -v l="$label_ms" 'BEGIN {
        printf "%-10s %-28s %10.2f %10.2f %10.2f %9.3f %9.3f\n", p, "start-up to first frame, ms", g, m, l, g / m, g / l }'
    awk -v p="$platform" -v g="$game_kb" -v m="$min_kb" -v l="$label_kb" 'BEGIN {
        printf "%-10s %-28s %10d %10d %10d %9.3f %9.3f\n", p, "peak resident memory, kB", g, m, l, g / m, g / l }'
    awk -v p="$platform" -v g="$gp" -v b="$bp" 'BEGIN {
        printf "%-10s %-28s %10.5f %10s %10s %9s (bare window idling: %.5f)\n", p, "CPU s per s of pause", g, "", "", "", b }'
}

if [ -n "$inner" ]; then
    if [ "$inner" = openbox ]; then
        openbox >/dev/null 2>&1 &
        wm=$!
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.05
        done
        measure "$inner" | tail -n 3
        kill "$wm"
    else
        measure "$inner" | tail -n 3
    fi
    exit 0
fi

echo "starts per figure: $runs of each, in turn (medians)"
QT_QPA_PLATFORM=offscreen measure offscreen
if command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        bash "$0" --inner "$build" "$runs" xvfb
    if command -v openbox >/dev/null && command -v xprop >/dev/null; then
        QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
            bash "$0" --inner "$build" "$runs" openbox
    else
        echo "openbox or xprop not found: install openbox and x11-utils for the figures under a window manager" >&2
    fi
else
    echo "xvfb-run not found: install xvfb for the figures under X" >&2
fi
