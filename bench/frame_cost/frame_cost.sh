#!/usr/bin/env bash
# What one frame costs end to end: the real saver in its windowed mode under
# Wine, the native hack in a window of its own, and beside them Debian's OpenGL
# planet hack glplanet drawing the same area on the same virtual display, one
# after the other. For each: the frame
# rate (the saver's "fps N" debugger lines; glplanet's buffer swaps, counted by
# a preloaded library) and the CPU seconds its process spent per frame.
#   bench/frame_cost/frame_cost.sh [seconds]       (default 20)
# Needs the Windows build (build/windows), the native hack (build/native/orbivane)
# and, for a quick start, the Wine template prefix of the native tree's tests.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$repo/bench/frame_cost"
seconds="${1:-20}"
work="${FRAME_COST_WORK:-$repo/build/frame-cost}"
glplanet="${GLPLANET:-/usr/libexec/xscreensaver/glplanet}"
# The saver's windowed mode draws a 600 x 400 client area at (50, 50).
area="600x400+50+50"

# shellcheck source=SCRIPTDIR/../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"
wine_session_require_tools
[[ -x "$glplanet" ]] || { echo "missing $glplanet (xscreensaver-gl-extra)" >&2; exit 1; }
[[ -f "$repo/build/windows/orbivane.scr" ]] || { echo "build the Windows tree first" >&2; exit 1; }
native="$repo/build/native/orbivane"
[[ -x "$native" ]] || { echo "build the native tree first" >&2; exit 1; }

mkdir -p "$work"
cc -shared -fPIC -O2 -o "$work/swap_counter.so" "$here/swap_counter.c" -ldl

trap 'wine_session_cleanup; rm -rf "$work/prefix"' EXIT
trap 'exit 130' INT TERM
wine_session_start_display -screen 0 1024x768x24
template="${FRAME_COST_TEMPLATE:-$repo/build/native/wine-template-prefix}"
if [[ -f "$template/system.reg" ]]; then
  wine_session_copy_prefix "$template" "$work/prefix"
else
  wine_session_make_prefix "$work/prefix"
fi

# CPU seconds (user + system) a live process has used: fields 14 and 15 of
# its stat line, in clock ticks.
cpu_seconds() {
  awk -v ticks="$(getconf CLK_TCK)" '{ printf "%.2f\n", ($14 + $15) / ticks }' "/proc/$1/stat"
}

# Runs a program for the given seconds; prints "mean-fps cpu-seconds frames".
measure() {
  local log="$1"
  shift
  "$@" 2>"$log" &
  local pid=$!
  sleep "$seconds"
  local cpu
  cpu="$(cpu_seconds "$pid")"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # The first figure covers the start-up, so it is left out.
  grep -oE 'fps [0-9.]+' "$log" | awk -v cpu="$cpu" -v seconds="$seconds" '
    NR > 1 { sum += $2; n++ }
    END {
      if (n == 0) { print "0 " cpu " 0"; exit }
      mean = sum / n
      printf "%.2f %s %.0f\n", mean, cpu, mean * seconds
    }'
}

# The Wine loader's process is the saver's own: the program runs inside it.
read -r saver_fps saver_cpu saver_frames < <(WINEDEBUG="-all,+debugstr" \
  measure "$work/saver.log" "$WINE_SESSION_WINE" "$repo/build/windows/orbivane.scr" /t)
wine_session_stop_wine
# The hack's own window has the windowed mode's client area and place.
read -r native_fps native_cpu native_frames < <(ORBIVANE_DEBUG_OUTPUT=1 \
  measure "$work/native.log" "$native" -window)
read -r peer_fps peer_cpu peer_frames < <(LD_PRELOAD="$work/swap_counter.so" \
  measure "$work/glplanet.log" "$glplanet" -geometry "$area")

per_frame() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4g\n", (b > 0 ? a / b : 0) }'; }
saver_cost="$(per_frame "$saver_cpu" "$saver_frames")"
native_cost="$(per_frame "$native_cpu" "$native_frames")"
peer_cost="$(per_frame "$peer_cpu" "$peer_frames")"
printf '%-10s %10s %14s %20s\n' program fps "cpu seconds" "cpu seconds/frame"
printf '%-10s %10s %14s %20s\n' orbivane "$saver_fps" "$saver_cpu" "$saver_cost"
printf '%-10s %10s %14s %20s\n' native "$native_fps" "$native_cpu" "$native_cost"
printf '%-10s %10s %14s %20s\n' glplanet "$peer_fps" "$peer_cpu" "$peer_cost"
echo "ratio orbivane/glplanet: fps $(per_frame "$saver_fps" "$peer_fps")," \
     "cpu seconds per frame $(per_frame "$saver_cost" "$peer_cost")"
echo "ratio native/orbivane: fps $(per_frame "$native_fps" "$saver_fps")," \
     "cpu seconds per frame $(per_frame "$native_cost" "$saver_cost")"
echo "ratio native/glplanet: fps $(per_frame "$native_fps" "$peer_fps")," \
     "cpu seconds per frame $(per_frame "$native_cost" "$peer_cost")"
echo "($seconds s each, $area on a 1024 x 768 Xvfb display)"
