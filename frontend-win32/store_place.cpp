/*
 * Chooses the reminder file's path by trying to create a file beside the executable, turning to
 * the user's data folder only when that fails.
 */
#include "frontend-win32/store_place.hpp"

#include <windows.h>

#include "platform/app_folders.hpp"
#include "reminders/store_location.hpp"

namespace qelmora::win32ui {

bool IsFolderWritable(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / L".qelmora-write-probe";
    // CREATE_NEW fails if the name already exists, so an existing file is never overwritten; the
    // folder then counts as not writable. Closing the handle deletes the probe.
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

std::filesystem::path ReminderFilePath() {
    const std::filesystem::path executableFolder = platform::ExecutableFolder();
    if (IsFolderWritable(executableFolder)) return executableFolder / reminders::kReminderFileName;
    const auto appData = platform::UserDataFolder();
    // Without a user data folder, the executable's folder remains the answer even though the probe
    // failed.
    if (!appData) return executableFolder / reminders::kReminderFileName;
    // An existing file beside the executable still wins.
    return reminders::ChooseReminderFilePath(reminders::StorePlacement::UserDataUnlessPortable, executableFolder,
                                             *appData / "Qelmora");
}

}  // namespace qelmora::win32ui
