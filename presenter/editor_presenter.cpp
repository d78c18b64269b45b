#include "presenter/editor_presenter.hpp"

#include <optional>
#include <string>
#include <utility>

#include "reminders/reminder_changes.hpp"

namespace qelmora::presenter {
namespace {

// The note as the program keeps it: a memo that ends its lines with CR LF (Windows) gives line
// feeds only, so both programs store the same bytes.
std::string WithLineFeedsOnly(std::string note) {
    for (std::size_t at = note.find("\r\n"); at != std::string::npos; at = note.find("\r\n", at)) note.erase(at, 1);
    return note;
}

}  // namespace

EditorPresenter::EditorPresenter(reminders::ReminderStore& store, EditorView& view) : store_(store), view_(view) {}

// Outside the calendar's years a date has no lunar key, so no lunar reminder.
bool EditorPresenter::LunarKindChoosable(const reminders::DateReminderKeys& keys) { return !keys.lunar.empty(); }

bool EditorPresenter::OpenOnDate(const reminders::DateReminderKeys& keys) {
    if (open_) return false;
    keys_ = keys;
    view_.ShowDateKeys(keys, LunarKindChoosable(keys));
    view_.ShowLateMark({});
    return Open(1);
}

bool EditorPresenter::OpenWithDueReminder(const reminders::DateReminderKeys& keys,
                                          const reminders::ShownReminder& reminder, const std::string& lateMark) {
    if (open_) return false;
    keys_ = keys;
    view_.ShowDateKeys(keys, LunarKindChoosable(keys));
    view_.ShowLateMark(lateMark);
    view_.ShowReminder(reminder);
    return Open(0);
}

bool EditorPresenter::Open(int fromCalendar) {
    fromCalendar_ = fromCalendar;
    open_ = true;
    view_.RunModal();
    open_ = false;
    return true;
}

void EditorPresenter::Shown() {
    if (fromCalendar_ == 1) view_.StartLoadTimer();
}

void EditorPresenter::LoadTimer() {
    view_.StopLoadTimer();
    view_.ShowReminder({});
    try {
        const std::string solar = store_.ReadReminderOrThrow(keys_.solar);
        const std::string lunar = store_.ReadReminderOrThrow(keys_.lunar);
        view_.ShowReminder(reminders::ChooseReminderToLoad(solar, lunar));
    } catch (const reminders::ReminderStoreError& error) {
        // The editor stays empty; a save would not touch the unreadable file either.
        TellStoreError(error);
    }
}

void EditorPresenter::Save() { ChangeStoreAndClose(true); }

void EditorPresenter::Delete() { ChangeStoreAndClose(false); }

void EditorPresenter::ChangeStoreAndClose(bool saving) {
    reminders::EditorEntries entries = view_.Entries();
    entries.note = WithLineFeedsOnly(std::move(entries.note));
    try {
        std::optional<reminders::SaveRefusal> refusal;
        if (saving) {
            refusal = reminders::SaveEntries(store_, keys_, entries);
        } else {
            reminders::DeleteKind(store_, keys_, entries.kind);
        }
        if (refusal) {
            view_.Tell({Tone::Plain, kProgramCaption, std::string(reminders::RefusalMessage(*refusal)), {}});
            return;
        }
    } catch (const reminders::ReminderStoreError& error) {
        TellStoreError(error);
        return;
    }
    view_.ClearNote();
    Close();
}

void EditorPresenter::Close() {
    if (!open_) return;
    // A close before the load has run must not let the load run afterwards.
    view_.StopLoadTimer();
    view_.EndModal();
}

void EditorPresenter::TellStoreError(const reminders::ReminderStoreError& error) {
    view_.Tell({Tone::Error, kProgramCaption, error.what(), error.Reason()});
}

}  // namespace qelmora::presenter
