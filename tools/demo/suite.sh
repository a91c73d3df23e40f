# Sourced: installs the suite built in $bin into the Wine prefix $WINEPREFIX the way the installer does,
# and removes it again. Needs tools/wine-env.sh sourced first.
wine_run() { "$PZ_WINE" "$@"; }

install_suite() {
  if [ -f "$bin/PzTabletSetup-sim.exe" ]; then
    wine_run "$bin/PzTabletSetup-sim.exe" /S
  else
    # Trees whose installer stub cannot run here (64-bit only): the installer's steps by hand.
    local system="$WINEPREFIX/drive_c/windows/system32"
    cp "$bin/ktpen-sim.exe" "$system/KTPEN.exe"
    cp "$bin/PzKeyHost-sim.exe" "$system/PzKeyHost.exe"
    cp "$bin/KtKey-sim.dll" "$bin/KTPEN.dll" "$bin/Wintab32.dll" "$bin/PzTablet.exe" "$bin/PzTabTray.exe" \
      "$bin/PzTablet.cpl" "$system/"
    cp "$bin/KtUsbChk-sim.dll" "$system/KtUsbChk.dll"
    cp "$bin/Wintab32.dll" "$WINEPREFIX/drive_c/windows/temp/"
    [ -f "$system/PzTablet.cfg" ] || printf 'd\0\0\0\0\0\0\0\0\0\0\0\xde\x27\xfe\x1c' >"$system/PzTablet.cfg"
    wine_run "$system/KTPEN.exe" -i >/dev/null 2>&1
    wine_run "$system/KTPEN.exe" -s >/dev/null 2>&1
    wine_run "$system/PzKeyHost.exe" &
  fi
}

# Installs the suite while settings-demo.exe waits with its tablet plugged, so that the service opens the
# tablet as it starts; the demo then opens the installed settings program, changes the pressure level,
# draws in the test area and saves a picture of the window to $1 (a Windows path); with $3 (another
# Windows path) it then chooses part of the tablet on the mapping page and pictures that too. Its report
# goes to $2.
install_suite_under_settings_demo() {
  wine_run "$bin/settings-demo.exe" "$1" ${3:+"$3"} >"$2" 2>/dev/null &
  local settings=$!
  sleep 1
  install_suite
  echo "demo: opening PzTablet.exe, changing the pressure level and drawing in its test area"
  [ -n "${3:-}" ] && echo "demo: then choosing the part of the tablet on its mapping page (Auto Setting)"
  wait "$settings"
}

remove_suite() {
  if [ -f "$WINEPREFIX/drive_c/Program Files/PzTablet/Uninstall.exe" ]; then
    wine_run "C:\\Program Files\\PzTablet\\Uninstall.exe" /S
    for _ in $(seq 100); do [ -d "$WINEPREFIX/drive_c/Program Files/PzTablet" ] || break; sleep 0.2; done
  else
    local system="$WINEPREFIX/drive_c/windows/system32"
    wine_run "$system/PzKeyHost.exe" /stop || true
    wine_run "$system/KTPEN.exe" -u >/dev/null 2>&1 || true
    rm -f "$system"/{KTPEN.exe,PzKeyHost.exe,KtKey-sim.dll,KTPEN.dll,Wintab32.dll,PzTablet.exe,PzTabTray.exe} \
      "$system"/{PzTablet.cpl,KtUsbChk.dll}
  fi
}
