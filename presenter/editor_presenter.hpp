#pragma once

#include <string>

#include "presenter/editor_view.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/store_error.hpp"

// The reminder editor's behaviour, for every front-end: the dialog opened on a date (it loads the
// date's reminder right after it appears) or by a check (it shows the due reminder and loads
// nothing), its save and delete through the one path from the entries to the store, its refusals
// and the messages of a store that cannot be read or written. The editor stays open after a
// refusal or a failed write, so nothing typed is lost.
namespace qelmora::presenter {

class EditorPresenter {
public:
    EditorPresenter(reminders::ReminderStore& store, EditorView& view);

    // Each returns when the dialog has closed; an editor that is open already is left alone
    // (false).
    bool OpenOnDate(const reminders::DateReminderKeys& keys);
    // lateMark: the due time of a reminder that comes up after its second; empty when on time.
    bool OpenWithDueReminder(const reminders::DateReminderKeys& keys, const reminders::ShownReminder& reminder,
                             const std::string& lateMark = {});
    [[nodiscard]] bool IsOpen() const { return open_; }
    // 1 when the dialog was opened from the calendar, 0 when by a check.
    [[nodiscard]] int FromCalendar() const { return fromCalendar_; }
    [[nodiscard]] const reminders::DateReminderKeys& DateKeys() const { return keys_; }

    // What the dialog forwards.
    void Shown();
    void LoadTimer();
    void Save();
    void Delete();
    // 关 闭, the close box, Escape, and the end of the program while the dialog is open.
    void Close();

    // Whether the editor offers the lunar kind for a date: only when the date has a lunar key.
    [[nodiscard]] static bool LunarKindChoosable(const reminders::DateReminderKeys& keys);

private:
    bool Open(int fromCalendar);
    void ChangeStoreAndClose(bool saving);
    void TellStoreError(const reminders::ReminderStoreError& error);

    reminders::ReminderStore& store_;
    EditorView& view_;
    reminders::DateReminderKeys keys_;
    int fromCalendar_ = 1;
    bool open_ = false;
};

}  // namespace qelmora::presenter
