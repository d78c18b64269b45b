#include "reminders/store_location.hpp"

#include <system_error>

#include "platform/app_folders.hpp"

namespace qelmora::reminders {
namespace {

// A fixed folder name rather than the application name, so the desktop program and the terminal
// calendar find the same file.
constexpr std::string_view kUserDataFolderName = "Qelmora";

}  // namespace

StorePlacement PlatformStorePlacement() {
    // Beside the executable only where it can be written (not a copy installed under Program
    // Files); a file already there still wins.
    return platform::DataLivesBesideExecutable() && platform::IsFolderWritable(platform::ExecutableFolder())
               ? StorePlacement::BesideExecutable
               : StorePlacement::UserDataUnlessPortable;
}

std::filesystem::path ChooseReminderFilePath(StorePlacement placement, const std::filesystem::path& executableFolder,
                                             const std::filesystem::path& userDataFolder) {
    const auto besideExecutable = executableFolder / kReminderFileName;
    if (placement == StorePlacement::BesideExecutable) return besideExecutable;
    std::error_code error;
    if (std::filesystem::is_regular_file(besideExecutable, error)) return besideExecutable;
    return userDataFolder / kReminderFileName;
}

std::filesystem::path DefaultReminderFilePath() {
    const std::filesystem::path executableFolder = platform::ExecutableFolder();
    // Without a user data folder (no home), the file can only live beside the executable.
    const auto dataFolder = platform::UserDataFolder();
    const std::filesystem::path userData = dataFolder ? *dataFolder / kUserDataFolderName : executableFolder;
    return ChooseReminderFilePath(PlatformStorePlacement(), executableFolder, userData);
}

}  // namespace qelmora::reminders
