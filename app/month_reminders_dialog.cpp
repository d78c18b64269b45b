#include "app/month_reminders_dialog.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/window_setup.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

#include "calendarview/month_list_layout.hpp"
#include "presenter/editor_view.hpp"


namespace qelmora {

MonthRemindersDialog::MonthRemindersDialog(presenter::MonthList& list, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      list_(list) {
    setWindowTitle(Text(list_.Caption()));
    resize(layout::kMonthListClient.width, layout::kMonthListClient.height);
    FloatAtItsSizeOnWayland(*this);

    Rows = new QTreeWidget(this);
    Rows->setColumnCount(4);
    QStringList headings;
    for (std::string_view heading : presenter::MonthList::kHeadings) headings << Text(heading);
    Rows->setHeaderLabels(headings);
    Rows->setRootIsDecorated(false);
    Rows->setUniformRowHeights(true);
    Rows->setAllColumnsShowFocus(true);
    Rows->header()->setStretchLastSection(true);
    // Enter on a row and a double-click both activate it.
    connect(Rows, &QTreeWidget::activated, this, [this](const QModelIndex& index) { list_.OpenRow(index.row()); });

    EmptyLabel = new QLabel(Text(presenter::MonthList::EmptyText()), this);
    EmptyLabel->setAlignment(Qt::AlignCenter);
    EmptyLabel->setTextFormat(Qt::PlainText);

    CloseButton = new QPushButton(Text(presenter::kCloseCaption), this);
    CloseButton->setMinimumSize(layout::kMonthListCloseButton.width, layout::kMonthListCloseButton.height);
    // Enter belongs to the rows: it must not close the list.
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(layout::kMonthListMargin, layout::kMonthListMargin, layout::kMonthListMargin,
                               layout::kMonthListMargin);
    column->setSpacing(layout::kMonthListMargin);
    column->addWidget(Rows);
    column->addWidget(EmptyLabel);
    column->addWidget(CloseButton, 0, Qt::AlignRight);
    list_.Attach(*this);
}

int MonthRemindersDialog::SelectedRow() const { return Rows->currentIndex().row(); }

void MonthRemindersDialog::ShowRows(const std::vector<reminders::MonthReminderRow>& rows, int rowToSelect) {
    Rows->clear();
    for (const reminders::MonthReminderRow& row : rows) {
        auto* item = new QTreeWidgetItem(Rows, {Text(row.dateText), Text(row.kindText), Text(row.hourText),
                                                Text(row.noteText)});
        item->setToolTip(3, Text(row.note));
    }
    // The date, kind and hour columns as wide as the layout gives or their texts need; the note
    // takes the rest.
    for (int column = 0; column + 1 < static_cast<int>(layout::kMonthListColumnWidths.size()); ++column) {
        Rows->resizeColumnToContents(column);
        Rows->setColumnWidth(column, std::max(Rows->columnWidth(column),
                                              layout::kMonthListColumnWidths[static_cast<std::size_t>(column)]));
    }
    const bool empty = rows.empty();
    Rows->setVisible(!empty);
    EmptyLabel->setVisible(empty);
    if (!empty) {
        Rows->setCurrentItem(Rows->topLevelItem(rowToSelect));
        Rows->setFocus(Qt::OtherFocusReason);
    } else {
        CloseButton->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace qelmora
