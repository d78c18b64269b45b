// The reminder file's GB18030 codec: known characters and their bytes, refusals with their
// reasons, and agreement with the C library's own GB18030 converter (glibc's iconv) over every
// BMP character, every two- and four-byte sequence of the BMP and a sweep of the other planes.
#include "reminders/gb18030.hpp"

#include <iconv.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace qelmora::reminders {
namespace {

struct KnownRow {
    const char* name;
    std::string gb18030;
    std::string utf8;
};

const std::vector<KnownRow> kKnownRows = {
    {"empty", "", ""},
    {"ASCII", "03,note = 1;", "03,note = 1;"},
    {"a zero byte inside", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"中, two bytes", "\xD6\xD0", "中"},
    {"the section name", "\xCC\xE1\xD0\xD1\xD0\xC5\xCF\xA2", "提醒信息"},
    {"second bytes that look like [ \\ ]", "\x81\x5B\x81\x5C\x81\x5D", "乕乗乚"},
    {"euro sign, GB18030's own form", "\xA2\xE3", "€"},
    {"ḿ, a two-byte code", "\xA8\xBC", "\u1E3F"},
    {"vertical comma, a two-byte code", "\xA6\xD9", "\uFE10"},
    {"first character of the four-byte part", "\x81\x30\x81\x30", "\u0080"},
    {"the private-use character of the four-byte part", "\x81\x35\xF4\x37", "\uE7C7"},
    {"last BMP character", "\x84\x31\xA4\x39", "\uFFFF"},
    {"𝄞, four bytes", "\x94\x32\xBE\x34", "𝄞"},
    {"😀, four bytes", "\x94\x39\xFC\x36", "😀"},
    {"first supplementary character", "\x90\x30\x81\x30", "\U00010000"},
    {"last code point", "\xE3\x32\x9A\x35", "\U0010FFFF"},
    {"a supplementary ideograph with a two-byte code", "\xFE\x51", "\U00020087"},
    {"GBK text with an emoji", "\xC9\xFA\xC8\xD5\x94\x39\xFC\x36", "生日😀"},
};

TEST(Gb18030Test, KnownCharactersHaveTheirBytes) {
    for (const KnownRow& row : kKnownRows) {
        EXPECT_EQ(Gb18030ToUtf8(row.gb18030), row.utf8) << row.name;
        EXPECT_EQ(Utf8ToGb18030(row.utf8), row.gb18030) << row.name;
    }
}

// The six ideographs above the BMP that have two-byte codes read from their four-byte form too,
// and are written in the two-byte one.
TEST(Gb18030Test, ASupplementaryIdeographAlsoReadsFromItsFourByteForm) {
    EXPECT_EQ(Gb18030ToUtf8("\x95\x32\x90\x31"), "\U00020087");
    EXPECT_EQ(Utf8ToGb18030("\U00020087"), "\xFE\x51");
}

TEST(Gb18030Test, BytesThatAreNoCharacterAreRefusedWithWhere) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"\x80", "byte 1 (80) is no GB18030 character"},
        {"ab\xFF", "byte 3 (FF) is no GB18030 character"},
        {"ab\x81", "the text ends inside a character: its last byte (81) starts one"},
        {"\x81\x30\x81", "the text ends inside a character: its last bytes (81 30 81) start one"},
        {"\xD6\xD0\x81\x7F", "bytes 3 to 4 (81 7F) are no GB18030 character"},
        {"\x81\x30\x20\x30", "bytes 1 to 4 (81 30 20 30) are no GB18030 character"},
        {"\x84\x31\xA5\x30", "bytes 1 to 4 (84 31 A5 30) are no GB18030 character"},    // past the BMP part
        {"\xE3\x32\x9A\x36", "bytes 1 to 4 (E3 32 9A 36) are no GB18030 character"},    // past U+10FFFF
        {"\x82\x35\x90\x37", "bytes 1 to 4 (82 35 90 37) are no GB18030 character"},    // now a two-byte code
    };
    for (const auto& [bytes, problem] : rows) {
        const TextConversion decoded = DecodeGb18030(bytes);
        EXPECT_EQ(decoded.text, std::nullopt) << problem;
        EXPECT_EQ(decoded.problem, problem);
    }
}

TEST(Gb18030Test, TextThatCannotBeEncodedIsRefusedWithWhy) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"a\x80", "the text is not valid UTF-8"},              // stray continuation byte
        {"\xC3", "the text is not valid UTF-8"},               // cut two-byte form
        {"\xED\xA0\x80", "the text is not valid UTF-8"},       // encoded surrogate
        {"\xC0\xAF", "the text is not valid UTF-8"},           // overlong slash
        {"\xF4\x90\x80\x80", "the text is not valid UTF-8"},   // above U+10FFFF
        {"备忘\uE78D", "the character U+E78D has no GB18030 form"},
    };
    for (const auto& [text, problem] : rows) {
        const TextConversion encoded = EncodeGb18030(text);
        EXPECT_EQ(encoded.text, std::nullopt) << problem;
        EXPECT_EQ(encoded.problem, problem);
    }
}

