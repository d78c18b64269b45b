// qelmora.exe started as the user starts it, and driven from this process as the system and
// other programs reach it: a second start, the tray menu's commands, the end of the session, and
// start at login written to the registry. Every wait is a bounded poll.
#include "tests/win32/loopback_server.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frontend-win32/main_window.hpp"
#include "platform/win32/wide_text.hpp"
#include "presenter/editor_view.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_store.hpp"

namespace qelmora::win32ui {
namespace {

using platform::win32::Wide;

using presenter::MenuCommand;

// The path is relative to HKEY_CURRENT_USER, which RunValue and ForgetRunValue pass with it, so
// the value belongs to the user running the tests.
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Kept in whole seconds because WaitForExit multiplies count() by 1000 to get milliseconds: 20
// becomes 20000. In another unit that product would be wrong.
constexpr auto kPatience = std::chrono::seconds(20);

// The condition is tried before the clock is read, so it runs at least once and a condition that
// already holds costs no sleep. Callers also let the condition store the window handle it found,
// which is why it may have side effects and why the last try leaves its result behind.
bool PollUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::wstring ProgramPath() {
    wchar_t self[MAX_PATH] = {};
    // The program is located from the test's own executable and not from the working directory, so
    // the tests can be started from anywhere.
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    path = path.substr(0, path.find_last_of(L'\\') + 1) + QELMORA_PROGRAM_FROM_TEST;
    wchar_t full[MAX_PATH] = {};
    // Resolves the .. parts of the joined path, so that parent_path() on the result gives the
    // program's real folder, where the reminder tests put UserInfo.ini.
    GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return full;
}

std::optional<std::wstring> RunValue() {
    wchar_t text[1024] = {};
    // The size is in bytes, not characters: 2048 for the buffer less 2, which leaves the last wide
    // character zero whatever is read.
    DWORD size = sizeof(text) - sizeof(wchar_t);
    // A value of another registry type fails the RRF_RT_REG_SZ filter and is reported like a
    // missing one, as nullopt.
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Qelmora", RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(text);
}

// A missing key or value is no error here: the aim is that no value remains, so it can be called
// before and after a test alike.
void ForgetRunValue() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueW(key, L"Qelmora");
        RegCloseKey(key);
    }
}

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

