#!/usr/bin/env bash
# Builds the native hack and runs it: in a window of its own on $DISPLAY when
# there is one, otherwise for a few seconds on a virtual display, leaving a
# screenshot in build/screenshot-linux.png. Arguments go to the hack (default
# -window), e.g. ./run.sh --linux -root
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hack="$repo/build/native/orbivane"
screenshot="$repo/build/screenshot-linux.png"
headless_seconds=5

"$repo/scripts/setup.sh"
# shellcheck source=SCRIPTDIR/build-trees.sh
source "$repo/scripts/build-trees.sh"
build_linux_hack
(($#)) || set -- -window
# The soundtrack the native tree makes, as the package installs it.
soundtrack="$repo/build/native/orbivane-soundtrack.mp3"
[[ -f "$soundtrack" ]] && set -- --default-audio "$soundtrack" "$@"

if [[ -n "${DISPLAY:-}" ]]; then
  exec "$hack" "$@"
fi

# shellcheck source=SCRIPTDIR/wine-session.sh
source "$repo/scripts/wine-session.sh"
wine_session_begin
# A white root, so the hack's black window stands out in the screenshot.
wine_session_start_display -wr
echo "running $hack $* on the virtual display $DISPLAY for ${headless_seconds}s"
"$hack" "$@" &
pid=$!
sleep "$headless_seconds"
wine_session_screenshot "$screenshot"
echo "screenshot saved to $screenshot"
kill -TERM "$pid"
wait "$pid"