// glibc's iconv, converting a whole input or refusing it.
class CLibraryConverter {
public:
    CLibraryConverter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~CLibraryConverter() {
        if (valid()) iconv_close(handle_);
    }
    CLibraryConverter(const CLibraryConverter&) = delete;
    CLibraryConverter& operator=(const CLibraryConverter&) = delete;

    [[nodiscard]] bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> operator()(std::string_view input) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string output(input.size() * 4 + 8, '\0');
        char* in = const_cast<char*>(input.data());  // iconv's interface is not const-correct
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
            return std::nullopt;
        }
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t handle_;
};

std::string Utf8Of(char32_t codePoint) {
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(byte));
        text += digits;
    }
    return text;
}

std::string Shown(const std::optional<std::string>& result) { return result ? Hex(*result) : "refused"; }

// Collects disagreements and reports the first few, instead of one failure per character.
class Disagreements {
public:
    void Add(const std::string& what) {
        if (++count_ <= 10) first_ += "\n  " + what;
    }
    [[nodiscard]] std::string Report() const { return std::to_string(count_) + " disagreements:" + first_; }
    [[nodiscard]] bool None() const { return count_ == 0; }

private:
    int count_ = 0;
    std::string first_;
};

class Gb18030AgainstCLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(encoder_.valid() && decoder_.valid()) << "the C library has no GB18030 converter";
    }

    // A character: encoded alike, and ours reads back.
    void CompareCharacter(char32_t codePoint) {
        const std::string text = Utf8Of(codePoint);
        const std::optional<std::string> ours = Utf8ToGb18030(text);
        const std::optional<std::string> theirs = encoder_(text);
        if (ours != theirs) disagreements_.Add(Hex(text) + " encodes as " + Shown(ours) + ", C library " + Shown(theirs));
        if (ours && Gb18030ToUtf8(*ours) != text) disagreements_.Add(Hex(text) + " does not read back");
    }

    // A byte sequence: decoded alike.
    void CompareBytes(const std::string& bytes) {
        const std::optional<std::string> ours = Gb18030ToUtf8(bytes);
        const std::optional<std::string> theirs = decoder_(bytes);
        if (ours != theirs) disagreements_.Add(Hex(bytes) + " decodes as " + Shown(ours) + ", C library " + Shown(theirs));
    }

    CLibraryConverter encoder_{"GB18030", "UTF-8"};
    CLibraryConverter decoder_{"UTF-8", "GB18030"};
    Disagreements disagreements_;
};

std::string FourBytes(std::uint32_t linear) {
    return {static_cast<char>(0x81 + linear / 12600), static_cast<char>(0x30 + linear / 1260 % 10),
            static_cast<char>(0x81 + linear / 10 % 126), static_cast<char>(0x30 + linear % 10)};
}

TEST_F(Gb18030AgainstCLibrary, EveryBmpCharacterIsWrittenAlikeAndReadsBack) {
    for (char32_t codePoint = 0; codePoint <= 0xFFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;  // no characters
        CompareCharacter(codePoint);
    }
    EXPECT_TRUE(disagreements_.None()) << disagreements_.Report();
}

TEST_F(Gb18030AgainstCLibrary, EverySequenceOfTheBmpIsReadAlike) {
    for (int byte = 0; byte <= 0xFF; ++byte) CompareBytes(std::string(1, static_cast<char>(byte)));
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0; trail <= 0xFF; ++trail) {
            if (trail >= 0x30 && trail <= 0x39) continue;  // starts a four-byte sequence
            CompareBytes({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    // The BMP's four-byte sequences and a stretch past them.
    for (std::uint32_t linear = 0; linear < 39420 + 1260; ++linear) CompareBytes(FourBytes(linear));
    EXPECT_TRUE(disagreements_.None()) << disagreements_.Report();
}

TEST_F(Gb18030AgainstCLibrary, SupplementaryCharactersAgreeInBothDirections) {
    for (char32_t codePoint = 0x10000; codePoint <= 0x10FFFF; codePoint += 61) CompareCharacter(codePoint);
    for (const char32_t codePoint : {0x10FFFFU, 0x1D11EU, 0x1F600U, 0x20087U, 0x20089U, 0x200CCU, 0x215D7U,
                                     0x2298FU, 0x241FEU}) {
        CompareCharacter(codePoint);
    }
    constexpr std::uint32_t kSupplementaryStart = 189000;
    for (std::uint32_t linear = kSupplementaryStart - 1260; linear < kSupplementaryStart + 0x100000 + 1260;
         linear += 37) {
        CompareBytes(FourBytes(linear));
    }
    CompareBytes("\xFE\x39\xFE\x39");
    EXPECT_TRUE(disagreements_.None()) << disagreements_.Report();
}

}  // namespace
}  // namespace qelmora::reminders
