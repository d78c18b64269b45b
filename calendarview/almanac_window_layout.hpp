#pragma once

#include <array>
#include <optional>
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

// Every label of the window, in the order both front-ends make them: the three top lines, each
// row's label and text, the hours' heading and the twelve hour cells.
inline constexpr int kAlmanacLabelCount = 3 + 2 * kAlmanacLineRows + 1 + 12;
[[nodiscard]] std::array<Control, kAlmanacLabelCount> AlmanacLabels();
// Where a label lies in that order.
inline constexpr int kAlmanacDateLabel = 0;
inline constexpr int kAlmanacStemBranchLabel = 2;
[[nodiscard]] constexpr int AlmanacLineLabelIndex(int row) { return 3 + 2 * row; }
[[nodiscard]] constexpr int AlmanacLineTextIndex(int row) { return 4 + 2 * row; }
[[nodiscard]] constexpr int AlmanacHourCellIndex(int hour) { return 4 + 2 * kAlmanacLineRows + hour; }

// What each label shows for a day: its caption, and a background where the day decides it (the
// hour cells); a day with fewer lines than rows leaves the last rows empty.
struct AlmanacLabelFill {
    std::string caption;
    std::optional<Rgb> background;
};
[[nodiscard]] std::array<AlmanacLabelFill, kAlmanacLabelCount> AlmanacLabelFills(const AlmanacDetail& detail);

}  // namespace qelmora::layout
