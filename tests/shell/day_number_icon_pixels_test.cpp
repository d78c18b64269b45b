#include "shell/day_number_icon_pixels.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shell/day_number_icon_layout.hpp"

namespace qelmora {
namespace {

// Text as a solid block: each character half the face wide and the face high, drawn at (2, 3); the
// last column half covered. The heights asked for are kept.
struct BlockText {
    // Grows by one with each call. A caller that wants to read it must pass the object by
    // std::ref, or a copy would do the counting.
    std::vector<int> heights;

    // Returns one coverage byte per canvas pixel, 0 to 255. The ink starts away from the origin,
    // so the drawing can centre it only by taking account of where it lies.
    std::vector<std::uint8_t> operator()(const std::string& text, int pixelHeight, int canvasSize) {
        heights.push_back(pixelHeight);
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(canvasSize * canvasSize), 0);
        // Multiplies before halving, so only the final result is rounded down: one character at
        // height 5 is 2 wide, two are 5 wide.
        const int width = static_cast<int>(text.size()) * pixelHeight / 2;
        for (int y = 3; y < 3 + pixelHeight && y < canvasSize; ++y) {
            for (int x = 2; x < 2 + width && x < canvasSize; ++x) {
                // The ink's columns run from 2 to 1 + width. At width 8 that is 2 to 9, and column
                // 9 gets the 128.
                coverage[static_cast<std::size_t>(y * canvasSize + x)] = x == 1 + width ? 128 : 255;
            }
        }
        return coverage;
    }
};

constexpr std::uint32_t Opaque(const IconRgb& colour) {
    return 0xFF000000u | static_cast<std::uint32_t>(colour.red) << 16 | static_cast<std::uint32_t>(colour.green) << 8 |
           static_cast<std::uint32_t>(colour.blue);
}

// The right and bottom edges are exclusive, so a 5 by 5 rectangle holds exactly 25 pixels.
bool Inside(const IconRect& rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// The box of the number's fully covered pixels.
IconRect WhiteBox(const IconPixels& picture) {
    // Starts inside out. If no pixel has the number's colour, width and height come out negative
    // and cannot match an expected size.
    int left = picture.size, top = picture.size, right = 0, bottom = 0;
    for (int y = 0; y < picture.size; ++y) {
        for (int x = 0; x < picture.size; ++x) {
            if (picture.argb[static_cast<std::size_t>(y * picture.size + x)] != Opaque(kIconNumber)) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return {left, top, right - left, bottom - top};
}

// Worked example for size 16 and day 28: the box is 12 by 8 at (2, 6), and two characters are as
// wide as they are high, so the height is 8. The ink is 8 wide and starts at x = 2 + (12 - 8) / 2
// = 4 and y = 6. Its fully white part is 7 wide.
TEST(DayNumberIconPixels, TheLargestFaceThatFitsCentredInTheNumbersBox) {
    struct Row {
        int size;
        int day;
    };
    for (const Row row : {Row{16, 8}, Row{16, 28}, Row{32, 31}, Row{48, 1}, Row{64, 15}}) {
        // A new block for each row, so the count of heights belongs to one picture.
        BlockText text;
        const IconPixels picture = DrawDayNumberIcon(row.day, row.size, false, std::ref(text));
        const IconRect box = LayoutDayNumberIcon(row.size).number;
        const int characters = row.day < 10 ? 1 : 2;
        // The largest height whose block is no wider and no higher than the box.
        int expected = 4;
        // Tries each height in turn, as a plain check on the faster search under test. The 4 set
        // above stays if nothing larger fits.
        for (int height = 5; height <= box.height * 2; ++height) {
            if (characters * height / 2 <= box.width && height <= box.height) expected = height;
        }
        const IconRect white = WhiteBox(picture);
        EXPECT_EQ(white.height, expected) << row.size << " day " << row.day;
        // One less than the ink, because the half-covered last column is not pure white and
        // WhiteBox skips it.
        EXPECT_EQ(white.width, characters * expected / 2 - 1) << row.size << " day " << row.day;
        const int inkWidth = characters * expected / 2;
        // Centring uses the full ink width, half-covered column included.
        EXPECT_EQ(white.x, box.x + (box.width - inkWidth) / 2) << row.size << " day " << row.day;
        EXPECT_EQ(white.y, box.y + (box.height - expected) / 2) << row.size << " day " << row.day;
        // The half-covered column is the page's red and the number's white mixed half and half.
        const std::uint32_t edge = picture.argb[static_cast<std::size_t>(white.y * row.size + white.x + white.width)];
        EXPECT_EQ(edge >> 24, 0xFFu);
        // Compares the green channel only, and allows a difference of 1 for rounding.
        EXPECT_NEAR(static_cast<int>((edge >> 8) & 0xFF), (kIconPage.green * 127 + 255 * 128) / 255, 1);
        // Searched by halves, not face by face.
        EXPECT_LE(text.heights.size(), 8u) << row.size;
    }
}

TEST(DayNumberIconPixels, TheLeafIsOpaqueAndBesideTheRingsTransparent) {
    const IconPixels picture = DrawDayNumberIcon(15, 16, false, BlockText{});
    const DayNumberIconLayout layout = LayoutDayNumberIcon(16);
    ASSERT_EQ(picture.argb.size(), 256u);
    EXPECT_EQ(picture.argb[0], 0u);
    EXPECT_EQ(picture.argb[static_cast<std::size_t>(layout.leftRing.x)], Opaque(kIconRings));
    // Index 240 is the bottom left pixel, where the one-pixel rim runs.
    EXPECT_EQ(picture.argb[static_cast<std::size_t>((16 - 1) * 16)], Opaque(kIconRim));
    EXPECT_EQ(picture.argb[static_cast<std::size_t>(layout.band.y * 16 + layout.band.x)], Opaque(kIconBand));
    // Pixel (1, 14) is just inside the rim and below the number box, which ends at row 13, so
    // plain page shows there.
    EXPECT_EQ(picture.argb[static_cast<std::size_t>((16 - 2) * 16 + 1)], Opaque(kIconPage));
}

// The marked picture is compared with its unmarked copy at each pixel, inside and outside the
// corner.
TEST(DayNumberIconPixels, TheMissedMarkCoversItsCornerOnly) {
    struct Row {
        const char* name;
        IconPixels plain;
        bool withoutAlpha;
    };
    // Colours with a zero alpha byte, as in a picture that carries no alpha. Pixel 0 is cleared
    // entirely, to show that an all-zero pixel stays transparent while the others are made opaque.
    IconPixels noAlpha{16, std::vector<std::uint32_t>(256, 0x00102030u)};
    noAlpha.argb[0] = 0;
    for (const Row& row : {Row{"leaf", DrawDayNumberIcon(28, 16, false, BlockText{}), false},
                           Row{"an icon without alpha", noAlpha, true}}) {
        IconPixels marked = row.plain;
        DrawMissedMark(marked);
        const IconRect mark = LayoutDayNumberIcon(16).missedMark;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const std::uint32_t before = row.plain.argb[static_cast<std::size_t>(y * 16 + x)];
                const std::uint32_t after = marked.argb[static_cast<std::size_t>(y * 16 + x)];
                if (Inside(mark, x, y)) {
                    EXPECT_EQ(after, Opaque(kIconMissedMark)) << row.name << " " << x << "," << y;
                } else if (row.withoutAlpha && before != 0) {
                    // For example, 0x00102030 becomes 0xFF102030: the colour is kept and only the
                    // alpha is filled in.
                    EXPECT_EQ(after, before | 0xFF000000u) << row.name << " " << x << "," << y;
                } else {
                    EXPECT_EQ(after, before) << row.name << " " << x << "," << y;
                }
            }
        }
    }
    // Asking for the mark while drawing must give the same pixels as adding it afterwards, so both
    // ways stay interchangeable.
    EXPECT_EQ(DrawDayNumberIcon(28, 16, true, BlockText{}).argb, [] {
        IconPixels marked = DrawDayNumberIcon(28, 16, false, BlockText{});
        DrawMissedMark(marked);
        return marked.argb;
    }());
}

}  // namespace
}  // namespace qelmora
