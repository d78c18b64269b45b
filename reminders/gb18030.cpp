#include "reminders/gb18030.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "reminders/gb18030_tables.hpp"

namespace qelmora::reminders {
namespace {

using gb18030::kFourByteRanges;
using gb18030::kTwoByteCodePoints;
using gb18030::kTwoByteCount;
using gb18030::kTwoByteSupplementary;
using gb18030::kTwoByteTrailCount;

constexpr char32_t kNoCharacter = 0xFFFFFFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Four-byte sequences are numbered in order from 81 30 81 30: the first 39420 stand for BMP
// characters (through the ranges), and those from 90 30 81 30 on for U+10000..U+10FFFF in order.
constexpr std::uint32_t kBmpFourByteCount = 39420;
constexpr std::uint32_t kSupplementaryStart = 189000;  // the number of 90 30 81 30

// Neither direction more than doubles the length: a GB18030 character of n bytes is at most 2n
// bytes of UTF-8 (a two-byte code of a supplementary character: four), and a UTF-8 character of
// n bytes at most 2n bytes of GB18030 (U+0080: four). The output is written into a string of
// that size, cut to its length at the end.
constexpr std::size_t kMaxGrowth = 2;

TextConversion Refused(std::string problem) { return TextConversion{std::nullopt, std::move(problem)}; }

// "81 30 20 30"
std::string HexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const char byte : bytes) {
        if (!text.empty()) text += ' ';
        text += kDigits[static_cast<unsigned char>(byte) >> 4];
        text += kDigits[static_cast<unsigned char>(byte) & 0xF];
    }
    return text;
}

// Where bytes that are no character stand in the input, counted from 1 as a user counts them.
std::string NotACharacter(std::string_view bytes, std::size_t offset, std::size_t count) {
    const std::string_view part = bytes.substr(offset, count);
    char text[96];
    if (part.size() == 1) {
        std::snprintf(text, sizeof text, "byte %zu (%s) is no GB18030 character", offset + 1, HexBytes(part).c_str());
    } else {
        std::snprintf(text, sizeof text, "bytes %zu to %zu (%s) are no GB18030 character", offset + 1,
                      offset + part.size(), HexBytes(part).c_str());
    }
    return text;
}

std::string EndsInsideACharacter(std::string_view rest) {
    char text[96];
    std::snprintf(text, sizeof text, "the text ends inside a character: its last %s (%s) start%s one",
                  rest.size() == 1 ? "byte" : "bytes", HexBytes(rest).c_str(), rest.size() == 1 ? "s" : "");
    return text;
}

std::string WithoutForm(char32_t codePoint) {
    char text[64];
    std::snprintf(text, sizeof text, "the character U+%04X has no GB18030 form", static_cast<unsigned>(codePoint));
    return text;
}

