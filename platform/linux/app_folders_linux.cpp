#include "platform/app_folders.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace qelmora::platform {

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) return executable.parent_path();
    return fs::current_path(error);
}

std::optional<fs::path> UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome);
    const char* home = std::getenv("HOME");
    if (home == nullptr || !fs::path(home).is_absolute()) return std::nullopt;
    return fs::path(home) / ".local" / "share";
}

fs::path ShippedDataFolder() { return ExecutableFolder().parent_path() / "share" / "qelmora"; }

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || !fs::path(home).is_absolute()) return {};
    return fs::path(home);
}

bool IsFolderWritable(const fs::path& folder) {
    // O_TMPFILE makes a file without a name, gone when closed.
    const int file = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file < 0) return false;
    ::close(file);
    return true;
}

bool DataLivesBesideExecutable() { return false; }

}  // namespace qelmora::platform
