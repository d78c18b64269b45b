#include "holidays/holiday_store.hpp"

#include <gtest/gtest.h>

#include "engine/gregorian.hpp"
#include "holidays/holiday_checks.hpp"
#include "tests/reminders/temp_folder.hpp"

namespace qelmora::holidays {
namespace {

using reminders::testing::ReadBytes;
using reminders::testing::TempFolder;
using reminders::testing::WriteBytes;

const std::string kFixtures = QELMORA_HOLIDAY_FIXTURES;

struct Folders {
    TempFolder root;
    HolidayFolders folders{root.Path() / "shipped", root.Path() / "user"};
    Folders() {
        std::filesystem::create_directories(folders.shipped);
        std::filesystem::create_directories(*folders.user);
    }
};

TEST(HolidayStore, TheUsersFileTakesPrecedenceOverTheShippedOne) {
    Folders place;
    std::filesystem::copy_file(kFixtures + "/2026.txt", place.folders.shipped / "2026.txt");
    WriteBytes(*place.folders.user / "2026.txt", "year 2026\n2026-01-01 off 元旦\n");
    const YearLoad load = LoadHolidayYear(place.folders, 2026);
    ASSERT_TRUE(load.schedule);
    EXPECT_EQ(load.schedule->days.size(), 1u);
    EXPECT_EQ(load.file, *place.folders.user / "2026.txt");
    EXPECT_TRUE(load.problems.empty());
}

TEST(HolidayStore, ABrokenUserFileIsPassedOverAndNamedAndLeftAsItIs) {
    Folders place;
    std::filesystem::copy_file(kFixtures + "/2026.txt", place.folders.shipped / "2026.txt");
    const std::string broken = "year 2026\n2026-02-30 off 春节\n";
    WriteBytes(*place.folders.user / "2026.txt", broken);
    const YearLoad load = LoadHolidayYear(place.folders, 2026);
    ASSERT_TRUE(load.schedule);
    EXPECT_EQ(load.schedule->days.size(), 39u);
    EXPECT_EQ(load.file, place.folders.shipped / "2026.txt");
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_NE(load.problems[0].find("2026.txt"), std::string::npos) << load.problems[0];
    EXPECT_EQ(ReadBytes(*place.folders.user / "2026.txt"), broken);
}

TEST(HolidayStore, AFileNamedForAnotherYearIsRefused) {
    Folders place;
    std::filesystem::copy_file(kFixtures + "/2026.txt", place.folders.shipped / "2027.txt");
    const YearLoad load = LoadHolidayYear(place.folders, 2027);
    EXPECT_FALSE(load.schedule);
    EXPECT_EQ(load.problems.size(), 1u);
}

TEST(HolidayStore, AYearWithoutFilesHasNoScheduleAndNoProblem) {
    Folders place;
    const YearLoad load = LoadHolidayYear(place.folders, 2030);
    EXPECT_FALSE(load.schedule);
    EXPECT_TRUE(load.problems.empty());
    EXPECT_FALSE(LoadScheduleAround(place.folders, 2030).HasYear(2030));
}

TEST(HolidayStore, WithoutAUserFolderTheShippedFilesServe) {
    Folders place;
    std::filesystem::copy_file(kFixtures + "/2026.txt", place.folders.shipped / "2026.txt");
    const HolidaySchedule schedule = LoadScheduleAround({place.folders.shipped, std::nullopt}, 2026);
    ASSERT_NE(schedule.DayOn({2026, 2, 17}), nullptr);
    EXPECT_EQ(schedule.DayOn({2026, 2, 17})->name, "春节");
    EXPECT_EQ(schedule.DayOn({2026, 3, 2}), nullptr);
}

// A make-up day in the December before belongs to the next year's file: the schedule around
// December finds it.
TEST(HolidayStore, EdgeDaysOfTheNextYearsFileAreFoundAroundTheYear) {
    Folders place;
    WriteBytes(place.folders.shipped / "2008.txt", "year 2008\n2007-12-29 work 元旦\n2007-12-30 off 元旦\n");
    const HolidaySchedule schedule = LoadScheduleAround(place.folders, 2007);
    ASSERT_NE(schedule.DayOn({2007, 12, 29}), nullptr);
    EXPECT_EQ(schedule.DayOn({2007, 12, 29})->kind, DayKind::Work);
    EXPECT_FALSE(schedule.HasYear(2007));
}

// A year file of the user's folder that is a symbolic link (to a file of the user's, to a missing
// path): reading passes it over without reading or quoting its target, and an install puts the
// schedule in the link's place and leaves the target as it was (or absent).
TEST(HolidayStore, AYearFileThatIsALinkIsNeitherFollowedNorWrittenThrough) {
    Folders place;
    const std::filesystem::path outside = place.root.Path() / "bashrc";
    const std::string secret = "export SECRET=do-not-show\n";
    WriteBytes(outside, secret);
    const std::filesystem::path missing = place.root.Path() / "nowhere" / "created";
    const HolidayYear year{2026, {"通知"}, {{{2026, 1, 1}, DayKind::Off, "元旦"}}};
    for (const std::filesystem::path& target : {outside, missing}) {
        const std::filesystem::path file = *place.folders.user / "2026.txt";
        std::filesystem::remove(file);
        std::filesystem::create_symlink(target, file);

        const YearLoad load = LoadHolidayYear(place.folders, 2026);
        EXPECT_FALSE(load.schedule) << target;
        for (const std::string& problem : load.problems) {
            EXPECT_EQ(problem.find("SECRET"), std::string::npos) << problem;
        }

        ASSERT_EQ(InstallHolidayYear(*place.folders.user, year, "test"), std::nullopt) << target;
        EXPECT_FALSE(std::filesystem::is_symlink(file)) << target;
        EXPECT_EQ(LoadHolidayYear(place.folders, 2026).schedule, year) << target;
        EXPECT_EQ(ReadBytes(outside), secret);
        EXPECT_FALSE(std::filesystem::exists(missing.parent_path())) << target;
    }
}

// What an install writes is bounded and read back by the same reader before it replaces the
// good file: a schedule whose file would not read back is refused and the old file stays.
TEST(HolidayStore, AnInstallThatWouldNotReadBackIsRefusedAndTheOldFileStays) {
    Folders place;
    const HolidayYear good{2026, {"通知"}, {{{2026, 1, 1}, DayKind::Off, "元旦"}}};
    ASSERT_EQ(InstallHolidayYear(*place.folders.user, good, "test"), std::nullopt);
    const std::string before = ReadBytes(*place.folders.user / "2026.txt");

    HolidayYear many = good;
    many.notices.assign(kMaxNotices + 1, "a");
    HolidayYear hidden = good;
    hidden.notices = {"\u202Eexe.gnp"};
    for (const HolidayYear& bad : {many, hidden}) {
        const auto refusal = InstallHolidayYear(*place.folders.user, bad, "test");
        ASSERT_TRUE(refusal);
        EXPECT_NE(refusal->find("notice"), std::string::npos) << *refusal;
        EXPECT_EQ(ReadBytes(*place.folders.user / "2026.txt"), before);
    }

    // The largest schedule the readers take still fits, with a long hostile origin cut short.
    HolidayYear largest{2026, std::vector<std::string>(kMaxNotices, std::string(kMaxNoticeBytes, 'a')), {}};
    for (SolarDate date{2026, 1, 1}; largest.days.size() < 365; date = DayAfter(date)) {
        largest.days.push_back({date, DayKind::Off, "非常非常非常非常长的名"});
    }
    const std::string origin = "/home/user/" + std::string(100000, 'x') + "\x1b[2J\u202E";
    ASSERT_EQ(InstallHolidayYear(*place.folders.user, largest, origin), std::nullopt);
    EXPECT_LE(std::filesystem::file_size(*place.folders.user / "2026.txt"), kMaxScheduleBytes);
    EXPECT_EQ(LoadHolidayYear(place.folders, 2026).schedule, largest);
}

TEST(HolidayStore, InstallWritesTheOwnFormatIntoTheUsersFolder) {
    Folders place;
    const HolidayYear year{2026, {"通知"}, {{{2026, 1, 1}, DayKind::Off, "元旦"}}};
    ASSERT_EQ(InstallHolidayYear(*place.folders.user, year, "test"), std::nullopt);
    const YearLoad load = LoadHolidayYear(place.folders, 2026);
    ASSERT_TRUE(load.schedule);
    EXPECT_EQ(*load.schedule, year);
}

}  // namespace
}  // namespace qelmora::holidays

