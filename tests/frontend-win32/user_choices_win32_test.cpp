// The kept choices in the user's registry, under a key of this test, read and written through
// the choices' table as the program does.
#include "platform/settings_store.hpp"
#include "shell/user_choices.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace qelmora::win32ui {
namespace {

constexpr wchar_t kTestKey[] = L"Software\\QelmoraTest\\UserChoices";

KeptChoices In(const wchar_t* key) { return KeptChoices(platform::SettingsAt(key)); }
ReminderDelivery ReadReminderDeliverySetting(const wchar_t* key) { return In(key).Delivery(); }
bool WriteReminderDeliverySetting(const wchar_t* key, ReminderDelivery delivery) { return In(key).SetDelivery(delivery); }
bool ReadTrayShowDateSetting(const wchar_t* key) { return In(key).IsOn(kTrayShowDateChoice); }
bool WriteTrayShowDateSetting(const wchar_t* key, bool on) { return In(key).SetOn(kTrayShowDateChoice, on); }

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

// The calendar's switches are DWORDs 1 and 0 under the subkey Calendar, as earlier versions kept
// them; a missing one is on, and the holiday source is text, the default until one is kept.
TEST_F(UserChoicesTest, TheCalendarsSwitchesAreNumbersAndTheSourceIsText) {
    const std::wstring calendar = std::wstring(kTestKey) + L"\\Calendar";
    for (const ChoiceRow* row : {&kTraditionalFestivalsChoice, &kHolidayLayerChoice}) {
        EXPECT_TRUE(In(kTestKey).IsOn(*row)) << row->key;
        ASSERT_TRUE(In(kTestKey).SetOn(*row, false)) << row->key;
        const std::wstring name(row->key.begin(), row->key.end());
        DWORD value = 7;
        DWORD size = sizeof(value);
        ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, calendar.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(value, 0u) << row->key;
        EXPECT_FALSE(In(kTestKey).IsOn(*row)) << row->key;
        value = 2;
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, calendar.c_str(), name.c_str(), REG_DWORD, &value, sizeof(value)),
                  ERROR_SUCCESS);
        EXPECT_TRUE(In(kTestKey).IsOn(*row)) << row->key << ": any number but 0 is on";
    }
    EXPECT_EQ(In(kTestKey).Text(kHolidaySourceChoice), kHolidaySourceChoice.byDefault);
    Store(L"Calendar", L"HolidaySource", L"http://127.0.0.1:8080/{year}.json");
    EXPECT_EQ(In(kTestKey).Text(kHolidaySourceChoice), "http://127.0.0.1:8080/{year}.json");
}

}  // namespace
}  // namespace qelmora::win32ui
