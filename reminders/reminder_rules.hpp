#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reminders/reminder_keys.hpp"

// The rules of the reminder editor and of the two reminder checks, apart from any window: which
// stored reminder the editor shows, what a save writes or why it is refused, which reminders a
// check brings up, and when an hour code is due.
namespace qelmora::reminders {

// The kind of a reminder: bound to the date's solar key or to its lunar key.
enum class ReminderKind { None, Solar, Lunar };

// The hour choices of the editor, in the order of its buttons RadioButton3 to RadioButton6.
enum class HourChoice { None, EveryFullHour, TenOClock, NoonTwelve, SeventeenOClock };

// "00" → EveryFullHour, "10" → TenOClock, "12" → NoonTwelve, "17" → SeventeenOClock; any other
// code (typed by hand, or cut short) selects no hour.
[[nodiscard]] HourChoice HourChoiceOfCode(std::string_view hourCode);

// The code a choice is stored with; empty for None.
[[nodiscard]] std::string_view HourCodeOf(HourChoice choice);

// The caption of a choice's button in the editor: "全天整点提醒", "早 10 点提醒", "中 12 点提醒",
// "晚 17 点提醒"; empty for None.
[[nodiscard]] std::string_view HourChoiceCaption(HourChoice choice);

// "阳历" for Solar, "阴历" for Lunar, empty for None.
[[nodiscard]] std::string_view KindCaption(ReminderKind kind);

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Whether a reminder with this hour code comes up in this second: "00" at every full hour, "10",
// "12" and "17" at that hour's first second, any other code never.
[[nodiscard]] bool IsReminderDue(std::string_view hourCode, TimeOfDay time);

// What the editor shows of one stored reminder.
struct ShownReminder {
    ReminderKind kind = ReminderKind::None;
    HourChoice hour = HourChoice::None;
    std::string note;
    bool deletable = false;  // "删 除" is enabled for a stored reminder only
};

// A stored value as the editor shows it, with the kind of the key it was read from. "无提醒"
// shows as an empty editor.
[[nodiscard]] ShownReminder ShowStoredValue(ReminderKind kind, std::string_view value);

// The editor's load of a date: the lunar reminder when the date has one (a date keeps one
// reminder, so both kinds only occur in files edited by other means), else the solar one, else
// an empty editor.
[[nodiscard]] ShownReminder ChooseReminderToLoad(std::string_view solarValue, std::string_view lunarValue);

// What the user has entered in the editor.
struct EditorEntries {
    ReminderKind kind = ReminderKind::None;
    HourChoice hour = HourChoice::None;
    std::string note;
};

// Why a save is refused, in the order the entries are checked: only the first missing entry is
// reported.
enum class SaveRefusal { NoKind, NoHour, NoNote };

// "请选择阴阳历！", "请选择提醒时段！", "请填写提醒语！".
[[nodiscard]] std::string_view RefusalMessage(SaveRefusal refusal);

// A save that may go ahead: both keys of the date are removed and the value is stored under key.
struct SavePlan {
    std::string key;
    std::string value;  // hour code, ',' and the note
};

struct SaveDecision {
    std::optional<SaveRefusal> refusal;
    SavePlan plan;  // meaningful only without a refusal
};

// A kind whose key the date lacks (no lunar key outside the calendar's years) counts as no kind.
[[nodiscard]] SaveDecision DecideSave(const DateReminderKeys& date, const EditorEntries& entries);

// The key a delete removes: the key of the checked kind only; empty when no kind is checked.
[[nodiscard]] std::string KeyToDelete(const DateReminderKeys& date, ReminderKind kind);

// The reminder checks. The start-up check brings up every reminder of today, the periodic one
// those due in this second; the solar one always comes first.
enum class CheckKind { StartUp, Periodic };

[[nodiscard]] std::vector<ShownReminder> RemindersToShow(CheckKind check, std::string_view solarValue,
                                                         std::string_view lunarValue, TimeOfDay time);

// One second of the calendar: when a reminder is due.
struct DueSecond {
    int year = 0;
    int month = 0;
    int day = 0;
    TimeOfDay time;

    friend bool operator==(const DueSecond& a, const DueSecond& b) {
        return a.year == b.year && a.month == b.month && a.day == b.day && a.time.hour == b.time.hour &&
               a.time.minute == b.time.minute && a.time.second == b.time.second;
    }
};

// The periodic check runs several times a second, so a reminder is due on several runs of its
// second: it comes up on the first only, also when its editor was closed within that second. The
// occurrences of the day are remembered, so a clock set back over a due second that already came
// up does not bring it up again.
class DueOccurrences {
public:
    // True the first time a reminder of this kind is asked for with this due second.
    [[nodiscard]] bool FirstTime(const DueSecond& second, ReminderKind kind);

private:
    struct Occurrence {
        DueSecond second;
        ReminderKind kind;
    };
    std::vector<Occurrence> shown_;
};

}  // namespace qelmora::reminders
