#include "reminders/reminder_value.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

struct Row {
    const char* name;
    std::string value;
    std::string hourCode;
    std::string note;
};

TEST(SplitReminderTest, TakesTwoCharactersOfCodeSkipsOneAndKeepsTheRest) {
    const std::vector<Row> rows = {
        {"every full hour", "00,买菜", "00", "买菜"},
        {"ten o'clock", "10,买菜", "10", "买菜"},
        {"noon", "12,a", "12", "a"},
        {"five o'clock", "17,a,b", "17", "a,b"},
        {"unknown code kept as text", "99,生日", "99", "生日"},
        {"third character skipped whatever it is", "10;x", "10", "x"},
        {"note with a line break", "10,a\nb", "10", "a\nb"},
        {"code only", "10,", "10", ""},
        {"shorter than the separator", "10", "10", ""},
        {"one character", "1", "1", ""},
        {"empty", "", "", ""},
        {"Chinese characters where the code stands", "生日快乐", "生日", "乐"},
        {"emoji in the note", "10,😀", "10", "😀"},
    };
    for (const Row& row : rows) {
        const ReminderParts parts = SplitReminder(row.value);
        EXPECT_EQ(parts.hourCode, row.hourCode) << row.name;
        EXPECT_EQ(parts.note, row.note) << row.name;
    }
}

}  // namespace
}  // namespace qelmora::reminders
