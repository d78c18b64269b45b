// The user's settings in the registry, under a key of this test: texts as REG_SZ, switches as
// DWORDs, each group a subkey and the empty group the key itself.
#include "platform/settings_store.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qelmora::platform {
namespace {

// This key lies apart from Software\Qelmora, the place of the user's own settings, so the
// deletions around each test leave those alone.
constexpr wchar_t kTestKey[] = L"Software\\QelmoraTest\\SettingsStore";

class SettingsStoreWin32 : public ::testing::Test {
protected:
    // Clears what an aborted run may have left, or the first Read below could find a value. The
    // result is ignored because the key is normally absent.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }

    // Created with the fixture, before SetUp deletes the key, so the first Write has to work with
    // no key there.
    std::unique_ptr<SettingsStore> store = SettingsAt(kTestKey);
};

TEST_F(SettingsStoreWin32, TextsAndSwitchesKeepTheirRegistryTypes) {
    EXPECT_EQ(store->Read("Calendar", "HolidaySource", SettingKind::Text), std::nullopt);
    ASSERT_TRUE(store->Write("Calendar", "HolidaySource", SettingKind::Text, "http://127.0.0.1/{year}/节假日"));
    EXPECT_EQ(store->Read("Calendar", "HolidaySource", SettingKind::Text), "http://127.0.0.1/{year}/节假日");
    // A value of the other registry type reads as absent and is not converted; the last check does
    // the same in the other direction.
    EXPECT_EQ(store->Read("Calendar", "HolidaySource", SettingKind::Switch), std::nullopt) << "text is no switch";

    ASSERT_TRUE(store->Write("Calendar", "Holidays", SettingKind::Switch, "false"));
    // 7 is neither switch value, so a call that left it untouched could not pass for the expected
    // 0.
    DWORD value = 7;
    DWORD size = sizeof(value);
    // Reading past the store proves the stored type: a store that wrote "false" as text and read
    // it back would satisfy its own Read, but RRF_RT_REG_DWORD rejects it.
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\QelmoraTest\\SettingsStore\\Calendar", L"Holidays",
                           RRF_RT_REG_DWORD, nullptr, &value, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(store->Read("Calendar", "Holidays", SettingKind::Switch), "false");
    ASSERT_TRUE(store->Write("Calendar", "Holidays", SettingKind::Switch, "true"));
    EXPECT_EQ(store->Read("Calendar", "Holidays", SettingKind::Switch), "true");
    EXPECT_EQ(store->Read("Calendar", "Holidays", SettingKind::Text), std::nullopt) << "a number is no text";
}

TEST_F(SettingsStoreWin32, TheEmptyGroupIsTheKeyItselfAndThePlaceNamesIt) {
    ASSERT_TRUE(store->Write("", "MachineEntryNoticeShown", SettingKind::Switch, "true"));
    DWORD value = 0;
    DWORD size = sizeof(value);
    // The value is looked up directly under kTestKey, with no subkey for the empty group.
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, kTestKey, L"MachineEntryNoticeShown", RRF_RT_REG_DWORD, nullptr, &value, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 1u);
    // Place includes the root key's name, while UsersSettingsPlace gives the path below the root
    // only.
    EXPECT_EQ(store->Place(), "HKEY_CURRENT_USER\\Software\\QelmoraTest\\SettingsStore");
    EXPECT_EQ(UsersSettingsPlace().wstring(), L"Software\\Qelmora");
}

}  // namespace
}  // namespace qelmora::platform
