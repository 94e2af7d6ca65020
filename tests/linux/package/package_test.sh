#!/usr/bin/env bash
# The Debian package as a user gets it: it installs and removes cleanly, its
# files land where XScreenSaver looks for them, the hack is stripped and names
# the soundtrack the package installs, the command that adds it to a user's list
# is on PATH as it is in the source tree, its dependencies exist in Debian, and
# lintian reports nothing, not even its pedantic and informational tags.
#
# It installs into a root and dpkg database of its own (dpkg --root with its
# own --admindir), never into the machine's, so parallel runs cannot clash and
# nothing is left behind. The package has no maintainer scripts to run there.
#   package_test.sh <package.deb> <orbivane-add-to-xscreensaver>
set -euo pipefail

deb="$(realpath -m "$1")"
list_command_source="$2"
failures=0
check() {
  local what="$1"
  shift
  if "$@" >/dev/null 2>&1; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}

[[ -f "$deb" ]] || { echo "FAILED: no $deb (./test.sh packages it)"; exit 1; }

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
admin="$root/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates"
: >"$admin/status"
# The dependencies are the machine's business; the private root has none.
dpkg_here=(dpkg --root="$root" --admindir="$admin" --force-depends --force-not-root)

check "the package installs" "${dpkg_here[@]}" -i "$deb"
check "dpkg knows it installed" \
  bash -c "dpkg-query --admindir='$admin' -W -f='\${Status}' orbivane | grep -qx 'install ok installed'"

hack="$root/usr/libexec/xscreensaver/orbivane"
config="$root/usr/share/xscreensaver/config/orbivane.xml"
soundtrack=/usr/share/orbivane/orbivane-soundtrack.mp3
check "the hack is where XScreenSaver runs hacks from" test -x "$hack"
check "its description is where XScreenSaver's settings read them" test -f "$config"
check "the description is well-formed XML" xmllint --noout "$config"
check "the default soundtrack is installed" test -s "$root$soundtrack"
check "the hack names that soundtrack" grep -qF "$soundtrack" "$hack"
list_command="$root/usr/bin/orbivane-add-to-xscreensaver"
check "the list command is on PATH, as in the source tree" cmp "$list_command" "$list_command_source"
check "the list command runs" "$list_command" --help
check "the list command's man page reads without warnings" \
  bash -c "man --warnings -l '$root/usr/share/man/man1/orbivane-add-to-xscreensaver.1.gz' 2>&1 >/dev/null | (! grep .)"
check "the licence is in the package's documents" test -s "$root/usr/share/doc/orbivane/copyright"
check "the man page is in section 6 and reads without warnings" \
  bash -c "man --warnings -l '$root/usr/share/man/man6/orbivane.6.gz' 2>&1 >/dev/null | (! grep .)"
check "the hack is stripped" bash -c "! readelf -S '$hack' | grep -qE '\\.symtab|\\.debug_'"
check "everything belongs to root" \
  bash -c "! dpkg-deb -c '$deb' | awk '{print \$2}' | grep -v '^root/root$'"
for library in libc6 libx11-6 libopengl0 libfreetype6 libfontconfig1 libgstreamer1.0-0; do
  check "its dependencies come from the binary: $library" \
    bash -c "dpkg-deb -f '$deb' Depends | tr ',' '\n' | grep -qE '^ *$library( |$)'"
done
check "its dependencies are all in this machine's Debian" apt-get install --simulate "$deb"
# Every tag counts, down to the pedantic and informational ones: among them
# the hardening that dpkg-buildflags gives and sections a binary needs not.
check "lintian reports no tag at all, pedantic and informational ones included" \
  bash -c "lintian --pedantic -I --fail-on none '$deb' 2>/dev/null | (! grep .)"

check "the package removes" "${dpkg_here[@]}" -r orbivane
left="$(find "$root" -mindepth 1 -not -path "$root/var*" | head -n 5)"
check "it leaves nothing behind" test -z "$left"

((failures == 0)) || { echo "$failures checks failed"; exit 1; }
