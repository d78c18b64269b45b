/*
 * Drives a ChoicesPresenter against a recording view, a real TrayMenu and a real
 * CalendarPresenter, with lambdas in place of the settings and the login entry. Each test builds
 * the services, passes them to Make, calls Load, and then sends menu commands through Choose. The
 * lambdas read the fixture's flags when they are called, so a test can make saving or switching
 * fail midway. Results are checked in the current value, the items sent to the view, the messages
 * told and the recorded writes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "presenter/choices_presenter.hpp"
#include "tests/presenter/fake_views.hpp"

// The tray menu's choices as one value: read from where they are kept, switched by their items,
// shown in the menu and the calendar, kept again; start at login as the system says it is.
namespace qelmora::presenter {
namespace {

class FakeChoicesView : public ChoicesView {
public:
    std::vector<MenuItem> updated;
    std::vector<UserMessage> told;

    void UpdateMenuItem(const MenuItem& item) override { updated.push_back(item); }
    void Tell(const UserMessage& message) override { told.push_back(message); }

    // Searches from the back, so the latest update of an item wins over earlier ones. The pointer
    // goes into updated and is good only until that vector next grows or is cleared; null means
    // the item was never sent.
    [[nodiscard]] const MenuItem* LastOf(MenuCommand command) const {
        for (auto item = updated.rbegin(); item != updated.rend(); ++item) {
            if (item->command == command) return &*item;
        }
        return nullptr;
    }
};

class ChoicesPresenterTest : public ::testing::Test {
protected:
    FakeChoicesView view;
    testing::FakeCalendarView calendarView;
    // The clock is fixed, so the calendar does not depend on the day the tests run.
    CalendarPresenter calendar{calendarView, {[] { return LocalDateTime{2012, 3, 8, 10, 0, 0}; }, {}, {}, {}}};
    TrayMenu menu;
    int changes = 0;
    // What each kept writer returns, read at the time of the write.
    bool writable = true;
    std::vector<std::string> written;
    // Plays the system's side of start at login: the switch changes it, and autoStartInForce
    // reports it.
    bool entryInForce = false;
    bool switchFails = false;
    std::vector<bool> switchedFrom;
    // Declared last and so destroyed first, before the view, menu and calendar it was given.
    std::unique_ptr<ChoicesPresenter> choices;

    // Replaces only the presenter. The view's records, the menu, the calendar and the counter
    // carry over, so a test that calls this twice starts the second time from what the first left
    // there.
    void Make(ChoiceServices services) {
        services.settingsPlace = "settings.ini";
        choices = std::make_unique<ChoicesPresenter>(view, std::move(services), menu, calendar, [this] { ++changes; });
    }

    // The reader returns the same value however often the choice is written. The writer records
    // the attempt before it returns writable, so a refused write is listed in written too.
    KeptChoice<bool> Kept(const std::string& name, bool value) {
        return {[value] { return value; },
                [this, name](bool on) {
                    written.push_back(name + "=" + (on ? "on" : "off"));
                    return writable;
                }};
    }

    ChoiceServices AllKept(bool festivals, bool holidays, ReminderDelivery delivery, bool trayDate) {
        ChoiceServices services;
        services.festivals = Kept("festivals", festivals);
        services.holidayLayer = Kept("holidays", holidays);
        services.trayShowDate = Kept("trayDate", trayDate);
        services.delivery = {[delivery] { return delivery; },
                             [this](ReminderDelivery chosen) {
                                 written.emplace_back(std::string("delivery=") + std::string(ReminderDeliveryValue(chosen)));
                                 return writable;
                             }};
        // Records the state it was called with even when it then fails. A failure tells a message
        // and leaves entryInForce alone; a success sets the opposite of the state passed in, so
        // true gives false.
        services.switchAutoStart = [this](bool inForce, const TellShellMessage& tell) {
            switchedFrom.push_back(inForce);
            if (switchFails) {
                tell({MessageTone::Warning, "自动启动注册", "无法更改", ""});
                return;
            }
            entryInForce = !inForce;
        };
        services.autoStartInForce = [this] { return entryInForce; };
        return services;
    }
};

TEST_F(ChoicesPresenterTest, KeptChoicesAreReadIntoTheValueTheMenuAndTheCalendar) {
    Make(AllKept(false, false, ReminderDelivery::Notification, true));
    choices->Load();
    // Start at login is expected true here although entryInForce is false: Load does not ask the
    // system, ReadAutoStart does.
    EXPECT_EQ(choices->Current(), (ProgramChoices{true, false, false, ReminderDelivery::Notification, true}));
    EXPECT_FALSE(menu.Item(MenuCommand::TraditionalFestivals).checked);
    EXPECT_FALSE(menu.Item(MenuCommand::HolidayLayer).checked);
    EXPECT_TRUE(menu.Item(MenuCommand::DeliveryNotification).checked);
    EXPECT_FALSE(menu.Item(MenuCommand::DeliveryWindow).checked);
    EXPECT_TRUE(menu.Item(MenuCommand::TrayShowDate).checked);
    EXPECT_FALSE(calendar.TraditionalFestivals());
    EXPECT_FALSE(calendar.HolidayLayerOn());

    // The calendar still has both layers off from the first Load, so the checks below hold only if
    // the defaults are pushed out to it as well.
    Make({});  // nothing kept: the defaults
    choices->Load();
    EXPECT_EQ(choices->Current(), ProgramChoices{});
    EXPECT_TRUE(calendar.TraditionalFestivals());
    EXPECT_TRUE(calendar.HolidayLayerOn());
}

// Each on/off choice is switched the same way: the value, its item, the calendar where it is a
// layer of the grid, the tray's hook, and the kept value, itself alone.
TEST_F(ChoicesPresenterTest, EveryOnOffChoiceSwitchesTheSameWay) {
    struct Row {
        MenuCommand command;
        // A pointer to member lets one loop body read and put back a different field for each row.
        bool ProgramChoices::*value;
        const char* kept;
        std::function<bool()> calendarShows;  // none: not a layer of the grid
    };
    const std::vector<Row> rows{
        {MenuCommand::TraditionalFestivals, &ProgramChoices::traditionalFestivals, "festivals",
         [this] { return calendar.TraditionalFestivals(); }},
        {MenuCommand::HolidayLayer, &ProgramChoices::holidayLayer, "holidays", [this] { return calendar.HolidayLayerOn(); }},
        {MenuCommand::TrayShowDate, &ProgramChoices::trayShowDate, "trayDate", {}},
    };
    for (const Row& row : rows) {
        Make(AllKept(true, true, ReminderDelivery::Window, true));
        choices->Load();
        // Drops what Load and the earlier rows recorded, so that the counts and writes below come
        // from the two Choose calls alone.
        written.clear();
        view.updated.clear();
        changes = 0;
        const ProgramChoices before = choices->Current();
        // Every row starts switched on, so the first Choose must give false and the second true.
        for (const bool expected : {false, true}) {
            EXPECT_TRUE(choices->Choose(row.command));
            EXPECT_EQ(choices->Current().*row.value, expected) << row.kept;
            ProgramChoices others = choices->Current();
            // With the switched field put back, the copy must equal the value from before; a
            // change to any other field would show up here.
            others.*row.value = before.*row.value;
            EXPECT_EQ(others, before) << row.kept << ": the other choices stay";
            ASSERT_NE(view.LastOf(row.command), nullptr) << row.kept;
            EXPECT_EQ(view.LastOf(row.command)->checked, expected) << row.kept;
            if (row.calendarShows) EXPECT_EQ(row.calendarShows(), expected) << row.kept;
        }
        EXPECT_EQ(changes, 2) << row.kept;
        // The whole list is compared, so a write of any other choice fails too: the first row must
        // leave exactly festivals=off, festivals=on.
        EXPECT_EQ(written, (std::vector<std::string>{std::string(row.kept) + "=off", std::string(row.kept) + "=on"}));
        EXPECT_TRUE(view.told.empty()) << row.kept;
    }
}

TEST_F(ChoicesPresenterTest, AChoiceThatCannotBeKeptHoldsAndIsTold) {
    Make(AllKept(true, true, ReminderDelivery::Window, false));
    choices->Load();
    // Set after Load, so reading goes as usual and only the saves that follow are refused.
    writable = false;
    choices->Choose(MenuCommand::HolidayLayer);
    choices->Choose(MenuCommand::DeliveryNotification);
    EXPECT_FALSE(choices->Current().holidayLayer);
    EXPECT_EQ(choices->Current().delivery, ReminderDelivery::Notification);
    // The two delivery items exclude each other: choosing one must also send the other to the view
    // unchecked.
    EXPECT_TRUE(view.LastOf(MenuCommand::DeliveryNotification)->checked);
    EXPECT_FALSE(view.LastOf(MenuCommand::DeliveryWindow)->checked);
    ASSERT_EQ(view.told.size(), 2U);
    for (const UserMessage& message : view.told) {
        EXPECT_EQ(message, (UserMessage{Tone::Warning, "设置", "无法保存设置，下次启动时恢复原来的选择：", "settings.ini"}));
    }
    // About is not a choice, and Choose reports that by returning false.
    EXPECT_FALSE(choices->Choose(MenuCommand::About));
}

// The item offers the change from the state the system reports: a switch that fails leaves the
// entry, the state and the caption as they were.
TEST_F(ChoicesPresenterTest, StartAtLoginFollowsTheSystemNotTheCaption) {
    Make(AllKept(true, true, ReminderDelivery::Window, false));
    choices->Load();
    // The entry changes behind the presenter's back; its value follows only once ReadAutoStart is
    // called.
    entryInForce = true;
    choices->ReadAutoStart();
    EXPECT_TRUE(choices->Current().autoStartInForce);
    EXPECT_EQ(view.LastOf(MenuCommand::AutoStart)->caption, "取消自动启动");

    choices->Choose(MenuCommand::AutoStart);
    EXPECT_FALSE(choices->Current().autoStartInForce);
    EXPECT_EQ(view.LastOf(MenuCommand::AutoStart)->caption, "恢复自动启动");
    EXPECT_EQ(view.LastOf(MenuCommand::AutoStart)->picture, MenuPicture::AutoStartDisabled);

    switchFails = true;
    choices->Choose(MenuCommand::AutoStart);
    EXPECT_FALSE(choices->Current().autoStartInForce);
    EXPECT_EQ(view.LastOf(MenuCommand::AutoStart)->caption, "恢复自动启动");
    // One message in all: the earlier switch that succeeded told nothing.
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0].tone, Tone::Warning);

    switchFails = false;
    choices->Choose(MenuCommand::AutoStart);
    EXPECT_TRUE(choices->Current().autoStartInForce);
    // Three attempts: from true to off, from false and refused, from false to on. The second false
    // shows that the refused switch did not flip the state.
    EXPECT_EQ(switchedFrom, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace qelmora::presenter
