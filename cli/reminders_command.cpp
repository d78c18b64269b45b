#include "cli/reminders_command.hpp"

#include "reminders/note_escape.hpp"
#include "reminders/reminder_file.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/reminder_value.hpp"
#include "reminders/store_error.hpp"

namespace qelmora::cli {
namespace {

using namespace qelmora::reminders;

constexpr int kExitOk = 0;
constexpr int kExitUnreadable = 2;

std::string_view KindName(ReminderKeyKind kind) {
    switch (kind) {
        case ReminderKeyKind::Solar: return "solar";
        case ReminderKeyKind::Lunar: return "lunar";
        case ReminderKeyKind::Other: break;
    }
    return "other";
}

int Unreadable(std::ostream& err, const std::string& headline, const std::string& reason) {
    err << "qelmora-cal: " << headline << ": " << reason << "\n";
    return kExitUnreadable;
}

}  // namespace

std::string TsvField(std::string_view text) {
    std::string field;
    for (const char c : EscapeLineBreaks(text)) {
        if (c == '\t') {
            field += "\\t";
        } else {
            field += c;
        }
    }
    return field;
}

int ListReminders(const std::filesystem::path& file, bool named, std::ostream& out, std::ostream& err) {
    std::error_code error;
    if (named && !std::filesystem::exists(file, error)) {
        return Unreadable(err, "Unable to read " + DisplayPath(file), "no such file");
    }
    try {
        const std::vector<StoredReminder> reminders = ReminderStore(file).ListReminders();
        out << "key\tkind\thour_code\tnote\n";
        for (const StoredReminder& reminder : reminders) {
            const ReminderParts parts = SplitReminder(reminder.value);
            out << TsvField(reminder.key) << '\t' << KindName(ReminderKeyKindOf(reminder.key)) << '\t'
                << TsvField(parts.hourCode) << '\t' << TsvField(parts.note) << '\n';
        }
        return kExitOk;
    } catch (const ReminderStoreError& failure) {
        return Unreadable(err, failure.what(), failure.Reason());
    }
}

}  // namespace qelmora::cli
