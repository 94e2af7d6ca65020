#!/usr/bin/env bash
# Builds orbivane.scr and runs it under Wine: on $DISPLAY when there is one,
# otherwise for a few seconds on a virtual display, leaving a screenshot behind.
# Arguments go to the saver (default /t, the windowed mode), e.g. ./run.sh /s
# ./run.sh --installed [switches] installs the saver with its Windows installer
# (silently, into the run prefix) and runs the installed copy, as a user has it.
# ./run.sh --linux [hack options] builds and runs the native XScreenSaver hack.
set -euo pipefail

if [[ "${1:-}" == "--linux" ]]; then
  shift
  exec "$(dirname "${BASH_SOURCE[0]}")/scripts/run-linux.sh" "$@"
fi

installed=false
if [[ "${1:-}" == "--installed" ]]; then
  installed=true
  shift
fi

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$repo/build/windows"
prefix="$repo/build/wineprefix"
screenshot="$repo/build/screenshot.png"
headless_seconds=5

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

wine_session_begin
# A white root, so the saver's black window stands out in the screenshot.
wine_session_start_display -wr
prepare_prefix
if $installed; then install_saver; fi
echo "running $saver $* on the virtual display $DISPLAY for ${headless_seconds}s"
"$WINE_SESSION_WINE" "$saver" "$@" &
saver=$!
sleep "$headless_seconds"
wine_session_screenshot "$screenshot"
echo "screenshot saved to $screenshot"
# Ends the saver and everything else of this prefix.
wine_session_stop_wine
wait "$saver" || true
