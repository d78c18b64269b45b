// The update-while-saving case: the desktop program runs the holiday update on a worker thread
// while the window's thread may save the reminder file. Both replace files through
// ReplaceFileAtomically, which names its temporary files at random. The test also runs under
// ThreadSanitizer (scripts/test.sh), which reports any state the two threads share unguarded.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "holidays/holiday_store.hpp"
#include "holidays/holiday_update.hpp"
#include "platform/file_io.hpp"
#include "tests/reminders/temp_folder.hpp"

namespace qelmora::holidays {
namespace {

using reminders::testing::ReadBytes;
using reminders::testing::TempFolder;

constexpr int kRounds = 40;

platform::FetchResult ScheduleOf(int year) {
    const std::string y = std::to_string(year);
    return {platform::FetchOutcome::Fetched, 200,
            R"({"year": )" + y + R"(, "papers": [], "days": [{"name": "元旦", "date": ")" + y +
                R"(-01-01", "isOffDay": true}]})",
            {}, {}};
}

TEST(HolidayUpdateConcurrency, AnUpdateOnAWorkerAndASaveOnTheWindowsThreadRunSideBySide) {
    TempFolder root;
    const std::filesystem::path userFolder = root.Path() / "holidays";
    const std::filesystem::path reminderFile = root.Path() / "UserInfo.ini";
    const ScheduleFetcher fetch = [](const std::string& url) {
        return ScheduleOf(std::stoi(url.substr(url.rfind('/') + 1, 4)));
    };

    std::vector<YearUpdate> lastUpdates;
    std::thread worker([&] {
        for (int round = 0; round < kRounds; ++round) {
            lastUpdates = UpdateHolidayYears({2026, 2027}, "http://127.0.0.1/{year}.json", fetch, userFolder);
        }
    });
    std::vector<std::optional<std::string>> saveFailures;
    for (int round = 0; round < kRounds; ++round) {
        if (auto failure = platform::ReplaceFileAtomically(reminderFile, "[02月16日]\nsolar=10,第 " + std::to_string(round) + " 次\n")) {
            saveFailures.push_back(std::move(failure));
        }
    }
    worker.join();

    EXPECT_TRUE(saveFailures.empty());
    EXPECT_EQ(ReadBytes(reminderFile), "[02月16日]\nsolar=10,第 " + std::to_string(kRounds - 1) + " 次\n");
    ASSERT_EQ(lastUpdates.size(), 2u);
    for (const YearUpdate& update : lastUpdates) EXPECT_EQ(update.outcome, YearUpdateOutcome::Installed) << update.year;
    EXPECT_TRUE(LoadHolidayYear({root.Path() / "none", userFolder}, 2027).schedule);
    for (const auto& entry : std::filesystem::directory_iterator(userFolder)) {
        EXPECT_EQ(entry.path().filename().string().find(platform::kTemporaryFileMarker), std::string::npos)
            << entry.path();
    }
}

}  // namespace
}  // namespace qelmora::holidays
