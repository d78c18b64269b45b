/*
 * Checks two layers of text encoding with tables of rows: the bare escaping of line breaks and
 * backslashes, and the stored value that puts an hour code in front of a note. The first and last
 * tests run each row in both directions, so a change to an encoder has to be matched in its
 * decoder. The two between them only decode, since they hold forms that the encoder would write
 * differently.
 */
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
    // Neither \t nor \x is an escape here, so the backslash and the character after it both come
    // out unchanged.
    const std::vector<Row> rows = {
        {"folder path", "C:\\temp\\x", "C:\\temp\\x"},
        {"backslash at the end", "a\\", "a\\"},
        {"backslash before a Chinese character", "\\买", "\\买"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UnescapeLineBreaks(row.escaped), row.note) << row.name;
    }
}

// Values as files hold them and as they read: what earlier Windows versions wrote (backslashes
// and all) reads as it is, an earlier Linux version's escapes still read, and ours carry a
// marker after the hour code and separator.
TEST(StoredValueTest, ReadsEveryGenerationOfValue) {
    const std::vector<Row> rows = {
        {"old Windows note with backslashes", "10,\\\\server\\share C:\\new\\readme",
         "10,\\\\server\\share C:\\new\\readme"},
        {"old Windows folder path", "10,C:\\temp\\x", "10,C:\\temp\\x"},
        {"earlier Linux escapes", "10,第一行\n第二行", "10,第一行\\n第二行"},
        {"earlier Linux escapes with a backslash", "10,a\\\nb", "10,a\\\\\\nb"},
        {"marked after the hour code", "10,第一行\n第二行", "10,\\~第一行\\n第二行"},
        {"marked at the start", "\\\n", "\\~\\\\\\n"},
        {"plain", "10,买菜", "10,买菜"},
    };
    // The first row contains \\, \n and \r yet must come back whole, while the fourth decodes such
    // sequences; only the first also has \s, which is no escape.
    for (const Row& row : rows) EXPECT_EQ(DecodeStoredValue(row.escaped), row.note) << row.name;
}

TEST(StoredValueTest, WritesValuesAsOldVersionsDidUnlessTheyNeedEscapes) {
    const std::vector<Row> rows = {
        {"plain", "10,买菜", "10,买菜"},
        {"backslashes without line breaks", "10,\\\\server\\share C:\\x", "10,\\\\server\\share C:\\x"},
        {"line break", "10,一\n二", "10,\\~一\\n二"},
        {"CRLF and a backslash", "17,C:\\new\r\n", "17,\\~C:\\\\new\\r\\n"},
        {"text that would read as an earlier escape", "12,a literal \\n", "12,\\~a literal \\\\n"},
        {"text that starts like the marker", "12,\\~x", "12,\\~\\\\~x"},
        {"short value with a line break", "a\n", "\\~a\\n"},
        {"backslash in the hour code", "\\0,x\ny", "\\~\\\\0,x\\ny"},
    };
    for (const Row& row : rows) {
        // A line break puts the marker after "17," and doubles the backslash of C:\new. A literal
        // \n needs the marker even without a line break, or it would be read back as one.
        EXPECT_EQ(EncodeStoredValue(row.note), row.escaped) << row.name;
        EXPECT_EQ(DecodeStoredValue(row.escaped), row.note) << row.name;
    }
}

}  // namespace
}  // namespace qelmora::reminders
