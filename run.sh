#!/usr/bin/env bash
# Builds orbivane.scr and runs it under Wine: on $DISPLAY when there is one,
# otherwise for a few seconds on a virtual display, after which it closes the
# saver's window as a user would and leaves a screenshot behind.
# Arguments go to the saver (default /t, the windowed mode), e.g. ./run.sh /s
# ./run.sh --installed [switches] installs the saver with its Windows installer
# (silently, into the run prefix) and runs the installed copy, as a user has it.
# ./run.sh --linux [hack options] builds and runs the native XScreenSaver hack.
set -euo pipefail

if [[ "${1:-}" == "--linux" ]]; then
  shift
  exec "$(dirname "${BASH_SOURCE[0]}")/scripts/run-linux.sh" "$@"
fi

usage="usage: run.sh [--installed | --linux] [saver switches or hack options]"
installed=false
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --installed) installed=true ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$repo/build/windows"
prefix="$repo/build/wineprefix"
screenshot="$repo/build/screenshot.png"
wine_log="$repo/build/run-wine.log"
headless_seconds=5
# How long the saver may take to end once its window is closed.
close_seconds=20

"$repo/scripts/setup.sh"

# shellcheck source=SCRIPTDIR/scripts/build-trees.sh
source "$repo/scripts/build-trees.sh"
build_windows_tree

# shellcheck source=SCRIPTDIR/scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"
wine_session_require_tools
(($#)) || set -- /t

prepare_prefix() {
  if [[ -f "$prefix/system.reg" ]]; then
    wine_session_use_prefix "$prefix"
    # A server left from an earlier run would still draw on its old display.
    wine_session_stop_wine
  else
    echo "making the Wine prefix $prefix"
    wine_session_make_prefix "$prefix"
  fi
  # The soundtrack the Windows build made, as an installed saver would find it.
  wine_session_set_default_audio "$build/orbivane-soundtrack.mp3"
  # As the installer sets it under Wine.
  wine_session_set_saver_command_stream off
  wine_session_use_quiet_sound "$repo/build"
}

saver="$build/orbivane.scr"
# The installer puts the saver into the system folder and makes it the current one.
install_saver() {
  local setup
  setup="$(ls "$build"/Orbivane-Setup-*.exe | head -n 1)"
  echo "installing $(basename "$setup") silently into $prefix"
  "$WINE_SESSION_WINE" start /wait /unix "$setup" /S
  saver='C:\windows\system32\orbivane.scr'
}

if [[ -n "${DISPLAY:-}" ]]; then
  prepare_prefix
  if $installed; then install_saver; fi
  exec "$WINE_SESSION_WINE" "$saver" "$@"
fi

# Milliseconds since the epoch.
now_ms() { date +%s%3N; }

# Waits up to the given seconds for the process to end; true when it has.
ended_within() {
  local pid="$1" tenths=0
  while kill -0 "$pid" 2>/dev/null && ((tenths < $2 * 10)); do
    sleep 0.1
    ((tenths += 1))
  done
  ! kill -0 "$pid" 2>/dev/null
}

# Closes the saver's windows as a user closes a window (Wine's taskkill without
# /f sends them WM_CLOSE) and lets it end by itself; Wine is stopped only when it
# does not end in time. Prints how it ended.
close_saver() {
  "$WINE_SESSION_WINE" taskkill /im orbivane.scr >/dev/null 2>&1 || true
  if ended_within "$1" "$close_seconds"; then
    echo "ended by itself once its window was closed"
  else
    wine_session_stop_wine
    echo "did not end within ${close_seconds} s of its window being closed, so Wine was stopped"
  fi
}

wine_session_begin
# A white root, so the saver's black window stands out in the screenshot.
wine_session_start_display -wr
prepare_prefix
if $installed; then install_saver; fi
echo "running $saver $* on the virtual display $DISPLAY for ${headless_seconds} s"
started="$(now_ms)"
"$WINE_SESSION_WINE" "$saver" "$@" 2>"$wine_log" &
saver_pid=$!
if ended_within "$saver_pid" "$headless_seconds"; then
  how_it_ended="ended by itself before its window was closed"
  ran_ms=$(($(now_ms) - started))
  wine_session_screenshot "$screenshot"
else
  wine_session_screenshot "$screenshot"
  how_it_ended="$(close_saver "$saver_pid")"
  ran_ms=$(($(now_ms) - started))
fi
saver_status=0
wait "$saver_pid" 2>/dev/null || saver_status=$?
if [[ -s "$wine_log" ]]; then
  echo "Wine's own messages are in $wine_log"
fi
printf 'the saver ran for %d.%d s and %s, with exit code %d\n' \
  $((ran_ms / 1000)) $((ran_ms % 1000 / 100)) "$how_it_ended" "$saver_status"
echo "screenshot: $screenshot"
exit "$saver_status"