namespace qelmora::holidays {
namespace {

TEST(HolidaySchedule, ADateListedByTwoYearsTakesItsOwnYearsEntryInEitherOrder) {
    const HolidayYear own{2007, {}, {{{2007, 12, 29}, DayKind::Off, "甲"}}};
    const HolidayYear next{2008, {}, {{{2007, 12, 29}, DayKind::Work, "元旦"}, {{2008, 1, 1}, DayKind::Off, "元旦"}}};
    HolidaySchedule ownFirst;
    ownFirst.Add(own);
    ownFirst.Add(next);
    HolidaySchedule nextFirst;
    nextFirst.Add(next);
    nextFirst.Add(own);
    for (const HolidaySchedule* schedule : {&ownFirst, &nextFirst}) {
        ASSERT_NE(schedule->DayOn({2007, 12, 29}), nullptr);
        EXPECT_EQ(schedule->DayOn({2007, 12, 29})->name, "甲");
        EXPECT_EQ(schedule->DayOn({2008, 1, 1})->name, "元旦");
    }
}

}  // namespace
}  // namespace qelmora::holidays

namespace qelmora::holidays {
namespace {

TEST(HolidayStore, TheScheduleOfYearsTakesTheYearsAndTheirNeighboursWithinTheCalendar) {
    TempFolder root;
    const HolidayFolders folders{root.Path(), std::nullopt};
    for (const int year : {1901, 2024, 2025, 2026, 2027, 2028, 2050}) {
        WriteBytes(root.File(YearFileName(year)), "year " + std::to_string(year) + "\n");
    }
    const HolidaySchedule middle = LoadScheduleOfYears(folders, 2025, 2);
    for (const int year : {2024, 2025, 2026, 2027}) EXPECT_TRUE(middle.HasYear(year)) << year;
    EXPECT_FALSE(middle.HasYear(2028));
    EXPECT_TRUE(LoadScheduleOfYears(folders, 2049, 150).HasYear(2050));
    EXPECT_TRUE(LoadScheduleOfYears(folders, 1901, 1).HasYear(1901));
    EXPECT_TRUE(LoadScheduleOfYears(folders, 2026, 0).Empty());
}

}  // namespace
}  // namespace qelmora::holidays
