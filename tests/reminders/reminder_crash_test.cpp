// A child process saves reminders in a loop and is killed with SIGKILL at seeded random points.
// After every kill the file must read, hold every save the child reported as done, and hold the
// save that was under way either entirely or not at all.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/store_error.hpp"
#include "temp_folder.hpp"

namespace qelmora::reminders {
namespace {

using testing::TempFolder;

constexpr std::uint32_t kSeed = 8150815;
constexpr int kKills = 200;
constexpr int kMaxSavesBeforeKill = 4;
constexpr int kMaxDelayMicroseconds = 15000;  // about one save, so kills land all through it
constexpr std::int64_t kMaxSavesPerChild = 100000;  // bounds a child the test failed to kill
constexpr int kDates = 12;

using Reminders = std::map<std::string, std::string>;

struct Save {
    DateReminderKeys date;
    std::string key;
    std::string value;
};

// Save number n: one of twelve dates, solar and lunar in turn, with a note long enough that the
// write takes a while. Saving the same number twice gives the same file.
Save SaveNumber(std::int64_t n) {
    const int month = static_cast<int>(n % kDates) + 1;
    DateReminderKeys date = ReminderKeysOf(2024, month, 15);
    const bool lunar = (n / kDates) % 2 == 1;
    std::string key = lunar ? date.lunar : date.solar;
    std::string value = "10,第" + std::to_string(n) + "次保存\n" + std::string(2000, static_cast<char>('a' + n % 26));
    return Save{std::move(date), std::move(key), std::move(value)};
}

void Apply(const Save& save, Reminders& reminders) {
    reminders.erase(save.date.solar);
    reminders.erase(save.date.lunar);
    reminders[save.key] = save.value;
}

// The child: saves from `first` on and, after each save has returned, writes its number to the
// pipe. It never returns.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& path, std::int64_t first, int progress) {
    try {
        ReminderStore store(path);
        for (std::int64_t n = first; n < first + kMaxSavesPerChild; ++n) {
            const Save save = SaveNumber(n);
            store.SaveDateReminder(save.date, save.key, save.value);
            if (write(progress, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(2);
        }
        _exit(0);
    } catch (...) {
        _exit(3);
    }
}

bool ReadNumber(int pipe, std::int64_t& number) {
    return read(pipe, &number, sizeof number) == static_cast<ssize_t>(sizeof number);
}

Reminders ReadStore(const std::filesystem::path& path) {
    Reminders reminders;
    for (const StoredReminder& reminder : ReminderStore(path).ListReminders()) reminders[reminder.key] = reminder.value;
    return reminders;
}

TEST(ReminderCrashTest, KilledMidSaveTheFileHoldsEveryFinishedSave) {
    TempFolder folder;
    const auto path = folder.File("UserInfo.ini");
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> savesBeforeKill(0, kMaxSavesBeforeKill);
    std::uniform_int_distribution<int> delayMicroseconds(0, kMaxDelayMicroseconds);

    Reminders expected;
    std::int64_t next = 0;
    int inFlightSavesFound = 0;
    const auto start = std::chrono::steady_clock::now();

    for (int kill = 0; kill < kKills; ++kill) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(progress[0]);
            SaveUntilKilled(path, next, progress[1]);
        }
        close(progress[1]);

        // Kill at a seeded random delay after the chosen number of saves has been reported. What
        // is asserted does not depend on where the kill lands: the reports say what was finished.
        std::int64_t reported = next - 1;
        std::int64_t number = 0;
        for (int wanted = savesBeforeKill(random); wanted > 0 && ReadNumber(progress[0], number); --wanted) {
            reported = number;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << WEXITSTATUS(status);
        while (ReadNumber(progress[0], number)) reported = number;  // reports written before it died
        close(progress[0]);

        for (std::int64_t n = next; n <= reported; ++n) Apply(SaveNumber(n), expected);
        Reminders withInFlight = expected;
        Apply(SaveNumber(reported + 1), withInFlight);

        Reminders actual;
        try {
            actual = ReadStore(path);
        } catch (const ReminderStoreError& error) {
            FAIL() << "kill " << kill << ": the file does not read: " << error.Reason();
        }
        if (actual == withInFlight && actual != expected) {
            ++inFlightSavesFound;
            expected = withInFlight;
        }
        ASSERT_EQ(actual, expected) << "kill " << kill << ": after save " << reported;
        next = reported + 1;  // the save under way is made again: same number, same result
    }

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Where the system has no unnamed temporary files, those of killed saves stay beside the file.
    int leftovers = -1;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++leftovers;
    std::cout << "[ crash    ] " << kKills << " kills, " << next << " saves finished, " << inFlightSavesFound
              << " found done but not yet reported, " << leftovers << " temporary files left, " << seconds << " s\n";
}

}  // namespace
}  // namespace qelmora::reminders