// A visible top-level window of the process with this class, or null.
HWND WindowOfProcess(DWORD process, const wchar_t* className, bool visibleOnly) {
    // The callback has no captures, since it must convert to a plain function pointer, so the
    // criteria and the result travel through its LPARAM. With visibleOnly false a hidden window
    // matches too, which is how the main window is found while it sits in the tray.
    struct Search {
        DWORD process;
        const wchar_t* className;
        bool visibleOnly;
        HWND found;
    } search{process, className, visibleOnly, nullptr};
    // EnumWindows also returns FALSE when the callback stops it at a match, so its return value
    // can't tell success from failure; found does.
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (owner == wanted->process && lstrcmpW(name, wanted->className) == 0 &&
                (!wanted->visibleOnly || IsWindowVisible(window))) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Owns one run of the program: the constructor starts it and the destructor ends it if it still
// runs and closes both handles. Callers check Started() first, because the other members use a
// process handle that is null when the start failed.
class Program {
public:
    Program() {
        const std::wstring path = ProgramPath();
        // The quotes keep a path with spaces together as the first argument. The string is a
        // separate, writable one because CreateProcessW may modify the command line buffer it is
        // given.
        std::wstring commandLine = L"\"" + path + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        started_ = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &process_) != FALSE;
        // Gives the program up to 10 seconds to reach its first wait for input. The result is not
        // needed, since the waits that follow poll for the window they want.
        if (started_) WaitForInputIdle(process_.hProcess, 10000);
    }
    // Termination uses code 1, unlike the 0 the tests expect of an orderly end. The handles are
    // closed last because both the check and the termination need them.
    ~Program() {
        if (!started_) return;
        if (IsRunning()) TerminateProcess(process_.hProcess, 1);  // a failed test leaves nothing behind
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    // A copy would hold the same handles, and the second destructor would close them again.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] bool Started() const { return started_; }
    // A process handle becomes signalled when the process ends, so a zero-length wait that times
    // out means it is still running.
    [[nodiscard]] bool IsRunning() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    [[nodiscard]] DWORD Id() const { return process_.dwProcessId; }

    // The exit code once the process has ended within the time allowed.
    [[nodiscard]] std::optional<DWORD> WaitForExit() const {
        // On a timeout the empty optional compares unequal to 0u, so a test's EXPECT_EQ fails for
        // a hung program just as it does for a wrong exit code.
        if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(kPatience.count() * 1000)) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }
    [[nodiscard]] HWND WaitForMessageBox() const {
        HWND box = nullptr;
        // Takes the first visible dialog-class window it meets, whatever its caption. A test that
        // expects a second box must therefore be sure the earlier one has gone, or it may be
        // handed that one again. Null after the time limit.
        PollUntil([&] { return (box = WindowOfProcess(Id(), L"#32770", true)) != nullptr; });
        return box;
    }
    // The main window once its start-up work is done and it has hidden into the tray.
    [[nodiscard]] HWND WaitForHiddenMainWindow() const {
        HWND main = nullptr;
        PollUntil([&] {
            // visibleOnly is false because the window being waited for is a hidden one; the
            // visibility test follows separately.
            main = WindowOfProcess(Id(), kMainWindowClassName, false);
            return main != nullptr && !IsWindowVisible(main);
        });
        return main;
    }
    [[nodiscard]] std::wstring ImagePath() const {
        wchar_t path[MAX_PATH] = {};
        // Counted in characters, unlike the byte size in RunValue; the call replaces it with the
        // length written.
        DWORD size = MAX_PATH;
        QueryFullProcessImageNameW(process_.hProcess, 0, path, &size);
        return path;
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

std::wstring MessageText(HWND box) {
    wchar_t text[1024] = {};
    // 0xFFFF is the id of the static control that holds a message box's text. Reading a control in
    // another process sends it a message, so the box must still be open and its thread reading
    // messages.
    GetDlgItemTextW(box, 0xFFFF, text, 1024);
    return text;
}

// Posted and not sent, so it returns at once and the box closes when its own loop gets to the
// command. Read the caption and text before calling this.
void PressOk(HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); }

// The Run value decides whether a start shows the registration message. Removing it before each
// test makes the first start a registering one, and removing it afterwards keeps a test's path
// from being started at login.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetRunValue(); }
    void TearDown() override { ForgetRunValue(); }
};

TEST_F(ProgramTest, FirstStartRegistersTheQuotedPathAndASecondStartSaysSoAndEnds) {
    Program first;
    ASSERT_TRUE(first.Started());
    HWND registration = first.WaitForMessageBox();
    ASSERT_NE(registration, nullptr) << "the first start tells the user it registered";
    EXPECT_EQ(TextOf(registration), L"自动启动注册");
    EXPECT_EQ(MessageText(registration), L"Qelmora，自动启动注册成功！\n\n确定后，程序缩小到右下角托盘区！\n\n");
    // Checked while the message is still open, so the value must be written before the user is
    // told about it. The quotes are part of the stored text.
    EXPECT_EQ(RunValue(), L"\"" + first.ImagePath() + L"\"");
    PressOk(registration);
    // Waiting here means the first copy has left its message behind and is in the tray before the
    // second is started.
    ASSERT_NE(first.WaitForHiddenMainWindow(), nullptr);

    Program second;
    ASSERT_TRUE(second.Started());
    HWND refusal = second.WaitForMessageBox();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(MessageText(refusal), L"程序已经运行，请查看屏幕右下角图标! ");
    // Looks for hidden windows as well, and does so while the refusal is still open, when the
    // second process is certain to exist.
    EXPECT_EQ(WindowOfProcess(second.Id(), kMainWindowClassName, false), nullptr) << "no window of the second copy";
    PressOk(refusal);
    EXPECT_EQ(second.WaitForExit(), 0u);
    EXPECT_TRUE(first.IsRunning()) << "the first copy is unaffected";
}

