#pragma once

#include <filesystem>

// Where the Windows program keeps UserInfo.ini: beside the executable, where earlier versions
// kept it, when that folder can be written or a UserInfo.ini is already there; otherwise (the
// program installed under Program Files) in %APPDATA%\Qelmora.
namespace qelmora::win32ui {

[[nodiscard]] std::filesystem::path ReminderFilePath();

// Whether a file can be made in the folder: a probe that removes itself.
[[nodiscard]] bool IsFolderWritable(const std::filesystem::path& folder);

}  // namespace qelmora::win32ui
