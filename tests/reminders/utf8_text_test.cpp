#include "reminders/utf8_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

TEST(Utf8TextTest, AcceptsWellFormedTextOnly) {
    struct Row {
        const char* name;
        std::string text;
        bool valid;
    };
    const std::vector<Row> rows = {
        {"ASCII", "abc", true},
        {"Chinese", "提醒信息", true},
        {"emoji", "😀", true},
        {"empty", "", true},
        {"GBK bytes", "\xCC\xE1\xD0\xD1", false},
        {"cut short", "\xE6\x8F", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lone continuation", "\x80", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsValidUtf8(row.text), row.valid) << row.name;
    }
}

TEST(Utf8TextTest, CharacterLengthNeverRunsPastTheText) {
    struct Row {
        const char* name;
        std::string text;
        std::size_t offset;
        std::size_t length;
    };
    const std::vector<Row> rows = {
        {"ASCII", "ab", 1, 1},
        {"Chinese", "a提", 1, 3},
        {"emoji", "😀", 0, 4},
        {"cut short", "\xE6\x8F", 0, 2},
        {"continuation byte", "\x80", 0, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Utf8CharLengthAt(row.text, row.offset), row.length) << row.name;
    }
}

}  // namespace
}  // namespace qelmora::reminders
