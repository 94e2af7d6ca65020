#!/usr/bin/env bash
# Pictures of the real saver at chosen moments against the references kept in
# tests/wine/reference (the moments are listed in moments.txt there).
#   moment_reference.sh <name> <work-dir>   render one moment and compare it
#   moment_reference.sh --update [name...]  render the moments (all, or those
#                                           named) anew as references, and a
#                                           contact sheet of them to look at
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
references="$here/reference"
table="$references/moments.txt"
compare=(/usr/bin/python3 "$here/compare_moment.py")
usage="usage: moment_reference.sh <name> <work-dir> | --update [name...]"

# Prints "flight speed seconds" of the named moment.
moment_row() {
  local row
  row="$(awk -v name="$1" '$1 == name { print $2, $3, $4 }' "$table")"
  [[ -n "$row" ]] || { echo "no moment '$1' in $table" >&2; return 1; }
  printf '%s\n' "$row"
}

render() {
  local name="$1" out="$2" flight speed seconds
  read -r flight speed seconds <<<"$(moment_row "$name")"
  bash "$here/render_moment.sh" "$flight" "$speed" "$seconds" "$out" 640 480
}

check_moment() {
  local name="$1" work="$2"
  mkdir -p "$work"
  render "$name" "$work/$name.png"
  "${compare[@]}" check "$references/$name.png" "$work/$name.png" "$work/$name-difference.png"
}

update_moments() {
  local names=("$@") work name failed=0
  ((${#names[@]})) || mapfile -t names < <(awk '$1 !~ /^#/ && NF >= 4 { print $1 }' "$table")
  work="$(mktemp -d "${TMPDIR:-/tmp}/orbivane-references.XXXXXX")"
  for name in "${names[@]}"; do
    render "$name" "$work/$name.png" >/dev/null &
  done
  wait || failed=1
  ((failed == 0)) || { echo "a moment could not be rendered" >&2; exit 1; }
  local pictures=()
  for name in "${names[@]}"; do
    "${compare[@]}" reduce "$work/$name.png" "$references/$name.png"
    pictures+=("$references/$name.png")
  done
  montage -label '%t' -pointsize 12 -geometry +4+4 -background '#303030' -fill white \
    "${pictures[@]}" "$work/contact_sheet.png"
  echo "new references in $references; look at them together: $work/contact_sheet.png"
}

case "${1:-}" in
  --update) shift; update_moments "$@" ;;
  ""|-*) echo "$usage" >&2; exit 2 ;;
  *) [[ $# -eq 2 ]] || { echo "$usage" >&2; exit 2; }; check_moment "$1" "$2" ;;
esac
