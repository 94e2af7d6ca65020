# shellcheck shell=bash
# What the tests that run XScreenSaver's daemon as the test user share. The
# sourcing script sets $user and $home.

as_user() {
  runuser -u "$user" -- env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin "$@"
}

# The processes that descend from one, with their names.
descendants() {
  local pid child
  for pid in "$@"; do
    for child in $(pgrep -P "$pid" || true); do
      printf '%s %s\n' "$child" "$(cat "/proc/$child/comm" 2>/dev/null)"
      descendants "$child"
    done
  done
}

# Waits for the command to succeed; false after 30 s.
wait_until() {
  local step
  for ((step = 0; step < 300; ++step)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
