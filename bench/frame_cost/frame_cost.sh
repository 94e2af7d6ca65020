#!/usr/bin/env bash
# What one frame costs end to end, beside Debian's OpenGL planet hack glplanet:
# the real saver in its windowed mode under Wine, once with Wine's Direct3D
# command-stream thread as Wine sets it (on) and once with it off, as the
# installer and run.sh set it for the saver under Wine; and the native hack in
# a window of its own. For each: the frame rate (the saver's "fps N" debugger
# lines; glplanet's buffer swaps, counted by a preloaded library) and the CPU
# seconds its process spent per frame, all threads counted.
#
# A busy machine changes from one second to the next, so every turn is paired:
# the program runs while glplanet runs at the same time on a display of its
# own, both measured over the same seconds once both draw, and the turn gives
# the ratio of the two costs. The turns are interleaved (each round takes the
# programs in another order) and repeated; the table shows the median of each
# figure over the rounds. glplanet is pinned to its globe (a textured sphere,
# the comparable picture): left to itself it picks a shape each start, whose
# cost per frame varies 2.5 times.
#   bench/frame_cost/frame_cost.sh [seconds] [rounds]   (default 20 s a turn, 3 rounds)
# Needs the Windows build (build/windows), the native hack (build/native/orbivane)
# and, for a quick start, the Wine template prefix of the native tree's tests.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$repo/bench/frame_cost"
seconds="${1:-20}"
rounds="${2:-3}"
work="${FRAME_COST_WORK:-$repo/build/frame-cost}"
glplanet="${GLPLANET:-/usr/libexec/xscreensaver/glplanet}"
# The saver's windowed mode draws a 600 x 400 client area at (50, 50).
area="600x400+50+50"
# How long a program may take to show its first frame rate (Wine's start on a
# busy machine takes seconds).
start_steps=600  # of 0.1 s

# shellcheck source=SCRIPTDIR/../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"
wine_session_require_tools
[[ -x "$glplanet" ]] || { echo "missing $glplanet (xscreensaver-gl-extra)" >&2; exit 1; }
[[ -f "$repo/build/windows/orbivane.scr" ]] || { echo "build the Windows tree first" >&2; exit 1; }
native="$repo/build/native/orbivane"
[[ -x "$native" ]] || { echo "build the native tree first" >&2; exit 1; }

mkdir -p "$work"
cc -shared -fPIC -O2 -o "$work/swap_counter.so" "$here/swap_counter.c" -ldl

progress() { printf 'frame-cost: %s\n' "$*" >&2; }

peer_xvfb=""
finish() {
  wine_session_cleanup
  [[ -z "$peer_xvfb" ]] || { kill "$peer_xvfb" 2>/dev/null || true; wait "$peer_xvfb" 2>/dev/null || true; }
  rm -rf "$work/prefix"
}
trap finish EXIT
trap 'exit 130' INT TERM
# glplanet's display, then the saver's, which the Wine prefix is made on.
wine_session_start_x_server peer_xvfb Xvfb -screen 0 1024x768x24 -nolisten tcp
peer_display="$DISPLAY"
wine_session_start_display -screen 0 1024x768x24
saver_display="$DISPLAY"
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
now() { date +%s.%N; }
fps_lines() {
  if [[ -f "$1" ]]; then grep -c 'fps [0-9]' "$1" || true; else echo 0; fi
}
# Frames drawn while the lines after the first <skip> arrived: each line gives
# the rate over the second before it.
frames_after() {
  grep -oE 'fps [0-9.]+' "$1" | awk -v skip="$2" -v upto="$3" \
    'NR > skip && NR <= upto { sum += $2 } END { printf "%.1f\n", sum }'
}
drawing() { (($(fps_lines "$1") > 0)); }
wait_until_drawing() {
  local log step
  for ((step = 0; step < start_steps; ++step)); do
    for log in "$@"; do drawing "$log" || { sleep 0.1; continue 2; }; done
    return 0
  done
  return 1
}

