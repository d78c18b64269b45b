#pragma once

#include <optional>
#include <string>
#include <string_view>

// Start at login: the per-user entry that makes the desktop session start the program.
// On Windows it is a value of the user's Run key, on Linux an autostart desktop entry. The entry
// holds a command, the executable's path quoted so that blanks or shell characters in it cannot
// change what is started. A cancelled entry is kept and reads as an empty command.
namespace qelmora::platform {

// The running program's executable path, in the form an entry takes it: UTF-8 on Windows, the
// file system's bytes on Linux.
[[nodiscard]] std::string RunningExecutablePath();

// The command an entry holds when it starts the program at executablePath.
[[nodiscard]] std::string AutoStartCommand(std::string_view executablePath);

// The command the entry holds now; empty when the entry is missing or cancelled.
// std::nullopt when the place that holds the entry cannot be opened.
[[nodiscard]] std::optional<std::string> ReadAutoStartCommand(std::string_view entryName);

// Why a path cannot go into an entry that the desktop session would run.
enum class AutoStartPathProblem {
    None,
    HoldsPercent,   // Linux: sessions take '%' for a field code even when it is escaped as "%%"
    NotUtf8,        // Linux: entries are UTF-8 text; sessions reject an entry holding other bytes
    BreaksQuoting,  // Windows: a double quote or control character cannot stand in a quoted path
};
[[nodiscard]] AutoStartPathProblem CheckAutoStartPath(std::string_view executablePath);

// Whether the entry, in force, starts the program at executablePath, also when the user put it
// behind a wrapper of their own (for example "env QT_SCALE_FACTOR=2 <path>").
[[nodiscard]] bool AutoStartEntryStarts(std::string_view entryName, std::string_view executablePath);

// Makes the entry start the program at executablePath, keeping everything else the user put in
// it: only the command (when it does not start this path) and the cancel mark change. False when
// the path has a problem, or the entry cannot be written or does not read back as written.
[[nodiscard]] bool EnableAutoStart(std::string_view entryName, std::string_view executablePath);

// Whether the machine-wide entry of that name (Windows: a value of the Run key under
// HKEY_LOCAL_MACHINE, in either registry view, which an earlier version wrote) starts the program
// at executablePath. Only an administrator can change it. Always false on Linux, which has none.
[[nodiscard]] bool MachineAutoStartEntryStarts(std::string_view entryName, std::string_view executablePath);

// Keeps the entry, with everything in it, but stops it from starting anything. False when it
// cannot be written.
[[nodiscard]] bool DisableAutoStart(std::string_view entryName);

}  // namespace qelmora::platform
