// Numbers of the no-keypad and About pages' dialog templates and their controls; shared by the resource
// script and the code.
#pragma once

#define IDD_NO_KEYPAD_PAGE 150
#define IDD_ABOUT_PAGE 151

#define IDC_MAKER_LINK 1040
#define IDC_PAGE_NOTICE 1041  // the no-keypad notice; the About page's upper block
#define IDC_ABOUT_NOTICE 1044
#define IDC_ABOUT_HELP_LINK 1045
