#!/usr/bin/env bash
# Renders one moment of a flight with the real orbivane.scr, full screen on a
# private virtual display, into a PNG. Two runs give the same picture.
# Usage: render_moment.sh <flight 0-4> <speed 0-5> <seconds> <out.png> [width height]
# The flight is "Camera Settings", the speed "Speed of Camera" (0 slowest); every
# other setting has its first-run value, with the sound off. The saver's clock is
# pinned (ORBIVANE_PINNED_TIME): it plays a short run-up and stands at the moment.
# Environment: ORBIVANE_WINDOWS_BUILD (default build/windows), ORBIVANE_WINE_TEMPLATE
# (a prepared prefix, default build/native/wine-template-prefix, made if missing),
# ORBIVANE_MOMENT_SETTINGS ("Name=number;..." DWORD settings planted after the defaults).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"

usage="usage: render_moment.sh <flight 0-4> <speed 0-5> <seconds> <out.png> [width height]"
flight="${1:?$usage}"
speed="${2:?$usage}"
seconds="${3:?$usage}"
out="${4:?$usage}"
width="${5:-640}"
height="${6:-480}"
[[ "$flight" =~ ^[0-4]$ && "$speed" =~ ^[0-5]$ ]] || { echo "$usage" >&2; exit 2; }
[[ "$seconds" =~ ^[0-9]*\.?[0-9]*$ && "$seconds" =~ [0-9] ]] ||
  { echo "render_moment: seconds must be a plain number, not '$seconds'" >&2; exit 2; }
[[ "$width" =~ ^[0-9]+$ && "$height" =~ ^[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
# The saver takes no full-screen mode below 640 x 480.
((width >= 640 && height >= 480)) ||
  { echo "render_moment: the picture must be at least 640 x 480" >&2; exit 2; }

windows_build="${ORBIVANE_WINDOWS_BUILD:-$repo/build/windows}"
template="${ORBIVANE_WINE_TEMPLATE:-$repo/build/native/wine-template-prefix}"
saver="$windows_build/orbivane.scr"
[[ -f "$saver" ]] || { echo "missing $saver: build the Windows tree first" >&2; exit 1; }
# Well beyond the few hundred frames of the run-up on a loaded machine.
moment_timeout=180

wine_session_require_tools
mkdir -p "$(dirname "$template")"
flock "$template.lock" bash "$repo/tests/wine/prepare_template_prefix.sh" "$template" >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/orbivane-moment.XXXXXX")"
trap 'wine_session_cleanup; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"

wine_session_start_display -screen 0 "${width}x${height}x24"
wine_session_copy_prefix "$template" "$work/prefix"

# Every setting in one import: a DWORD line of a .reg file for each "Name=number".
write_settings() {
  local setting name value
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n' \
    "${WINE_SESSION_SETTINGS_KEY/HKCU/HKEY_CURRENT_USER}"
  for setting in "$@"; do
    [[ -n "$setting" ]] || continue
    name="${setting%%=*}" value="${setting#*=}"
    if [[ "$setting" != *=* || ! "$value" =~ ^[0-9]{1,10}$ || "$name" == *[\"\\]* ]] ||
      ((10#$value > 0xFFFFFFFF)); then
      echo "render_moment: \"$setting\" is not a setting \"Name=number\"" >&2
      return 1
    fi
    printf '"%s"=dword:%08x\r\n' "$name" "$((10#$value))"
  done
}
IFS=';' read -r -a extra_settings <<<"${ORBIVANE_MOMENT_SETTINGS:-}"
# First-run values, but silent: the sound plays no part in a picture.
write_settings "Names=1" "FPS=0" "Engine=0" "Ambient=0" "Dust=1" "PlanetInfo=1" "Stars=1" \
  "Audio=0" "Custom Audio=0" "Red val=255" "Green val=255" "Blue val=0" \
  "Camera Settings=$flight" "Speed of Camera=$speed" "${extra_settings[@]}" >"$work/settings.reg"
wine_session_import_registry "$work/settings.reg" ||
  { echo "render_moment: could not plant the settings" >&2; exit 1; }

# The saver writes "pinned moment drawn" to the debugger output once the moment
# has been presented; every later frame is the same.
log="$work/debug.log"
: >"$log"
ORBIVANE_PINNED_TIME="$seconds" WINEDEBUG="-all,+debugstr" \
  "$WINE_SESSION_WINE" "$saver" /s 2>"$log" &
saver_pid=$!
waited=0
until grep -aq "pinned moment drawn" "$log"; do
  if ! kill -0 "$saver_pid" 2>/dev/null; then
    echo "render_moment: the saver ended before drawing the moment" >&2
    grep -a "Orbivane\|err:" "$log" >&2 || true
    exit 1
  fi
  if ((waited >= moment_timeout * 10)); then
    echo "render_moment: the moment was not drawn within ${moment_timeout} s" >&2
    exit 1
  fi
  sleep 0.1
  ((waited += 1))
done
mkdir -p "$(dirname "$out")"
wine_session_screenshot "$out"
# Ended here rather than by the clean-up, so its end is not reported as a crash.
kill "$saver_pid" 2>/dev/null || true
wait "$saver_pid" 2>/dev/null || true
echo "render_moment: flight $flight, speed $speed, $seconds s -> $out (${width}x${height})"
