// The editor's view over its controls: which control shows which part of a date and a reminder,
// and what the entries read back, over a board of controls that only keeps their state.
#include "presenter/editor_controls_view.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qelmora::presenter {
namespace {

using layout::EditorItem;
using reminders::HourChoice;
using reminders::ReminderKind;

// The defaults are those of an untouched control: empty, unchecked and enabled.
struct ControlState {
    std::string text;
    bool checked = false;
    bool enabled = true;
};

class ControlBoard : public EditorControlsView {
public:
    // Ordered by the enumerators of EditorItem, which fixes the order in which Checked lists the
    // buttons; expected lists must follow it.
    std::map<EditorItem, ControlState> controls;

    // These overrides only make the class concrete; the tests here look at none of them.
    void ShowLateMark(const std::string&) override {}
    void Tell(const UserMessage&) override {}
    void RunModal() override {}
    void EndModal() override {}
    void StartLoadTimer() override {}
    void StopLoadTimer() override {}

    [[nodiscard]] std::vector<EditorItem> Checked() const {
        std::vector<EditorItem> checked;
        for (const auto& [item, state] : controls) {
            if (state.checked) checked.push_back(item);
        }
        return checked;
    }

protected:
    // The setters create a control's entry on first use, with the defaults for the parts not being
    // set.
    void SetItemText(EditorItem item, const std::string& text) override { controls[item].text = text; }
    [[nodiscard]] std::string ItemText(EditorItem item) const override { return State(item).text; }
    void SetItemChecked(EditorItem item, bool checked) override { controls[item].checked = checked; }
    [[nodiscard]] bool ItemChecked(EditorItem item) const override { return State(item).checked; }
    void EnableItem(EditorItem item, bool enabled) override { controls[item].enabled = enabled; }

private:
    // Looks up without inserting, as the const readers need. A control that was never set reads as
    // the default state, so its text is empty and it is unchecked.
    [[nodiscard]] ControlState State(EditorItem item) const {
        const auto found = controls.find(item);
        return found != controls.end() ? found->second : ControlState{};
    }
};

TEST(EditorControlsView, EachKeyGoesToItsLabelAndItsShadowAndTheLunarKindIsEnabledAsGiven) {
    for (const bool choosable : {true, false}) {
        ControlBoard board;
        board.ShowDateKeys({"03月08日", choosable ? "二月十六" : ""}, choosable);
        EXPECT_EQ(board.controls[EditorItem::SolarKey].text, "03月08日");
        EXPECT_EQ(board.controls[EditorItem::SolarKeyShadow].text, "03月08日");
        EXPECT_EQ(board.controls[EditorItem::LunarKey].text, choosable ? "二月十六" : "");
        EXPECT_EQ(board.controls[EditorItem::LunarKeyShadow].text, choosable ? "二月十六" : "");
        // Controls start enabled, so the false case passes only if the view really disables the
        // lunar kind.
        EXPECT_EQ(board.controls[EditorItem::LunarKind].enabled, choosable);
    }
}

// A reminder checks exactly its kind's and its hour's buttons, also over the one shown before,
// and reads back as the same entries.
TEST(EditorControlsView, AReminderChecksItsButtonsAndReadsBackAsTheSameEntries) {
    struct Row {
        reminders::ShownReminder reminder;
        std::vector<EditorItem> checked;
    };
    // The order of the rows matters, since each is shown over the one before: the second must
    // uncheck both buttons of the first. The fourth has an hour but no kind, so one button is
    // checked, and the last checks none, which must clear the noon button left by the fourth.
    const std::vector<Row> rows{
        {{ReminderKind::Lunar, HourChoice::SeventeenOClock, "农历\n第二行", true},
         {EditorItem::LunarKind, EditorItem::SeventeenOClock}},
        {{ReminderKind::Solar, HourChoice::TenOClock, "开会", true}, {EditorItem::SolarKind, EditorItem::TenOClock}},
        {{ReminderKind::Solar, HourChoice::EveryFullHour, "", false}, {EditorItem::SolarKind, EditorItem::EveryFullHour}},
        {{ReminderKind::None, HourChoice::NoonTwelve, "", false}, {EditorItem::NoonTwelve}},
        {{}, {}},
    };
    // One board serves all rows; a new one for each would hide buttons left checked from the
    // previous reminder.
    ControlBoard board;
    for (const Row& row : rows) {
        board.ShowReminder(row.reminder);
        EXPECT_EQ(board.Checked(), row.checked) << row.reminder.note;
        EXPECT_EQ(board.controls[EditorItem::Note].text, row.reminder.note);
        // The third row must turn Delete off again after two deletable reminders.
        EXPECT_EQ(board.controls[EditorItem::Delete].enabled, row.reminder.deletable);
        // Reads back from the controls' state alone: with no kind button checked, as in the fourth
        // row, the kind must come back as None.
        const reminders::EditorEntries entries = board.Entries();
        EXPECT_EQ(entries.kind, row.reminder.kind);
        EXPECT_EQ(entries.hour, row.reminder.hour);
        EXPECT_EQ(entries.note, row.reminder.note);
    }
}

TEST(EditorControlsView, ClearingTheNoteKeepsTheKindAndTheHour) {
    ControlBoard board;
    board.ShowReminder({ReminderKind::Lunar, HourChoice::TenOClock, "旧的", true});
    // Only the text goes; both radio choices must survive, so the entries still read as lunar at
    // ten o'clock.
    board.ClearNote();
    const reminders::EditorEntries entries = board.Entries();
    EXPECT_EQ(entries.note, "");
    EXPECT_EQ(entries.kind, ReminderKind::Lunar);
    EXPECT_EQ(entries.hour, HourChoice::TenOClock);
}

}  // namespace
}  // namespace qelmora::presenter
