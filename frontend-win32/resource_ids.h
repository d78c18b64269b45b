/* Identifiers shared by the resource script and the code. */
#pragma once

#define IDI_QELMORA 1
#define IDI_TRAY 2
#define IDI_MENU_ABOUT 10
#define IDI_MENU_AUTOSTART_DISABLED 11
#define IDI_MENU_AUTOSTART_ENABLED 12
#define IDI_MENU_EXIT 13
#define IDI_MENU_SHOW_WINDOW 14

#define IDD_ABOUT 100
#define IDC_ABOUT_TEXT 101

#define IDD_REMINDER_EDITOR 200

#define IDD_MONTH_REMINDERS 300
