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
version="$("$WINE_SESSION_WINE" --version 2>/dev/null | head -n 1)"
if [[ -f "$template/system.reg" && -f "$stamp" && "$(cat "$stamp")" == "$version" ]]; then
  echo "template prefix $template is ready ($version)"
  exit 0
fi

wine_session_begin
wine_session_start_display
rm -rf "$template"
mkdir -p "$(dirname "$template")"
wine_session_make_prefix "$template"
printf '%s\n' "$version" >"$stamp"
echo "made template prefix $template ($version)"
