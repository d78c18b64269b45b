/*
 * Finds the program's folder and the user's folders through the Windows API, and tests a folder by
 * creating a file in it.
 */
#include "platform/app_folders.hpp"

#include <windows.h>

#include <string>
#include <system_error>

namespace qelmora::platform {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) break;
        // A cut path gives back the buffer's size, so 260 of 260 means cut and the next try has
        // 520.
        if (length < path.size()) {
            path.resize(length);
            return fs::path(path).parent_path();
        }
        path.resize(path.size() * 2);  // the path was cut: try again with more room
    }
    std::error_code error;
    return fs::current_path(error);
}

std::optional<fs::path> UserDataFolder() {
    std::wstring folder(MAX_PATH, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder.data(), static_cast<DWORD>(folder.size()));
    // A value that does not fit returns the size it needs, so 260 characters or more count as
    // missing.
    if (length == 0 || length >= folder.size()) return std::nullopt;
    folder.resize(length);
    return fs::path(folder);
}

fs::path ShippedDataFolder() { return ExecutableFolder(); }

fs::path HomeFolder() {
    wchar_t home[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", home, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return fs::path(home);
}

bool IsFolderWritable(const fs::path& folder) {
    const fs::path probe = folder / L".qelmora-write-probe";
    // CREATE_NEW never opens an existing file, so one of this name reads as not writable; closing
    // the handle deletes the probe.
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool DataLivesBesideExecutable() { return true; }

}  // namespace qelmora::platform
