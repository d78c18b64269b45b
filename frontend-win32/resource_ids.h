/* Identifiers shared by the resource script and the code. */
#pragma once

#define IDI_QELMORA 1
#define IDI_TRAY 2

#define IDD_ABOUT 100
#define IDC_ABOUT_TEXT 101

#define IDD_REMINDER_EDITOR 200
