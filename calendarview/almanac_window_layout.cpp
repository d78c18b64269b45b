#include "calendarview/almanac_window_layout.hpp"

namespace qelmora::layout {
namespace {

constexpr int kFirstLineTop = 88;
constexpr int kLinePitch = 22;
constexpr int kHourCellsTop = 380;
constexpr int kHourCellWidth = 64;
constexpr int kHourCellHeight = 72;
constexpr int kHourCellGap = 2;
constexpr int kHoursAcross = 6;

}  // namespace

Control AlmanacLineLabel(int row) {
    return {Kind::Label, {12, kFirstLineTop + kLinePitch * row, 76, 20}, Face::HeiTi, 10, kAlmanacRed, kNone,
            Align::LeftMiddle, ""};
}

Control AlmanacLineText(int row) {
    return {Kind::Label, {92, kFirstLineTop + kLinePitch * row, 316, 20}, Face::SongTi, 10, kBlack, kNone,
            Align::LeftMiddle, ""};
}

Control AlmanacHourCell(int hour) {
    const int across = hour % kHoursAcross;
    const int down = hour / kHoursAcross;
    return {Kind::Label,
            {12 + across * (kHourCellWidth + kHourCellGap), kHourCellsTop + down * (kHourCellHeight + kHourCellGap),
             kHourCellWidth, kHourCellHeight},
            Face::SongTi, 9, kBlack, kAlmanacUnluckyHour, Align::Centre, ""};
}

std::string AlmanacHourCaption(const AlmanacHourRow& hour) {
    return hour.name + "\n" + hour.span + "\n" + hour.stemBranch + "\n" + hour.god + " " + hour.luck;
}

Rgb AlmanacHourBackground(const AlmanacHourRow& hour) {
    return hour.lucky ? kAlmanacLuckyHour : kAlmanacUnluckyHour;
}

std::array<Control, kAlmanacLabelCount> AlmanacLabels() {
    std::array<Control, kAlmanacLabelCount> labels{kAlmanacDateLine, kAlmanacLunarLine, kAlmanacStemBranchLine};
    for (int row = 0; row < kAlmanacLineRows; ++row) {
        labels[AlmanacLineLabelIndex(row)] = AlmanacLineLabel(row);
        labels[AlmanacLineTextIndex(row)] = AlmanacLineText(row);
    }
    labels[AlmanacHourCellIndex(0) - 1] = kAlmanacHoursHeading;
    for (int hour = 0; hour < 12; ++hour) labels[AlmanacHourCellIndex(hour)] = AlmanacHourCell(hour);
    return labels;
}

std::array<AlmanacLabelFill, kAlmanacLabelCount> AlmanacLabelFills(const AlmanacDetail& detail) {
    std::array<AlmanacLabelFill, kAlmanacLabelCount> fills{
        {{detail.dateLine, std::nullopt}, {detail.lunarLine, std::nullopt}, {detail.stemBranchLine, std::nullopt}}};
    for (int row = 0; row < kAlmanacLineRows && row < static_cast<int>(detail.lines.size()); ++row) {
        fills[AlmanacLineLabelIndex(row)].caption = detail.lines[static_cast<std::size_t>(row)].label;
        fills[AlmanacLineTextIndex(row)].caption = detail.lines[static_cast<std::size_t>(row)].text;
    }
    fills[AlmanacHourCellIndex(0) - 1].caption = kAlmanacHoursHeading.caption;
    for (int hour = 0; hour < 12; ++hour) {
        const AlmanacHourRow& row = detail.hours[static_cast<std::size_t>(hour)];
        fills[AlmanacHourCellIndex(hour)] = {AlmanacHourCaption(row), AlmanacHourBackground(row)};
    }
    return fills;
}

}  // namespace qelmora::layout
