// Resource numbers of the pictures the user-interface programs share. The numbers are fixed: the
// programs, the tray and the Control Panel applet load them by number.
#pragma once

// Icons
#define IDI_APPLET 118       // the Control Panel entry
#define IDI_PROGRAM 128      // the settings and tray programs' window icon
#define IDI_NAV_PEN 130      // navigation: Pen Setting
#define IDI_NAV_KEYS 131     // navigation: Key Setting
#define IDI_NAV_MAPPING 132  // navigation: Mapping
#define IDI_NAV_SAVE 133     // Save
#define IDI_NAV_CANCEL 134   // Cancel
#define IDI_NAV_ABOUT 152    // navigation: About
#define IDI_MANUAL_IN 167    // "Manual Setting" checked
#define IDI_AUTO_OUT 168     // "Auto Setting" unchecked
#define IDI_AUTO_IN 169      // "Auto Setting" checked
#define IDI_WHOLE_OUT 170    // "All Tablet" unchecked
#define IDI_WHOLE_IN 171     // "All Tablet" checked
#define IDI_MANUAL_OUT 172   // "Manual Setting" unchecked

// Cursor
#define IDC_AREA_PICK 104  // the screen area picker's crosshair, hot spot (16, 15)

// Bitmaps
#define IDB_BACK_PEN 129          // main window, pen page
#define IDB_BACK_PAGE 136         // pages laid over the content area
#define IDB_CURVE_GRID 137        // pressure curve frame, 248 x 189
#define IDB_DOUBLE_CLICK_OFF 140  // double-click test picture
#define IDB_DOUBLE_CLICK_ON 141
#define IDB_TABLET 142                // the tablet on the mapping page
#define IDB_BACK_KEYS4 146            // four-key page
#define IDB_BACK_LAUNCH 153           // launch-application dialog
#define IDB_BACK_MAPPING 164          // main window while the mapping page is open
#define IDB_BACK_KEYS 165             // main window while a key page is open
#define IDB_BACK_ABOUT 166            // main window while the about page is open
#define IDB_TILT_DIAL 173             // tilt indicator dial, 48 x 48
#define IDB_SLIDER_THUMB 174          // three 12 x 22 frames: normal, hover, pressed
#define IDB_CHANNEL_FILLED_CLICK 175  // 281 x 30 each
#define IDB_CHANNEL_FILLED_PRESSURE 176
#define IDB_CHANNEL_EMPTY_CLICK 177
#define IDB_CHANNEL_EMPTY_PRESSURE 178
#define IDB_BACK_KEYS8 179  // eight-key page
