#include "presenter/editor_controls_view.hpp"

namespace qelmora::presenter {

using layout::EditorItem;
using reminders::ReminderKind;

void EditorControlsView::ShowDateKeys(const reminders::DateReminderKeys& keys, bool lunarKindChoosable) {
    SetItemText(EditorItem::SolarKeyShadow, keys.solar);
    SetItemText(EditorItem::SolarKey, keys.solar);
    SetItemText(EditorItem::LunarKeyShadow, keys.lunar);
    SetItemText(EditorItem::LunarKey, keys.lunar);
    EnableItem(EditorItem::LunarKind, lunarKindChoosable);
}

void EditorControlsView::ShowReminder(const reminders::ShownReminder& reminder) {
    SetItemChecked(EditorItem::SolarKind, reminder.kind == ReminderKind::Solar);
    SetItemChecked(EditorItem::LunarKind, reminder.kind == ReminderKind::Lunar);
    for (const auto& [item, hour] : layout::kEditorHourButtons) SetItemChecked(item, reminder.hour == hour);
    SetItemText(EditorItem::Note, reminder.note);
    EnableItem(EditorItem::Delete, reminder.deletable);
}

reminders::EditorEntries EditorControlsView::Entries() const {
    reminders::EditorEntries entries;
    if (ItemChecked(EditorItem::SolarKind)) entries.kind = ReminderKind::Solar;
    if (ItemChecked(EditorItem::LunarKind)) entries.kind = ReminderKind::Lunar;
    for (const auto& [item, hour] : layout::kEditorHourButtons) {
        if (ItemChecked(item)) entries.hour = hour;
    }
    entries.note = ItemText(EditorItem::Note);
    return entries;
}

void EditorControlsView::ClearNote() { SetItemText(EditorItem::Note, ""); }

}  // namespace qelmora::presenter
