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
    std::vector<Box> places;
    for (const Control& label : AlmanacLabels()) places.push_back(label.place);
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

// A day's texts reach the labels in the order they are made: a day with two lines leaves the
// other rows empty, the heading keeps its caption, only the hour cells take a background.
TEST(AlmanacWindowLayout, ADaysTextsFillTheLabelsInTheirOrder) {
    AlmanacDetail day{"黄历", "2026年12月17日 星期四", "农历 冬月 廿八", "丙午年 庚子月 乙丑日",
                      {{"纳音", "海中金"}, {"冲煞", "冲羊(己未) 煞东"}}, {}};
    day.hours[2] = {"寅时", "03-05", "戊寅", "司命", "吉", true};
    const auto labels = AlmanacLabels();
    const auto fills = AlmanacLabelFills(day);
    EXPECT_EQ(labels[kAlmanacDateLabel].place, kAlmanacDateLine.place);
    EXPECT_EQ(fills[kAlmanacDateLabel].caption, "2026年12月17日 星期四");
    EXPECT_EQ(fills[kAlmanacStemBranchLabel].caption, "丙午年 庚子月 乙丑日");
    EXPECT_EQ(labels[AlmanacLineTextIndex(1)].place, AlmanacLineText(1).place);
    EXPECT_EQ(fills[AlmanacLineLabelIndex(1)].caption, "冲煞");
    EXPECT_EQ(fills[AlmanacLineTextIndex(1)].caption, "冲羊(己未) 煞东");
    EXPECT_EQ(fills[AlmanacLineTextIndex(2)].caption, "");
    EXPECT_EQ(fills[AlmanacHourCellIndex(0) - 1].caption, "时辰吉凶");
    EXPECT_EQ(labels[AlmanacHourCellIndex(11)].place, AlmanacHourCell(11).place);
    EXPECT_EQ(fills[AlmanacHourCellIndex(2)].caption, "寅时\n03-05\n戊寅\n司命 吉");
    EXPECT_EQ(fills[AlmanacHourCellIndex(2)].background, kAlmanacLuckyHour);
    EXPECT_EQ(fills[AlmanacHourCellIndex(3)].background, kAlmanacUnluckyHour);
    EXPECT_FALSE(fills[AlmanacLineTextIndex(1)].background.has_value());
}

}  // namespace
}  // namespace qelmora::layout
