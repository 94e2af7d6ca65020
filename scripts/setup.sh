#!/usr/bin/env bash
# Brings a Debian 12 machine to the point where Orbivane builds and its tests run:
# the Debian packages it lacks, then libjpeg-turbo cross-built for mingw-w64 from
# Debian's source package. Every step is skipped when it is already done, so both
# ./run.sh and ./test.sh call this on every run.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deps="$repo/build/deps"
jpeg_prefix="$deps/mingw"
jpeg_src_root="$deps/src"
jpeg_log="$deps/libjpeg-turbo.log"
apt_log="$deps/apt.log"

# Compilers, build tools and test libraries.
BUILD_PACKAGES=(
  cmake ninja-build g++ g++-mingw-w64-x86-64 dpkg-dev python3
  libgtest-dev libbenchmark-dev libjpeg62-turbo-dev
  clang libclang-rt-14-dev
)
# Running the real saver: Wine, a virtual display and screenshots.
WINE_PACKAGES=(wine wine64 xvfb x11-utils x11-apps imagemagick)
# Decoders that Wine's DirectShow uses through GStreamer (MP3 soundtrack).
WINE_MEDIA_PACKAGES=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
# Two monitors for the end-to-end tests (a nested X server with two heads).
DISPLAY_PACKAGES=(xserver-xephyr)
# Generators of the pictures and the soundtrack, the installer, the peer saver
# the frame-cost benchmark compares against.
MEDIA_TOOL_PACKAGES=(python3-numpy python3-pil fonts-dejavu-core sox lame nsis xscreensaver-gl-extra)
# The native Linux hack: OpenGL through GLX, X11, FreeType with fontconfig,
# GStreamer, and XScreenSaver, which runs it.
LINUX_PACKAGES=(
  libgl-dev libx11-dev libfreetype-dev libfontconfig-dev libgstreamer1.0-dev
  gstreamer1.0-plugins-good libjpeg-dev xscreensaver xscreensaver-data
)
# The native hack's sound output, its package checks (lintian, xmllint) and the
# account XScreenSaver's daemon runs it under in the tests (it refuses root).
LINUX_TEST_PACKAGES=(gstreamer1.0-alsa lintian libxml2-utils)

say() { printf 'setup: %s\n' "$*"; }

fail_with_log() {
  say "FAILED: $1 (full log: $2)" >&2
  tail -n 20 "$2" >&2 || true
  exit 1
}

is_root() { [[ "$(id -u)" -eq 0 ]]; }

missing_packages() {
  local package
  for package in "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}" "${WINE_MEDIA_PACKAGES[@]}" \
    "${DISPLAY_PACKAGES[@]}" "${MEDIA_TOOL_PACKAGES[@]}" "${LINUX_PACKAGES[@]}" \
    "${LINUX_TEST_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null | grep -q '^ii'; then
      printf '%s\n' "$package"
    fi
  done
}

jpeg_installed() {
  [[ -f "$jpeg_prefix/lib/libjpeg.a" && -f "$jpeg_prefix/include/jpeglib.h" ]]
}

jpeg_source_dir() {
  find "$jpeg_src_root" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' 2>/dev/null | sort | tail -n 1
}

has_deb_src() {
  grep -Eqs '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list ||
    grep -Eqs '^[[:space:]]*Types:.*deb-src' /etc/apt/sources.list.d/*.sources
}

# Mirrors the system's binary entries as source entries, in a file of our own.
add_deb_src() {
  local sources
  for sources in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$sources" ]] || continue
    sed -E 's/^([[:space:]]*Types:).*/\1 deb-src/' "$sources" \
      >"/etc/apt/sources.list.d/orbivane-src-$(basename "$sources")"
  done
  local lists=()
  for sources in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$sources" ]] && lists+=("$sources")
  done
  if ((${#lists[@]})); then
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "${lists[@]}" \
      >/etc/apt/sources.list.d/orbivane-src.list
  fi
}

mkdir -p "$deps"
exec 9>"$deps/setup.lock"
flock 9
# apt and dpkg are machine-wide: set-ups of several checkouts take turns.
exec 8>/var/lock/orbivane-apt.lock 2>/dev/null || exec 8>/tmp/orbivane-apt.lock
flock 8

has_source_index() {
  compgen -G '/var/lib/apt/lists/*_Sources*' >/dev/null
}

mapfile -t missing < <(missing_packages)
need_deb_src=false
need_source_index=false
if ! jpeg_installed && [[ -z "$(jpeg_source_dir)" ]]; then
  has_deb_src || need_deb_src=true
  has_source_index || need_source_index=true
fi

if ((${#missing[@]})) || $need_deb_src || $need_source_index; then
  if ! is_root; then
    say "not root, and set-up needs root for these steps:" >&2
    if ((${#missing[@]})); then
      say "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    fi
    if $need_deb_src || $need_source_index; then
      say "  sudo $0   # adds deb-src entries and fetches the source index for libjpeg-turbo" >&2
    fi
    say "then run this again" >&2
    exit 1
  fi
  if $need_deb_src; then
    say "adding deb-src entries under /etc/apt/sources.list.d/"
    add_deb_src
  fi
  say "apt-get update (log: $apt_log)"
  apt-get update >"$apt_log" 2>&1 || fail_with_log "apt-get update" "$apt_log"
  if ((${#missing[@]})); then
    say "installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" \
      >>"$apt_log" 2>&1 || fail_with_log "apt-get install" "$apt_log"
  fi
fi

# XScreenSaver's daemon will not launch hacks as root; its tests run it as this user.
test_user=orbivane-test
if ! id -u "$test_user" >/dev/null 2>&1; then
  if is_root; then
    say "adding the unprivileged user $test_user for the XScreenSaver tests"
    useradd --system --no-create-home --shell /usr/sbin/nologin "$test_user"
  else
    say "no user $test_user: the XScreenSaver tests will be skipped (run this as root)" >&2
  fi
fi

if jpeg_installed; then
  exit 0
fi

if [[ -z "$(jpeg_source_dir)" ]]; then
  say "fetching the libjpeg-turbo source package (log: $jpeg_log)"
  mkdir -p "$jpeg_src_root"
  (cd "$jpeg_src_root" && apt-get source libjpeg-turbo) >"$jpeg_log" 2>&1 ||
    fail_with_log "apt-get source libjpeg-turbo" "$jpeg_log"
fi
source_dir="$(jpeg_source_dir)"
[[ -n "$source_dir" ]] || fail_with_log "no libjpeg-turbo source under $jpeg_src_root" "$jpeg_log"

say "cross-building $(basename "$source_dir") for mingw-w64 (log: $jpeg_log)"
jpeg_build="$deps/libjpeg-turbo-build"
rm -rf "$jpeg_build"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
{
  # Plain C build: the SIMD paths would need nasm and buy nothing for loading
  # a few textures at start-up.
  cmake -S "$source_dir" -B "$jpeg_build" "${generator[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" \
    -DCMAKE_INSTALL_LIBDIR="$jpeg_prefix/lib" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF &&
    cmake --build "$jpeg_build" --parallel "$(nproc)" &&
    cmake --install "$jpeg_build"
} >>"$jpeg_log" 2>&1 || fail_with_log "libjpeg-turbo cross-build" "$jpeg_log"

jpeg_installed || fail_with_log "libjpeg-turbo installed no libjpeg.a" "$jpeg_log"
say "libjpeg-turbo installed in $jpeg_prefix"
