// Numbers of the mapping page's dialog template and its controls; shared by the resource script and the
// code.
#pragma once

#define IDD_MAPPING_PAGE 135

#define IDC_MAPPING_FRAME 1043
#define IDC_TABLET_PICTURE 1011
#define IDC_RESOLUTION_LABEL 1021
#define IDC_SCALE_LABEL 1022
#define IDC_SELECT_MONITOR 1003
#define IDC_DISPLAY_LIST 1002
#define IDC_PART_OF_MONITOR 1004
#define IDC_MANUAL_SETTING 1016
#define IDC_AUTO_SETTING 1015
#define IDC_ALL_TABLET 1039

// The screen area picker's template: a borderless popup without controls.
#define IDD_AREA_PICK 149
