/*
 * Checks that one guard at a time counts as the first instance, within this process and across
 * processes. The guards meet through a named mutex, which the tests also open or block directly
 * with Windows calls. For the view from outside, RunProbe starts a small program beside the test
 * executable and reads the answer from its exit code. The tests share that one name, so each must
 * release its guards before the next starts.
 */
#include "platform/single_instance.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qelmora::platform {
namespace {

constexpr DWORD kProbeTimeoutMs = 60'000;

// Keeps this executable's folder with its last separator and appends the probe's name: for
// C:\t\tests.exe the separator is at index 4, so the first 5 characters, C:\t\, remain.
std::wstring ProbePath() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + QELMORA_PROBE_NAME;
}

// Exit code of the probe process, or nullopt when it did not start or end in time.
std::optional<DWORD> RunProbe() {
    // The quotes keep a path with blanks together as one program name. CreateProcessW may write
    // into the command line, so it needs a modifiable buffer.
    std::wstring commandLine = L"\"" + ProbePath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return std::nullopt;
    }
    std::optional<DWORD> result;
    DWORD exitCode = 0;
    // The wait must come first, because GetExitCodeProcess also succeeds for a running process and
    // then reports STILL_ACTIVE.
    if (WaitForSingleObject(process.hProcess, kProbeTimeoutMs) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &exitCode)) {
        result = exitCode;
    } else {
        // Ends a probe that hangs so it does not outlive the test; result stays empty, so the 2 is
        // never returned.
        TerminateProcess(process.hProcess, 2);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

TEST(SingleInstanceWin32, SecondGuardInTheSameProcessSeesTheFirst) {
    const SingleInstanceGuard first("Qelmora");
    ASSERT_TRUE(first.IsFirstInstance());
    const SingleInstanceGuard second("Qelmora");
    EXPECT_FALSE(second.IsFirstInstance());
    // The name given to the guard does not matter: every copy uses the same mutex.
    const SingleInstanceGuard otherName("Another name");
    EXPECT_FALSE(otherName.IsFirstInstance());
}

TEST(SingleInstanceWin32, MutexHasTheProgramsName) {
    const SingleInstanceGuard guard("Qelmora");
    ASSERT_TRUE(guard.IsFirstInstance());
    // OpenMutexW only opens an existing mutex, so a handle proves that the guard created it under
    // exactly this spelling, blanks included.
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"No   Previous   Instance! ");
    EXPECT_NE(mutex, nullptr);
    if (mutex != nullptr) CloseHandle(mutex);
}

TEST(SingleInstanceWin32, AGuardGoneLeavesNoMark) {
    { const SingleInstanceGuard first("Qelmora"); }
    const SingleInstanceGuard again("Qelmora");
    EXPECT_TRUE(again.IsFirstInstance());
}

TEST(SingleInstanceWin32, ANameTakenByAnotherKindOfObjectFailsTheCreation) {
    // Events and mutexes share one set of names, so while this event exists no mutex can be
    // created under the name.
    HANDLE squatter = CreateEventW(nullptr, FALSE, FALSE, L"No   Previous   Instance! ");
    ASSERT_NE(squatter, nullptr);
    {
        const SingleInstanceGuard guard("Qelmora");
        EXPECT_TRUE(guard.MarkUnavailable());
        EXPECT_FALSE(guard.IsFirstInstance());
    }
    // The name is free again once its last handle is closed, so the next guard can succeed.
    CloseHandle(squatter);
    const SingleInstanceGuard afterwards("Qelmora");
    EXPECT_FALSE(afterwards.MarkUnavailable());
    EXPECT_TRUE(afterwards.IsFirstInstance());
}

TEST(SingleInstanceWin32, AnotherProcessSeesTheRunningCopy) {
    // The optional lets the guard be released between the two probe runs.
    std::optional<SingleInstanceGuard> running;
    running.emplace("Qelmora");
    ASSERT_TRUE(running->IsFirstInstance());
    EXPECT_EQ(RunProbe(), std::optional<DWORD>(1)) << "while this process holds the guard";
    running.reset();
    EXPECT_EQ(RunProbe(), std::optional<DWORD>(0)) << "after this process released it";
}

}  // namespace
}  // namespace qelmora::platform
