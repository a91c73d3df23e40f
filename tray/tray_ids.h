// Resource numbers of the tray program: its hidden dialog, its menu and the menu's commands. The caption
// of the dialog is how the settings program finds the running tray program.
#pragma once

#define IDD_TRAY 102            // "PzTabletTrayService", never shown
#define IDR_TRAY_MENU 130       // one popup "Menu" with the two commands
#define IDM_TRAY_OPTIONS 32771  // opens the Control Panel applet
#define IDM_TRAY_EXIT 32772     // ends the tray program and closes the settings program
