#!/usr/bin/env bash
# Sets up, builds the Windows and native trees and runs every test tier in one ctest.
#   ./test.sh          all tiers (unit, wine, bench, fuzz)
#   ./test.sh unit     one tier, by its ctest label
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

label="${1:-}"
jobs="$(nproc)"

./scripts/setup.sh

# Set-up installs Ninja.
generator=(-G Ninja)

echo "test: building the Windows tree (build/windows)"
cmake -S . -B build/windows "${generator[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows --parallel "$jobs"

echo "test: building the native tree (build/native)"
cmake -S . -B build/native "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBIVANE_WINDOWS_BUILD="$PWD/build/windows" >/dev/null
cmake --build build/native --parallel "$jobs"

ctest_args=(--test-dir build/native --output-on-failure -j "$jobs")
if [[ -n "$label" ]]; then
  ctest_args+=(-L "$label")
fi
exec ctest "${ctest_args[@]}"
