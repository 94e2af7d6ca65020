#!/usr/bin/env bash
# The package as a new user of XScreenSaver meets it: installed over /usr in a
# mount namespace of this test's own (no other process sees it), a user with
# no ~/.xscreensaver runs orbivane-add-to-xscreensaver while XScreenSaver's
# daemon runs, and the daemon then runs the packaged hack as the list's last
# entry. Then a file the user wrote by hand ("Only One Screen Saver", their
# choice "selected") gets Orbivane too, and the daemon still runs their choice.
# The daemon runs as the unprivileged test user: it refuses to launch hacks as
# root. The screenshots of the hack as the daemon runs it are left in <out>.
#   daemon_list_test.sh <package.deb> <repository> <out>
set -euo pipefail

deb="$(realpath -m "$1")"
repo="$2"
out="$(realpath -m "$3")"
user=orbivane-test
skip=77

[[ -f "$deb" ]] || { echo "FAILED: no $deb (./test.sh packages it)"; exit 1; }
id -u "$user" >/dev/null 2>&1 || { echo "SKIP: no user $user (scripts/setup.sh adds it)"; exit $skip; }
command -v xscreensaver >/dev/null || { echo "SKIP: no xscreensaver"; exit $skip; }

# Outside the namespace: unpack the package, then run this again inside one
# where it lies over /usr.
if [[ -z "${DAEMON_LIST_TEST_ROOT:-}" ]]; then
  unshare --mount --propagation private true 2>/dev/null ||
    { echo "SKIP: no mount namespace here (needs root)"; exit $skip; }
  root="$(mktemp -d)"
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$deb" "$root"
  status=0
  DAEMON_LIST_TEST_ROOT="$root" unshare --mount --propagation private "$0" "$@" || status=$?
  exit "$status"
fi
mount -t overlay overlay -o "lowerdir=$DAEMON_LIST_TEST_ROOT/usr:/usr" /usr ||
  { echo "FAILED: the package cannot be laid over /usr (overlay mount)"; exit 1; }

# shellcheck source=../../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"
# shellcheck source=../xscreensaver/daemon_user.sh
source "$repo/tests/linux/xscreensaver/daemon_user.sh"
work="$(mktemp -d)"
daemon_pid=""
stop_daemon() {
  if [[ -n "$daemon_pid" ]]; then
    as_user xscreensaver-command -exit >/dev/null 2>&1 || kill "$daemon_pid" 2>/dev/null || true
    wait "$daemon_pid" 2>/dev/null || true
    daemon_pid=""
  fi
}
finish() {
  stop_daemon
  wine_session_cleanup
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

wine_session_start_display
home="$work/home"
mkdir -p "$home" "$out"
chown -R "$user" "$work"
chmod 755 "$work"

# The hack the daemon runs now, "<pid> <name>": a child of its graphics
# process (xscreensaver-gfx) other than its GL visual probe.
running_hack() {
  local gfx
  for gfx in $(descendants "$daemon_pid" | awk '$2 == "xscreensaver-gf" {print $1}'); do
    descendants "$gfx" | awk '$2 !~ /^xscreensaver/ {print; exit}'
  done
}
hack_named() { [[ "$(running_hack | awk '{print $2}')" == "$1" ]]; }
no_hack() { [[ -z "$(running_hack)" ]]; }

fail() {
  echo "FAILED: $*"
  echo "--- ~/.xscreensaver"
  cat "$home/.xscreensaver" 2>/dev/null || true
  echo "--- daemon log"
  tail -n 40 "$home/log" 2>/dev/null || true
  exit 1
}

start_daemon() {
  as_user xscreensaver --no-splash --verbose --log "$home/log" &
  daemon_pid=$!
  wait_until as_user xscreensaver-command -time || fail "the daemon answers"
}

# Asks the daemon to blank the screen (-activate, or -select N) and waits for
# the named hack.
expect_hack() {
  local name="$1"
  shift
  as_user xscreensaver-command "$@" >/dev/null || fail "the daemon takes $*"
  wait_until hack_named "$name" || fail "xscreensaver-command $* runs $name (runs: $(running_hack))"
}
colours_on_screen() { convert "$work/shot.png" -format %k info:; }
drawn() { wine_session_screenshot "$work/shot.png" && (($(colours_on_screen) > 100)); }
expect_orbivane_drawing() {
  local shot="$1" pid
  pid="$(running_hack | awk '{print $1}')"
  [[ "$(readlink "/proc/$pid/exe")" == /usr/libexec/xscreensaver/orbivane ]] ||
    fail "the hack run is the packaged one ($(readlink "/proc/$pid/exe"))"
  wait_until drawn || fail "the hack draws ($(colours_on_screen) colours on the screen)"
  cp "$work/shot.png" "$out/$shot.png"
  echo "ok: the daemon runs the packaged hack ($(tr '\0' ' ' <"/proc/$pid/cmdline")), which draws; screen in $out/$shot.png"
}
blank_off() {
  as_user xscreensaver-command -deactivate >/dev/null || fail "the daemon takes -deactivate"
  wait_until no_hack || fail "the hack ends when the daemon stops it"
}

# A new user: no ~/.xscreensaver, the daemon already running.
start_daemon
[[ ! -e "$home/.xscreensaver" ]] || fail "the new user has no ~/.xscreensaver yet"
[[ "$(as_user sh -c 'command -v orbivane-add-to-xscreensaver')" == /usr/bin/orbivane-add-to-xscreensaver ]] ||
  fail "the command is on the user's PATH"
as_user orbivane-add-to-xscreensaver || fail "orbivane-add-to-xscreensaver runs"
# Every entry of the list ends with "\n"; the file holds nothing else with it.
last="$(grep -c '\\n' "$home/.xscreensaver")"
((last > 100)) || fail "the file holds XScreenSaver's whole list ($last entries)"
echo "ok: the command made ~/.xscreensaver with XScreenSaver's list and Orbivane, entry $last"
expect_hack orbivane -select "$last"
expect_orbivane_drawing daemon-new-user
blank_off
stop_daemon

# A file written by hand: one hack chosen, and the daemon running while the
# command changes the file.
cat >"$home/.xscreensaver" <<'XRESOURCES'
! mine
mode:		one
selected:	1
splash:		False
fade:		False
lock:		False
programs:	\
		maze --root		\n\
  GL:		gears --root		\n
XRESOURCES
chown "$user" "$home/.xscreensaver"
start_daemon
as_user orbivane-add-to-xscreensaver || fail "orbivane-add-to-xscreensaver runs over the user's file"
grep -qx '! mine' "$home/.xscreensaver" || fail "the user's comment stays"
expect_hack gears -activate
echo "ok: the hack the user chose (entry 2, gears) is still the one the daemon runs"
blank_off
expect_hack orbivane -select 3
expect_orbivane_drawing daemon-hand-written
blank_off
