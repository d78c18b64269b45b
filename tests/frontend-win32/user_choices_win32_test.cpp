// The tray's choices in the user's registry, under a key of this test.
#include "frontend-win32/user_settings.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace qelmora::win32ui {
namespace {

constexpr wchar_t kTestKey[] = L"Software\\QelmoraTest\\UserChoices";

class UserChoicesTest : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }

    static std::wstring StoredText(const wchar_t* subKey, const wchar_t* name) {
        wchar_t text[64] = {};
        DWORD size = sizeof(text);
        const std::wstring key = std::wstring(kTestKey) + L"\\" + subKey;
        if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) {
            return L"(missing)";
        }
        return text;
    }

    static void Store(const wchar_t* subKey, const wchar_t* name, const std::wstring& text) {
        const std::wstring key = std::wstring(kTestKey) + L"\\" + subKey;
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name, REG_SZ, text.c_str(),
                                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
};

TEST_F(UserChoicesTest, OffUntilChosen) {
    EXPECT_EQ(ReadReminderDeliverySetting(kTestKey), ReminderDelivery::Window);
    EXPECT_FALSE(ReadTrayShowDateSetting(kTestKey));
}

TEST_F(UserChoicesTest, KeptAsTextUnderTheProgramsKey) {
    ASSERT_TRUE(WriteReminderDeliverySetting(kTestKey, ReminderDelivery::Notification));
    ASSERT_TRUE(WriteTrayShowDateSetting(kTestKey, true));
    EXPECT_EQ(StoredText(L"Reminders", L"Delivery"), L"notification");
    EXPECT_EQ(StoredText(L"Tray", L"ShowDate"), L"true");
    EXPECT_EQ(ReadReminderDeliverySetting(kTestKey), ReminderDelivery::Notification);
    EXPECT_TRUE(ReadTrayShowDateSetting(kTestKey));
    ASSERT_TRUE(WriteReminderDeliverySetting(kTestKey, ReminderDelivery::Window));
    ASSERT_TRUE(WriteTrayShowDateSetting(kTestKey, false));
    EXPECT_EQ(StoredText(L"Reminders", L"Delivery"), L"window");
    EXPECT_EQ(StoredText(L"Tray", L"ShowDate"), L"false");
    EXPECT_EQ(ReadReminderDeliverySetting(kTestKey), ReminderDelivery::Window);
    EXPECT_FALSE(ReadTrayShowDateSetting(kTestKey));
}

TEST_F(UserChoicesTest, OtherTextsReadAsTheDefaultOrAsQtReadsABoolean) {
    Store(L"Reminders", L"Delivery", L"通知");
    Store(L"Tray", L"ShowDate", L"1");
    EXPECT_EQ(ReadReminderDeliverySetting(kTestKey), ReminderDelivery::Window);
    EXPECT_TRUE(ReadTrayShowDateSetting(kTestKey));
    Store(L"Reminders", L"Delivery", std::wstring(100, L'n'));
    Store(L"Tray", L"ShowDate", L"0");
    EXPECT_EQ(ReadReminderDeliverySetting(kTestKey), ReminderDelivery::Window);
    EXPECT_FALSE(ReadTrayShowDateSetting(kTestKey));
}

}  // namespace
}  // namespace qelmora::win32ui
