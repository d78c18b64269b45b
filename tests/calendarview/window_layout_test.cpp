#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "calendarview/month_view_model.hpp"
#include "calendarview/window_layout.hpp"

// The calendar window's parts: what both front-ends rely on when they make the window from them.
namespace qelmora::layout {
namespace {

using SlotOf = std::pair<Table, int>;

std::map<SlotOf, std::size_t> OrderOfParts() {
    std::map<SlotOf, std::size_t> order;
    for (std::size_t at = 0; at < CalendarParts().size(); ++at) {
        const CalendarPart& part = CalendarParts()[at];
        EXPECT_TRUE(order.emplace(SlotOf{part.table, part.slot}, at).second) << "made twice: slot " << part.slot;
    }
    return order;
}

// Every slot the program addresses is made once, the day cells and the detail labels included.
TEST(CalendarParts, MakeEverySlotOnce) {
    const std::map<SlotOf, std::size_t> order = OrderOfParts();
    for (int index = 0; index < kDayCellCount; ++index) EXPECT_TRUE(order.contains({Table::Cells, index})) << index;
    for (const Slotted& label : kDetailLabels) EXPECT_TRUE(order.contains({Table::Cells, label.slot})) << label.slot;
    for (const int slot : {control::CalendarPanel, control::YearNamePanel, control::YearPanel, control::MonthPanel,
                           control::QueryPanel, control::HolidayNotice}) {
        EXPECT_TRUE(order.contains({Table::Controls, slot})) << slot;
    }
    for (int slot = button::FirstWeekdayHeading; slot < button::FirstWeekdayHeading + 7; ++slot) {
        EXPECT_TRUE(order.contains({Table::Buttons, slot})) << slot;
    }
    EXPECT_TRUE(order.contains({Table::Buttons, button::TodayButton}));
    EXPECT_TRUE(order.contains({Table::Buttons, button::ApplyButton}));
    EXPECT_EQ(order.size(), std::size_t{kDayCellCount} + kDetailLabels.size() + 6 + 9 + 2 + 2);
}

// A panel is made before what lies on it, each child lies inside its panel, and the red day number
// is made after its shadow, so that it is drawn over it.
TEST(CalendarParts, MakeAPanelFirstAndKeepItsChildrenInside) {
    const std::map<SlotOf, std::size_t> order = OrderOfParts();
    const std::map<Parent, std::pair<SlotOf, Box>> panels{
        {Parent::CalendarPanel, {{Table::Controls, control::CalendarPanel}, kCalendarPanel.place}},
        {Parent::QueryPanel, {{Table::Controls, control::QueryPanel}, kQueryPanel.place}},
    };
    for (const CalendarPart& part : CalendarParts()) {
        const auto panel = panels.find(part.parent);
        if (panel == panels.end()) continue;
        const Box& outer = panel->second.second;
        const Box& inner = part.control.place;
        EXPECT_LT(order.at(panel->second.first), order.at({part.table, part.slot})) << part.slot;
        EXPECT_TRUE(inner.left >= 0 && inner.top >= 0 && inner.Right() <= outer.width && inner.Bottom() <= outer.height)
            << part.slot;
    }
    EXPECT_LT(order.at({Table::Cells, cell::DayNumberShadowLabel}), order.at({Table::Cells, cell::DayNumberLabel}));
    // The notice lies on the host below the panel, not over it.
    EXPECT_GE(kHolidayNotice.place.top, kCalendarPanel.place.Bottom());
}

}  // namespace
}  // namespace qelmora::layout
