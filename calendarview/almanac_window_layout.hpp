#pragma once

#include <string>

#include "calendarview/almanac_detail_model.hpp"
#include "calendarview/window_layout.hpp"

// The almanac window's (黄历) controls, a part of the windows' layout table: where each lies, its
// face, colours and first caption. Both front-ends build the window from it; positions are pixels
// at 96 DPI in the window's client area, fonts are in points.
namespace qelmora::layout {

// The tip of the detail panel's almanac line, which opens the window on a click.
inline constexpr std::string_view kAlmanacLineTip = "单击查看当日黄历";

inline constexpr Box kAlmanacClient{0, 0, 420, 540};
inline constexpr Rgb kAlmanacBackground{255, 250, 240};  // the warm paper of a printed almanac
inline constexpr Rgb kAlmanacRed{176, 0, 0};
// A 黄道 hour on light gold, a 黑道 hour on light grey; the black text reads above 12:1 on both.
inline constexpr Rgb kAlmanacLuckyHour{255, 226, 150};
inline constexpr Rgb kAlmanacUnluckyHour{222, 222, 222};

// The dates and the stem-branch names, centred at the top.
inline constexpr Control kAlmanacDateLine{Kind::Label, {12, 10, 396, 26}, Face::HeiTi, 15, kAlmanacRed, kNone,
                                          Align::Centre, "8888年88月88日 星期日"};
inline constexpr Control kAlmanacLunarLine{Kind::Label, {12, 38, 396, 20}, Face::SongTi, 11, kBlack, kNone,
                                           Align::Centre, "农历某年 某月 某日"};
inline constexpr Control kAlmanacStemBranchLine{Kind::Label, {12, 60, 396, 20}, Face::SongTi, 11, kBlack, kNone,
                                                Align::Centre, "某某年 某某月 某某日"};

// The labelled lines (纳音, 建除, 宜, 忌, 冲煞 …): a label column and a text column, one row each;
// a day with fewer lines leaves the last rows empty.
inline constexpr int kAlmanacLineRows = 12;
[[nodiscard]] Control AlmanacLineLabel(int row);
[[nodiscard]] Control AlmanacLineText(int row);

// The twelve hours, 子 to 亥, in two rows of six cells under their heading.
inline constexpr Control kAlmanacHoursHeading{Kind::Label, {12, 358, 396, 20}, Face::HeiTi, 11, kAlmanacRed, kNone,
                                              Align::LeftMiddle, "时辰吉凶"};
[[nodiscard]] Control AlmanacHourCell(int hour);
// A cell's four lines: 子时, 23-01, 丙子, 天刑 凶.
[[nodiscard]] std::string AlmanacHourCaption(const AlmanacHourRow& hour);
[[nodiscard]] Rgb AlmanacHourBackground(const AlmanacHourRow& hour);

}  // namespace qelmora::layout
