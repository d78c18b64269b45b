#include "calendarview/almanac_window_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::layout {
namespace {

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// Every control of the almanac window lies inside its client area and covers no other.
TEST(AlmanacWindowLayout, ControlsFitAndDoNotOverlap) {
    std::vector<Box> places{kAlmanacDateLine.place, kAlmanacLunarLine.place, kAlmanacStemBranchLine.place,
                            kAlmanacHoursHeading.place};
    for (int row = 0; row < kAlmanacLineRows; ++row) {
        places.push_back(AlmanacLineLabel(row).place);
        places.push_back(AlmanacLineText(row).place);
    }
    for (int hour = 0; hour < 12; ++hour) places.push_back(AlmanacHourCell(hour).place);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_GE(places[i].left, 0) << i;
        EXPECT_GE(places[i].top, 0) << i;
        EXPECT_LE(places[i].Right(), kAlmanacClient.width) << i;
        EXPECT_LE(places[i].Bottom(), kAlmanacClient.height) << i;
        for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(Overlap(places[i], places[j])) << i << "," << j;
    }
}

TEST(AlmanacWindowLayout, AnHourCellNamesTheHourAndItsLuck) {
    const AlmanacHourRow lucky{"寅时", "03-05", "戊寅", "金匮", "吉", true};
    EXPECT_EQ(AlmanacHourCaption(lucky), "寅时\n03-05\n戊寅\n金匮 吉");
    EXPECT_EQ(AlmanacHourBackground(lucky), kAlmanacLuckyHour);
    EXPECT_EQ(AlmanacHourBackground({"子时", "23-01", "丙子", "天刑", "凶", false}), kAlmanacUnluckyHour);
}

}  // namespace
}  // namespace qelmora::layout
