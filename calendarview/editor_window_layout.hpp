#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "calendarview/window_layout.hpp"
#include "reminders/reminder_rules.hpp"

// The reminder editor's (提醒日，信息) controls, a part of the windows' layout table: where each lies,
// its face and colours, and the keyboard's order. Both front-ends build the dialog from it;
// positions are pixels at 96 DPI, fonts are in pixels as the dialog's design gives them.
namespace qelmora::layout {

// The dialog's controls, by what they are for.
enum class EditorItem {
    KindGroup,        // 选择阴阳历
    SolarKind,        // the radio button before the solar key
    LunarKind,        // the radio button before the lunar key
    SolarKeyShadow,   // the light solar key under the red one
    SolarKey,
    LunarKeyShadow,
    LunarKey,
    EveryFullHour,    // 全天整点提醒
    TenOClock,        // 早 10 点提醒
    NoonTwelve,       // 中 12 点提醒
    SeventeenOClock,  // 晚 17 点提醒
    Note,
    Save,             // 保 存
    Delete,           // 删 除
    Close,            // 关 闭
};
inline constexpr int kEditorItemCount = 15;

struct EditorControl {
    EditorItem item = EditorItem::Note;
    Box place;  // in the group box for the kind's buttons and keys, else in the dialog's client area
    PixelFont font;
    bool inKindGroup = false;
};

inline constexpr Box kEditorOuter{0, 0, 398, 300};
inline constexpr Box kEditorClient{0, 0, 387, 266};
inline constexpr Rgb kEditorBackground{192, 220, 192};
// The group box's inside and what stands on it: the border colour of an active window.
inline constexpr Rgb kEditorGroupBackground = kActiveBorder;
// Each key twice: red over a light shadow (the system colour of button highlights) a pixel down
// and right.
inline constexpr Rgb kEditorKeyText = kRed;
inline constexpr Rgb kEditorKeyShadow = kWhite;

inline constexpr PixelFont kEditorKeyFont{Face::HeiTi, 20, true};
inline constexpr PixelFont kEditorHourFont{Face::SongTi, 14, false};
inline constexpr PixelFont kEditorNoteFont{Face::SongTi, 16, false};
// 选择阴阳历 and the three buttons' captions: a Chinese face of its own at every DPI, never the
// toolkit's dialog face, whose stand-in for Chinese characters comes out narrowed when scaled.
inline constexpr PixelFont kEditorCaptionFont{Face::SongTi, 12, false};
inline constexpr PixelFont kToolkitFont{};

inline constexpr std::array<EditorControl, kEditorItemCount> kEditorControls{{
    {EditorItem::KindGroup, {24, 16, 145, 89}, kEditorCaptionFont, false},
    {EditorItem::SolarKind, {16, 28, 25, 17}, kToolkitFont, true},
    {EditorItem::LunarKind, {16, 53, 25, 17}, kToolkitFont, true},
    {EditorItem::SolarKeyShadow, {42, 27, 65, 20}, kEditorKeyFont, true},
    {EditorItem::SolarKey, {41, 26, 65, 20}, kEditorKeyFont, true},
    {EditorItem::LunarKeyShadow, {42, 51, 65, 20}, kEditorKeyFont, true},
    {EditorItem::LunarKey, {41, 50, 65, 20}, kEditorKeyFont, true},
    {EditorItem::EveryFullHour, {208, 16, 113, 17}, kEditorHourFont, false},
    {EditorItem::TenOClock, {208, 40, 113, 17}, kEditorHourFont, false},
    {EditorItem::NoonTwelve, {208, 64, 113, 17}, kEditorHourFont, false},
    {EditorItem::SeventeenOClock, {208, 88, 113, 17}, kEditorHourFont, false},
    {EditorItem::Note, {8, 128, 369, 65}, kEditorNoteFont, false},
    {EditorItem::Save, {40, 208, 81, 41}, kEditorCaptionFont, false},
    {EditorItem::Delete, {152, 208, 81, 41}, kEditorCaptionFont, false},
    {EditorItem::Close, {264, 208, 81, 41}, kEditorCaptionFont, false},
}};

[[nodiscard]] constexpr const EditorControl& EditorControlOf(EditorItem item) {
    return kEditorControls[static_cast<std::size_t>(item)];
}

// The hour buttons, top to bottom, and the hour each chooses.
inline constexpr std::array<std::pair<EditorItem, reminders::HourChoice>, 4> kEditorHourButtons{{
    {EditorItem::EveryFullHour, reminders::HourChoice::EveryFullHour},
    {EditorItem::TenOClock, reminders::HourChoice::TenOClock},
    {EditorItem::NoonTwelve, reminders::HourChoice::NoonTwelve},
    {EditorItem::SeventeenOClock, reminders::HourChoice::SeventeenOClock},
}};

// The keyboard's order: the kind, the note, then the hours with 早 10 点 first; the flat buttons
// take no focus.
inline constexpr std::array<EditorItem, 7> kEditorTabOrder{
    EditorItem::SolarKind,  EditorItem::LunarKind,  EditorItem::Note,           EditorItem::TenOClock,
    EditorItem::EveryFullHour, EditorItem::NoonTwelve, EditorItem::SeventeenOClock,
};

// The items that start a keyboard group in that order: the kind's two radio buttons, the note,
// the four hours. The radio buttons of one group exclude each other.
[[nodiscard]] constexpr bool StartsEditorTabGroup(EditorItem item) {
    return item == EditorItem::SolarKind || item == EditorItem::Note || item == EditorItem::TenOClock;
}

// A solar key is four characters and four digits, a lunar key up to five characters: the widest
// of these, measured in the key font, decides the key labels' width and the group box's, so no
// key is ever cut.
inline constexpr std::array<std::string_view, 2> kEditorWidestKeys{"00月00日", "十一月廿九"};
// The key labels' width for the widest key's pixels at 96 DPI (a pixel more for the shadow's
// offset, a pixel for rounding).
[[nodiscard]] constexpr int EditorKeyWidth(int widestKeyPixels) {
    return std::max(EditorControlOf(EditorItem::SolarKey).place.width, widestKeyPixels + 2);
}
// The group box's width: the keys' left edge, their width and a margin before the frame.
[[nodiscard]] constexpr int EditorGroupWidth(int widestKeyPixels) {
    constexpr int kMarginBeforeFrame = 8;
    return std::max(EditorControlOf(EditorItem::KindGroup).place.width,
                    EditorControlOf(EditorItem::SolarKeyShadow).place.left + EditorKeyWidth(widestKeyPixels) +
                        kMarginBeforeFrame);
}

}  // namespace qelmora::layout
