#pragma once

#include <windows.h>

#include <optional>

#include "calendarview/calendar_layer_events.hpp"

// The export's small choice before the file dialog: 提醒 always (checked, not changeable), and
// 节假日安排, 传统节日, 二十四节气 as checkboxes set as the program proposes. A modal dialog of the
// resource template IDD_EXPORT_LAYERS; its texts come from the shell's texts.
namespace qelmora::win32ui {

// None when the user cancels.
[[nodiscard]] std::optional<CalendarLayers> RunExportLayersDialog(HWND owner, const CalendarLayers& proposed);

}  // namespace qelmora::win32ui
