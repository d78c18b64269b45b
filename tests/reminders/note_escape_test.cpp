#include "reminders/note_escape.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

struct Row {
    const char* name;
    std::string note;
    std::string escaped;
};

TEST(NoteEscapeTest, EscapesLineBreaksAndBackslashesOnly) {
    const std::vector<Row> rows = {
        {"plain", "买菜", "买菜"},
        {"line feed", "第一行\n第二行", "第一行\\n第二行"},
        {"CRLF typed into a note", "a\r\nb", "a\\r\\nb"},
        {"lone CR", "a\rb", "a\\rb"},
        {"backslash", "C:\\temp", "C:\\\\temp"},
        {"backslash before n", "a\\nb", "a\\\\nb"},
        {"trailing backslash", "a\\", "a\\\\"},
        {"tab, = and ; stay", "a\tb=c;d", "a\tb=c;d"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(EscapeLineBreaks(row.note), row.escaped) << row.name;
        EXPECT_EQ(UnescapeLineBreaks(row.escaped), row.note) << row.name;
    }
}

TEST(NoteEscapeTest, KeepsABackslashThatStartsNoEscape) {
    const std::vector<Row> rows = {
        {"folder path", "C:\\temp\\x", "C:\\temp\\x"},
        {"backslash at the end", "a\\", "a\\"},
        {"backslash before a Chinese character", "\\买", "\\买"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UnescapeLineBreaks(row.escaped), row.note) << row.name;
    }
}

}  // namespace
}  // namespace qelmora::reminders
