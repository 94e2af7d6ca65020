#!/usr/bin/env bash
# One pinned moment of one flight drawn by both builds, full screen on private
# 640 x 480 displays: the Windows build under Wine (tests/wine/render_moment.sh)
# and the native hack on the root, then compared region by region.
# Usage: side_by_side.sh <windows build> <hack> <work dir> <flight> <speed> <seconds>
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
windows_build="$1" hack="$2" work="$3" flight="$4" speed="$5" seconds="$6"
moment_timeout=180
mkdir -p "$work"
rm -f "$work/windows.png" "$work/linux.png" "$work/linux.log" "$work/difference.png"

ORBIVANE_WINDOWS_BUILD="$windows_build" \
  bash "$repo/tests/wine/render_moment.sh" "$flight" "$speed" "$seconds" "$work/windows.png" 640 480

# shellcheck source=SCRIPTDIR/../../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"
wine_session_begin
wine_session_start_display -screen 0 640x480x24
# The settings render_moment.sh plants, as the hack's options.
ORBIVANE_PINNED_TIME="$seconds" ORBIVANE_DEBUG_OUTPUT=1 LP_NUM_THREADS=2 \
  "$hack" -root --camera-settings "$flight" --speed-of-camera "$speed" --names 1 --fps 0 \
  --engine 0 --ambient 0 --dust 1 --planet-info 1 --stars 1 --audio 0 --custom-audio 0 \
  2>"$work/linux.log" &
pid=$!
waited=0
until grep -q "pinned moment drawn" "$work/linux.log"; do
  kill -0 "$pid" 2>/dev/null || { echo "the hack ended before the moment" >&2; cat "$work/linux.log" >&2; exit 1; }
  ((waited < moment_timeout * 10)) || { echo "the hack did not draw the moment" >&2; exit 1; }
  sleep 0.1
  ((waited += 1))
done
wine_session_screenshot "$work/linux.png"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if ((status != 0)); then
  echo "the hack ended with $status after the moment" >&2
  cat "$work/linux.log" >&2
  exit 1
fi
echo "linux: the moment drawn by $hack -> $work/linux.png"

/usr/bin/python3 -B "$(dirname "${BASH_SOURCE[0]}")/compare_builds.py" \
  "$work/windows.png" "$work/linux.png" "$work/difference.png"
