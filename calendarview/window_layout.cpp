#include "calendarview/window_layout.hpp"

#include "calendarview/month_view_model.hpp"

namespace qelmora::layout {
namespace {

// Three characters of three bytes each.
constexpr std::array<std::string_view, 7> kWeekdayHeadings{"星期日", "星期一", "星期二", "星期三",
                                                          "星期四", "星期五", "星期六"};

constexpr Control Detail(Box place, Face face, int points, Rgb text, std::optional<Rgb> background,
                         std::string_view caption, Align align = Align::Centre) {
    return {Kind::Label, place, face, points, text, background, align, caption};
}

}  // namespace

const std::array<Slotted, 12> kDetailLabels{{
    {cell::DateLabel, Detail({363, 55, 185, 20}, Face::HeiTi, 15, kYellow, kGreen, "8888-88-88 星期日")},
    {cell::DayNumberShadowLabel, Detail({363, 80, 185, 55}, Face::HeiTi, 45, kBlack, kGreen, "00")},
    {cell::DayNumberLabel, Detail({361, 78, 185, 55}, Face::HeiTi, 45, kRed, std::nullopt, "00")},
    {cell::LunarDateLabel, Detail({363, 135, 185, 25}, Face::HeiTi, 12, kYellow, kGreen, "农历某年 某月 某日")},
    {cell::TermLabel, Detail({363, 160, 185, 25}, Face::HeiTi, 12, kYellow, kGreen, "节气 数九")},
    {cell::DayStemBranchLabel, Detail({485, 105, 50, 25}, Face::HeiTi, 12, kWhite, kGreen, "天干日")},
    {cell::MonthStemBranchLabel, Detail({375, 105, 50, 25}, Face::HeiTi, 12, kWhite, kGreen, "天干月")},
    {cell::OfficerLabel, Detail({30, 330, 310, 40}, Face::HeiTi, 12, kBlue, kWhite, "12建星", Align::LeftMiddle)},
    {cell::NineNinesAnnouncementLabel,
     Detail({363, 225, 185, 20}, Face::SongTi, 12, kBlue, kWhite, "冬至开始，数九了")},
    {cell::ClockLabel, Detail({363, 13, 185, 25}, Face::LiShu, 12, kWhite, kBlack, "现在时刻     ")},
    {cell::SecondsLabel, Detail({519, 13, 23, 25}, Face::LiShu, 12, kWhite, kBlack, "")},
    {cell::DogDaysAnnouncementLabel, Detail({363, 195, 185, 20}, Face::SongTi, 12, kWhite, kRed, "今年三伏天")},
}};

std::array<SlotCaption, 8> DetailCaptions(const DayDetail& detail) {
    return {{{cell::DateLabel, &detail.dateLine},
             {cell::DayNumberShadowLabel, &detail.dayNumber},
             {cell::DayNumberLabel, &detail.dayNumber},
             {cell::LunarDateLabel, &detail.lunarDateLine},
             {cell::TermLabel, &detail.termLine},
             {cell::DayStemBranchLabel, &detail.dayStemBranch},
             {cell::MonthStemBranchLabel, &detail.monthStemBranch},
             {cell::OfficerLabel, &detail.officerAdvice}}};
}

Control WeekdayHeading(int column) {
    return {Kind::FlatButton, {10 + kCellPitchAcross * column, 48, 50, 30}, Face::HeiTi, 10, kWeekdayHeadingText, kNone,
            Align::Centre, kWeekdayHeadings[static_cast<std::size_t>(column)]};
}

Control DayCell(int index) {
    const Box place{10 + kCellPitchAcross * (index % 7), 80 + kCellPitchDown * (index / 7), 48, 39};
    if (index == kLeapYearCell) return {Kind::Label, place, kLeapYearFace, kLeapYearPoints, kLeapYearText, kActiveBorder};
    return {Kind::Label, place, Face::SongTi, 10, kNone, kActiveBorder};
}

const std::vector<CalendarPart>& CalendarParts() {
    static const std::vector<CalendarPart> parts = [] {
        std::vector<CalendarPart> made{
            {Table::Controls, control::CalendarPanel, Parent::Host, kCalendarPanel},
            {Table::Controls, control::YearNamePanel, Parent::CalendarPanel, kYearNamePanel},
            {Table::UpDowns, YearUpDown, Parent::CalendarPanel, kYearUpDown},
            {Table::UpDowns, MonthUpDown, Parent::CalendarPanel, kMonthUpDown},
            {Table::Controls, control::YearPanel, Parent::CalendarPanel, kYearPanel},
            {Table::Controls, control::MonthPanel, Parent::CalendarPanel, kMonthPanel},
        };
        for (int column = 0; column < 7; ++column) {
            made.push_back({Table::Buttons, button::FirstWeekdayHeading + column, Parent::CalendarPanel, WeekdayHeading(column)});
        }
        made.push_back({Table::Buttons, button::TodayButton, Parent::CalendarPanel, kTodayButton});
        for (int index = 0; index < kDayCellCount; ++index) {
            made.push_back({Table::Cells, index, Parent::CalendarPanel, DayCell(index)});
        }
        for (const Slotted& label : kDetailLabels) made.push_back({Table::Cells, label.slot, Parent::CalendarPanel, label.control});
        made.push_back({Table::Controls, control::QueryPanel, Parent::CalendarPanel, kQueryPanel});
        made.push_back({Table::Edits, YearEdit, Parent::QueryPanel, kYearEdit});
        made.push_back({Table::Edits, MonthEdit, Parent::QueryPanel, kMonthEdit});
        made.push_back({Table::Buttons, button::ApplyButton, Parent::QueryPanel, kApplyButton});
        made.push_back({Table::Controls, control::HolidayNotice, Parent::Host, kHolidayNotice});
        return made;
    }();
    return parts;
}

}  // namespace qelmora::layout
