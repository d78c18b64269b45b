#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendarview/day_detail_model.hpp"

// The calendar window's controls: where each lies, its kind, face, colours and first caption.
// Both front-ends build their controls from this table; positions are pixels at 96 DPI in the
// parent's client area, fonts are in points.
namespace qelmora {

// Slots of the control tables; other parts of the program address the controls by them.
namespace cell {
inline constexpr int DateLabel = 44;
inline constexpr int DayNumberShadowLabel = 45;
inline constexpr int LunarDateLabel = 46;
inline constexpr int TermLabel = 47;
inline constexpr int DayStemBranchLabel = 48;
inline constexpr int MonthStemBranchLabel = 49;
inline constexpr int DayNumberLabel = 55;
inline constexpr int OfficerLabel = 95;
inline constexpr int NineNinesAnnouncementLabel = 96;
inline constexpr int ClockLabel = 97;
inline constexpr int SecondsLabel = 98;
inline constexpr int DogDaysAnnouncementLabel = 99;
}  // namespace cell

namespace control {
inline constexpr int CalendarPanel = 0;
inline constexpr int YearNamePanel = 1;
inline constexpr int YearPanel = 2;
inline constexpr int MonthPanel = 3;
inline constexpr int QueryPanel = 4;
inline constexpr int HolidayNotice = 5;
}  // namespace control

namespace button {
inline constexpr int FirstWeekdayHeading = 0;
inline constexpr int TodayButton = 8;
inline constexpr int ApplyButton = 9;
}  // namespace button

inline constexpr int YearUpDown = 0;
inline constexpr int MonthUpDown = 1;
inline constexpr int YearEdit = 0;
inline constexpr int MonthEdit = 1;

namespace layout {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour of the system's colour scheme, drawn live where the system has it (Windows), and the
// colour drawn where it has none (the Linux desktops name no such colours).
enum class SystemColour { ActiveCaption };
struct SchemeColour {
    SystemColour system;
    Rgb fallback;
};

inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kSilver{192, 192, 192};
// The border colour of an active window: a warm light grey, the window's own background.
inline constexpr Rgb kActiveBorder{212, 208, 200};
// The selected day's background. A light amber: the day cells keep black text, which must stay
// readable on it, and it must stand out clearly among the silver cells around it.
inline constexpr Rgb kSelectedDay{255, 196, 64};
// The corner of a day that holds a reminder: a deep red that stands out on the silver cells and
// on the amber selection alike.
inline constexpr Rgb kReminderMark{200, 0, 40};
// Its size: a right triangle of this many pixels (at 96 DPI) along the cell's top and right edges,
// drawn over today's frame, so it stays plain on today's framed amber cell too.
inline constexpr int kReminderMarkSize = 12;
// The day cells' tooltips (festivals, the seasonal hint, the reminders of the day) wrap at this
// width: wide enough for a festival and a reminder line.
inline constexpr int kDayTooltipWidth = 320;
// Today's cell is framed in blue: at least 4.5:1 against both the silver cells and the amber
// selection, and apart from the black text.
inline constexpr Rgb kTodayFrame{0, 0, 255};
inline constexpr int kTodayFrameWidth = 2;
// The weekday headings on the green panel and 设定查询年月 on the grey query box: the designed
// red moved by the least (in CIELAB) that gives 3:1 contrast against the background, from
// 1.28:1 and 2.6:1.
inline constexpr Rgb kWeekdayHeadingText{255, 184, 115};
inline constexpr Rgb kApplyButtonText{234, 0, 0};

// The three faces of the design: 宋体, 黑体 and 隶书.
enum class Face { SongTi, HeiTi, LiShu };

// Panel: a raised container with a background and a centred caption. Label: static text.
// FlatButton: a caption that reacts to clicks and takes no focus. UpDown: a pair of arrows.
enum class Kind { Panel, Label, FlatButton, UpDown, Edit };

enum class Align { Centre, LeftMiddle };

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr int Right() const { return left + width; }
    [[nodiscard]] constexpr int Bottom() const { return top + height; }
    friend bool operator==(const Box&, const Box&) = default;
};

struct Control {
    Kind kind = Kind::Label;
    Box place;
    Face face = Face::SongTi;
    int points = 0;                 // 0: the toolkit's own font
    std::optional<Rgb> text;        // none: the toolkit's text colour
    std::optional<Rgb> background;  // none: transparent, or the toolkit's own for edits and arrows
    Align align = Align::Centre;
    std::string_view caption;
};

// A font by face and pixel height, for the dialogs whose design gives pixels, not points.
struct PixelFont {
    Face face = Face::SongTi;
    int pixels = 0;  // 0: the toolkit's own font
    bool bold = false;

