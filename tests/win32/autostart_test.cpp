#include "platform/autostart.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qelmora::platform {
namespace {

constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// A name of its own, so that running the tests never touches a real registration.
constexpr char kEntryName[] = "QelmoraAutoStartTest";
constexpr wchar_t kEntryNameWide[] = L"QelmoraAutoStartTest";

struct RawValue {
    DWORD type = REG_NONE;
    std::wstring text;
};

// Reads the value with the registry calls alone, to check what the session will really see.
std::optional<RawValue> ReadRawValue() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKeyPath, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
    RawValue value;
    wchar_t buffer[1024] = {};
    DWORD size = sizeof buffer - sizeof(wchar_t);
    const LSTATUS status =
        RegQueryValueExW(key, kEntryNameWide, nullptr, &value.type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return std::nullopt;
    value.text = buffer;
    return value;
}

class AutoStartWin32 : public ::testing::Test {
protected:
    void SetUp() override { RemoveEntry(); }
    void TearDown() override { RemoveEntry(); }

    static void RemoveEntry() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKeyPath, kEntryNameWide); }
};

// The entry is made from this path, so it must name the running program as Windows spells it.
TEST(RunningExecutable, IsThisTestProgramInUtf8) {
    const std::string path = RunningExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.find('/'), std::string::npos) << path;
    EXPECT_NE(path.find(":\\"), std::string::npos) << path;
    EXPECT_TRUE(path.ends_with("\\autostart_win32_test.exe")) << path;
}

TEST_F(AutoStartWin32, CommandIsTheQuotedPathWithBackslashes) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {R"(C:\Qelmora\qelmora.exe)", R"("C:\Qelmora\qelmora.exe")"},
        {R"(C:\Program Files\Qelmora\qelmora.exe)", R"("C:\Program Files\Qelmora\qelmora.exe")"},
        {"C:/Program Files/Qelmora/qelmora.exe", R"("C:\Program Files\Qelmora\qelmora.exe")"},
        {"D:\\万年历\\qelmora.exe", "\"D:\\万年历\\qelmora.exe\""},
    };
    for (const auto& [path, command] : rows) EXPECT_EQ(AutoStartCommand(path), command) << path;
}

TEST_F(AutoStartWin32, MissingEntryReadsEmpty) {
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), std::optional<std::string>(""));
}

TEST_F(AutoStartWin32, EnableDisableAndEnableAgain) {
    const std::string path = R"(C:\Program Files\Qelmora 万年历\qelmora.exe)";
    const std::string command = AutoStartCommand(path);

    ASSERT_TRUE(EnableAutoStart(kEntryName, path));
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), command);
    std::optional<RawValue> raw = ReadRawValue();
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(raw->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(raw->text, L"\"C:\\Program Files\\Qelmora 万年历\\qelmora.exe\"");

    ASSERT_TRUE(DisableAutoStart(kEntryName));
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), std::optional<std::string>(""));
    raw = ReadRawValue();
    ASSERT_TRUE(raw.has_value()) << "a cancelled entry keeps its value";
    EXPECT_EQ(raw->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(raw->text, L"");

    ASSERT_TRUE(EnableAutoStart(kEntryName, path));
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), command);
}

TEST_F(AutoStartWin32, MovedProgramIsSeenAsAnotherCommand) {
    ASSERT_TRUE(EnableAutoStart(kEntryName, R"(C:\Old\qelmora.exe)"));
    EXPECT_NE(ReadAutoStartCommand(kEntryName), AutoStartCommand(R"(C:\New\qelmora.exe)"));
    EXPECT_NE(ReadAutoStartCommand(kEntryName), AutoStartCommand(R"(C:\OLD\qelmora.exe)"))
        << "the comparison is exact, letter case included";
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), AutoStartCommand(R"(C:\Old\qelmora.exe)"));
}

TEST_F(AutoStartWin32, RefusesPathsThatWouldLeaveTheQuotes) {
    const std::vector<std::string> rows = {"", "C:\\a\" --evil \"b.exe", std::string("C:\\a\nb.exe")};
    for (const std::string& path : rows) {
        EXPECT_FALSE(EnableAutoStart(kEntryName, path)) << path;
        EXPECT_FALSE(ReadRawValue().has_value()) << path;
    }
}

}  // namespace
}  // namespace qelmora::platform
