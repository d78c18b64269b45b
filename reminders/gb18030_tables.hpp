#pragma once

#include <array>
#include <cstdint>

// The data of the GB18030 codec (gb18030.hpp), generated into gb18030_tables.cpp by
// tools/gb18030/generate_gb18030_tables.py. Only the codec reads it. The array sizes below are
// those of the generated data: a regenerated file of other sizes fails to build until they match.
namespace qelmora::reminders::gb18030 {

// The two-byte sequences: first byte 0x81..0xFE, second byte 0x40..0x7E or 0x80..0xFE, in that
// order (190 second bytes per first byte).
inline constexpr int kTwoByteTrailCount = 190;
inline constexpr int kTwoByteCount = 126 * kTwoByteTrailCount;

// The code point of each two-byte sequence; 0 for the few above the BMP, listed below.
extern const std::array<std::uint16_t, kTwoByteCount> kTwoByteCodePoints;

struct TwoByteSupplementary {
    std::uint16_t bytes;  // first byte << 8 | second byte
    std::uint32_t codePoint;
};
extern const std::array<TwoByteSupplementary, 6> kTwoByteSupplementary;

// The four-byte sequences 81 30 81 30 .. 84 31 A4 39 numbered from 0 in order ("linear"): each
// range maps `length` consecutive numbers from `linear` on to consecutive code points from
// `codePoint` on. Sorted by linear; a number in no range is no character.
struct FourByteRange {
    std::uint16_t linear;
    std::uint16_t codePoint;
    std::uint16_t length;
};
extern const std::array<FourByteRange, 210> kFourByteRanges;

}  // namespace qelmora::reminders::gb18030