# One program's ways of starting, on the saver's display, its log in $1. The
# Wine loader's process is the saver's own: the program and Wine's threads run
# inside it.
start_wine_saver() {
  wine_session_set_saver_command_stream "$2"
  DISPLAY="$saver_display" WINEDEBUG="-all,+debugstr" \
    "$WINE_SESSION_WINE" "$repo/build/windows/orbivane.scr" /t >/dev/null 2>"$1" &
}
start_wine_csmt_on() { start_wine_saver "$1" default; }
start_wine_csmt_off() { start_wine_saver "$1" off; }
# The hack's own window has the windowed mode's client area and place.
start_native() { DISPLAY="$saver_display" ORBIVANE_DEBUG_OUTPUT=1 "$native" -window >/dev/null 2>"$1" & }
start_glplanet() {
  DISPLAY="$peer_display" LD_PRELOAD="$work/swap_counter.so" \
    "$glplanet" --mode globe -geometry "$area" >/dev/null 2>"$1" &
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# One turn: the program and glplanet at the same time, both measured over the
# same seconds once both draw. Writes "fps cost peer-fps peer-cost ratio" to
# $work/turn (run in this shell, not a subshell, whose output would wait for
# the programs started in it).
paired_turn() {
  local program="$1" log="$work/$1.log" peer_log="$work/glplanet.log"
  local pid peer start_lines peer_lines start_cpu peer_cpu t0 t1 end_lines peer_end
  start_glplanet "$peer_log"
  peer=$!
  "start_$program" "$log"
  pid=$!
  if ! wait_until_drawing "$log" "$peer_log"; then
    stop "$pid"
    stop "$peer"
    wine_session_stop_wine
    echo "frame-cost: $program or glplanet drew no frame" >&2
    return 1
  fi
  start_lines="$(fps_lines "$log")" peer_lines="$(fps_lines "$peer_log")"
  start_cpu="$(cpu_seconds "$pid")" peer_cpu="$(cpu_seconds "$peer")" t0="$(now)"
  sleep "$seconds"
  end_lines="$(fps_lines "$log")" peer_end="$(fps_lines "$peer_log")"
  local end_cpu end_peer_cpu
  end_cpu="$(cpu_seconds "$pid")" end_peer_cpu="$(cpu_seconds "$peer")" t1="$(now)"
  stop "$pid"
  stop "$peer"
  # The next turn starts only once this one's Wine is gone.
  wine_session_stop_wine
  awk -v t0="$t0" -v t1="$t1" \
    -v frames="$(frames_after "$log" "$start_lines" "$end_lines")" \
    -v cpu="$(awk -v a="$start_cpu" -v b="$end_cpu" 'BEGIN { print b - a }')" \
    -v peer_frames="$(frames_after "$peer_log" "$peer_lines" "$peer_end")" \
    -v peer_cpu="$(awk -v a="$peer_cpu" -v b="$end_peer_cpu" 'BEGIN { print b - a }')" '
    BEGIN {
      if (frames <= 0 || peer_frames <= 0) exit 1
      cost = cpu / frames; peer_cost = peer_cpu / peer_frames
      printf "%.1f %.4f %.1f %.4f %.3f\n", frames / (t1 - t0), cost,
             peer_frames / (t1 - t0), peer_cost, cost / peer_cost
    }' >"$work/turn"
}

programs=(wine_csmt_on wine_csmt_off native)
declare -A label=([wine_csmt_on]=orbivane-wine-csmt-on [wine_csmt_off]=orbivane-wine-csmt-off
                  [native]=orbivane-native)
results="$work/turns.txt"
: >"$results"
progress "$rounds rounds of ${#programs[@]} turns, $seconds s each; $(nproc) cores," \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
for ((round = 0; round < rounds; ++round)); do
  for ((turn = 0; turn < ${#programs[@]}; ++turn)); do
    program="${programs[(round + turn) % ${#programs[@]}]}"
    progress "round $((round + 1))/$rounds: ${label[$program]} beside glplanet ..."
    paired_turn "$program"
    row="$(cat "$work/turn")"
    read -r fps cost peer_fps peer_cost ratio <<<"$row"
    progress "  ${label[$program]} $fps fps, $cost s a frame; glplanet $peer_fps fps," \
      "$peer_cost s a frame; ratio $ratio; load $(cut -d' ' -f1 /proc/loadavg)"
    echo "${label[$program]} $row" >>"$results"
  done
done

# The median of each figure over a program's rounds ("fps cost peer-fps
# peer-cost ratio"), then the lowest and highest ratio.
medians() {
  awk -v name="$1" '
    function median(values, n,    i, j, t) {
      for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
          t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
        }
      return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
    }
    $1 == name { ++n; for (c = 2; c <= 6; ++c) column[c, n] = $c }
    END {
      for (c = 2; c <= 6; ++c) {
        for (i = 1; i <= n; ++i) v[i] = column[c, i]
        printf "%s ", median(v, n)
      }
      printf "%s %s\n", v[1], v[n]
    }' "$results"
}

printf '%-24s %8s %18s %13s %18s %12s %14s\n' program fps "cpu seconds/frame" \
  "glplanet fps" "glplanet s/frame" "cost ratio" "ratio range"
declare -A median_fps median_cost
for program in "${programs[@]}"; do
  read -r fps cost peer_fps peer_cost ratio low high < <(medians "${label[$program]}")
  printf '%-24s %8.1f %18.4f %13.1f %18.4f %12.3f %14s\n' "${label[$program]}" "$fps" "$cost" \
    "$peer_fps" "$peer_cost" "$ratio" "$low-$high"
  median_fps[$program]="$fps" median_cost[$program]="$cost"
done
echo "(medians over $rounds rounds of $seconds s turns; each turn beside glplanet --mode globe," \
  "$area, running at the same time on a 1024 x 768 Xvfb display of its own;" \
  "$(nproc) cores, load at the end $(cut -d' ' -f1-3 /proc/loadavg))"
awk -v on_fps="${median_fps[wine_csmt_on]}" -v off_fps="${median_fps[wine_csmt_off]}" \
  -v on_cost="${median_cost[wine_csmt_on]}" -v off_cost="${median_cost[wine_csmt_off]}" '
  BEGIN {
    printf "Wine command-stream thread off against on: %+.0f %% CPU a frame, %+.0f %% frames a second\n",
           (off_cost / on_cost - 1) * 100, (off_fps / on_fps - 1) * 100
  }'