char* WriteUtf8(char* out, char32_t codePoint) {
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

bool IsLeadByte(unsigned byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsDigitByte(unsigned byte) { return byte >= 0x30 && byte <= 0x39; }

int TrailIndex(unsigned byte) {
    if (byte >= 0x40 && byte <= 0x7E) return static_cast<int>(byte - 0x40);
    if (byte >= 0x80 && byte <= 0xFE) return static_cast<int>(byte - 0x41);
    return -1;
}

char32_t TwoByteCodePoint(unsigned lead, unsigned trail) {
    const int trailIndex = TrailIndex(trail);
    if (trailIndex < 0) return kNoCharacter;
    const std::uint16_t codePoint =
        kTwoByteCodePoints[static_cast<std::size_t>(lead - 0x81) * kTwoByteTrailCount + static_cast<std::size_t>(trailIndex)];
    if (codePoint != 0) return codePoint;
    const auto bytes = static_cast<std::uint16_t>((lead << 8) | trail);
    for (const auto& entry : kTwoByteSupplementary) {
        if (entry.bytes == bytes) return entry.codePoint;
    }
    return kNoCharacter;
}

char32_t BmpFourByteCodePoint(std::uint32_t linear) {
    const auto after = std::upper_bound(kFourByteRanges.begin(), kFourByteRanges.end(), linear,
                                        [](std::uint32_t number, const auto& range) { return number < range.linear; });
    if (after == kFourByteRanges.begin()) return kNoCharacter;
    const auto& range = *(after - 1);
    const std::uint32_t step = linear - range.linear;
    return step < range.length ? static_cast<char32_t>(range.codePoint + step) : kNoCharacter;
}

char32_t FourByteCodePoint(unsigned b1, unsigned b2, unsigned b3, unsigned b4) {
    const std::uint32_t linear = (((b1 - 0x81) * 10 + (b2 - 0x30)) * 126 + (b3 - 0x81)) * 10 + (b4 - 0x30);
    if (linear < kBmpFourByteCount) return BmpFourByteCodePoint(linear);
    if (linear >= kSupplementaryStart && linear - kSupplementaryStart <= kLastCodePoint - 0x10000) {
        return 0x10000 + (linear - kSupplementaryStart);
    }
    return kNoCharacter;
}

char* WriteFourBytes(char* out, std::uint32_t linear) {
    out[3] = static_cast<char>(0x30 + linear % 10);
    linear /= 10;
    out[2] = static_cast<char>(0x81 + linear % 126);
    linear /= 126;
    out[1] = static_cast<char>(0x30 + linear % 10);
    out[0] = static_cast<char>(0x81 + linear / 10);
    return out + 4;
}

char* WriteTwoBytes(char* out, std::uint32_t lead, std::uint32_t trail) {
    *out++ = static_cast<char>(lead);
    *out++ = static_cast<char>(trail);
    return out;
}

// The form of each BMP character: the index of its two-byte sequence (below kTwoByteCount), or
// kTwoByteCount plus the number of its four-byte sequence, or kNoForm. Built on the first encoding
// (128 KB, about 0.1 ms), so that reading files, the frequent case, costs nothing at start.
constexpr std::uint16_t kNoForm = 0xFFFF;
static_assert(kTwoByteCount + kBmpFourByteCount < kNoForm);
using BmpFormTable = std::array<std::uint16_t, 0x10000>;

std::unique_ptr<const BmpFormTable> MakeBmpForms() {
    auto table = std::make_unique<BmpFormTable>();
    table->fill(kNoForm);
    for (const auto& range : kFourByteRanges) {
        for (std::uint32_t step = 0; step < range.length; ++step) {
            (*table)[range.codePoint + step] = static_cast<std::uint16_t>(kTwoByteCount + range.linear + step);
        }
    }
    for (std::size_t index = 0; index < kTwoByteCodePoints.size(); ++index) {
        if (kTwoByteCodePoints[index] != 0) (*table)[kTwoByteCodePoints[index]] = static_cast<std::uint16_t>(index);
    }
    return table;
}

const BmpFormTable& BmpForms() {
    static const std::unique_ptr<const BmpFormTable> forms = MakeBmpForms();
    return *forms;
}

// Writes the character's GB18030 bytes; nullptr when it has no form.
char* WriteGb18030(char* out, char32_t codePoint, const BmpFormTable& bmpForms) {
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
        return out;
    }
    if (codePoint < 0x10000) {
        const std::uint16_t form = bmpForms[codePoint];
        if (form == kNoForm) return nullptr;
        if (form >= kTwoByteCount) return WriteFourBytes(out, form - kTwoByteCount);
        const std::uint32_t trail = form % kTwoByteTrailCount;
        return WriteTwoBytes(out, 0x81 + form / kTwoByteTrailCount, trail < 0x3F ? 0x40 + trail : 0x41 + trail);
    }
    for (const auto& entry : kTwoByteSupplementary) {
        if (entry.codePoint == codePoint) return WriteTwoBytes(out, entry.bytes >> 8, entry.bytes & 0xFF);
    }
    return WriteFourBytes(out, kSupplementaryStart + (codePoint - 0x10000));
}

// The character that starts at text[offset] and its length in bytes; length 0 when the bytes
// there are no well-formed UTF-8 (shortest form, no surrogate, nothing above U+10FFFF).
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Utf8Character Utf8At(std::string_view text, std::size_t offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (offset + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < smallest || codePoint > kLastCodePoint || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return {};
    return {codePoint, length};
}

}  // namespace

TextConversion DecodeGb18030(std::string_view bytes) {
    std::string text(bytes.size() * kMaxGrowth, '\0');
    char* out = text.data();
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
        const unsigned lead = byte(0);
        if (lead < 0x80) {
            *out++ = static_cast<char>(lead);
            ++i;
            continue;
        }
        if (!IsLeadByte(lead)) return Refused(NotACharacter(bytes, i, 1));
        const std::size_t length = i + 1 < bytes.size() && IsDigitByte(byte(1)) ? 4 : 2;
        if (i + length > bytes.size()) return Refused(EndsInsideACharacter(bytes.substr(i)));
        char32_t codePoint = kNoCharacter;
        if (length == 2) {
            codePoint = TwoByteCodePoint(lead, byte(1));
        } else if (IsLeadByte(byte(2)) && IsDigitByte(byte(3))) {
            codePoint = FourByteCodePoint(lead, byte(1), byte(2), byte(3));
        }
        if (codePoint == kNoCharacter) return Refused(NotACharacter(bytes, i, length));
        out = WriteUtf8(out, codePoint);
        i += length;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return TextConversion{std::move(text), {}};
}

TextConversion EncodeGb18030(std::string_view text) {
    const BmpFormTable& bmpForms = BmpForms();
    std::string bytes(text.size() * kMaxGrowth, '\0');
    char* out = bytes.data();
    std::size_t i = 0;
    while (i < text.size()) {
        const Utf8Character character = Utf8At(text, i);
        if (character.length == 0) return Refused("the text is not valid UTF-8");
        out = WriteGb18030(out, character.codePoint, bmpForms);
        if (out == nullptr) return Refused(WithoutForm(character.codePoint));
        i += character.length;
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return TextConversion{std::move(bytes), {}};
}

std::optional<std::string> Gb18030ToUtf8(std::string_view bytes) { return DecodeGb18030(bytes).text; }

std::optional<std::string> Utf8ToGb18030(std::string_view text) { return EncodeGb18030(text).text; }

}  // namespace qelmora::reminders
