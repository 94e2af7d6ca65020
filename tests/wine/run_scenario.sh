#!/usr/bin/env bash
# Runs one driver scenario against the real saver on its own virtual display and
# its own copy of the template prefix, so scenarios can run in parallel.
# Usage: run_scenario.sh <windows-build-dir> <template-prefix> <work-dir>
#                        [--without-d3d8] [--expect-debug <regex>]...
#                        <scenario> [scenario arguments]
# Each --expect-debug names a line the saver must write to the debugger output.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"

usage="usage: run_scenario.sh <windows-build-dir> <template-prefix> <work-dir>"
usage+=" [--without-d3d8] [--expect-debug <regex>]... <scenario> [arguments]"
windows_build="${1:?$usage}"
template="${2:?$usage}"
work="${3:?$usage}"
shift 3
extra_overrides=""
expected_debug=()
while (($#)); do
  case "$1" in
    # An empty override disables the DLL, as on a system without Direct3D 8.
    --without-d3d8) extra_overrides="d3d8="; shift ;;
    --expect-debug) expected_debug+=("${2:?$usage}"); shift 2 ;;
    *) break ;;
  esac
done
(($#)) || { echo "$usage" >&2; exit 2; }

# Longer than any scenario, shorter than the ctest timeout, so clean-up still runs.
scenario_timeout=240

wine_session_require_tools
for file in "$windows_build/saver_driver.exe" "$windows_build/orbivane.scr"; do
  [[ -f "$file" ]] || { echo "missing $file: build the Windows tree first" >&2; exit 1; }
done
[[ -f "$template/system.reg" ]] || { echo "missing template prefix $template" >&2; exit 1; }

prefix="$work/prefix"
mkdir -p "$work"
trap 'wine_session_cleanup; rm -rf "$prefix"' EXIT
trap 'exit 130' INT TERM

wine_session_start_display
# Scenarios that take pictures of the screen keep them here for a person to look at.
export ORBIVANE_SHOT_DIR="$work"
wine_session_copy_prefix "$template" "$prefix" "$extra_overrides"
echo "scenario $* on DISPLAY=$DISPLAY, WINEDLLOVERRIDES=$WINEDLLOVERRIDES"
status=0
debug_log="$work/debug.log"
if ((${#expected_debug[@]})); then
  # The saver inherits this: its OutputDebugStringA lines go to stderr.
  export WINEDEBUG="-all,+debugstr"
  timeout "$scenario_timeout" "$WINE_SESSION_WINE" "$windows_build/saver_driver.exe" "$@" \
    2>"$debug_log" || status=$?
  for pattern in "${expected_debug[@]}"; do
    if grep -Eq "OutputDebugStringA \".*$pattern" "$debug_log"; then
      echo "PASS: the debugger output has a line matching \"$pattern\""
    else
      echo "FAIL: no debugger output line matches \"$pattern\" (see $debug_log)"
      status=1
    fi
  done
else
  timeout "$scenario_timeout" "$WINE_SESSION_WINE" "$windows_build/saver_driver.exe" "$@" || status=$?
fi
echo "scenario $* ended with status $status"
exit "$status"
