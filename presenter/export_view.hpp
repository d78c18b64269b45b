#pragma once

#include <optional>
#include <string>

#include "calendarview/calendar_layer_events.hpp"
#include "presenter/user_message.hpp"

// What the export asks of a front-end: its two dialogs and the report.
namespace qelmora::presenter {

class ExportView {
public:
    virtual ~ExportView() = default;

    // What the export writes beside the reminders (提醒, always): 节假日安排, 传统节日 and 二十四节气
    // as checkboxes set as proposed; none when cancelled.
    [[nodiscard]] virtual std::optional<CalendarLayers> ChooseExportLayers(const CalendarLayers& proposed) = 0;
    // The save dialog of the export, starting at proposedPath (UTF-8); none when cancelled.
    [[nodiscard]] virtual std::optional<std::string> ChooseExportFile(const std::string& proposedPath) = 0;
    // A message box, waited for.
    virtual void Tell(const UserMessage& message) = 0;
};

}  // namespace qelmora::presenter
