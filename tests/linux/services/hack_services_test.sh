#!/usr/bin/env bash
# The settings and the soundtrack through the real hack. The sound is heard by
# an ALSA file sink in a home of the test's own (as the Wine tests hear it): a
# track plays, and plays again once it has ended; a missing or damaged file, a
# FIFO no one writes to, or --mute, is silence while the flight goes on. Bad
# option values each get their line on stderr, and the hack flies on with the
# defaults. A sound device that hangs while the track plays holds up nothing:
# the hack still ends on SIGTERM. With no font at all it flies without its
# texts and says so once.
#   hack_services_test.sh <orbivane> <repository> <short.mp3> \
#     plays|missing|damaged|writerless-fifo|muted|bad-options|hung-device|no-fonts
set -euo pipefail

hack="$1"
repo="$2"
track="$3"  # 1.5 seconds of tone
case_name="$4"
wait_steps=600  # of 0.1 s
quiet_seconds=5
end_steps=100  # of 0.1 s: far more than an end takes, so only a hang runs out

# shellcheck source=../../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"
work="$(mktemp -d)"
hack_pid=""
# A hack still running here has failed the test, maybe by not ending: no signal it can ignore.
finish() {
  [[ -n "$hack_pid" ]] && kill -KILL "$hack_pid" 2>/dev/null && wait "$hack_pid" 2>/dev/null
  wine_session_cleanup
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

wine_session_start_display
wine_session_make_audio_sink "$work"
sink=sound_drain.py
[[ "$case_name" == hung-device ]] && sink=hung_sink.py
/usr/bin/python3 -B "$(dirname "$0")/$sink" "$work/sink.fifo" "$work/status" &
WINE_SESSION_AUDIO_DRAIN_PID=$!

sounding() { awk '{print $2}' "$work/status" 2>/dev/null || echo 0; }
fail() {
  echo "FAILED: $*"
  echo "--- the hack's stderr"
  cat "$work/stderr"
  exit 1
}

options=()
case "$case_name" in
  plays) options=(--default-audio "$track") ;;
  missing) options=(--default-audio "$work/no-such-track.mp3") ;;
  damaged)
    head -c 65536 /dev/urandom >"$work/damaged.mp3"
    options=(--default-audio "$work/damaged.mp3")
    ;;
  writerless-fifo)
    mkfifo "$work/writerless.mp3"
    options=(--default-audio "$work/writerless.mp3")
    ;;
  muted) options=(--default-audio "$track" --mute) ;;
  bad-options) options=(--audio 0 --camera-settings abc --red-val 12x --speed-of-camera) ;;
  hung-device) options=(--default-audio "$track") ;;
  no-fonts)
    printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
    export FONTCONFIG_FILE="$work/no-fonts.conf"
    ;;
  *) fail "no case $case_name" ;;
esac

HOME="$work/home" "$hack" --window "${options[@]}" 2>"$work/stderr" &
hack_pid=$!

if [[ "$case_name" == plays ]]; then
  # The track is 1.5 s long: more than 2.5 s of sound means it started again.
  for ((step = 0; step < wait_steps; ++step)); do
    awk '{exit !($2 > 2.5)}' "$work/status" 2>/dev/null && break
    kill -0 "$hack_pid" 2>/dev/null || fail "the hack keeps running"
    sleep 0.1
  done
  ((step < wait_steps)) || fail "the track plays and plays again ($(sounding) s sounded)"
  echo "ok: the track played and started again ($(sounding) s sounded)"
elif [[ "$case_name" == hung-device ]]; then
  for ((step = 0; step < wait_steps; ++step)); do
    grep -q full "$work/status" 2>/dev/null && break
    kill -0 "$hack_pid" 2>/dev/null || fail "the hack keeps running"
    sleep 0.1
  done
  ((step < wait_steps)) || fail "the track plays into the device until it hangs"
  echo "ok: the device hangs with the track playing"
else
  # The soundtrack starts with the scene, before the first frame is drawn.
  for ((step = 0; step < wait_steps; ++step)); do
    wine_session_screenshot "$work/shot.png"
    (($(convert "$work/shot.png" -format %k info:) > 100)) && break
    sleep 0.1
  done
  ((step < wait_steps)) || fail "the hack draws"
  sleep "$quiet_seconds"
  kill -0 "$hack_pid" 2>/dev/null || fail "the hack keeps running"
  [[ "$(sounding)" == 0 || "$(sounding)" == 0.000 ]] ||
    fail "silence ($(sounding) s sounded)"
  echo "ok: $quiet_seconds s of flight without a sound"
fi
kill "$hack_pid"
for ((step = 0; step < end_steps; ++step)); do
  kill -0 "$hack_pid" 2>/dev/null || break
  sleep 0.1
done
((step < end_steps)) || fail "the hack ends on SIGTERM"
wait "$hack_pid" || fail "the hack ends with 0 on SIGTERM"
hack_pid=""
expected=()
case "$case_name" in
  bad-options)
    expected=(
      'orbivane: bad value "abc" for --camera-settings; using the default 1'
      'orbivane: bad value "12x" for --red-val; using the default 255'
      'orbivane: --speed-of-camera needs a value; using the default 3'
    )
    ;;
  no-fonts)
    expected=("orbivane: no font found; the frame rate, the panel and the preview's title are left out")
    ;;
esac
if ((${#expected[@]})); then
  diff <(printf '%s\n' "${expected[@]}") "$work/stderr" || fail "its lines on stderr, once each"
  echo "ok: its lines on stderr, once each"
else
  ! grep -q . "$work/stderr" || fail "nothing on stderr"
fi
