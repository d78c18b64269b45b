// Reminders as balloons at the tray icon: what the taskbar is asked for, and the notifier's answers
// to a click and to a balloon that went unclicked.
#include "platform/win32/desktop_notifications_win32.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qelmora::platform::win32 {
namespace {

TEST(BalloonNotification, FillsTheTrayIconsInfoFields) {
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    const NOTIFYICONDATAW data =
        BalloonNotificationData(owner, kProgramTrayIconId, L"2026年3月15日 阳历提醒", L"10:00 的提醒\n交房租");
    EXPECT_EQ(data.cbSize, sizeof(NOTIFYICONDATAW));
    EXPECT_EQ(data.hWnd, owner);
    EXPECT_EQ(data.uID, kProgramTrayIconId);
    // Only the balloon changes: the icon, its tip and its callback message stay as added.
    EXPECT_EQ(data.uFlags, static_cast<UINT>(NIF_INFO));
    EXPECT_EQ(data.dwInfoFlags, static_cast<DWORD>(NIIF_INFO));
    EXPECT_EQ(std::wstring(data.szInfoTitle), L"2026年3月15日 阳历提醒");
    EXPECT_EQ(std::wstring(data.szInfo), L"10:00 的提醒\n交房租");
}

TEST(BalloonNotification, CutsLongTextsWithAnEllipsisAndKeepsCharactersWhole) {
    struct Row {
        std::wstring text;
        std::size_t capacity;
        std::wstring expected;
    };
    const std::wstring face = L"\U0001F600";  // two UTF-16 units
    const std::vector<Row> rows{
        {L"short", 8, L"short"},
        {L"exactly", 8, L"exactly"},
        {L"too long!", 8, L"too lo\u2026"},
        {L"abcde" + face + L"xyz", 8, L"abcde\u2026"},  // the pair would be split at its half
        {L"abcd" + face + L"xyz", 8, L"abcd" + face + L"\u2026"},
        {L"", 4, L""},
        {L"abc", 1, L""},
    };
    for (const Row& row : rows) {
        std::vector<wchar_t> field(row.capacity + 2, L'#');
        CopyCutText(row.text, field.data(), row.capacity);
        EXPECT_EQ(std::wstring(field.data()), row.expected) << row.capacity;
        EXPECT_EQ(field[row.capacity], L'#') << "wrote past the field";
    }
    const std::wstring longNote(400, L'记');
    const NOTIFYICONDATAW data = BalloonNotificationData(nullptr, kProgramTrayIconId, longNote, longNote);
    EXPECT_EQ(std::wstring(data.szInfoTitle), std::wstring(62, L'记') + L"\u2026");
    EXPECT_EQ(std::wstring(data.szInfo), std::wstring(254, L'记') + L"\u2026");
}

TEST(BalloonNotification, TellsTheBalloonClickFromOtherTrayMessages) {
    EXPECT_TRUE(IsBalloonClick(MAKELPARAM(NIN_BALLOONUSERCLICK, 0)));
    EXPECT_TRUE(IsBalloonClick(MAKELPARAM(NIN_BALLOONUSERCLICK, kProgramTrayIconId)));
    for (const UINT other : {UINT{WM_LBUTTONDOWN}, UINT{WM_RBUTTONUP}, UINT{NIN_BALLOONTIMEOUT}, UINT{NIN_BALLOONSHOW},
                             UINT{NIN_BALLOONHIDE}}) {
        EXPECT_FALSE(IsBalloonClick(MAKELPARAM(other, 0))) << other;
    }
    EXPECT_TRUE(IsBalloonGone(MAKELPARAM(NIN_BALLOONTIMEOUT, kProgramTrayIconId)));
    for (const UINT other : {UINT{NIN_BALLOONUSERCLICK}, UINT{NIN_BALLOONSHOW}, UINT{NIN_BALLOONHIDE}}) {
        EXPECT_FALSE(IsBalloonGone(MAKELPARAM(other, 0))) << other;
    }
}

// The notifier as the program's presenter meets it: each balloon gets an id, a click reports the
// notification's default action and its end, a new balloon ends the one shown, and nothing is
// shown before the tray icon's owner is known.
TEST(BalloonNotifier, ReportsClicksAndEndsOfItsBalloons) {
    BalloonNotifier notifier;
    std::vector<NOTIFYICONDATAW> sent;
    notifier.send = [&sent](NOTIFYICONDATAW& data) {
        sent.push_back(data);
        return true;
    };
    std::vector<std::string> events;
    notifier.onAction = [&events](NotificationId id, const std::string& key) {
        events.push_back("action " + std::to_string(id) + " " + key);
    };
    notifier.onClosed = [&events](NotificationId id) { events.push_back("closed " + std::to_string(id)); };
    std::vector<std::optional<NotificationId>> answers;
    const auto answer = [&answers](std::optional<NotificationId> id) { answers.push_back(id); };

    notifier.Show({"Qelmora", "2026年3月15日 阳历提醒", "交房租", {}, true}, answer);
    EXPECT_TRUE(sent.empty()) << "no owner yet";
    notifier.AttachTo(reinterpret_cast<HWND>(0x1234));
    notifier.Show({"Qelmora", "2026年3月15日 阳历提醒", "交房租", {}, true}, answer);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::wstring(sent[0].szInfoTitle), L"2026年3月15日 阳历提醒");
    EXPECT_EQ(sent[0].uID, kProgramTrayIconId);
    notifier.Show({"Qelmora", "2026年3月16日 阳历提醒", "交电费", {}, true}, answer);
    notifier.Clicked();
    notifier.Clicked();  // a balloon is clicked once
    notifier.Show({"Qelmora", "2026年3月17日 阳历提醒", "买菜", {}, true}, answer);
    notifier.Gone();
    EXPECT_EQ(answers, (std::vector<std::optional<NotificationId>>{std::nullopt, 1, 2, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"closed 1", "action 2 default", "closed 2", "closed 3"}));
}

TEST(BalloonNotifier, ABalloonTheTaskbarRefusesIsNotShown) {
    BalloonNotifier notifier;
    notifier.AttachTo(reinterpret_cast<HWND>(0x1234));
    notifier.send = [](NOTIFYICONDATAW&) { return false; };
    std::optional<NotificationId> shown = 7;
    notifier.Show({"Qelmora", "title", "body", {}, true}, [&shown](std::optional<NotificationId> id) { shown = id; });
    EXPECT_EQ(shown, std::nullopt);
}

}  // namespace
}  // namespace qelmora::platform::win32
