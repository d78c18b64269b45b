#pragma once

#include <string_view>

// Fixed texts of the application shell: captions, menu items and messages, the same in every
// front-end.
namespace qelmora {

inline constexpr std::string_view kMainWindowCaption = "Qelmora 万年历  v2.1  2012.03.08";
inline constexpr std::string_view kCancelAutoStartCaption = "取消自动启动";
inline constexpr std::string_view kRestoreAutoStartCaption = "恢复自动启动";
inline constexpr std::string_view kShowCalendarCaption = "显示--万年历";
inline constexpr std::string_view kMonthRemindersCaption = "显示当月提醒";
inline constexpr std::string_view kExportRemindersCaption = "导出提醒到日历…";
// The title of the export's dialogs: the menu item's caption without the ellipsis that marks an
// item which opens a dialog.
inline constexpr std::string_view kExportDialogCaption = "导出提醒到日历";
inline constexpr std::string_view kExportFileFilter = "iCalendar (*.ics)";
inline constexpr std::string_view kExportDoneMessage = "提醒已导出到日历文件：";
// The events written, the first and the last year.
inline constexpr std::string_view kExportedEvents = "共 %1 个日程，%2 年至 %3 年。";
inline constexpr std::string_view kTraditionalFestivalsCaption = "显示传统节日";
// The export's choice of what goes beside the reminders, which always go.
inline constexpr std::string_view kExportLayersPrompt = "日历文件中包含：";
inline constexpr std::string_view kExportRemindersItem = "提醒";
inline constexpr std::string_view kExportHolidaysItem = "节假日安排";
inline constexpr std::string_view kExportFestivalsItem = "传统节日";
inline constexpr std::string_view kExportTermsItem = "二十四节气";
inline constexpr std::string_view kOkButtonCaption = "确定";
inline constexpr std::string_view kCancelButtonCaption = "取消";
// The official holiday layer and its update.
inline constexpr std::string_view kHolidayLayerCaption = "显示节假日安排";
inline constexpr std::string_view kUpdateHolidaysCaption = "更新节假日安排…";
inline constexpr std::string_view kHolidayUpdateCaption = "节假日安排";
inline constexpr std::string_view kHolidayUpdateRunning = "节假日安排正在更新，请稍候。";
inline constexpr std::string_view kHolidayUpdateNoFolder = "没有可写入的用户数据目录，无法安装节假日安排。";
inline constexpr std::string_view kHolidayUpdateBadSource = "设置中的节假日数据来源不可用：";
inline constexpr std::string_view kSettingsCaption = "设置";
inline constexpr std::string_view kSettingsNotSaved = "无法保存设置，下次启动时恢复原来的选择：";
inline constexpr std::string_view kAboutMenuCaption = "  关 于";
inline constexpr std::string_view kExitCaption = "关闭退出程序";
inline constexpr std::string_view kAlreadyRunningMessage = "程序已经运行，请查看屏幕右下角图标! ";
// Where the desktop has no tray, the running copy is a window of its own.
inline constexpr std::string_view kAlreadyRunningWithoutTrayMessage = "程序已经运行，请查看已打开的万年历窗口！";
inline constexpr std::string_view kNoRunningMarkMessage =
    "无法建立运行标记（运行目录、缓存目录和临时目录都不能写入），程序无法确认是否已有另一个 Qelmora 在运行。\n\n"
    "本程序照常运行；请不要再启动第二个。";
inline constexpr std::string_view kSingleInstanceName = "qelmora";
// The Windows program when its single-instance mutex cannot be made.
inline constexpr std::string_view kMutexFailedMessage = "创建互斥失败! ";
inline constexpr std::string_view kMutexFailedCaption = "失败";
inline constexpr std::string_view kReminderFileCaption = "提醒文件";

}  // namespace qelmora