// An object of another kind under the mutex's name makes its creation fail: the program says so
// in its own words and ends before any window or registration.
TEST_F(ProgramTest, AMutexThatCannotBeCreatedIsToldAndTheProgramEnds) {
    // Named kernel objects of different kinds share one namespace, so an event under this name
    // blocks a mutex of the same name. The spaces are part of the name and must match exactly.
    HANDLE squatter = CreateEventW(nullptr, FALSE, FALSE, L"No   Previous   Instance! ");
    ASSERT_NE(squatter, nullptr);
    Program program;
    ASSERT_TRUE(program.Started());
    HWND failure = program.WaitForMessageBox();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(TextOf(failure), L"失败");
    EXPECT_EQ(MessageText(failure), L"创建互斥失败! ");
    EXPECT_EQ(WindowOfProcess(program.Id(), kMainWindowClassName, false), nullptr);
    EXPECT_EQ(RunValue(), std::nullopt) << "nothing else starts";
    PressOk(failure);
    EXPECT_EQ(program.WaitForExit(), 0u);
    // Held until the program has ended: closing the last handle frees the name, and the mutex
    // could then be created.
    CloseHandle(squatter);
}

TEST_F(ProgramTest, TrayMenuCommandsShowHideAndEndTheProgramAndARestartSucceeds) {
    // The second run checks that quitting released the running mark: a start refused as a second
    // copy would have no main window.
    for (int run = 0; run < 2; ++run) {
        Program program;
        ASSERT_TRUE(program.Started());
        // The first run leaves the Run value in place, so the second shows no registration message
        // and there is nothing to press.
        if (run == 0) PressOk(program.WaitForMessageBox());
        HWND main = program.WaitForHiddenMainWindow();
        ASSERT_NE(main, nullptr) << "run " << run;
        PostMessageW(main, WM_COMMAND, MenuId(MenuCommand::ShowCalendar), 0);
        EXPECT_TRUE(PollUntil([&] { return IsWindowVisible(main) != FALSE; })) << "显示--万年历 shows the window";
        PostMessageW(main, WM_CLOSE, 0, 0);
        EXPECT_TRUE(PollUntil([&] { return IsWindowVisible(main) == FALSE; })) << "the close box hides it";
        EXPECT_TRUE(program.IsRunning());
        PostMessageW(main, WM_COMMAND, MenuId(MenuCommand::Quit), 0);
        EXPECT_EQ(program.WaitForExit(), 0u) << "关闭退出程序 ends it";
    }
}

TEST_F(ProgramTest, EndOfSessionClosesTheProgramWithoutHoldingItUp) {
    Program program;
    ASSERT_TRUE(program.Started());
    PressOk(program.WaitForMessageBox());
    HWND main = program.WaitForHiddenMainWindow();
    ASSERT_NE(main, nullptr);
    DWORD_PTR answer = 0;
    // The return value says whether the window replied within 5 seconds, and answer holds what it
    // replied; the two are checked separately.
    ASSERT_NE(SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "the program lets the session end";
    // The result is not checked, because the program may end while handling this message. The exit
    // code below decides.
    SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

// The program's user folder of schedules, %APPDATA%\Qelmora\holidays.
std::filesystem::path UserHolidayFolder() {
    wchar_t folder[MAX_PATH] = {};
    // The program is started with a null environment block and so inherits this process's APPDATA,
    // which makes this the same folder for both.
    GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
    return std::filesystem::path(folder) / L"Qelmora" / L"holidays";
}

// Any year's schedule with one day, as the source's JSON.
std::string YearSchedule(const std::string& path, HANDLE) {
    const std::string year = path.substr(1, 4);
    // A request for /2025.json has 10 characters: 2025 at position 1 and .json from position 5.
    // The length is compared first because substr(5) throws on a path shorter than 5.
    if (path.size() != 10 || path.substr(5) != ".json") return testing::kNotFound;
    const std::string body = R"({"year": )" + year + R"(, "papers": [], "days": [{"name": "元旦", "date": ")" + year +
                             R"(-01-01", "isOffDay": true}]})";
    // Content-Length counts bytes, which is what size() gives, so the multi-byte characters of the
    // day's name are counted correctly.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void KeepHolidaySource(const std::string& source) {
    // Widens character by character, which is right for ASCII alone; the addresses passed here are
    // plain ASCII.
    const std::wstring wide(source.begin(), source.end());
    // Creates the key if it is missing. The length is in bytes and includes the terminator: 10
    // characters are stored as 22 bytes.
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Qelmora\\Calendar", L"HolidaySource", REG_SZ, wide.c_str(),
                    static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

