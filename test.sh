#!/usr/bin/env bash
# Sets up, builds the Windows and native trees and runs every test tier in one ctest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# The tiers are the ctest labels.
tiers=(unit wine linux bench fuzz)
usage() {
  cat <<USAGE
usage: ./test.sh [tier]
  Sets up the machine, builds build/windows and build/native, and runs the tests.
  With no tier, every tier; otherwise one of:
    unit    native GoogleTest suites of the portable core (builds the native tree only)
    wine    the real orbivane.scr under Wine and Xvfb
    linux   the native XScreenSaver hack, its package and its daemon
    bench   Google Benchmark programs
    fuzz    libFuzzer targets
USAGE
}

label=""
case "$#:${1:-}" in
  0:) ;;
  1:-h | 1:--help) usage; exit 0 ;;
  1:*)
    label="$1"
    if [[ " ${tiers[*]} " != *" $label "* ]]; then
      echo "test: no tier \"$label\"; the tiers are: ${tiers[*]}" >&2
      exit 2
    fi
    ;;
  *) usage >&2; exit 2 ;;
esac
jobs="$(nproc)"

./scripts/setup.sh

# shellcheck source=scripts/build-trees.sh
source scripts/build-trees.sh

# The unit tier is native alone; every other tier needs the Windows tree.
if [[ "$label" == unit ]]; then
  echo "test: building the native tree (build/native)"
  build_native_tree --without-windows-tree
else
  echo "test: building the Windows tree (build/windows)"
  build_windows_tree
  echo "test: building the native tree (build/native)"
  build_native_tree
fi

echo "test: packaging the native hack (build/linux)"
package_linux_hack

ctest_args=(--test-dir build/native --output-on-failure -j "$jobs")
if [[ -n "$label" ]]; then
  ctest_args+=(-L "^$label\$")
fi
exec ctest "${ctest_args[@]}"
