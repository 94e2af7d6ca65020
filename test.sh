#!/usr/bin/env bash
# Sets up, builds the Windows and native trees and runs every test tier in one ctest.
#   ./test.sh          all tiers (unit, wine, bench, fuzz)
#   ./test.sh unit     one tier, by its ctest label
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

label="${1:-}"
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
  ctest_args+=(-L "$label")
fi
exec ctest "${ctest_args[@]}"
