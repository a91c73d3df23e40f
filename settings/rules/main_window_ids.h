// Numbers of the main window's dialog template and its controls; shared by the resource script and the
// code. Save and Cancel are the dialog's IDOK (1) and IDCANCEL (2).
#pragma once

#define IDD_PZTABLET 102

#define IDC_NAV_PEN 1000
#define IDC_NAV_MAPPING 1001
#define IDC_TEST_AREA 1003
#define IDC_PROFILE_LABEL 1004
#define IDC_TRY_LABEL 1005
#define IDC_SENSITIVITY_LABEL 1006
#define IDC_CLICK_SPEED_LABEL 1007
#define IDC_SHOW_TRAY_ICON 1009
#define IDC_DISABLE_RIGHT_KEY 1010
#define IDC_PRESSURE_SLIDER 1011
#define IDC_CLICK_SLIDER 1012
#define IDC_CLICK_PICTURE 1013
#define IDC_PRESSURE_DEFAULT 1014
#define IDC_CLEAR 1015
#define IDC_SLOW_LABEL 1016
#define IDC_FIRM_LABEL 1017
#define IDC_SOFT_LABEL 1018
#define IDC_FAST_LABEL 1019
#define IDC_NAV_KEYS 1025
#define IDC_NAV_ABOUT 1026

#define IDC_SAVE 1
#define IDC_CANCEL 2
