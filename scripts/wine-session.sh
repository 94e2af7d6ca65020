# shellcheck shell=bash
# Sourceable helpers for running the Windows build under Wine on a private virtual
# display: start Xvfb, make or copy a Wine prefix, take screenshots, clean up.
#
#   source scripts/wine-session.sh
#   wine_session_begin                 # cleans up on exit
#   wine_session_start_display [Xvfb options]   # exports DISPLAY
#   wine_session_start_two_monitor_display      # or two monitors side by side
#   wine_session_copy_prefix "$template" "$dir"   # or wine_session_make_prefix "$dir"
#   wine_session_import_registry values.reg       # registry values, all in one step
#   wine_session_wine program.exe /t
#   wine_session_screenshot shot.png
#   wine_session_set_default_audio build/windows/orbivane-soundtrack.mp3
#   wine_session_start_audio_sink "$dir"   # sound goes to a file instead of a device
#   wine_session_make_audio_sink "$dir"    # or to a FIFO the caller drains
#   wine_session_use_quiet_sound "$dir"    # or, on a machine without a sound card, nowhere
#   wine_session_set_saver_command_stream off   # Wine's Direct3D switch for the saver

WINE_SESSION_WINE="${WINE_SESSION_WINE:-/usr/lib/wine/wine64}"
WINE_SESSION_WINESERVER="${WINE_SESSION_WINESERVER:-/usr/lib/wine/wineserver}"
# No Mono or Gecko installer prompts; callers may add overrides (d3d8= and so on).
WINE_SESSION_BASE_OVERRIDES="mscoree,mshtml="
WINE_SESSION_DISPLAY_TIMEOUT=20
# How long a copied prefix's server outlives its last process: the session's
# clean-up ends it sooner; this bounds it when the clean-up never runs.
WINE_SESSION_SERVER_LINGER=120

WINE_SESSION_XVFB_PID=""
WINE_SESSION_XEPHYR_PID=""
WINE_SESSION_PREFIX=""
WINE_SESSION_AUDIO_DRAIN_PID=""
WINE_SESSION_SETTINGS_KEY='HKCU\Software\Vantorel\Screensavers\Orbivane'
WINE_SESSION_SAVER_DIRECT3D_KEY='HKCU\Software\Wine\AppDefaults\orbivane.scr\Direct3D'

wine_session_say() { printf 'wine-session: %s\n' "$*" >&2; }

