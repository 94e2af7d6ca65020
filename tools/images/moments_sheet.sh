#!/usr/bin/env bash
# Renders moments of each of the five flights with the real orbivane.scr
# (tests/wine/render_moment.sh: pinned clock, first-run settings, speed
# "Speed of Camera" 3) and tiles them, labelled, into one contact sheet. Each
# flight gets the same early moments (what a viewer sees every time the saver
# starts), then moments spread evenly over the rest of the flight.
# Usage: moments_sheet.sh <out.jpg or .png> [moments per flight, default 6]
# Environment: ORBIVANE_WINDOWS_BUILD (default build/windows), ORBIVANE_MOMENT_JOBS
# (renders at once, default 4), ORBIVANE_MOMENT_KEEP (a folder that keeps the
# single pictures, one per moment, named <flight>_<seconds>.png).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
usage="usage: moments_sheet.sh <out.jpg or .png> [moments per flight]"
out="${1:?$usage}"
per_flight="${2:-6}"
[[ "$per_flight" =~ ^[1-9][0-9]?$ ]] || { echo "$usage" >&2; exit 2; }
jobs="${ORBIVANE_MOMENT_JOBS:-4}"
speed=3                 # the first-run speed: key times stretched by 1.25
stretch=1.25
early=(15 55 95)        # seconds within the first two minutes
early_end=120
# The flights in "Camera Settings" order, as the resource script names their files.
flights=(quick_travel slow_across space_race fly_and_fly planet_jumping)

work="$(mktemp -d "${TMPDIR:-/tmp}/orbivane-moments.XXXXXX")"
trap 'rm -rf "$work"' EXIT
keep="${ORBIVANE_MOMENT_KEEP:-$work}"
mkdir -p "$keep"

# One line per moment: flight, seconds, picture.
for flight in "${!flights[@]}"; do
  path="$repo/resources/camera/${flights[$flight]}.cam"
  last_key="$(grep -o 'tim=[0-9.]*' "$path" | tail -n 1 | cut -d= -f2)"
  later=$((per_flight > ${#early[@]} ? per_flight - ${#early[@]} : 0))
  for ((k = 0; k < per_flight; ++k)); do
    if ((k < ${#early[@]})); then
      seconds="${early[$k]}.0"
    else
      seconds="$(awk -v d="$last_key" -v s="$stretch" -v a="$early_end" \
        -v k="$((k - ${#early[@]}))" -v n="$later" \
        'BEGIN { printf "%.1f", a + (d * s - a) * (k + 0.5) / n }')"
    fi
    echo "$flight $seconds $keep/${flight}_${seconds}.png"
  done
done >"$work/moments"

# shellcheck disable=SC2016
xargs -P "$jobs" -L 1 bash -c \
  '"$0" "$1" '"$speed"' "$2" "$3" >/dev/null' "$repo/tests/wine/render_moment.sh" \
  <"$work/moments"

/usr/bin/python3 -B "$repo/tools/images/moments_sheet.py" "$out" "$work/moments"
echo "moments_sheet: $(wc -l <"$work/moments") moments -> $out"
