#!/usr/bin/env bash
# Pictures of the widget gallery's windows in English and in Simplified Chinese, as PNG files in
# docs/screenshots/. Usage: tools/screenshots.sh BUILD_TREE
set -euo pipefail
tree="$1"
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/wine-env.sh" "$tree"
"$root/tools/wine-prefix.sh"
out="$root/docs/screenshots"
mkdir -p "$out"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
for language in en zh; do
  mkdir -p "$shots/$language"
  locale=$([ "$language" = zh ] && echo zh_CN.UTF-8 || echo en_US.UTF-8)
  LANG=$locale LC_ALL=$locale xvfb-run -a -s "-screen 0 1024x768x24" \
    "$PZ_WINE" "$tree/bin/widget_gallery.exe" --shots "Z:${shots//\//\\}\\$language"
  wineserver -w
  for picture in "$shots/$language"/*.bmp; do
    name=$(basename "$picture" .bmp)
    python3 "$root/tools/demo/bmp_to_png.py" "$picture" "$out/$name-$language.png"
  done
done
ls "$out"
