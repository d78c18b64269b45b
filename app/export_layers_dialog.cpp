#include "app/export_layers_dialog.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "qtsupport/qt_text.hpp"
#include "shell/window_texts.hpp"

namespace qelmora {

ExportLayersDialog::ExportLayersDialog(QWidget* parent, const CalendarLayers& proposed) : QDialog(parent) {
    setWindowTitle(Text(kExportDialogCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Text(kExportLayersPrompt), this));
    const auto box = [&](std::string_view caption, bool checked) {
        auto* check = new QCheckBox(Text(caption), this);
        check->setChecked(checked);
        layout->addWidget(check);
        return check;
    };
    Reminders = box(kExportRemindersItem, true);
    Reminders->setEnabled(false);
    Holidays = box(kExportHolidaysItem, proposed.holidays);
    Festivals = box(kExportFestivalsItem, proposed.festivals);
    Terms = box(kExportTermsItem, proposed.terms);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // A small choice at its natural size, which also makes it float on a tiling Wayland desktop.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CalendarLayers ExportLayersDialog::Chosen() const {
    return {Holidays->isChecked(), Festivals->isChecked(), Terms->isChecked()};
}

}  // namespace qelmora
