#include "presenter/tray_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The tray menu as data, the one place that states its captions in full; the front-ends' menu
// tests compare what they built against this model.
namespace qelmora::presenter {
namespace {

std::string Shown(const MenuItem& item) {
    if (item.IsSeparator()) return "-";
    return item.submenu.empty() ? item.caption : item.submenu + " > " + item.caption;
}

TEST(TrayMenuTest, HoldsTheItemsInOrderWithTheirPicturesAndMarks) {
    const TrayMenu menu;
    std::vector<std::string> captions;
    for (const MenuItem& item : menu.Items()) captions.push_back(Shown(item));
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "取消自动启动", "-", "显示--万年历", "-", "显示当月提醒", "导出提醒到日历…", "-",
                            "显示传统节日", "显示节假日安排", "更新节假日安排…", "提醒方式 > 弹出窗口",
                            "提醒方式 > 桌面通知", "托盘图标显示日期", "  关 于", "-", "关闭退出程序"}));
    struct Row {
        MenuCommand command;
        MenuPicture picture;
        bool checkable;
        bool checked;
    };
    for (const Row& row : {Row{MenuCommand::AutoStart, MenuPicture::AutoStartEnabled, false, false},
                           Row{MenuCommand::ShowCalendar, MenuPicture::ShowWindow, false, false},
                           Row{MenuCommand::MonthReminders, MenuPicture::Reminders, false, false},
                           Row{MenuCommand::TraditionalFestivals, MenuPicture::None, true, true},
                           Row{MenuCommand::HolidayLayer, MenuPicture::None, true, true},
                           Row{MenuCommand::DeliveryWindow, MenuPicture::None, true, true},
                           Row{MenuCommand::DeliveryNotification, MenuPicture::None, true, false},
                           Row{MenuCommand::TrayShowDate, MenuPicture::None, true, false},
                           Row{MenuCommand::About, MenuPicture::About, false, false},
                           Row{MenuCommand::Quit, MenuPicture::Exit, false, false}}) {
        const MenuItem& item = menu.Item(row.command);
        EXPECT_EQ(item.picture, row.picture) << item.caption;
        EXPECT_EQ(item.checkable, row.checkable) << item.caption;
        EXPECT_EQ(item.checked, row.checked) << item.caption;
        EXPECT_TRUE(item.visible && item.enabled) << item.caption;
    }
    EXPECT_TRUE(menu.Item(MenuCommand::DeliveryWindow).exclusive);
    EXPECT_TRUE(menu.Item(MenuCommand::DeliveryNotification).exclusive);
    EXPECT_THROW((void)menu.Item(MenuCommand::None), std::logic_error) << "separators are not addressed";
}

TEST(TrayMenuTest, TheStartAtLoginItemOffersTheChange) {
    TrayMenu menu;
    const MenuItem& restore = menu.SetAutoStartInForce(false);
    EXPECT_EQ(restore.caption, "恢复自动启动");
    EXPECT_EQ(restore.picture, MenuPicture::AutoStartDisabled);
    const MenuItem& cancel = menu.SetAutoStartInForce(true);
    EXPECT_EQ(cancel.caption, "取消自动启动");
    EXPECT_EQ(cancel.picture, MenuPicture::AutoStartEnabled);
}

// Each setter changes its own item only and hands back what the front-end must update.
TEST(TrayMenuTest, EachSetterChangesItsItemAlone) {
    TrayMenu menu;
    const std::vector<MenuItem> before = menu.Items();
    EXPECT_FALSE(menu.SetTraditionalFestivals(false).checked);
    EXPECT_FALSE(menu.SetHolidayLayer(false).checked);
    EXPECT_TRUE(menu.SetTrayShowDate(true).checked);
    EXPECT_FALSE(menu.SetHolidayUpdateRunning(true).enabled);
    std::size_t changed = 0;
    for (std::size_t index = 0; index < before.size(); ++index) {
        const MenuItem& now = menu.Items()[index];
        if (now.checked != before[index].checked || now.enabled != before[index].enabled) ++changed;
    }
    EXPECT_EQ(changed, 4U);
    EXPECT_TRUE(menu.SetHolidayUpdateRunning(false).enabled);
}

TEST(TrayMenuTest, OneDeliveryIsCheckedAtATime) {
    TrayMenu menu;
    const std::vector<MenuItem> notification = menu.SetReminderDelivery(true);
    ASSERT_EQ(notification.size(), 2U);
    EXPECT_EQ(notification[0].command, MenuCommand::DeliveryWindow);
    EXPECT_FALSE(notification[0].checked);
    EXPECT_TRUE(notification[1].checked);
    const std::vector<MenuItem> window = menu.SetReminderDelivery(false);
    EXPECT_TRUE(window[0].checked);
    EXPECT_FALSE(window[1].checked);
    EXPECT_TRUE(menu.Item(MenuCommand::DeliveryWindow).checked);
}

}  // namespace
}  // namespace qelmora::presenter
