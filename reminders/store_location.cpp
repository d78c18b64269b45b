#include "reminders/store_location.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <system_error>

namespace qelmora::reminders {
namespace {

// A fixed folder name rather than the application name, so the desktop program and the terminal
// calendar find the same file.
constexpr std::string_view kUserDataFolderName = "Qelmora";

std::filesystem::path ToPath(const QString& text) {
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

std::filesystem::path ExecutableFolder() {
    if (QCoreApplication::instance() != nullptr) return ToPath(QCoreApplication::applicationDirPath());
#ifdef __linux__
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return executable.parent_path();
#endif
    return std::filesystem::current_path();
}

std::filesystem::path UserDataFolder() {
    return ToPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / kUserDataFolderName;
}

}  // namespace

StorePlacement PlatformStorePlacement() {
#ifdef _WIN32
    return StorePlacement::BesideExecutable;
#else
    return StorePlacement::UserDataUnlessPortable;
#endif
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
    return ChooseReminderFilePath(PlatformStorePlacement(), ExecutableFolder(), UserDataFolder());
}

}  // namespace qelmora::reminders
