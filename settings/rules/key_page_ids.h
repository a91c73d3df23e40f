// Numbers of the key pages' dialog templates (four and eight keys), of the launch-application dialog and
// of their controls; shared by the resource script and the code.
#pragma once

#define IDD_KEYS_FOUR 144
#define IDD_KEYS_EIGHT 145
#define IDD_LAUNCH_APP 148

// Key boxes: 1030..1033 keys 1..4 (group 1), 1034..1037 keys 5..8 (group 2). The first key of each group
// (1030, 1034) is display only.
#define IDC_KEY_BOX_1 1030
#define IDC_KEY_BOX_2 1031
#define IDC_KEY_BOX_3 1032
#define IDC_KEY_BOX_4 1033
#define IDC_KEY_BOX_5 1034
#define IDC_KEY_BOX_6 1035
#define IDC_KEY_BOX_7 1036
#define IDC_KEY_BOX_8 1037
// "Disable scroll" of group 1 and group 2.
#define IDC_SCROLL_OFF_1 1026
#define IDC_SCROLL_OFF_2 1027

// Launch-application dialog.
#define IDC_LAUNCH_APP_LABEL 1031
#define IDC_LAUNCH_SELECT 1032
#define IDC_LAUNCH_PATH 1033
#define IDC_LAUNCH_PARAMS 1034
#define IDC_LAUNCH_PARAMS_LABEL 1035
