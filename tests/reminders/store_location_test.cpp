#include "reminders/store_location.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reminders/reminder_store.hpp"
#include "temp_folder.hpp"

namespace qelmora::reminders {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

TEST(StoreLocationTest, ChoosesBesideTheExecutableOrTheUserDataFolder) {
    enum class Beside { Nothing, File, Folder };
    struct Row {
        const char* name;
        StorePlacement placement;
        Beside beside;
        bool expectBesideExecutable;
    };
    const std::vector<Row> rows = {
        {"Windows", StorePlacement::BesideExecutable, Beside::Nothing, true},
        {"Windows with a file", StorePlacement::BesideExecutable, Beside::File, true},
        {"Linux", StorePlacement::UserDataUnlessPortable, Beside::Nothing, false},
        {"Linux, portable copy", StorePlacement::UserDataUnlessPortable, Beside::File, true},
        {"Linux, a folder of that name", StorePlacement::UserDataUnlessPortable, Beside::Folder, false},
    };
    for (const Row& row : rows) {
        TempFolder executable;
        TempFolder userData;
        if (row.beside == Beside::File) WriteBytes(executable.File("UserInfo.ini"), "");
        if (row.beside == Beside::Folder) std::filesystem::create_directory(executable.File("UserInfo.ini"));
        const auto expected = (row.expectBesideExecutable ? executable.Path() : userData.Path()) / "UserInfo.ini";
        EXPECT_EQ(ChooseReminderFilePath(row.placement, executable.Path(), userData.Path()), expected) << row.name;
    }
}

TEST(StoreLocationTest, DefaultFileLivesInTheUsersDataFolder) {
    TempFolder dataHome;
    const char* previous = getenv("XDG_DATA_HOME");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);

    const auto path = DefaultReminderFilePath();

    if (previous != nullptr) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(path, dataHome.Path() / "Qelmora" / "UserInfo.ini");
    EXPECT_FALSE(std::filesystem::exists(dataHome.Path() / "Qelmora")) << "looking must leave no trace";

    ReminderStore(path).WriteReminder("03月08日", "10,买菜");
    EXPECT_EQ(ReminderStore(path).ReadReminder("03月08日"), "10,买菜") << "the first write makes the folder";
}

// A relative XDG_DATA_HOME would make the place depend on the working folder: it is ignored, as
// the base-directory rules say, and so is an empty one.
TEST(StoreLocationTest, ARelativeOrEmptyDataHomeIsIgnored) {
    TempFolder home;
    const char* previousHome = getenv("HOME");
    const std::string savedHome = previousHome != nullptr ? previousHome : "";
    const char* previousData = getenv("XDG_DATA_HOME");
    const std::string savedData = previousData != nullptr ? previousData : "";
    setenv("HOME", home.Path().c_str(), 1);
    for (const char* value : {"relative/data", "", "./data"}) {
        setenv("XDG_DATA_HOME", value, 1);
        EXPECT_EQ(DefaultReminderFilePath(), home.Path() / ".local" / "share" / "Qelmora" / "UserInfo.ini") << value;
    }
    setenv("HOME", savedHome.c_str(), 1);
    if (previousData != nullptr) {
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace qelmora::reminders
