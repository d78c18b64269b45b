#include "reminders/utf8_text.hpp"

#include <algorithm>

namespace qelmora::reminders {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// Length announced by a lead byte, 0 for a byte that is no lead byte.
std::size_t LeadLength(unsigned char lead) {
    if (lead < 0x80U) return 1;
    if (lead >= 0xC2U && lead <= 0xDFU) return 2;
    if (lead >= 0xE0U && lead <= 0xEFU) return 3;
    if (lead >= 0xF0U && lead <= 0xF4U) return 4;
    return 0;
}

// The second byte's range that excludes overlong forms, surrogates and code points past U+10FFFF.
bool IsValidSecondByte(unsigned char lead, unsigned char second) {
    switch (lead) {
        case 0xE0U: return second >= 0xA0U && second <= 0xBFU;
        case 0xEDU: return second >= 0x80U && second <= 0x9FU;
        case 0xF0U: return second >= 0x90U && second <= 0xBFU;
        case 0xF4U: return second >= 0x80U && second <= 0x8FU;
        default: return IsContinuation(second);
    }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto lead = static_cast<unsigned char>(text[offset]);
        const std::size_t length = LeadLength(lead);
        if (length == 0 || offset + length > text.size()) {
            return false;
        }
        if (length > 1 && !IsValidSecondByte(lead, static_cast<unsigned char>(text[offset + 1]))) {
            return false;
        }
        for (std::size_t i = 2; i < length; ++i) {
            if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) {
                return false;
            }
        }
        offset += length;
    }
    return true;
}

std::size_t Utf8CharLengthAt(std::string_view text, std::size_t offset) {
    const std::size_t length = LeadLength(static_cast<unsigned char>(text[offset]));
    return std::clamp<std::size_t>(length, 1, text.size() - offset);
}

}  // namespace qelmora::reminders
