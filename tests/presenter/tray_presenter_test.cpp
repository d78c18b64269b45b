#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendarview/tray_tip.hpp"
#include "presenter/tray_presenter.hpp"
#include "tests/presenter/fake_views.hpp"
#include "tests/presenter/temp_folder.hpp"

// The tray's tip and picture apart from the program: the missed reminder's trace, and that each is
// set again only when what it shows changed.
namespace qelmora::presenter {
namespace {

class FakeTrayView : public TrayView {
public:
    std::vector<std::string> tips;
    std::vector<TrayPicture> pictures;
    void ShowTrayIcon() override {}
    void SetTrayTip(const std::string& tip) override { tips.push_back(tip); }
    void ShowTrayPicture(const TrayPicture& picture) override { pictures.push_back(picture); }
    bool TellAtTray(const UserMessage&) override { return false; }
};

class TrayPresenterTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    reminders::ReminderStore store{folder.Path() / "UserInfo.ini"};
    LocalDateTime now{2012, 3, 8, 10, 0, 0};
    testing::FakeCalendarView calendarView;
    CalendarPresenter calendar{calendarView, {[this] { return now; }, {}, {}, {}}};
    FakeTrayView view;
    TrayPresenter tray{view, store, calendar, [this] { return now; }};
};

// A missed reminder: the tip names its note and the icon, the program's or today's number, carries
// the mark, until the user looks; a second miss names the newer note.
TEST_F(TrayPresenterTest, AMissedReminderLeavesItsNoteInTheTipAndAMarkUntilSeen) {
    for (const bool showDate : {false, true}) {
        ProgramChoices choices;
        choices.trayShowDate = showDate;
        TrayPresenter presenter{view, store, calendar, [this] { return now; }};
        view.tips.clear();
        view.pictures.clear();
        presenter.Refresh(choices);
        const int day = showDate ? 8 : 0;
        presenter.Missed("交房租\n带上收据", choices);
        EXPECT_TRUE(presenter.MissedMarkShown());
        presenter.Missed("早会", choices);
        presenter.Refresh(choices);
        presenter.Seen(choices);
        presenter.Seen(choices);
        EXPECT_FALSE(presenter.MissedMarkShown());
        const TrayTipDay today{{2012, 3, 8}, true, "", 0, std::nullopt};
        TrayTipDay first = today;
        first.missedNote = "交房租\n带上收据";
        TrayTipDay second = today;
        second.missedNote = "早会";
        EXPECT_EQ(view.tips, (std::vector<std::string>{TrayTipText(today), TrayTipText(first), TrayTipText(second),
                                                        TrayTipText(today)}))
            << showDate;
        EXPECT_NE(view.tips[1].find("未查看的提醒：交房租"), std::string::npos) << view.tips[1];
        EXPECT_EQ(view.tips[1].find("带上收据"), std::string::npos) << "only the note's first line";
        EXPECT_EQ(view.pictures, (std::vector<TrayPicture>{{day, false}, {day, true}, {day, false}})) << showDate;
    }
}

// The picture follows the day and the choice; the tip the day, the festivals and the store. An
// unchanged state sets nothing again.
TEST_F(TrayPresenterTest, EachIsSetAgainOnlyOnAChange) {
    ProgramChoices choices;
    tray.Refresh(choices);
    tray.Refresh(choices);
    choices.trayShowDate = true;
    tray.Refresh(choices);
    now = {2012, 3, 9, 0, 0, 0};
    tray.Refresh(choices);
    choices.traditionalFestivals = false;
    tray.Refresh(choices);
    store.WriteReminder("03月09日", "10,开会");
    tray.Refresh(choices);
    EXPECT_EQ(view.pictures, (std::vector<TrayPicture>{{0, false}, {8, false}, {9, false}}));
    ASSERT_EQ(view.tips.size(), 4U);
    EXPECT_NE(view.tips[3].find("今天有 1 条提醒"), std::string::npos) << view.tips[3];
}

}  // namespace
}  // namespace qelmora::presenter
