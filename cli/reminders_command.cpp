#include "cli/reminders_command.hpp"

#include "cli/terminal_texts.hpp"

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

void WarnOfUndecodableLines(std::ostream& err, const std::filesystem::path& file, const StoreReadReport& report) {
    if (report.undecodableLines.empty()) return;
    std::string lines;
    for (const std::size_t line : report.undecodableLines) lines += (lines.empty() ? "" : ", ") + std::to_string(line);
    const Text text = report.undecodableLines.size() > 1 ? Text::UndecodableLines : Text::UndecodableLine;
    err << "qelmora-cal: " << Say(text, {DisplayPath(file), lines}) << "\n";
}

}  // namespace

std::string TsvField(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string field;
    for (const char c : EscapeLineBreaks(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            field += "\\t";
        } else if (byte < 0x20U || byte == 0x7FU) {
            field += "\\x";
            field += kHexDigits[byte >> 4U];
            field += kHexDigits[byte & 0x0FU];
        } else {
            field += c;
        }
    }
    return field;
}

int ListReminders(const std::filesystem::path& file, bool named, std::ostream& out, std::ostream& err) {
    std::error_code error;
    if (named && !std::filesystem::exists(file, error)) {
        return Unreadable(err, "Unable to read " + DisplayPath(file), Say(Text::NoSuchFile));
    }
    try {
        const ReminderStore store(file);
        const std::vector<StoredReminder> reminders = store.ListReminders();
        WarnOfUndecodableLines(err, file, store.CheckReadable());
        out << "key\tkind\thour_code\tnote\n";
        for (const StoredReminder& reminder : reminders) {
            if (reminder.value == kNoReminder) continue;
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
