#include "reminders/ics_export.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

TEST(IcsExportTest, EscapesTextValues) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"plain 文字", "plain 文字"},
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"one\ntwo", "one\\ntwo"},
        {"one\r\ntwo\rthree", "one\\ntwo\\nthree"},
        {"tab\tstays, bell\a and delete\x7F go", "tab\tstays\\, bell and delete go"},
        {"colon: and \"quotes\" stay", "colon: and \"quotes\" stay"},
    };
    for (const auto& [text, escaped] : rows) EXPECT_EQ(EscapeIcsText(text), escaped) << text;
}

TEST(IcsExportTest, FoldsLinesAt75OctetsOnCharacterBoundaries) {
    const std::string ascii75(75, 'a');
    EXPECT_EQ(FoldIcsLine(ascii75), ascii75 + "\r\n");
    EXPECT_EQ(FoldIcsLine(ascii75 + "b"), ascii75 + "\r\n b\r\n");
    // 24 three-byte characters take 72 octets; the 25th would end at octet 75, the 26th not.
    std::string chinese;
    for (int i = 0; i < 26; ++i) chinese += "字";
    EXPECT_EQ(FoldIcsLine("S:" + chinese), "S:" + chinese.substr(0, 72) + "\r\n " + chinese.substr(72) + "\r\n");
    // Continuation lines hold 74 octets after their blank.
    const std::string folded = FoldIcsLine(std::string(75 + 74 + 1, 'x'));
    EXPECT_EQ(folded, std::string(75, 'x') + "\r\n " + std::string(74, 'x') + "\r\n x\r\n");
    // A four-byte character is never split.
    const std::string emoji = std::string(73, 'a') + "\xF0\x9F\x8E\x82";
    EXPECT_EQ(FoldIcsLine(emoji), std::string(73, 'a') + "\r\n \xF0\x9F\x8E\x82\r\n");
}

TEST(IcsExportTest, UidsNameTheDateTheKindAndTheKeysMonthAndDay) {
    EXPECT_EQ(IcsUid({{2026, 3, 8}, ReminderKind::Solar, "03月08日", "10", "x"}), "20260308-solar-0308@qelmora");
    EXPECT_EQ(IcsUid({{2026, 9, 25}, ReminderKind::Lunar, "八月十五", "10", "x"}), "20260925-lunar-0815@qelmora");
    // The leap month's day has a UID of its own.
    EXPECT_EQ(IcsUid({{2023, 3, 31}, ReminderKind::Lunar, "二月初十", "10", "x"}), "20230331-lunar-0210@qelmora");
}

TEST(IcsExportTest, WritesTimedEventsWithAnAlarmAndAllDayEventsWithout) {
    const std::vector<ReminderOccurrence> occurrences = {
        {{2026, 12, 31}, ReminderKind::Solar, "12月31日", "00", "年末"},
        {{2026, 9, 25}, ReminderKind::Lunar, "八月十五", "17", "中秋\n回家"},
        {{2026, 1, 2}, ReminderKind::Solar, "01月02日", "99", ""},
    };
    const std::string calendar = WriteIcsCalendar(occurrences, {2026, 12, 16, 8, 5, 9});
    const std::string expected =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Qelmora//Qelmora 2.1//ZH\r\nCALSCALE:GREGORIAN\r\n"
        "X-WR-CALNAME:Qelmora 提醒\r\n"
        "BEGIN:VEVENT\r\nUID:20261231-solar-1231@qelmora\r\nDTSTAMP:20261216T080509Z\r\n"
        "DTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\nSUMMARY:年末\r\nDESCRIPTION:年末\r\n"
        "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:20260925-lunar-0815@qelmora\r\nDTSTAMP:20261216T080509Z\r\n"
        "DTSTART:20260925T170000\r\nDTEND:20260925T180000\r\nSUMMARY:中秋\r\nDESCRIPTION:中秋\\n回家\r\n"
        "TRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:中秋\r\nTRIGGER:PT0S\r\nEND:VALARM\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:20260102-solar-0102@qelmora\r\nDTSTAMP:20261216T080509Z\r\n"
        "DTSTART;VALUE=DATE:20260102\r\nDTEND;VALUE=DATE:20260103\r\nSUMMARY:01月02日\r\nDESCRIPTION:\r\n"
        "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    EXPECT_EQ(calendar, expected);
}

TEST(IcsExportTest, YearsAreClippedToTheCalendar) {
    const std::vector<StoredReminder> stored = {{"01月01日", "10,x"}};
    EXPECT_EQ(OccurrencesOfYears(stored, 2026, 10).size(), 10u);
    EXPECT_EQ(OccurrencesOfYears(stored, 2045, 10).size(), 6u);
    EXPECT_EQ(OccurrencesOfYears(stored, 2050, 2147483647).size(), 1u);
    EXPECT_TRUE(OccurrencesOfYears(stored, 2026, 0).empty());
}

}  // namespace
}  // namespace qelmora::reminders
