#!/usr/bin/env bash
# Measures the game's window against a bare Qt window with as many widgets, both built from
# this tree, on the offscreen platform and under Xvfb: time from exec to the first painted
# frame and peak resident memory (medians over RUNS starts), and CPU seconds per second of
# computer pause. Prints each figure and the ratio game/bare.
#   tools/measure_window.sh [build-dir] [runs]
set -euo pipefail
inner=
if [ "${1:-}" = "--inner" ]; then
    inner=$4
    shift
fi
build=${1:-build}
runs=${2:-20}
probe="$build/tools/window_probe"
[ -x "$probe" ] || { echo "no $probe: build the default preset first" >&2; exit 2; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints "<start-up ms> <peak kB>" medians for one window kind on the current platform.
startup() {
    local kind=$1 ms=() kb=() i start out
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        out=$("$probe" "$kind" startup 2>/dev/null)
        ms+=("$(awk -v s="$start" '/first-paint-ns/ { printf "%.2f", ($2 - s) / 1e6 }' <<<"$out")")
        kb+=("$(awk '/peak-rss-kb/ { print $2 }' <<<"$out")")
    done
    echo "$(printf '%s\n' "${ms[@]}" | median) $(printf '%s\n' "${kb[@]}" | median)"
}

pause_cpu() { "$probe" "$1" pause 2>/dev/null | awk '/cpu-per-pause-second/ { print $2 }'; }

measure() {
    local platform=$1 game bare gp bp
    read -r game_ms game_kb <<<"$(startup game)"
    read -r bare_ms bare_kb <<<"$(startup bare)"
    gp=$(pause_cpu game)
    bp=$(pause_cpu bare)
    printf '%-10s %-28s %12s %12s %8s\n' "$platform" "figure" "game" "bare" "ratio"
    awk -v p="$platform" -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "%-10s %-28s %12.2f %12.2f %8.3f\n", p, "start-up to first frame, ms", g, b, g / b }'
    awk -v p="$platform" -v g="$game_kb" -v b="$bare_kb" 'BEGIN { printf "%-10s %-28s %12d %12d %8.3f\n", p, "peak resident memory, kB", g, b, g / b }'
    awk -v p="$platform" -v g="$gp" -v b="$bp" 'BEGIN { printf "%-10s %-28s %12.5f %12.5f %8.2f\n", p, "CPU s per s of pause", g, b, (b > 0 ? g / b : 0) }'
}

if [ -n "$inner" ]; then
    measure "$inner" | tail -n 3
    exit 0
fi

echo "runs per figure: $runs (medians)"
QT_QPA_PLATFORM=offscreen measure offscreen
if command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        bash "$0" --inner "$build" "$runs" xvfb
else
    echo "xvfb-run not found: install xvfb for the figures under X" >&2
fi
