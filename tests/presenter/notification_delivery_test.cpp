#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "presenter/notification_delivery.hpp"
#include "reminders/reminder_keys.hpp"
#include "tests/presenter/fake_views.hpp"

// Reminders as desktop notifications, apart from the program: what an answer does, what a
// notification that goes unanswered leaves, and the window when the service does not take one.
namespace qelmora::presenter {
namespace {

class FakeNotificationView : public NotificationView {
public:
    std::vector<UserMessage> told;
    void Tell(const UserMessage& message) override { told.push_back(message); }
};

class NotificationDeliveryTest : public ::testing::Test {
protected:
    FakeNotificationView view;
    std::shared_ptr<testing::FakeNotifier> notifier = std::make_shared<testing::FakeNotifier>();
    bool editorOpen = false;
    bool ending = false;
    std::vector<std::string> inWindow;  // the notes the window brought up
    std::vector<SolarDate> editorsOn;
    std::vector<std::string> snoozed;
    std::vector<std::string> missed;
    std::vector<bool> pauses;
    std::unique_ptr<NotificationDelivery> delivery;

    void SetUp() override { Make(notifier); }

    void Make(std::shared_ptr<platform::DesktopNotifier> service) {
        delivery.reset();
        delivery = std::make_unique<NotificationDelivery>(
            view, std::move(service),
            NotificationDelivery::Hooks{
                [this](const DueDelivery& due) {
                    inWindow.push_back(due.reminder.note);
                    return !ending;
                },
                [this] { return editorOpen; }, [this] { return ending; },
                [this](const SolarDate& day) { editorsOn.push_back(day); },
                [this](const SolarDate&, const reminders::ShownReminder& reminder) { snoozed.push_back(reminder.note); },
                [this](const reminders::ShownReminder& reminder) { missed.push_back(reminder.note); },
                [this](bool paused) { pauses.push_back(paused); }});
    }

    static DueDelivery Due(const std::string& note) {
        return {{2012, 3, 8}, reminders::ReminderKeysOf(2012, 3, 8), {reminders::ReminderKind::Solar, reminders::HourChoice::TenOClock, note}, {}};
    }
};

// Gone without 查看 or 稍后提醒 (expired, dismissed, or a newer balloon took its place): missed. An
// answered one is not, and the program's end reports nothing.
TEST_F(NotificationDeliveryTest, AnUnansweredNotificationIsReportedMissedOnce) {
    struct Row {
        const char* name;
        std::string action;  // empty: none
        bool ending;
        std::vector<std::string> missed;
    };
    const std::vector<Row> rows{
        {"gone unanswered", "", false, {"早会"}},
        {"viewed", "default", false, {}},
        {"snoozed", "snooze", false, {}},
        {"gone while the program ends", "", true, {}},
    };
    for (const Row& row : rows) {
        SetUp();
        missed.clear();
        ending = false;
        EXPECT_TRUE(delivery->Deliver(Due("早会"))) << row.name;
        ASSERT_EQ(notifier->shown.size(), 1U) << row.name;
        const platform::NotificationId id = notifier->shown[0].id;
        notifier->shown.clear();
        if (!row.action.empty()) notifier->onAction(id, row.action);
        ending = row.ending;
        notifier->onClosed(id);
        notifier->onClosed(id);  // a second report of the same end
        EXPECT_EQ(missed, row.missed) << row.name;
    }
}

TEST_F(NotificationDeliveryTest, ViewAndSnoozeGoWhereTheyBelongAndCloseTheNotification) {
    delivery->Deliver(Due("早会"));
    delivery->Deliver(Due("午饭"));
    ASSERT_EQ(notifier->shown.size(), 2U);
    notifier->onAction(notifier->shown[0].id, "default");
    notifier->onAction(notifier->shown[1].id, "snooze");
    notifier->onAction(notifier->shown[1].id, "unknown");
    EXPECT_EQ(editorsOn, (std::vector<SolarDate>{{2012, 3, 8}}));
    EXPECT_EQ(snoozed, (std::vector<std::string>{"午饭"}));
    EXPECT_EQ(notifier->closed, (std::vector<platform::NotificationId>{notifier->shown[0].id, notifier->shown[1].id}));
    EXPECT_TRUE(inWindow.empty());
}

// Without a service the window brings each up, after an open editor; the user is told why once,
// with the checks paused around the message, when nothing waits any more.
TEST_F(NotificationDeliveryTest, WithoutAServiceTheWindowThenOneNotice) {
    Make(nullptr);
    editorOpen = true;
    delivery->Deliver(Due("早会"));
    delivery->Deliver(Due("午饭"));
    EXPECT_TRUE(inWindow.empty());
    editorOpen = false;
    delivery->AfterEditor();
    delivery->AfterEditor();
    EXPECT_EQ(inWindow, (std::vector<std::string>{"早会", "午饭"}));
    EXPECT_TRUE(view.told.empty());
    delivery->AfterEditor();
    delivery->AfterEditor();
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0].caption, "桌面通知");
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

// A late answer after the presenter is gone reaches nothing, and the notifier no longer reports to it.
TEST_F(NotificationDeliveryTest, ReportsAfterThePresenterIsGoneReachNothing) {
    notifier->answersLater = true;
    delivery->Deliver(Due("早会"));
    delivery.reset();
    notifier->Answer(false);
    EXPECT_TRUE(inWindow.empty());
    EXPECT_FALSE(notifier->onAction);
    EXPECT_FALSE(notifier->onClosed);
}

}  // namespace
}  // namespace qelmora::presenter
