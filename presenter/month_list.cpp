#include "presenter/month_list.hpp"

#include <algorithm>
#include <utility>

namespace qelmora::presenter {

MonthList::MonthList(int year, int month, ListReminders listReminders, OpenEditor openEditor)
    : year_(year), month_(month), listReminders_(std::move(listReminders)), openEditor_(std::move(openEditor)) {}

std::string MonthList::Caption() const { return reminders::MonthReminderCaption(year_, month_); }

std::string MonthList::EmptyText() { return std::string(reminders::kNoRemindersThisMonth); }

void MonthList::Attach(MonthListView& view) {
    view_ = &view;
    Reload();
}

const std::vector<reminders::MonthReminderRow>& MonthList::Reload() {
    rows_ = reminders::MonthReminderRows(year_, month_, listReminders_ ? listReminders_() : std::vector<reminders::StoredReminder>{});
    if (view_ != nullptr) view_->ShowRows(rows_, RowToSelect(view_->SelectedRow()));
    return rows_;
}

bool MonthList::OpenRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size() || !openEditor_) return false;
    openEditor_(rows_[static_cast<std::size_t>(row)].date);
    Reload();
    return true;
}

int MonthList::RowToSelect(int selectedBefore) const {
    if (rows_.empty()) return -1;
    return std::min(std::max(selectedBefore, 0), static_cast<int>(rows_.size()) - 1);
}

}  // namespace qelmora::presenter
