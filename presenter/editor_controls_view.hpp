#pragma once

#include <string>

#include "calendarview/editor_window_layout.hpp"
#include "presenter/editor_view.hpp"

// The reminder editor's view written once over its controls: which control shows which part of a
// date and a reminder, and how the entries are read back. A front-end implements only the few
// calls on one control of the layout table (layout::EditorItem): its text, its check, whether it
// is enabled.
namespace qelmora::presenter {

class EditorControlsView : public EditorView {
public:
    // Each key in its red label and the light one under it; the lunar kind enabled as given.
    void ShowDateKeys(const reminders::DateReminderKeys& keys, bool lunarKindChoosable) final;
    // The kind's and the hours' buttons, the note, and whether "删 除" is enabled.
    void ShowReminder(const reminders::ShownReminder& reminder) final;
    [[nodiscard]] reminders::EditorEntries Entries() const final;
    void ClearNote() final;

protected:
    // A key label's caption or the note (line feeds inside).
    virtual void SetItemText(layout::EditorItem item, const std::string& text) = 0;
    [[nodiscard]] virtual std::string ItemText(layout::EditorItem item) const = 0;
    // A radio button's check; checking one of a group leaves the others as they are.
    virtual void SetItemChecked(layout::EditorItem item, bool checked) = 0;
    [[nodiscard]] virtual bool ItemChecked(layout::EditorItem item) const = 0;
    virtual void EnableItem(layout::EditorItem item, bool enabled) = 0;
};

}  // namespace qelmora::presenter
