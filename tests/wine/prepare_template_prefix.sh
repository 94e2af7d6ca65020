#!/usr/bin/env bash
# Makes the Wine prefix that every scenario copies, once per Wine version.
# Usage: prepare_template_prefix.sh <template-dir>
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=SCRIPTDIR/../../scripts/wine-session.sh
source "$repo/scripts/wine-session.sh"

template="${1:?usage: prepare_template_prefix.sh <template-dir>}"
stamp="$template/.orbivane-wine-version"

wine_session_require_tools
# A prefix is remade when Wine or what is set in it changes.
version="$("$WINE_SESSION_WINE" --version 2>/dev/null | head -n 1), saver command stream off"
if [[ -f "$template/system.reg" && -f "$stamp" && "$(cat "$stamp")" == "$version" ]]; then
  echo "template prefix $template is ready ($version)"
  exit 0
fi

wine_session_begin
wine_session_start_display
rm -rf "$template"
mkdir -p "$(dirname "$template")"
wine_session_make_prefix "$template"
# As the installer sets it under Wine, so the scenarios see the product's frames
# at a third of the CPU time; a scenario may ask for Wine's default instead.
wine_session_set_saver_command_stream off
"$WINE_SESSION_WINESERVER" -w
printf '%s\n' "$version" >"$stamp"
echo "made template prefix $template ($version)"
