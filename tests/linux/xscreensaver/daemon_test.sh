#!/usr/bin/env bash
# The hack under the real client: XScreenSaver's own daemon on a private Xvfb,
# run as the unprivileged test user (it refuses to launch hacks as root), with a
# ~/.xscreensaver that names only Orbivane. xscreensaver-command activates it:
# the hack starts and draws the flight; deactivating ends it.
#   daemon_test.sh <orbivane> <repository>
set -euo pipefail

hack="$1"
repo="$2"
user=orbivane-test
skip=77

id -u "$user" >/dev/null 2>&1 || { echo "SKIP: no user $user (scripts/setup.sh adds it)"; exit $skip; }
command -v xscreensaver >/dev/null || { echo "SKIP: no xscreensaver"; exit $skip; }

# shellcheck source=../../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"
# shellcheck source=daemon_user.sh
source "$repo/tests/linux/xscreensaver/daemon_user.sh"
work="$(mktemp -d)"
daemon_pid=""
finish() {
  if [[ -n "$daemon_pid" ]]; then
    kill "$daemon_pid" 2>/dev/null || true
    wait "$daemon_pid" 2>/dev/null || true
  fi
  wine_session_cleanup
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

wine_session_start_display
home="$work/home"
mkdir -p "$home"
cat >"$home/.xscreensaver" <<XRESOURCES
mode:		one
selected:	0
lock:		False
fade:		False
unfade:		False
splash:		False
dpmsEnabled:	False
timeout:	1:00:00
programs:	GL: $hack --root \\n
XRESOURCES
chown -R "$user" "$work"
chmod 755 "$work"

hack_pid() { descendants "$daemon_pid" | awk '$2 == "orbivane" {print $1; exit}'; }

hack_running() { [[ -n "$(hack_pid)" ]]; }
hack_gone() { [[ -z "$(hack_pid)" ]]; }
fail() {
  echo "FAILED: $*"
  echo "--- daemon log"
  cat "$home/log" 2>/dev/null || true
  exit 1
}

as_user xscreensaver --no-splash --verbose --log "$home/log" &
daemon_pid=$!
wait_until as_user xscreensaver-command -time || fail "the daemon answers"
echo "ok: the daemon runs as $user"

as_user xscreensaver-command -activate >/dev/null || fail "the daemon takes -activate"
wait_until hack_running || fail "the daemon starts the hack"
pid="$(hack_pid)"
echo "ok: the daemon started the hack ($(tr '\0' ' ' <"/proc/$pid/cmdline"))"

# The window the daemon gave the hack: the hack's one window is inside it, and
# the flight shows there (drawn on the root instead, the daemon's window would
# hide it; drawn over everything, the hack's window would not be the daemon's).
daemon_window="$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')"
[[ -n "$daemon_window" ]] || fail "the daemon names its window to the hack"
hack_windows() {
  xwininfo -display "$DISPLAY" -children -id "$daemon_window" |
    awk '$1 ~ /^0x/ {print $1}' | while read -r child; do
      xprop -display "$DISPLAY" -id "$child" WM_CLASS
    done | grep -c '"orbivane"'
}
# Counted afresh at each try: the hack makes its window after it starts.
one_hack_window() { [[ "$(hack_windows)" -eq 1 ]]; }
wait_until one_hack_window || fail "the hack's window is in the daemon's window $daemon_window"
echo "ok: the hack's window is in the daemon's window $daemon_window"

# The flight is many colours; a blank window is one.
colours_in_window() {
  xwd -display "$DISPLAY" -id "$daemon_window" -silent | convert xwd:- "$work/shot.png"
  convert "$work/shot.png" -format %k info:
}
drawn() { (($(colours_in_window) > 100)); }
wait_until drawn || fail "the hack draws ($(colours_in_window) colours in the daemon's window)"
echo "ok: the hack draws ($(colours_in_window) colours in the daemon's window)"
kill -0 "$pid" 2>/dev/null || fail "the hack keeps running"

as_user xscreensaver-command -deactivate >/dev/null || fail "the daemon takes -deactivate"
wait_until hack_gone || fail "the hack ends when the daemon stops it"
echo "ok: the hack ended when the daemon stopped it"
as_user xscreensaver-command -exit >/dev/null || true
