#include "shell/day_number_icon_layout.hpp"

#include <gtest/gtest.h>

namespace qelmora {
namespace {

bool Inside(const IconRect& inner, const IconRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(DayNumberIconLayout, TheSixteenPixelDesign) {
    const DayNumberIconLayout layout = LayoutDayNumberIcon(16);
    EXPECT_EQ(layout.page, (IconRect{0, 2, 16, 14}));
    EXPECT_EQ(layout.rimWidth, 1);
    EXPECT_EQ(layout.band, (IconRect{1, 3, 14, 2}));
    EXPECT_EQ(layout.leftRing, (IconRect{3, 0, 2, 4}));
    EXPECT_EQ(layout.rightRing, (IconRect{11, 0, 2, 4}));
    EXPECT_EQ(layout.number, (IconRect{2, 6, 12, 8}));
    EXPECT_EQ(layout.missedMark, (IconRect{11, 0, 5, 5}));
}

// Every size a tray may ask for, at any scale: the parts stay in the icon and in order, the number
// box lies on the page below the band and off the rim, and takes at least half the icon's height.
TEST(DayNumberIconLayout, PartsStayInPlaceAtEverySize) {
    for (int size = kSmallestDayNumberIcon; size <= 256; ++size) {
        const DayNumberIconLayout layout = LayoutDayNumberIcon(size);
        const IconRect icon{0, 0, size, size};
        const int rim = layout.rimWidth;
        const IconRect inside{layout.page.x + rim, layout.page.y + rim, layout.page.width - 2 * rim,
                              layout.page.height - 2 * rim};
        EXPECT_TRUE(Inside(layout.page, icon)) << size;
        EXPECT_TRUE(Inside(layout.band, inside)) << size;
        EXPECT_TRUE(Inside(layout.number, inside)) << size;
        EXPECT_TRUE(Inside(layout.leftRing, icon) && Inside(layout.rightRing, icon)) << size;
        EXPECT_LT(layout.leftRing.x + layout.leftRing.width, layout.rightRing.x) << size;
        EXPECT_GE(layout.number.y, layout.band.y + layout.band.height) << size;
        EXPECT_GE(layout.number.width, layout.number.height) << size;
        EXPECT_GE(layout.number.height, size / 2) << size;
        // The missed mark: in the top right corner, a fifth of the icon or more, never on the number.
        EXPECT_TRUE(Inside(layout.missedMark, icon)) << size;
        EXPECT_EQ(layout.missedMark.x + layout.missedMark.width, size) << size;
        EXPECT_EQ(layout.missedMark.y, 0) << size;
        EXPECT_GE(layout.missedMark.width * 5, size) << size;
        EXPECT_LT(layout.missedMark.y + layout.missedMark.height, layout.number.y) << size;
    }
}

TEST(DayNumberIconLayout, DayTexts) {
    EXPECT_EQ(DayNumberText(1), "1");
    EXPECT_EQ(DayNumberText(31), "31");
}

}  // namespace
}  // namespace qelmora
