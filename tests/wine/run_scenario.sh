#!/usr/bin/env bash
# Runs one driver scenario against the real saver on its own virtual display and
# its own copy of the template prefix, so scenarios can run in parallel.
# Usage: run_scenario.sh <windows-build-dir> <template-prefix> <work-dir>
#                        [--without-d3d8] [--audio-sink] <scenario> [scenario arguments]
# --audio-sink records the sound to a file the driver reads, names the built
# soundtrack as "Default Audio" and makes the test media the audio scenarios play.
# --wine-command-stream gives the saver Wine's own setting of its Direct3D
# command-stream thread (on) instead of the template's, the product's (off).
# --then-as-new-user <argument> runs the scenario once more, with that argument,
# after giving the prefix the registry hive of a user who has never logged on.
# --no-signal-deaths fails the scenario when a process it starts is killed by
# a signal, which its Windows exit code does not show.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"

usage="usage: run_scenario.sh <windows-build-dir> <template-prefix> <work-dir>"
usage+=" [--without-d3d8] [--wine-command-stream] [--audio-sink] [--debug-log | --debugger-output]"
usage+=" [--two-monitors]"
usage+=" [--16-bit-display]"
usage+=" [--dpi <dots per inch>] [--then-as-new-user <argument>] [--no-signal-deaths]"
usage+=" <scenario> [arguments]"
windows_build="${1:?$usage}"
template="${2:?$usage}"
work="${3:?$usage}"
shift 3
extra_overrides=""
wine_command_stream=0
audio_sink=0
debug_log=""
debug_channels="-all,+debugstr,trace+d3d8"
dpi=""
new_user_step=""
watch=()
display=(wine_session_start_display)
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    # An empty override disables the DLL, as on a system without Direct3D 8.
    --without-d3d8) extra_overrides="d3d8=" ;;
    --wine-command-stream) wine_command_stream=1 ;;
    --audio-sink) audio_sink=1 ;;
    # The saver's debugger output and Direct3D's calls, in a file the driver reads.
    --debug-log) debug_log="$work/debug.log" ;;
    # The debugger output alone: for long runs, whose Direct3D calls would fill a disk.
    --debugger-output) debug_log="$work/debug.log" debug_channels="-all,+debugstr" ;;
    --two-monitors) display=(wine_session_start_two_monitor_display) ;;
    --16-bit-display) display=(wine_session_start_display -screen 0 1024x768x16) ;;
    --dpi) dpi="${2:?$usage}"; shift ;;
    --then-as-new-user) new_user_step="${2:?$usage}"; shift ;;
    --no-signal-deaths) watch=(/usr/bin/python3 -B "$repo/tests/wine/signal_deaths.py") ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done
(($#)) || { echo "$usage" >&2; exit 2; }

# Longer than any scenario, shorter than the ctest timeout, so clean-up still runs.
scenario_timeout=240
# Mesa's software rasteriser starts a thread per core in every drawing saver, and
# the scenarios run side by side: two threads each keep the machine from drowning.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"

wine_session_require_tools
for file in "$windows_build/saver_driver.exe" "$windows_build/orbivane.scr"; do
  [[ -f "$file" ]] || { echo "missing $file: build the Windows tree first" >&2; exit 1; }
done
[[ -f "$template/system.reg" ]] || { echo "missing template prefix $template" >&2; exit 1; }

prefix="$work/prefix"
mkdir -p "$work"
trap 'wine_session_cleanup; rm -rf "$prefix"' EXIT
trap 'exit 130' INT TERM

# A three-second tone that rises to its last second, the same under a name with
# Latin-1 letters, and the bad files a user can pick: no audio, empty, a folder,
# and 8 GB of zeros (sparse, so it takes no disk) that the decoders scan for long.
make_audio_media() {
  local media="$1"
  mkdir -p "$media"
  sox -n -r 44100 -c 2 "$media/low.wav" synth 2 sine 440 gain -6
  sox -n -r 44100 -c 2 "$media/high.wav" synth 1 sine 880 gain -6
  sox "$media/low.wav" "$media/high.wav" "$media/three-seconds.wav"
  lame --quiet "$media/three-seconds.wav" "$media/three-seconds.mp3"
  cp "$media/three-seconds.mp3" "$media/chanson-été.mp3"
  printf 'This is a text file, not a song.\n' >"$media/not-audio.mp3"
  : >"$media/empty.mp3"
  mkdir -p "$media/a-folder.mp3"
  truncate -s 8G "$media/eight-gigabytes.mp3"
}

"${display[@]}"
wine_session_copy_prefix "$template" "$prefix" "$extra_overrides"
if ((wine_command_stream)); then
  wine_session_set_saver_command_stream default
fi
if [[ -n "$dpi" ]]; then
  wine_session_set_dpi "$dpi"
fi
if ((audio_sink)); then
  wine_session_start_audio_sink "$work/audio"
  make_audio_media "$work/audio/media"
  wine_session_set_default_audio "$windows_build/orbivane-soundtrack.mp3"
  ORBIVANE_AUDIO_RECORDING="$(wine_session_windows_path "$WINE_SESSION_AUDIO_RECORDING")"
  ORBIVANE_AUDIO_MEDIA="$(wine_session_windows_path "$work/audio/media")"
  export ORBIVANE_AUDIO_RECORDING ORBIVANE_AUDIO_MEDIA
fi
echo "scenario $* on DISPLAY=$DISPLAY, WINEDLLOVERRIDES=$WINEDLLOVERRIDES"
# Pictures a scenario saves land in its work directory.
windows_build="$(cd "$windows_build" && pwd)"
cd "$work"
# The driver's answer: its exit status, unless it was killed (SIGKILL) after it
# wrote its verdict line. Wine kills a process whose exit is slow, as on a loaded
# machine, which loses the exit code of a driver that had finished its checks.
driver_verdict() {
  local output="$1" status="$2" failed
  failed="$(sed -n 's/^verdict: \([0-9]*\) failed checks\r*$/\1/p' "$output" | tail -n 1)"
  if ((status == 128 + 9)) && [[ -n "$failed" ]]; then
    echo "scenario: the driver was killed as it ended, after its verdict"
    ((failed == 0))
    return
  fi
  return "$status"
}

# Runs the driver with the given scenario arguments; returns its answer.
run_driver() {
  local driver_status=0 output="$work/driver.out"
  if [[ -n "$debug_log" ]]; then
    ORBIVANE_DEBUG_LOG="$(wine_session_windows_path "$debug_log")" \
      WINEDEBUG="$debug_channels" \
      "${watch[@]}" timeout "$scenario_timeout" "$WINE_SESSION_WINE" \
      "$windows_build/saver_driver.exe" "$@" 2>"$debug_log" | tee "$output" || driver_status=$?
    grep -a "Orbivane" "$debug_log" || true
  else
    "${watch[@]}" timeout "$scenario_timeout" "$WINE_SESSION_WINE" \
      "$windows_build/saver_driver.exe" "$@" | tee "$output" || driver_status=$?
  fi
  driver_verdict "$output" "$driver_status"
}

# The user's hive is the template's again, as a new account's would be; the
# machine's hive and the files stay as the scenario left them.
become_new_user() {
  wine_session_stop_wine
  cp --remove-destination "$template/user.reg" "$prefix/user.reg"
  wine_session_start_server
}

status=0
run_driver "$@" || status=$?
if [[ -n "$new_user_step" ]] && ((status == 0)); then
  become_new_user
  echo "scenario $1 $new_user_step as a new user"
  run_driver "$1" "$new_user_step" || status=$?
fi
echo "scenario $* ended with status $status"
exit "$status"
