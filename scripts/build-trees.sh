# shellcheck shell=bash
# The one place the build trees are configured and built, for test.sh and run.sh.
#
#   source scripts/build-trees.sh
#   build_windows_tree     # build/windows: orbivane.scr, installer, Windows test programs
#   build_native_tree      # build/native: portable libraries, unit tests, benchmarks, fuzzers,
#                          # and the Wine tests over build/windows
#   build_linux_hack       # build/native/orbivane alone
#   package_linux_hack     # build/linux/orbivane_<version>_amd64.deb from build/native
# Set-up installs Ninja, so both trees use it.

BUILD_TREES_REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_TREES_JOBS="${BUILD_TREES_JOBS:-$(nproc)}"
BUILD_TREES_NATIVE="$BUILD_TREES_REPO/build/native"

build_windows_tree() {
  local tree="$BUILD_TREES_REPO/build/windows"
  cmake -S "$BUILD_TREES_REPO" -B "$tree" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$BUILD_TREES_REPO/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$tree" --parallel "$BUILD_TREES_JOBS"
}

# With --without-windows-tree, a tree that has not named the Windows tree yet
# is configured without the Wine tests, which need it.
configure_native_tree() {
  local windows=()
  [[ "${1:-}" == --without-windows-tree ]] ||
    windows=(-DORBIVANE_WINDOWS_BUILD="$BUILD_TREES_REPO/build/windows")
  cmake -S "$BUILD_TREES_REPO" -B "$BUILD_TREES_NATIVE" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "${windows[@]}" >/dev/null
}

build_native_tree() {
  configure_native_tree "$@"
  cmake --build "$BUILD_TREES_NATIVE" --parallel "$BUILD_TREES_JOBS"
}

# The native XScreenSaver hack alone (build/native/orbivane), for run.sh --linux.
build_linux_hack() {
  configure_native_tree
  cmake --build "$BUILD_TREES_NATIVE" --parallel "$BUILD_TREES_JOBS" --target orbivane
}

# Nothing to package when the native tree left the hack out.
package_linux_hack() {
  [[ -f "$BUILD_TREES_NATIVE/CPackConfig.cmake" ]] || return 0
  (cd "$BUILD_TREES_NATIVE" && cpack >/dev/null)
}
