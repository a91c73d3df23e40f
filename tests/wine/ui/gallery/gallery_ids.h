// Templates and controls of the widget gallery. Control numbers follow the settings program's pages
// where the gallery shows the same kind of control.
#pragma once

#define IDD_WIDGET_GALLERY 1
#define IDD_PAGE_GALLERY 2
#define IDD_ARTWORK_SHEET 3

// Widget gallery
#define IDC_NAV_PEN 1000
#define IDC_NAV_MAPPING 1001
#define IDC_NAV_KEYS 1025
#define IDC_NAV_ABOUT 1026
#define IDC_TEST_AREA 1003
#define IDC_PROFILE_LABEL 1004
#define IDC_TRY_LABEL 1005
#define IDC_SENSITIVITY_LABEL 1006
#define IDC_DOUBLE_CLICK_LABEL 1007
#define IDC_TRAY_CHECK 1009
#define IDC_RIGHT_KEY_CHECK 1010
#define IDC_PRESSURE_SLIDER 1011
#define IDC_DOUBLE_CLICK_SLIDER 1012
#define IDC_DOUBLE_CLICK_PICTURE 1013
#define IDC_DEFAULT 1014
#define IDC_CLEAR 1015
#define IDC_SLOW 1016
#define IDC_FIRM 1017
#define IDC_SOFT 1018
#define IDC_FAST 1019
#define IDC_HELP_LINK 1020
#define IDC_PLAIN_BUTTON 1021

// Page gallery
#define IDC_MONITOR_LIST 1002
#define IDC_SELECT_MONITOR 1003
#define IDC_PART_OF_MONITOR 1004
#define IDC_TABLET_PICTURE 1011
#define IDC_AUTO_SETTING 1015
#define IDC_MANUAL_SETTING 1016
#define IDC_RESOLUTION_LABEL 1021
#define IDC_SCALE_LABEL 1022
#define IDC_WHOLE_TABLET 1039
#define IDC_SCHEMATIC_FRAME 1043
