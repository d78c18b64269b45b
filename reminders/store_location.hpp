#pragma once

#include <filesystem>
#include <string_view>

// Where UserInfo.ini lives. On Windows it stands beside the executable, where existing users have
// it, when that folder can be written or a UserInfo.ini is already there; otherwise (the program
// installed under Program Files) in %APPDATA%\Qelmora. Elsewhere the executable's folder is normally not writable, so the file lives in the user's
// data folder, unless a UserInfo.ini already stands beside the executable (a portable copy).
namespace qelmora::reminders {

inline constexpr std::string_view kReminderFileName = "UserInfo.ini";

enum class StorePlacement { BesideExecutable, UserDataUnlessPortable };

[[nodiscard]] StorePlacement PlatformStorePlacement();

// The choice itself, from the two candidate folders.
[[nodiscard]] std::filesystem::path ChooseReminderFilePath(StorePlacement placement,
                                                           const std::filesystem::path& executableFolder,
                                                           const std::filesystem::path& userDataFolder);

// The program's own file. Its folder is made by the first write (see SaveReminderFile), so that
// merely looking for reminders leaves no trace.
[[nodiscard]] std::filesystem::path DefaultReminderFilePath();

}  // namespace qelmora::reminders