# Fails, with what is missing, when Wine or the X tools are not installed.
wine_session_require_tools() {
  local missing=() tool
  [[ -x "$WINE_SESSION_WINE" ]] || missing+=("$WINE_SESSION_WINE (wine64)")
  [[ -x "$WINE_SESSION_WINESERVER" ]] || missing+=("$WINE_SESSION_WINESERVER (wine64)")
  for tool in Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if ((${#missing[@]})); then
    wine_session_say "missing: ${missing[*]} (run scripts/setup.sh)"
    return 1
  fi
}

# Prints the display number an X server wrote to the file, once it has, or
# nothing when the server ended or the time ran out.
wine_session_wait_for_number() {
  local file="$1" pid="$2" waited=0 number=""
  while ((waited < WINE_SESSION_DISPLAY_TIMEOUT * 10)); do
    number="$(tr -dc '0-9' <"$file")"
    [[ -n "$number" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
    ((waited += 1))
  done
  printf '%s' "$number"
}

# Starts Xvfb on a free display and exports DISPLAY once the server answers.
# Extra arguments go to Xvfb.
# Xvfb itself picks the number (skipping displays whose /tmp/.X<N>-lock exists)
# and reports it on -displayfd, so parallel sessions never race for one.
wine_session_start_display() {
  wine_session_start_x_server WINE_SESSION_XVFB_PID \
    Xvfb -screen 0 1024x768x24 -nolisten tcp "$@"
}

# Two monitors side by side: a nested Xephyr with Xinerama inside a private Xvfb,
# its screens (0,0)-(1024,768) and (1024,0)-(1824,600). Exports DISPLAY as the
# Xephyr display; Wine sees two monitors there and Direct3D two adapters.
wine_session_start_two_monitor_display() {
  wine_session_start_display -screen 0 1824x768x24 || return 1
  wine_session_start_x_server WINE_SESSION_XEPHYR_PID \
    Xephyr +xinerama -extension RANDR -nolisten tcp \
    -screen 1024x768+0+0 -screen 800x600+1024+0
}

# Starts an X server (the command, which must take -displayfd), keeps its
# process id in the named variable and exports DISPLAY once the server answers.
# A nested server shows itself on the DISPLAY it is started with.
# -noreset: by default the server resets when its last client leaves, and drops
# a client that connects meanwhile (xdpyinfo's check here, a daemon that has
# just quit, a Wine session just ended), which a busy machine makes likely.
wine_session_start_x_server() {
  local pid_variable="$1" number_file number
  shift
  number_file="$(mktemp)"
  "$@" -noreset -displayfd 3 3>"$number_file" >/dev/null 2>&1 &
  printf -v "$pid_variable" '%s' "$!"
  number="$(wine_session_wait_for_number "$number_file" "$!")"
  rm -f "$number_file"
  if [[ -z "$number" ]] || ! xdpyinfo -display ":$number" >/dev/null 2>&1; then
    wine_session_say "$1 did not start"
    return 1
  fi
  export DISPLAY=":$number"
}

# Points Wine at the prefix. Extra DLL overrides (for example "d3d8=") may follow.
wine_session_use_prefix() {
  WINE_SESSION_PREFIX="$1"
  export WINEPREFIX="$1"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="${WINE_SESSION_BASE_OVERRIDES}${2:+;$2}"
}

# A new prefix from scratch: about twenty seconds.
wine_session_make_prefix() {
  wine_session_use_prefix "$1"
  "$WINE_SESSION_WINE" wineboot -i >/dev/null 2>&1 || return 1
  # Returns once the server has written the registry and quit.
  "$WINE_SESSION_WINESERVER" -w
  [[ -f "$1/system.reg" ]]
}

# A prefix copied from a prepared one in well under a second. The system files are
# hard links (Wine only reads them); the registry, which Wine rewrites, is copied.
# The template's record of its own server is left behind: the copy gets its own.
wine_session_copy_prefix() {
  local template="$1" prefix="$2" hive
  rm -rf "$prefix"
  cp -al "$template" "$prefix" || return 1
  rm -f "$prefix/wineserver"
  for hive in "$template"/*.reg "$template/.update-timestamp"; do
    [[ -f "$hive" ]] && cp --remove-destination "$hive" "$prefix/"
  done
  wine_session_use_prefix "$prefix" "${3:-}"
  wine_session_start_server
}

# One server for every Wine process of the session, kept between them: a value
# planted by one step is there for the next, with no server started and
# stopped in between (on a busy machine such a start could fail a step).
wine_session_start_server() {
  "$WINE_SESSION_WINESERVER" -p"$WINE_SESSION_SERVER_LINGER"
}

# Plants the values of a .reg file in one step.
wine_session_import_registry() {
  "$WINE_SESSION_WINE" reg import "$1" >/dev/null 2>&1
}

# The system DPI that the prefix's programs see from now on (Wine's "LogPixels").
wine_session_set_dpi() {
  "$WINE_SESSION_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$1" /f >/dev/null 2>&1
}

wine_session_wine() {
  "$WINE_SESSION_WINE" "$@"
}

# Ends every Wine process of the current prefix and its server, which writes the
# registry out first; its next use starts a new server, which then takes the
# current DISPLAY.
wine_session_stop_wine() {
  if [[ -n "$WINE_SESSION_PREFIX" ]]; then
    WINEPREFIX="$WINE_SESSION_PREFIX" "$WINE_SESSION_WINESERVER" -k >/dev/null 2>&1 || true
  fi
}

wine_session_screenshot() {
  xwd -root -display "$DISPLAY" -silent | convert xwd:- "$1"
}

# The Windows path of a file of this machine, on the drive Wine maps to /.
wine_session_windows_path() {
  local absolute
  absolute="$(realpath -m "$1")"
  printf 'Z:%s' "${absolute//\//\\}"
}

# Names the file as the saver's default soundtrack ("Default Audio") in the prefix.
wine_session_set_default_audio() {
  "$WINE_SESSION_WINE" reg add "$WINE_SESSION_SETTINGS_KEY" /v "Default Audio" /t REG_SZ \
    /d "$(wine_session_windows_path "$1")" /f >/dev/null 2>&1
}

# Wine's Direct3D command-stream thread for orbivane.scr alone: "off" sets its
# "csmt" = 0, as the installer does under Wine (the thread mostly waits for work
# and costs the saver two thirds of its CPU time); "default" leaves it to Wine.
wine_session_set_saver_command_stream() {
  case "$1" in
    off) "$WINE_SESSION_WINE" reg add "$WINE_SESSION_SAVER_DIRECT3D_KEY" /v csmt /t REG_DWORD \
           /d 0 /f >/dev/null 2>&1 ;;
    default) "$WINE_SESSION_WINE" reg delete "$WINE_SESSION_SAVER_DIRECT3D_KEY" /v csmt /f \
               >/dev/null 2>&1 || true ;;
    *) wine_session_say "command stream \"$1\" is neither off nor default"; return 1 ;;
  esac
}

# On a machine whose ALSA lists no sound card, sends the sound of this session's
# programs to ALSA's null device, so that Wine finds a device to play on instead
# of printing a page of failed probes. The configuration is written into $dir.
wine_session_use_quiet_sound() {
  grep -qs '^ *[0-9]' /proc/asound/cards && return 0
  mkdir -p "$1"
  printf 'pcm.!default { type null }\n' >"$1/quiet-sound.conf"
  # Read after the system's configuration, so its default device gives way.
  export ALSA_CONFIG_PATH="${ALSA_CONFIG_PATH:-/usr/share/alsa/alsa.conf}:$1/quiet-sound.conf"
}

# An ALSA file sink as the default device of the home $dir/home: raw 16-bit
# stereo at 44.1 kHz into the FIFO $dir/sink.fifo, for one reader to drain (a
# plain file would be truncated each time the device is reopened). The null
# slave has no clock, so the stream holds stretches of silence: count the
# sounding samples. A drain started by the caller and kept in
# WINE_SESSION_AUDIO_DRAIN_PID ends with the session.
wine_session_make_audio_sink() {
  local dir="$1"
  mkdir -p "$dir/home"
  rm -f "$dir/sink.fifo"
  mkfifo "$dir/sink.fifo"
  cat >"$dir/home/.asoundrc" <<ASOUNDRC
pcm.!default {
  type plug
  slave { pcm "recording"; format S16_LE; channels 2; rate 44100 }
}
pcm.recording {
  type file
  slave.pcm "null"
  file "$dir/sink.fifo"
  format "raw"
}
ASOUNDRC
}

# Sends the sound of every program of this session to $dir/recording.raw through
# that sink, in the home it makes. Exports WINE_SESSION_AUDIO_RECORDING.
wine_session_start_audio_sink() {
  local dir="$1"
  wine_session_make_audio_sink "$dir"
  rm -f "$dir/recording.raw"
  # Opened for reading and writing, the FIFO never reports an end between writers.
  cat 0<>"$dir/sink.fifo" >"$dir/recording.raw" &
  WINE_SESSION_AUDIO_DRAIN_PID=$!
  export HOME="$dir/home"
  export WINE_SESSION_AUDIO_RECORDING="$dir/recording.raw"
}

wine_session_cleanup() {
  wine_session_stop_wine
  if [[ -n "$WINE_SESSION_XEPHYR_PID" ]]; then
    kill "$WINE_SESSION_XEPHYR_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XEPHYR_PID" 2>/dev/null || true
    WINE_SESSION_XEPHYR_PID=""
  fi
  if [[ -n "$WINE_SESSION_AUDIO_DRAIN_PID" ]]; then
    kill "$WINE_SESSION_AUDIO_DRAIN_PID" 2>/dev/null || true
    wait "$WINE_SESSION_AUDIO_DRAIN_PID" 2>/dev/null || true
    WINE_SESSION_AUDIO_DRAIN_PID=""
  fi
  if [[ -n "$WINE_SESSION_XVFB_PID" ]]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    WINE_SESSION_XVFB_PID=""
  fi
}

wine_session_begin() {
  trap wine_session_cleanup EXIT
  trap 'exit 130' INT TERM
}
