#pragma once

#include <filesystem>
#include <optional>

// The folders where the program finds its data: beside its executable, or in the user's data
// folder.
namespace qelmora::platform {

// The folder that holds the running executable; the working folder when the system cannot tell.
[[nodiscard]] std::filesystem::path ExecutableFolder();

// The user's folder for application data; std::nullopt when there is none. On Linux
// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or relative (the base-directory
// rules ignore a relative value, which would make the place depend on the working folder).
[[nodiscard]] std::optional<std::filesystem::path> UserDataFolder();

// The folder of the data files installed with the program: share/qelmora beside the bin folder
// on Linux (/usr/bin/qelmora-cal -> /usr/share/qelmora), the executable's own folder on Windows.
// The build tree mirrors that layout, so a program run from it finds the files too.
[[nodiscard]] std::filesystem::path ShippedDataFolder();

// The user's home folder ($HOME on Linux, %USERPROFILE% on Windows), where the export's save
// dialog starts; empty when the system names none.
[[nodiscard]] std::filesystem::path HomeFolder();

// Whether a file can be made in the folder: a probe that removes itself.
[[nodiscard]] bool IsFolderWritable(const std::filesystem::path& folder);

// Whether the program keeps its data beside its executable (Windows, where users have it), not
// in the user's data folder.
[[nodiscard]] bool DataLivesBesideExecutable();

}  // namespace qelmora::platform
