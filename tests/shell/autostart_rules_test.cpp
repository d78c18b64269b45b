/*
 * Drives RegisterAutoStart and ToggleAutoStart, then judges them by two outcomes: the messages
 * handed to a callback and the desktop entry left on disk. The fixture collects the messages in
 * one growing list, so a test with several steps clears it before the step it wants to judge.
 * Entries that must exist beforehand are made through the platform functions or written by hand,
 * which adds no message. AutoStartInForce is asked afterwards as a second opinion on the entry's
 * text.
 */
#include "shell/autostart_rules.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/autostart.hpp"
#include "tests/support/temp_home.hpp"

// The start-at-login rules against the real entry in a private home folder.
namespace qelmora {
namespace {

constexpr char kPath[] = "/opt/qelmora/bin/qelmora";
constexpr char kMovedPath[] = "/home/me/My Programs/qelmora";

// A file that cannot be opened reads as an empty text, so a search for a line that must be there
// fails instead of throwing.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An owned copy of the message parts that most tests compare. The detail is left out, so a test
// that needs it must collect whole ShellMessage values. The defaulted comparison lets a whole list
// be checked at once: number, order and wording.
struct Told {
    MessageTone tone;
    std::string caption;
    std::string text;
    bool operator==(const Told&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Told.
std::ostream& operator<<(std::ostream& out, const Told& told) {
    return out << (told.tone == MessageTone::Warning ? "warning" : "information") << " [" << told.caption << "] "
               << told.text;
}

// GoogleTest builds a new fixture for each test, so no entry or message carries over from one test
// to the next.
class AutoStartRegistrationTest : public ::testing::Test {
protected:
    testing::TempHome home;
    std::vector<Told> told;
    // Captures this and appends to the fixture's own list, so it must not be called after the
    // fixture is gone.
    TellShellMessage tell = [this](const ShellMessage& message) {
        told.push_back({message.tone, message.caption, message.text});
    };

    // Reads the disk anew on each call, so it shows the entry as the latest step left it.
    std::string Entry() { return ReadText(home.AutoStartEntry("Qelmora")); }
    static Told Info(const char* text) { return {MessageTone::Information, "自动启动注册", text}; }
};

TEST_F(AutoStartRegistrationTest, FirstStartRegistersAndSaysSoOnce) {
    RegisterAutoStart("Qelmora", kPath, tell);
    EXPECT_EQ(told, (std::vector<Told>{Info("Qelmora，自动启动注册成功！\n\n确定后，程序缩小到右下角托盘区！\n\n")}));
    // The line breaks on both sides make this match a whole line: the quoted path and no arguments
    // after it.
    EXPECT_NE(Entry().find("\nExec=\"/opt/qelmora/bin/qelmora\"\n"), std::string::npos) << Entry();
    EXPECT_TRUE(AutoStartInForce("Qelmora", kPath));

    told.clear();
    RegisterAutoStart("Qelmora", kPath, tell);  // a start with a matching entry
    EXPECT_TRUE(told.empty());
}

// The entry names the old path, so registering rewrites it and tells of the move instead of using
// the first-start text.
TEST_F(AutoStartRegistrationTest, AMovedProgramRegistersAgain) {
    ASSERT_TRUE(platform::EnableAutoStart("Qelmora", kPath));
    RegisterAutoStart("Qelmora", kMovedPath, tell);
    EXPECT_EQ(told, (std::vector<Told>{Info("程序目录发生已经改变\n\n自动启动重新注册成功！\n")}));
    EXPECT_NE(Entry().find("Exec=\"/home/me/My Programs/qelmora\""), std::string::npos) << Entry();
    EXPECT_FALSE(AutoStartInForce("Qelmora", kPath));
    EXPECT_TRUE(AutoStartInForce("Qelmora", kMovedPath));
}

// The path has not changed here, only the entry was cancelled. Registering therefore gives the
// first-start message, not the one for a moved program.
TEST_F(AutoStartRegistrationTest, ACancelLastsUntilTheNextStartByHand) {
    ASSERT_TRUE(platform::EnableAutoStart("Qelmora", kPath));
    ASSERT_TRUE(platform::DisableAutoStart("Qelmora"));
    RegisterAutoStart("Qelmora", kPath, tell);
    EXPECT_EQ(told, (std::vector<Told>{Info("Qelmora，自动启动注册成功！\n\n确定后，程序缩小到右下角托盘区！\n\n")}));
    EXPECT_TRUE(AutoStartInForce("Qelmora", kPath));
}

TEST_F(AutoStartRegistrationTest, TheToggleCancelsAndRestoresWithItsMessages) {
    RegisterAutoStart("Qelmora", kPath, tell);
    told.clear();
    // The caption passed in names the action to carry out, and the returned one names the action
    // that is possible next.
    const std::string afterCancel = ToggleAutoStart("取消自动启动", "Qelmora", kPath, tell);
    EXPECT_EQ(afterCancel, "恢复自动启动");
    EXPECT_NE(Entry().find("\nHidden=true\n"), std::string::npos) << Entry();  // kept, but starts nothing
    EXPECT_FALSE(AutoStartInForce("Qelmora", kPath));
    EXPECT_EQ(platform::ReadAutoStartCommand("Qelmora"), std::optional<std::string>(""));

    // Feeding the returned caption back in proves that the two captions form a closed cycle.
    const std::string afterRestore = ToggleAutoStart(afterCancel, "Qelmora", kPath, tell);
    EXPECT_EQ(afterRestore, "取消自动启动");
    EXPECT_EQ(Entry().find("Hidden=true"), std::string::npos) << Entry();
    EXPECT_TRUE(AutoStartInForce("Qelmora", kPath));
    EXPECT_EQ(told, (std::vector<Told>{Info("自动启动已经取消！\n"), Info("自动启动注册成功！\n")}));
}

TEST_F(AutoStartRegistrationTest, OnlyTheCaptionsFirstSixCharactersCount) {
    // The six characters are Chinese, 18 bytes in UTF-8, so the comparison must not stop after six
    // bytes. The returned caption drops the shortcut text. No entry exists yet, and cancelling
    // still counts as done.
    EXPECT_EQ(ToggleAutoStart("取消自动启动\tCtrl+Q", "Qelmora", kPath, tell), "恢复自动启动");
    EXPECT_EQ(ToggleAutoStart("恢复自动启动…", "Qelmora", kPath, tell), "取消自动启动");
    told.clear();
    // A caption that matches neither action comes back unchanged, and nobody is told anything.
    EXPECT_EQ(ToggleAutoStart("别的文字", "Qelmora", kPath, tell), "别的文字");
    EXPECT_TRUE(told.empty());
}

TEST_F(AutoStartRegistrationTest, PathsWithShellCharactersCannotChangeWhatIsStarted) {
    // Once the C++ escapes are resolved, the path holds a space, a dollar sign, parentheses,
    // backticks, a backslash and double quotes.
    const char* path = "/tmp/a b/$(rm -rf x)`id`\\\"q\"/qelmora";
    RegisterAutoStart("Qelmora", path, tell);
    EXPECT_TRUE(AutoStartInForce("Qelmora", path));
    EXPECT_NE(Entry().find("Exec=" + platform::AutoStartCommand(path) + "\n"), std::string::npos);
    // Pins the literal text, which the comparison with AutoStartCommand alone would not. Quoting
    // puts one backslash before the dollar sign and each backtick, and the escaping of desktop
    // entry strings doubles it, so two stand in the file.
    EXPECT_NE(Entry().find("\\\\$(rm -rf x)\\\\`id\\\\`"), std::string::npos) << Entry();
}

// A write that fails is reported as a failure, never as done, and the caption keeps telling the
// state the entry is really in.
TEST_F(AutoStartRegistrationTest, AFailedWriteIsNeverReportedAsSuccess) {
    // The configuration folder is a plain file: nothing can be written under it.
    std::ofstream(home.ConfigHome()) << "not a folder";
    RegisterAutoStart("Qelmora", kPath, tell);
    EXPECT_EQ(told, (std::vector<Told>{{MessageTone::Warning, "自动启动注册", "自动启动注册失败！\n"}}));
    told.clear();
    // A failed action returns the caption it was given, because the state it describes has not
    // changed.
    EXPECT_EQ(ToggleAutoStart("恢复自动启动", "Qelmora", kPath, tell), "恢复自动启动");
    EXPECT_EQ(told, (std::vector<Told>{{MessageTone::Warning, "自动启动注册", "自动启动注册失败！\n"}}));
    told.clear();
    EXPECT_EQ(ToggleAutoStart("取消自动启动", "Qelmora", kPath, tell), "取消自动启动");
    EXPECT_EQ(told, (std::vector<Told>{{MessageTone::Warning, "自动启动注册", "自动启动取消失败！\n"}}));
}

// The session would not start such a path: the user is told so, with the reason, never of success.
TEST_F(AutoStartRegistrationTest, APathTheSessionCannotStartIsRefusedWithTheReason) {
    std::vector<ShellMessage> messages;
    const TellShellMessage keep = [&messages](const ShellMessage& message) { messages.push_back(message); };
    // In an Exec line a percent sign begins a field code. In the second path 0xC4 opens a two-byte
    // UTF-8 sequence that 0xEA cannot continue. The order matters, because the check after the
    // loop looks at the last path's message.
    for (const char* path : {"/opt/100%/qelmora", "/opt/\xC4\xEA/qelmora"}) {
        messages.clear();
        RegisterAutoStart("Qelmora", path, keep);
        // Must be an ASSERT: the lines below index the first message.
        ASSERT_EQ(messages.size(), 1U) << path;
        EXPECT_EQ(messages[0].tone, MessageTone::Warning) << path;
        EXPECT_EQ(messages[0].text, "自动启动注册失败！\n") << path;
        EXPECT_FALSE(messages[0].detail.empty()) << path;
        EXPECT_FALSE(std::filesystem::exists(home.AutoStartEntry("Qelmora"))) << path;
    }
    // The list is cleared in each round, so this is the message for the path that is not valid
    // UTF-8.
    EXPECT_NE(messages[0].detail.find("UTF-8"), std::string::npos);
}

// Without a tray the first message does not send the user to look for the program there.
TEST_F(AutoStartRegistrationTest, TheFirstMessageSpeaksOfTheTrayOnlyWhenThereIsOne) {
    // The last argument says that there is no tray. The message then keeps its first sentence and
    // loses the paragraph about the tray.
    RegisterAutoStart("Qelmora", kPath, tell, false);
    EXPECT_EQ(told, (std::vector<Told>{Info("Qelmora，自动启动注册成功！\n")}));
}

// An entry the user wrapped around the program starts it: it is left alone and counts as in force.
TEST_F(AutoStartRegistrationTest, AWrappedEntryIsTheUsersAndStays) {
    const std::string entry = "[Desktop Entry]\nType=Application\nExec=env QT_SCALE_FACTOR=2 /opt/qelmora/bin/qelmora\n";
    // An output stream creates the file but not its folders, so they have to be there first.
    std::filesystem::create_directories(home.AutoStartEntry("Qelmora").parent_path());
    // The temporary stream is closed at the end of this statement, so the entry is complete on
    // disk before RegisterAutoStart reads it.
    std::ofstream(home.AutoStartEntry("Qelmora"), std::ios::binary) << entry;
    RegisterAutoStart("Qelmora", kPath, tell);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(Entry(), entry);
    EXPECT_TRUE(AutoStartInForce("Qelmora", kPath));
}

}  // namespace
}  // namespace qelmora
