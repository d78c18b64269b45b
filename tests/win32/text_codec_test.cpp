/*
 * Checks the conversions between GB18030 and UTF-8 in both directions. Valid rows must convert
 * exactly each way, and invalid input must give nullopt as a whole, with no partial text or
 * replacement characters. Where the system has no GB18030 code page, the rows outside GBK move
 * from the first group to the second.
 */
#include "platform/text_codec.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::platform {
namespace {

struct CodecRow {
    const char* name;
    std::string gb18030;
    std::string utf8;
    bool inGbk;  // also a GBK text: the two-byte part of GB18030
};

// Wine lacks GB18030; the codec then reads and writes GBK and refuses everything else.
bool HasGb18030() {
    return IsValidCodePage(54936) != FALSE;
}

// The row with a zero byte gives its length of 3, since a plain literal would end at the zero and
// leave only "a". The row before it has second bytes equal to ASCII '[', '\' and ']', which must
// be taken as halves of characters.
const std::vector<CodecRow> kValidRows = {
    {"empty", "", "", true},
    {"ASCII", "03,note = 1;", "03,note = 1;", true},
    {"section name in GBK", "\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2", "提醒信息", true},
    {"second bytes that look like [ \\ ]", "\x81\x5B\x81\x5C\x81\x5D", "乕乗乚", true},
    {"a zero byte inside", std::string("a\0b", 3), std::string("a\0b", 3), true},
    {"emoji, four bytes", "\x94\x39\xFC\x36", "😀", false},
    {"rare ideograph outside the BMP", "\x95\x32\x82\x36", "𠀀", false},
    {"GBK text with an emoji", "\xC9\xFA\xC8\xD5\x94\x39\xFC\x36", "生日😀", false},
};

TEST(TextCodecWin32, DecodesAndEncodesValidText) {
    const bool hasGb18030 = HasGb18030();
    for (const CodecRow& row : kValidRows) {
        // Rows with inGbk set must convert on every system; the others depend on the code page.
        if (hasGb18030 || row.inGbk) {
            EXPECT_EQ(Gb18030ToUtf8(row.gb18030), row.utf8) << row.name;
            EXPECT_EQ(Utf8ToGb18030(row.utf8), row.gb18030) << row.name;
        } else {
            EXPECT_EQ(Gb18030ToUtf8(row.gb18030), std::nullopt) << row.name << ": refused without GB18030";
            EXPECT_EQ(Utf8ToGb18030(row.utf8), std::nullopt) << row.name << ": refused without GB18030";
        }
    }
}

TEST(TextCodecWin32, RefusesInvalidGb18030) {
    // The first row starts with valid "ab", so returning the good part would fail. In the last,
    // the third byte 0x20 lies below 0x81, the lowest allowed there.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"lead byte at the end", "ab\x81"},
        {"byte 0xFF", "\xFF\x40"},
        {"four-byte form cut after three", "\x81\x30\x81"},
        {"four-byte form with a bad third byte", "\x81\x30\x20\x30"},
    };
    for (const auto& [name, bytes] : rows) EXPECT_EQ(Gb18030ToUtf8(bytes), std::nullopt) << name;
}

TEST(TextCodecWin32, RefusesInvalidUtf8) {
    // The last two rows are well formed in their bit patterns but forbidden: UTF-8 may not encode
    // surrogates, nor use two bytes for a character that fits in one.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"stray continuation byte", "a\x80"},
        {"cut two-byte form", "\xC3"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"overlong slash", "\xC0\xAF"},
    };
    for (const auto& [name, text] : rows) EXPECT_EQ(Utf8ToGb18030(text), std::nullopt) << name;
}

}  // namespace
}  // namespace qelmora::platform
