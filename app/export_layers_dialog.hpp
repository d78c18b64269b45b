#pragma once

#include <QDialog>

#include "calendarview/calendar_layer_events.hpp"

class QCheckBox;

// The export's small choice before the file dialog: 提醒 always (checked, not changeable), and
// 节假日安排, 传统节日, 二十四节气 as checkboxes set as the program proposes.
namespace qelmora {

class ExportLayersDialog : public QDialog {
public:
    ExportLayersDialog(QWidget* parent, const CalendarLayers& proposed);

    [[nodiscard]] CalendarLayers Chosen() const;

    QCheckBox* Reminders;
    QCheckBox* Holidays;
    QCheckBox* Festivals;
    QCheckBox* Terms;
};

}  // namespace qelmora
