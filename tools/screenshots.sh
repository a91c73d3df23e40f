#!/usr/bin/env bash
# Pictures of the widget gallery's windows, of the settings program's pen, mapping (one and two
# monitors), key, About and no-keypad pages and launch dialog, and of the tray program's menu, in English
# and in Simplified Chinese, as PNG files in docs/screenshots/. Usage: tools/screenshots.sh BUILD_TREE
set -euo pipefail
tree=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
screen="-screen 0 1024x768x24"
locale_of() { [ "$1" = zh ] && echo zh_CN.UTF-8 || echo en_US.UTF-8; }
export LOCPATH="$tree/locale"  # the tree builds the Chinese locale Wine takes the system language from

gallery() {
  source "$root/tools/wine-env.sh" "$tree"
  "$root/tools/wine-prefix.sh"
  for language in en zh; do
    mkdir -p "$shots/$language"
    LANG=$(locale_of $language) LC_ALL=$(locale_of $language) xvfb-run -a -s "$screen" \
      "$PZ_WINE" "$tree/bin/widget_gallery.exe" --shots "Z:${shots//\//\\}\\$language"
    wineserver -w
    for picture in "$shots/$language"/*.bmp; do
      python3 "$root/tools/demo/bmp_to_png.py" "$picture" "$out/$(basename "$picture" .bmp)-$language.png"
    done
  done
}

# The installed suite with a simulated tablet, in a prefix of its own: the demo's settings part draws a
# wave with rising pressure into the pen page's test area and pictures the window, then pictures the
# mapping page after "Auto Setting", once per language.
pen_page() {
  bin="$tree/bin"
  export WINEPREFIX="$tree/screenshots/prefix"
  source "$root/tools/wine-env.sh" "$tree"
  "$root/tools/wine-prefix.sh"
  for language in en zh; do
    # Each picture starts from the same settings: the uninstaller leaves the file behind.
    rm -f "$WINEPREFIX/drive_c/pen-page.bmp" "$WINEPREFIX/drive_c/mapping-page.bmp" \
      "$WINEPREFIX/drive_c/windows/system32/PzTablet.cfg"
    LANG=$(locale_of $language) LC_ALL=$(locale_of $language) bin=$bin xvfb-run -a -s "$screen" bash -c '
      source "$1/tools/demo/suite.sh"
      install_suite_under_settings_demo "C:\\pen-page.bmp" /dev/null "C:\\mapping-page.bmp" >/dev/null; status=$?
      remove_suite
      wineserver -k || true
      exit $status' _ "$root" || echo "screenshots: the pen page ($language) did not finish"
    [ -f "$WINEPREFIX/drive_c/pen-page.bmp" ] &&
      python3 "$root/tools/demo/bmp_to_png.py" "$WINEPREFIX/drive_c/pen-page.bmp" "$out/pen-page-$language.png"
    [ -f "$WINEPREFIX/drive_c/mapping-page.bmp" ] &&
      python3 "$root/tools/demo/bmp_to_png.py" "$WINEPREFIX/drive_c/mapping-page.bmp" "$out/mapping-page-$language.png"
  done
}

# The key pages of both layouts and the launch-application dialog, once per language: the installed suite
# with a simulated four-key tablet and its keypad, then an eight-key tablet.
key_pages() {
  bin="$tree/bin"
  export WINEPREFIX="$tree/screenshots/prefix"
  source "$root/tools/wine-env.sh" "$tree"
  "$root/tools/wine-prefix.sh"
  local pictures="$WINEPREFIX/drive_c/key-shots"
  for language in en zh; do
    rm -rf "$pictures" && mkdir -p "$pictures"
    # One installation per layout: the service describes the tablet it opened first.
    for layout in four eight; do
      rm -f "$WINEPREFIX/drive_c/windows/system32/PzTablet.cfg"
      LANG=$(locale_of $language) LC_ALL=$(locale_of $language) bin=$bin xvfb-run -a -s "$screen" bash -c '
        source "$1/tools/demo/suite.sh"
        wine_run "$bin/key-page-demo.exe" --shots "C:\\key-shots" "$3" >"$2" 2>/dev/null &
        demo=$!
        sleep 1
        install_suite >/dev/null
        wait $demo; status=$?
        remove_suite
        wineserver -k || true
        exit $status' _ "$root" "$shots/key-pages.txt" "$layout" ||
        echo "screenshots: the $layout-key page ($language) did not finish: $(tr -d '\r' <"$shots/key-pages.txt")"
    done
    for name in key-page-four key-page-eight launch-dialog; do
      if [ -f "$pictures/$name.bmp" ]; then
        python3 "$root/tools/demo/bmp_to_png.py" "$pictures/$name.bmp" "$out/$name-$language.png"
      fi
    done
  done
}

# The mapping page on a desktop of two monitors (X.Org's dummy driver, tools/two-monitors), in English,
# in a prefix of its own: Wine keeps the monitors it last found in its prefix.
mapping_two_monitors() {
  bin="$tree/bin"
  export WINEPREFIX="$tree/screenshots/prefix-two-monitors"
  source "$root/tools/wine-env.sh" "$tree"
  rm -f "$WINEPREFIX/drive_c"/{two-monitors-pen,two-monitors-mapping}.bmp "$WINEPREFIX/drive_c/windows/system32/PzTablet.cfg"
  LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 bin=$bin "$root/tools/two-monitors/display.sh" run bash -c '
    "$1/tools/wine-prefix.sh" && "$PZ_WINE" cmd /c exit && wineserver -w || exit 1
    source "$1/tools/demo/suite.sh"
    install_suite_under_settings_demo "C:\\two-monitors-pen.bmp" /dev/null "C:\\two-monitors-mapping.bmp" >/dev/null
    status=$?
    remove_suite
    wineserver -k || true
    exit $status' _ "$root" || echo "screenshots: the mapping page on two monitors did not finish"
  [ -f "$WINEPREFIX/drive_c/two-monitors-mapping.bmp" ] &&
    python3 "$root/tools/demo/bmp_to_png.py" "$WINEPREFIX/drive_c/two-monitors-mapping.bmp" \
      "$out/mapping-page-two-monitors-en.png"
}

# The About page and the page "Key Setting" shows for a tablet without keys, over the installed suite in
# the pen page's prefix, once per language.
info_pages() {
  bin="$tree/bin"
  export WINEPREFIX="$tree/screenshots/prefix"
  source "$root/tools/wine-env.sh" "$tree"
  "$root/tools/wine-prefix.sh"
  for language in en zh; do
    rm -f "$WINEPREFIX/drive_c"/{about-page,no-keypad-page}.bmp
    LANG=$(locale_of $language) LC_ALL=$(locale_of $language) bin=$bin xvfb-run -a -s "$screen" bash -c '
      source "$1/tools/demo/suite.sh"
      wine_run "$bin/info-pages-shot.exe" "C:" >/dev/null 2>&1 &
      shot=$!
      sleep 1
      install_suite
      wait $shot; status=$?
      remove_suite
      wineserver -k || true
      exit $status' _ "$root" || echo "screenshots: the About and no-keypad pages ($language) did not finish"
    for page in about-page no-keypad-page; do
      [ -f "$WINEPREFIX/drive_c/$page.bmp" ] &&
        python3 "$root/tools/demo/bmp_to_png.py" "$WINEPREFIX/drive_c/$page.bmp" "$out/$page-$language.png"
    done
  done
}

# The tray icon in Wine's tray window with its menu opened by a double click, once per language.
tray_menu() {
  source "$root/tools/wine-env.sh" "$tree"
  "$root/tools/wine-prefix.sh"
  for language in en zh; do
    rm -f "$shots/tray-menu.bmp"
    LANG=$(locale_of $language) LC_ALL=$(locale_of $language) xvfb-run -a -s "$screen" \
      "$PZ_WINE" "$tree/bin/tray-menu-shot.exe" "Z:${shots//\//\\}\\tray-menu.bmp" >/dev/null ||
      echo "screenshots: the tray menu ($language) did not finish"
    wineserver -k || true
    [ -f "$shots/tray-menu.bmp" ] &&
      python3 "$root/tools/demo/bmp_to_png.py" "$shots/tray-menu.bmp" "$out/tray-menu-$language.png"
  done
}

gallery
[ -f "$tree/bin/settings-demo.exe" ] && pen_page
[ -f "$tree/bin/settings-demo.exe" ] && command -v Xorg >/dev/null && mapping_two_monitors
[ -f "$tree/bin/info-pages-shot.exe" ] && info_pages
[ -f "$tree/bin/key-page-demo.exe" ] && key_pages
[ -f "$tree/bin/tray-menu-shot.exe" ] && tray_menu
ls "$out"
