#include "reminders/ics_export.hpp"

#include <cstdio>

#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "reminders/utf8_text.hpp"

namespace qelmora::reminders {
namespace {

constexpr std::size_t kMaxLineOctets = 75;
constexpr std::string_view kCrLf = "\r\n";

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string DateValue(const CalendarDate& date) {
    return std::to_string(date.year) + TwoDigits(date.month) + TwoDigits(date.day);
}

std::string TimeValue(int hour, int minute, int second) { return TwoDigits(hour) + TwoDigits(minute) + TwoDigits(second); }

std::string FirstLine(std::string_view note) { return std::string(note.substr(0, note.find_first_of("\r\n"))); }

// The month and day the key names: the date's own for a solar key, its lunar ones for a lunar key.
std::pair<int, int> KeyMonthDay(const ReminderOccurrence& occurrence) {
    const CalendarDate& date = occurrence.date;
    if (occurrence.kind != ReminderKind::Lunar) return {date.month, date.day};
    const LunarDate lunar = ToLunar({date.year, date.month, date.day});
    return {lunar.month, lunar.day};
}

class IcsWriter {
public:
    void Line(std::string_view name, std::string_view value) { text_ += FoldIcsLine(std::string(name) + ":" + std::string(value)); }
    void Text(std::string_view name, std::string_view value) { Line(name, EscapeIcsText(value)); }
    [[nodiscard]] std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

void WriteTime(IcsWriter& out, const ReminderOccurrence& occurrence, int hour) {
    const std::string date = DateValue(occurrence.date);
    out.Line("DTSTART", date + "T" + TimeValue(hour, 0, 0));
    out.Line("DTEND", date + "T" + TimeValue(hour + 1, 0, 0));
}

void WriteAllDay(IcsWriter& out, const ReminderOccurrence& occurrence) {
    out.Line("DTSTART;VALUE=DATE", DateValue(occurrence.date));
    out.Line("DTEND;VALUE=DATE", DateValue(DayAfter(occurrence.date)));
}

void WriteEvent(IcsWriter& out, const ReminderOccurrence& occurrence, const std::string& stamp) {
    const std::string firstLine = FirstLine(occurrence.note);
    const std::string summary = firstLine.empty() ? occurrence.key : firstLine;
    const HourChoice hour = HourChoiceOfCode(occurrence.hourCode);
    const bool timed = hour != HourChoice::None && hour != HourChoice::EveryFullHour;
    out.Line("BEGIN", "VEVENT");
    out.Line("UID", IcsUid(occurrence));
    out.Line("DTSTAMP", stamp);
    if (timed) {
        WriteTime(out, occurrence, std::stoi(occurrence.hourCode));
    } else {
        WriteAllDay(out, occurrence);
    }
    out.Text("SUMMARY", summary);
    out.Text("DESCRIPTION", occurrence.note);
    out.Line("TRANSP", "TRANSPARENT");
    if (timed) {
        out.Line("BEGIN", "VALARM");
        out.Line("ACTION", "DISPLAY");
        out.Text("DESCRIPTION", summary);
        out.Line("TRIGGER", "PT0S");
        out.Line("END", "VALARM");
    }
    out.Line("END", "VEVENT");
}

void WriteDayEvent(IcsWriter& out, const IcsDayEvent& event, const std::string& stamp) {
    out.Line("BEGIN", "VEVENT");
    out.Text("UID", event.uid);
    out.Line("DTSTAMP", stamp);
    out.Line("DTSTART;VALUE=DATE", DateValue(event.date));
    out.Line("DTEND;VALUE=DATE", DateValue(DayAfter(event.date)));
    out.Text("SUMMARY", event.summary);
    if (!event.description.empty()) out.Text("DESCRIPTION", event.description);
    out.Line("TRANSP", "TRANSPARENT");
    out.Line("END", "VEVENT");
}

}  // namespace

std::string EscapeIcsText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case ';': escaped += "\\;"; break;
            case ',': escaped += "\\,"; break;
            case '\n': escaped += "\\n"; break;
            case '\r':
                escaped += "\\n";
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                break;
            default:
                if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F') break;
                escaped += c;
        }
    }
    return escaped;
}

std::string FoldIcsLine(std::string_view line) {
    std::string folded;
    std::size_t lineOctets = 0;
    for (std::size_t offset = 0; offset < line.size();) {
        const std::size_t length = Utf8CharLengthAt(line, offset);
        if (lineOctets + length > kMaxLineOctets) {
            folded += kCrLf;
            folded += ' ';
            lineOctets = 1;
        }
        folded.append(line.substr(offset, length));
        lineOctets += length;
        offset += length;
    }
    folded += kCrLf;
    return folded;
}

std::string IcsUid(const ReminderOccurrence& occurrence) {
    const auto [month, day] = KeyMonthDay(occurrence);
    const std::string_view kind = occurrence.kind == ReminderKind::Lunar ? "lunar" : "solar";
    return DateValue(occurrence.date) + "-" + std::string(kind) + "-" + TwoDigits(month) + TwoDigits(day) + "@qelmora";
}

std::string WriteIcsCalendar(const std::vector<ReminderOccurrence>& occurrences, const UtcTimestamp& made,
                             const std::vector<IcsDayEvent>& dayEvents) {
    const std::string stamp = DateValue({made.year, made.month, made.day}) + "T" +
                              TimeValue(made.hour, made.minute, made.second) + "Z";
    IcsWriter out;
    out.Line("BEGIN", "VCALENDAR");
    out.Line("VERSION", "2.0");
    out.Line("PRODID", "-//Qelmora//Qelmora 2.1//ZH");
    out.Line("CALSCALE", "GREGORIAN");
    out.Text("X-WR-CALNAME", "Qelmora 提醒");
    for (const ReminderOccurrence& occurrence : occurrences) WriteEvent(out, occurrence, stamp);
    for (const IcsDayEvent& event : dayEvents) WriteDayEvent(out, event, stamp);
    out.Line("END", "VCALENDAR");
    return out.Take();
}

std::vector<ReminderOccurrence> OccurrencesOfYears(const std::vector<StoredReminder>& reminders, int fromYear,
                                                   int years) {
    if (years < 1) return {};
    // Past the calendar's last year nothing occurs; stopping there also keeps the sum in range.
    const int toYear = years > kLastCalendarDate.year - fromYear ? kLastCalendarDate.year : fromYear + years - 1;
    return ReminderOccurrences(reminders, {fromYear, 1, 1}, {toYear, 12, 31});
}

}  // namespace qelmora::reminders
