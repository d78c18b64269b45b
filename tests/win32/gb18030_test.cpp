// The reminder file's GB18030 codec built for Windows: our own tables, so the same bytes as on
// Linux, also where the system lacks code page 54936 (GB18030), as Wine does.
#include "reminders/gb18030.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qelmora::reminders {
namespace {

struct CodecRow {
    const char* name;
    std::string gb18030;
    std::string utf8;
};

const std::vector<CodecRow> kValidRows = {
    {"empty", "", ""},
    {"ASCII", "03,note = 1;", "03,note = 1;"},
    {"section name in GBK", "\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2", "提醒信息"},
    {"second bytes that look like [ \\ ]", "\x81\x5B\x81\x5C\x81\x5D", "乕乗乚"},
    {"a zero byte inside", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"euro sign, GB18030's own form", "\xA2\xE3", "€"},
    {"four-byte BMP character", "\x81\x30\x81\x30", "\u0080"},
    {"emoji, four bytes", "\x94\x39\xFC\x36", "😀"},
    {"musical symbol, four bytes", "\x94\x32\xBE\x34", "𝄞"},
    {"rare ideograph outside the BMP", "\x95\x32\x82\x36", "𠀀"},
    {"GBK text with an emoji", "\xC9\xFA\xC8\xD5\x94\x39\xFC\x36", "生日😀"},
};

TEST(Gb18030Win32, DecodesAndEncodesValidText) {
    for (const CodecRow& row : kValidRows) {
        EXPECT_EQ(Gb18030ToUtf8(row.gb18030), row.utf8) << row.name;
        EXPECT_EQ(Utf8ToGb18030(row.utf8), row.gb18030) << row.name;
    }
}

TEST(Gb18030Win32, RefusesInvalidGb18030WithWhere) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"ab\x81", "the text ends inside a character: its last byte (81) starts one"},
        {"\xFF\x40", "byte 1 (FF) is no GB18030 character"},
        {"\x81\x30\x81", "the text ends inside a character: its last bytes (81 30 81) start one"},
        {"\x81\x30\x20\x30", "bytes 1 to 4 (81 30 20 30) are no GB18030 character"},
    };
    for (const auto& [bytes, problem] : rows) EXPECT_EQ(DecodeGb18030(bytes).problem, problem);
}

TEST(Gb18030Win32, RefusesInvalidUtf8) {
    for (const std::string text : {"a\x80", "\xC3", "\xED\xA0\x80", "\xC0\xAF"}) {
        const TextConversion encoded = EncodeGb18030(text);
        EXPECT_EQ(encoded.text, std::nullopt);
        EXPECT_EQ(encoded.problem, "the text is not valid UTF-8");
    }
}

}  // namespace
}  // namespace qelmora::reminders