    friend bool operator==(const PixelFont&, const PixelFont&) = default;
};

// A control of a slotted table and its layout.
struct Slotted {
    int slot = 0;
    Control control;
};

inline constexpr std::nullopt_t kNone = std::nullopt;

// Each row: kind, place, face, points, text colour, background, alignment, first caption.
// The calendar panel lies on the host at the place its builder gives; this is its size.
inline constexpr Control kCalendarPanel{Kind::Panel, {0, 0, 550, 380}, Face::SongTi, 0, kNone, kGreen, Align::Centre, ""};
// Children of the calendar panel. The up-downs' width is the platform's default one.
inline constexpr Control kYearNamePanel{Kind::Panel, {10, 10, 120, 30}, Face::LiShu, 18, kBlue, kWhite, Align::Centre, ""};
inline constexpr Control kYearPanel{Kind::Panel, {147, 10, 50, 30}, Face::LiShu, 16, kWhite, kBlack, Align::Centre, ""};
inline constexpr Control kMonthPanel{Kind::Panel, {220, 10, 27, 30}, Face::LiShu, 16, kWhite, kBlack, Align::Centre, ""};
inline constexpr Control kYearUpDown{Kind::UpDown, {200, 10, 17, 30}, Face::SongTi, 0, kNone, kNone, Align::Centre, ""};
inline constexpr Control kMonthUpDown{Kind::UpDown, {250, 10, 17, 30}, Face::SongTi, 0, kNone, kNone, Align::Centre, ""};
inline constexpr Control kTodayButton{Kind::FlatButton, {290, 10, 70, 30}, Face::LiShu, 18, kNone, kNone, Align::Centre,
                                      "今天"};
inline constexpr Control kQueryPanel{Kind::Panel, {370, 270, 170, 100}, Face::LiShu, 16, kWhite, kActiveBorder,
                                     Align::Centre, ""};
// Children of the query panel.
inline constexpr Control kYearEdit{Kind::Edit, {30, 20, 55, 25}, Face::SongTi, 14, kWhite, kBlack, Align::Centre, ""};
inline constexpr Control kMonthEdit{Kind::Edit, {110, 20, 29, 25}, Face::SongTi, 14, kWhite, kBlack, Align::Centre, ""};
inline constexpr Control kApplyButton{Kind::FlatButton, {20, 60, 130, 25}, Face::SongTi, 11, kApplyButtonText, kNone,
                                      Align::Centre, "设定查询年月"};

// The weekday headings, Sunday first, and the 42 day cells in six rows of seven under them.
inline constexpr int kCellPitchAcross = 50;
inline constexpr int kCellPitchDown = 41;
[[nodiscard]] Control WeekdayHeading(int column);
// The leap-year cell's text: as large as kLeapYearPoints while its two lines, at the face's own
// line spacing, fit the cell whole; never smaller than kLeapYearSmallestPoints. The installed face
// decides the size between.
inline constexpr Face kLeapYearFace = Face::HeiTi;
inline constexpr int kLeapYearPoints = 15;
inline constexpr int kLeapYearSmallestPoints = 8;
inline constexpr Rgb kLeapYearText = kBlue;
// A day cell of the grid; the leap-year cell (kLeapYearCell) in its own face, size and colour.
[[nodiscard]] Control DayCell(int index);

// The labels of the detail panel, the announcements and the clock, slots of the cell table, in
// the order they are created: where labels overlap, the later one is drawn over the earlier. The
// red day number lies 2 pixels left of and above its black shadow.
extern const std::array<Slotted, 12> kDetailLabels;

// Which label of the detail panel shows which text of a day's detail (the day number twice, in
// its shadow and over it).
struct SlotCaption {
    int slot = 0;
    const std::string* caption = nullptr;
};
[[nodiscard]] std::array<SlotCaption, 8> DetailCaptions(const DayDetail& detail);

// The official holiday layer. A day off carries a 休 badge and an adjusted working day a 班 badge:
// a small square inside the top left corner of the cell (inside today's frame), clear of the
// centred day number and name line and of the reminder mark in the top right corner. The white
// text is at least 4.5:1 on either fill and each fill at least 3:1 against the silver cells and
// the amber selection; the badge draws its own colours, so a dark desktop palette changes nothing.
inline constexpr Box kHolidayBadge{kTodayFrameWidth, kTodayFrameWidth, 13, 13};
// Beside a badge the day number (the caption's first line) is centred in the room right of the
// badge, so that badge and number read as one group about the cell's middle instead of a number
// pushed to one side of it; the name line below stays centred on the whole cell.
inline constexpr int kHolidayNumberIndent = kHolidayBadge.Right();
inline constexpr int kHolidayBadgeTextPixels = 11;
inline constexpr Rgb kHolidayOffBadge{0, 110, 50};
inline constexpr Rgb kHolidayWorkBadge{80, 80, 80};
inline constexpr Rgb kHolidayBadgeText = kWhite;
// The notice that the shown year's schedule is not loaded: one line below the calendar panel, on
// the main window's own background colour, so it covers none of the panel's texts. Its place is relative
// to the calendar panel's top left corner, as the panel's children's are.
inline constexpr Control kHolidayNotice{Kind::Label, {0, 382, 550, 18}, Face::SongTi, 9, kBlue, kNone,
                                        Align::LeftMiddle, ""};

// Which of the window's control tables a control is addressed in (its slot is its index there).
enum class Table { Cells, Controls, Buttons, UpDowns, Edits };
// What a control lies on. A control on the host is placed relative to the calendar panel's top
// left corner, as the panel's children are relative to the panel.
enum class Parent { Host, CalendarPanel, QueryPanel };

struct CalendarPart {
    Table table = Table::Cells;
    int slot = 0;
    Parent parent = Parent::CalendarPanel;
    Control control;
};

// Every control of the calendar window in the order both front-ends make it: a parent before its
// children, and where controls overlap the later one lies over the earlier.
[[nodiscard]] const std::vector<CalendarPart>& CalendarParts();

// The main window that hosts the calendar: its client area, the calendar panel's place in it,
// and the hidden button into whose caption the periodic check writes today's keys, placed below
// the client area so that it is never seen.
inline constexpr Box kMainWindowClient{0, 0, 572, 412};
inline constexpr Box kCalendarOnMainWindow{10, 10, kCalendarPanel.place.width, kCalendarPanel.place.height};
inline constexpr Box kHiddenKeysButton{320, 424, 169, 25};

}  // namespace layout
}  // namespace qelmora
