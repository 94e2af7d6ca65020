#!/usr/bin/env bash
# What one frame costs end to end: the real saver in its windowed mode under
# Wine, once with Wine's Direct3D command-stream thread as Wine sets it (on) and
# once with it off, as the installer and run.sh set it for the saver under Wine;
# the native hack in a window of its own; and beside them Debian's OpenGL planet
# hack glplanet drawing the same area on the same virtual display, one after the
# other. For each: the frame rate (the saver's "fps N" debugger lines; glplanet's
# buffer swaps, counted by a preloaded library) and the CPU seconds its process
# spent per frame, all threads counted.
#   bench/frame_cost/frame_cost.sh [seconds]       (default 20, for each program)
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

per_frame() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4g\n", (b > 0 ? a / b : 0) }'; }

# One line of the table per program: "name fps cpu-seconds cpu-seconds-per-frame".
rows=()
add_row() {
  local name="$1" fps cpu frames
  shift
  read -r fps cpu frames < <("$@")
  rows+=("$name $fps $cpu $(per_frame "$cpu" "$frames")")
}

# The Wine loader's process is the saver's own: the program and Wine's threads
# run inside it.
saver_under_wine() {
  wine_session_set_saver_command_stream "$1"
  WINEDEBUG="-all,+debugstr" \
    measure "$work/saver-csmt-$1.log" "$WINE_SESSION_WINE" "$repo/build/windows/orbivane.scr" /t
}
# The hack's own window has the windowed mode's client area and place.
native_hack() {
  ORBIVANE_DEBUG_OUTPUT=1 measure "$work/native.log" "$native" -window
}
glplanet_alone() {
  LD_PRELOAD="$work/swap_counter.so" measure "$work/glplanet.log" "$glplanet" -geometry "$area"
}

# A row's line arrives before its subshell ends, so Wine is stopped out here:
# the next row starts only once the last one's Wine is gone.
add_row orbivane-wine-csmt-on saver_under_wine default
wine_session_stop_wine
add_row orbivane-wine-csmt-off saver_under_wine off
wine_session_stop_wine
add_row orbivane-native native_hack
add_row glplanet glplanet_alone

read -r _ peer_fps _ peer_cost <<<"${rows[-1]}"
printf '%-24s %8s %12s %18s %12s %12s\n' program fps "cpu seconds" "cpu seconds/frame" \
  "fps ratio" "cost ratio"
for row in "${rows[@]}"; do
  read -r name fps cpu cost <<<"$row"
  printf '%-24s %8s %12s %18s %12s %12s\n' "$name" "$fps" "$cpu" "$cost" \
    "$(per_frame "$fps" "$peer_fps")" "$(per_frame "$cost" "$peer_cost")"
done
echo "(ratios to glplanet; $seconds s each, $area on a 1024 x 768 Xvfb display)"
