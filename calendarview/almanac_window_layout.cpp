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

}  // namespace qelmora::layout