// 更新节假日安排… with the source setting pointed at a loopback server: this year and the next are
// fetched through WinHTTP in the background, installed into the user's folder, and the program
// says so; the window stays responsive meanwhile.
TEST_F(ProgramTest, TheHolidayUpdateInstallsTheYearsFromTheSourceSetting) {
    testing::LoopbackServer server(YearSchedule);
    KeepHolidaySource(server.Url("/{year}.json"));
    SYSTEMTIME today{};
    GetLocalTime(&today);
    const int year = today.wYear;
    const std::filesystem::path folder = UserHolidayFolder();
    std::error_code ignored;
    // Files left by an earlier run would satisfy the content checks below without an update, so
    // they go first. The error code overload keeps a missing file from throwing.
    for (const int each : {year, year + 1}) std::filesystem::remove(folder / (std::to_string(each) + ".txt"), ignored);

    Program program;
    ASSERT_TRUE(program.Started());
    PressOk(program.WaitForMessageBox());
    HWND main = program.WaitForHiddenMainWindow();
    ASSERT_NE(main, nullptr);
    PostMessageW(main, WM_COMMAND, MenuId(MenuCommand::UpdateHolidays), 0);
    // The registration message was answered before the main window was waited for, so the dialog
    // expected here is the update's report.
    HWND report = program.WaitForMessageBox();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(TextOf(report), L"节假日安排");
    const std::wstring text = MessageText(report);
    for (const int each : {year, year + 1}) {
        // The one day in the text is the single entry that YearSchedule serves for each year.
        EXPECT_NE(text.find(std::to_wstring(each) + L"年：已更新（1 天）"), std::wstring::npos) << each;
        std::ifstream file(folder / (std::to_string(each) + ".txt"), std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_NE(content.find(std::to_string(each) + "-01-01 off 元旦"), std::string::npos) << each;
    }
    PressOk(report);
    PostMessageW(main, WM_COMMAND, MenuId(MenuCommand::Quit), 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    // Removed after the program has exited, so it can no longer be writing these files.
    for (const int each : {year, year + 1}) std::filesystem::remove(folder / (std::to_string(each) + ".txt"), ignored);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Qelmora");
}

// A visible dialog of the process with this caption, or null.
HWND DialogOfProcess(DWORD process, const std::wstring& caption) {
    // Adds the caption to what WindowOfProcess checks, because the editor and a message box share
    // the class #32770. The reference member is fine since EnumWindows finishes before this
    // function returns.
    struct Search {
        DWORD process;
        const std::wstring& caption;
        HWND found;
    } search{process, caption, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (owner == wanted->process && lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window) &&
                TextOf(window) == wanted->caption) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// 关闭退出程序 while the start-up reminder is open ends the program cleanly (exit code 0, no crash
// holding the single-instance mutex), and the next start comes up at once.
TEST_F(ProgramTest, QuittingWhileTheStartUpReminderIsOpenEndsCleanlyAndANewStartWorks) {
    const std::wstring program = ProgramPath();
    const std::filesystem::path reminderFile =
        std::filesystem::path(program).parent_path() / "UserInfo.ini";
    SYSTEMTIME today{};
    GetLocalTime(&today);
    // Written before the start, because the check that opens the editor runs during start-up.
    reminders::ReminderStore(reminderFile)
        .WriteReminder(reminders::ReminderKeysOf(today.wYear, today.wMonth, today.wDay).solar, "00,退出时打开着");
    {
        Program first;
        ASSERT_TRUE(first.Started());
        PressOk(first.WaitForMessageBox());  // the registration's message
        HWND editor = nullptr;
        ASSERT_TRUE(PollUntil([&] { return (editor = DialogOfProcess(first.Id(), Wide(presenter::kEditorCaption))) != nullptr; }))
            << "the start-up check shows today's reminder";
        // Looked up directly and not through WaitForHiddenMainWindow, since the start-up is still
        // held by the open reminder.
        HWND main = WindowOfProcess(first.Id(), kMainWindowClassName, false);
        ASSERT_NE(main, nullptr);
        PostMessageW(main, WM_COMMAND, MenuId(MenuCommand::Quit), 0);
        EXPECT_EQ(first.WaitForExit(), 0u) << "ended cleanly";
    }
    {
        Program second;
        ASSERT_TRUE(second.Started());
        HWND main = second.WaitForHiddenMainWindow();
        ASSERT_NE(main, nullptr) << "the new start is the running copy, not told that one runs";
        // The reminder is still in the file, so the second start shows the editor again, and
        // quitting is tried with it open once more.
        EXPECT_TRUE(PollUntil([&] { return DialogOfProcess(second.Id(), Wide(presenter::kEditorCaption)) != nullptr; }));
        PostMessageW(main, WM_COMMAND, MenuId(MenuCommand::Quit), 0);
        EXPECT_EQ(second.WaitForExit(), 0u);
    }
    std::error_code ignored;
    std::filesystem::remove(reminderFile, ignored);
}


// The program ends cleanly whatever modal window is open, by the session's end (the question
// answered yes, then the end) and by 关闭退出程序: with status 0, within two seconds, the reminder
// file byte for byte as it was, and the running mark released (the next start is a first copy).
TEST_F(ProgramTest, EveryWayToEndEndsWhateverModalWindowIsOpen) {
    const std::filesystem::path reminderFile = std::filesystem::path(ProgramPath()).parent_path() / "UserInfo.ini";
    SYSTEMTIME today{};
    GetLocalTime(&today);
    const std::string todayKey = reminders::ReminderKeysOf(today.wYear, today.wMonth, today.wDay).solar;
    // A missing file reads as an empty string, so rows without a reminder check that the program
    // wrote no content to one.
    const auto fileBytes = [&] {
        std::ifstream in(reminderFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto anyDialog = [](const Program& program) { return WindowOfProcess(program.Id(), L"#32770", true); };
    const auto openFromMenu = [&](UINT command) {
        // command is copied because it is a parameter of the outer lambda and is gone when the
        // inner one runs. anyDialog is captured by reference and lives as long as the test body.
        return [&, command](const Program& program, HWND main) {
            PostMessageW(main, WM_COMMAND, command, 0);
            return PollUntil([&] { return anyDialog(program) != nullptr; });
        };
    };
    struct Moment {
        const char* name;
        bool firstStart;     // start at login not yet registered: the start's message is the moment
        bool todaysReminder;  // the start-up check brings up the editor
        std::function<bool(const Program&, HWND main)> open;
    };
    const std::vector<Moment> moments{
        {"nothing", false, false, [](const Program&, HWND) { return true; }},
        {"the first start's message", true, false, [&](const Program& program, HWND) { return anyDialog(program) != nullptr; }},
        {"the reminder editor", false, true,
         [&](const Program& program, HWND) {
             return PollUntil([&] { return DialogOfProcess(program.Id(), Wide(presenter::kEditorCaption)) != nullptr; });
         }},
        {"the month's list", false, false, openFromMenu(MenuId(MenuCommand::MonthReminders))},
        {"the about box", false, false, openFromMenu(MenuId(MenuCommand::About))},
        {"a message box", false, false,
         [&](const Program& program, HWND main) {
             KeepHolidaySource("ftp://127.0.0.1/{year}.json");  // refused at once, in a message
             return openFromMenu(MenuId(MenuCommand::UpdateHolidays))(program, main);
         }},
        {"the export's choice", false, false, openFromMenu(MenuId(MenuCommand::ExportReminders))},
        {"the export's file dialog", false, false,
         [&](const Program& program, HWND main) {
             if (!openFromMenu(MenuId(MenuCommand::ExportReminders))(program, main)) return false;
             // The file dialog has the same class as the choice before it, so the choice's handle
             // is remembered and the poll waits for a different one. Otherwise the choice, still
             // closing, would pass for the file dialog.
             const HWND choice = anyDialog(program);
             PostMessageW(choice, WM_COMMAND, IDOK, 0);
             return PollUntil([&] {
                 const HWND dialog = anyDialog(program);
                 return dialog != nullptr && dialog != choice;
             });
         }},
    };
    struct Way {
        const char* name;
        std::function<void(HWND main)> end;
    };
    const std::vector<Way> ways{
        {"the session's end",
         [](HWND main) {
             DWORD_PTR answer = 0;
             SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer);
             // A non-fatal expectation, so a wrong answer is reported and the end of the session
             // is still sent.
             EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "the program lets the session end";
             SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 2000, &answer);
         }},
        {"关闭退出程序", [](HWND main) { PostMessageW(main, WM_COMMAND, MenuId(MenuCommand::Quit), 0); }},
    };
    // Eight moments by two ways make 16 runs, each with its own process. Whatever a run changes
    // must be undone at the end of its row, or the next row starts from a different state.
    for (const Moment& moment : moments) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.name) + " with " + moment.name);
            // Needed for both ways, since the run before has registered the program again.
            if (moment.firstStart) ForgetRunValue();
            if (moment.todaysReminder) reminders::ReminderStore(reminderFile).WriteReminder(todayKey, "10,退出时打开着");
            // Taken after the reminder is written and before the program starts, so a change made
            // at any point of the run shows up.
            const std::string before = fileBytes();
            Program program;
            ASSERT_TRUE(program.Started());
            HWND main = nullptr;
            ASSERT_TRUE(PollUntil([&] { return (main = WindowOfProcess(program.Id(), kMainWindowClassName, false)) != nullptr; }))
                << "a first copy runs: the running mark of the row before was released";
            if (!moment.firstStart && !moment.todaysReminder) main = program.WaitForHiddenMainWindow();
            ASSERT_TRUE(moment.open(program, main)) << "the moment did not come";
            // Read before way.end, because the session messages are sent and can block; the time
            // they take counts towards the two seconds.
            const auto asked = std::chrono::steady_clock::now();
            way.end(main);
            EXPECT_EQ(program.WaitForExit(), 0u);
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
            std::printf("%s with %s open: ended after %lld ms\n", way.name, moment.name, static_cast<long long>(took.count()));
            // Much tighter than the 20 seconds WaitForExit allows, so an orderly but slow end
            // still yields its exit code and printed time and fails only here.
            EXPECT_LE(took, std::chrono::milliseconds(2000));
            EXPECT_EQ(fileBytes(), before) << "the reminder file changed";
            std::error_code ignored;
            std::filesystem::remove(reminderFile, ignored);
            // Takes back the refused address of the message box row, so later rows do not run with
            // it.
            RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Qelmora\\Calendar", L"HolidaySource");
        }
    }
}

}  // namespace
}  // namespace qelmora::win32ui
