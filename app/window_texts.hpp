#pragma once

#include <string_view>

// Fixed texts of the application shell.
namespace qelmora {

inline constexpr std::string_view kMainWindowCaption = "Qelmora 万年历  v2.1  2012.03.08";
inline constexpr std::string_view kCancelAutoStartCaption = "取消自动启动";
inline constexpr std::string_view kRestoreAutoStartCaption = "恢复自动启动";
inline constexpr std::string_view kShowCalendarCaption = "显示--万年历";
inline constexpr std::string_view kMonthRemindersCaption = "显示当月提醒";
inline constexpr std::string_view kTraditionalFestivalsCaption = "显示传统节日";
inline constexpr std::string_view kAboutMenuCaption = "  关 于";
inline constexpr std::string_view kExitCaption = "关闭退出程序";
inline constexpr std::string_view kAlreadyRunningMessage = "程序已经运行，请查看屏幕右下角图标! ";
// Where the desktop has no tray, the running copy is a window of its own.
inline constexpr std::string_view kAlreadyRunningNoTrayMessage = "程序已经运行，请查看已打开的万年历窗口! ";
inline constexpr std::string_view kSettingsCaption = "设置";
inline constexpr std::string_view kSettingsNotSaved = "无法保存设置，下次启动时恢复原来的选择：";
inline constexpr std::string_view kSingleInstanceName = "qelmora";

}  // namespace qelmora
