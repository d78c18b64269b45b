// Measures, under Wine or Windows, how long a tray program takes from its process start until
// its tray icon is in the taskbar, and its working set once its start-up is done; alternates
// between the programs given so that all see the same load, and prints the medians and the first
// program's ratios to the last one's.
//   startup_probe RUNS PROGRAM CLASS [PROGRAM CLASS ...]
// CLASS is the window class of the window that owns the program's icon (number 1).
#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
    std::wstring program;
    std::wstring windowClass;
    std::vector<double> startMilliseconds;
    std::vector<double> workingSetKilobytes;
};

HWND WindowOf(DWORD process, const std::wstring& windowClass) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, windowClass.c_str(), nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process) return window;
    }
    return nullptr;
}

// The taskbar accepts a change only for an icon it holds.
bool HasTrayIcon(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = 1;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// How long a program may take after its tray icon to show its window and hide it again.
constexpr int kLongestStartUpSeconds = 5;

// Waits until the window has been shown and hidden again, or until the time is up (a program
// that never shows its window, as the empty tray program, waits the whole time).
void WaitForShownAndHidden(HWND window, std::chrono::seconds longest) {
    const auto until = Clock::now() + longest;
    bool shown = false;
    while (Clock::now() < until) {
        const bool visible = IsWindowVisible(window) != FALSE;
        if (visible) shown = true;
        if (shown && !visible) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool RunOnce(Target& target) {
    std::wstring commandLine = L"\"" + target.program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const auto start = Clock::now();
    if (!CreateProcessW(target.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fwprintf(stderr, L"cannot start %ls\n", target.program.c_str());
        return false;
    }
    HWND window = nullptr;
    bool docked = false;
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (window == nullptr) window = WindowOf(process.dwProcessId, target.windowClass);
        if (window != nullptr && HasTrayIcon(window)) {
            docked = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto docking = Clock::now();
    if (docked) {
        target.startMilliseconds.push_back(std::chrono::duration<double, std::milli>(docking - start).count());
        // The working set once the start-up work (the calendar, the first checks) is done: a
        // program that shows its window at start and hides it to the tray has done so, and a
        // second has passed.
        WaitForShownAndHidden(window, std::chrono::seconds(kLongestStartUpSeconds));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof(memory);
        if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory))) {
            target.workingSetKilobytes.push_back(static_cast<double>(memory.WorkingSetSize) / 1024.0);
        }
    }
    // qelmora.exe ends on its exit command, the baseline on a close.
    if (window != nullptr) {
        PostMessageW(window, WM_COMMAND, 3, 0);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return docked;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::fwprintf(stderr, L"usage: startup_probe RUNS PROGRAM CLASS [PROGRAM CLASS ...]\n");
        return 2;
    }
    const int runs = _wtoi(argv[1]);
    std::vector<Target> targets;
    for (int i = 2; i + 1 < argc; i += 2) targets.push_back({argv[i], argv[i + 1], {}, {}});
    for (int run = 0; run < runs; ++run) {
        for (Target& target : targets) {
            if (!RunOnce(target)) return 1;
        }
    }
    for (const Target& target : targets) {
        const auto [fastest, slowest] = std::minmax_element(target.startMilliseconds.begin(), target.startMilliseconds.end());
        std::wprintf(L"%ls: start to tray icon median %.0f ms (%.0f to %.0f ms, %d runs), working set %.0f KB\n",
                     target.program.c_str(), Median(target.startMilliseconds), *fastest, *slowest, runs,
                     Median(target.workingSetKilobytes));
    }
    // The first program against the last, the yardstick.
    const Target& measured = targets.front();
    const Target& yardstick = targets.back();
    std::wprintf(L"ratio of the starts to the tray icon: %.2f (target 1.20 or less)\n",
                 Median(measured.startMilliseconds) / Median(yardstick.startMilliseconds));
    std::wprintf(L"ratio of the working sets: %.2f (target 1.50 or less)\n",
                 Median(measured.workingSetKilobytes) / Median(yardstick.workingSetKilobytes));
    return 0;
}
