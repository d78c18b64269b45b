#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "calendarview/about_box_layout.hpp"
#include "calendarview/editor_window_layout.hpp"
#include "calendarview/month_list_layout.hpp"

// The dialogs' parts of the layout table: what both front-ends rely on when they build from it.
namespace qelmora::layout {
namespace {

bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= 0 && inner.top >= 0 && inner.Right() <= outer.width && inner.Bottom() <= outer.height;
}

// The front-ends address a control by its item: the table lists every item once, in order.
TEST(EditorWindowLayout, ListsEveryItemInItsPlaceInsideTheDialog) {
    const Box& group = EditorControlOf(EditorItem::KindGroup).place;
    for (int index = 0; index < kEditorItemCount; ++index) {
        const EditorControl& control = kEditorControls[static_cast<std::size_t>(index)];
        EXPECT_EQ(static_cast<int>(control.item), index);
        EXPECT_TRUE(Inside(control.place, control.inKindGroup ? group : kEditorClient)) << index;
    }
    EXPECT_LE(kEditorClient.width, kEditorOuter.width);
    EXPECT_LE(kEditorClient.height, kEditorOuter.height);
    // Each red key lies a pixel up and left of its light shadow.
    for (const auto& [shadow, key] : {std::pair{EditorItem::SolarKeyShadow, EditorItem::SolarKey},
                                      std::pair{EditorItem::LunarKeyShadow, EditorItem::LunarKey}}) {
        EXPECT_EQ(EditorControlOf(key).place.left + 1, EditorControlOf(shadow).place.left);
        EXPECT_EQ(EditorControlOf(key).place.top + 1, EditorControlOf(shadow).place.top);
    }
}

TEST(EditorWindowLayout, TheKeyboardVisitsTheKindTheNoteAndTheHoursOnce) {
    const std::set<EditorItem> visited(kEditorTabOrder.begin(), kEditorTabOrder.end());
    EXPECT_EQ(visited.size(), kEditorTabOrder.size());
    EXPECT_EQ(kEditorTabOrder.front(), EditorItem::SolarKind);
    EXPECT_EQ(kEditorTabOrder[2], EditorItem::Note);
    EXPECT_EQ(kEditorTabOrder[3], EditorItem::TenOClock) << "早 10 点 first of the hours";
    for (EditorItem flat : {EditorItem::Save, EditorItem::Delete, EditorItem::Close}) EXPECT_EQ(visited.count(flat), 0U);
}

// The keyboard's groups, cut where an item starts one, are the kind's buttons, the note and the
// hour buttons: the radio buttons that exclude each other and nothing else.
TEST(EditorWindowLayout, TheKeyboardsGroupsAreTheKindTheNoteAndTheHours) {
    std::vector<std::set<EditorItem>> groups;
    for (EditorItem item : kEditorTabOrder) {
        if (StartsEditorTabGroup(item) || groups.empty()) groups.emplace_back();
        groups.back().insert(item);
    }
    std::set<EditorItem> hours;
    for (const auto& [item, hour] : kEditorHourButtons) hours.insert(item);
    EXPECT_EQ(groups, (std::vector<std::set<EditorItem>>{{EditorItem::SolarKind, EditorItem::LunarKind}, {EditorItem::Note}, hours}));
}

// Keys up to the designed width keep the designed sizes; a wider key widens the labels and the
// group box with it, the group keeping its margin after the keys and staying clear of the hours.
TEST(EditorWindowLayout, TheGroupGrowsWithTheWidestKey) {
    struct Case {
        int widestKey;
        int keyWidth;
        int groupWidth;
    };
    for (const Case& row : {Case{40, 65, 145}, Case{63, 65, 145}, Case{90, 92, 145}, Case{110, 112, 162}}) {
        EXPECT_EQ(EditorKeyWidth(row.widestKey), row.keyWidth) << row.widestKey;
        EXPECT_EQ(EditorGroupWidth(row.widestKey), row.groupWidth) << row.widestKey;
    }
    const Box& group = EditorControlOf(EditorItem::KindGroup).place;
    const Box& hours = EditorControlOf(EditorItem::EveryFullHour).place;
    // 十一月廿九 in 20-pixel 黑体 is about 100 pixels wide: the group still ends before the hours.
    EXPECT_LT(group.left + EditorGroupWidth(100), hours.left);
}

TEST(AboutBoxLayout, TheTextAndTheButtonLieInsideTheBoxApart) {
    EXPECT_TRUE(Inside(kAboutText, kAboutClient));
    EXPECT_TRUE(Inside(kAboutCloseButton, kAboutClient));
    EXPECT_LT(kAboutText.Bottom(), kAboutCloseButton.top);
    EXPECT_LE(kAboutClient.width, kAboutOuter.width);
    EXPECT_LE(kAboutClient.height, kAboutOuter.height);
}

// The first size leaves the columns' widths and the button room beside the margins.
TEST(MonthListLayout, TheFirstSizeHoldsTheColumnsAndTheButton) {
    int columns = 0;
    for (int width : kMonthListColumnWidths) columns += width;
    EXPECT_LE(columns + 2 * kMonthListMargin, kMonthListClient.width);
    EXPECT_GE(kMonthListColumnWidths.back(), kMonthListSmallestNoteWidth);
    EXPECT_LT(kMonthListCloseButton.height + 3 * kMonthListMargin, kMonthListClient.height);
}

}  // namespace
}  // namespace qelmora::layout
