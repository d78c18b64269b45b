#include "platform/autostart.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace qelmora::platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGroupHeader = "[Desktop Entry]";

// The freedesktop autostart folder: $XDG_CONFIG_HOME/autostart, ~/.config/autostart when the
// variable is unset (a relative value is ignored, as the base-directory rules require).
std::optional<fs::path> AutoStartFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && fs::path(configHome).is_absolute()) return fs::path(configHome) / "autostart";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return std::nullopt;
    return fs::path(home) / ".config" / "autostart";
}

// The entry's file name comes from its name, so a name must not leave the folder.
std::optional<fs::path> EntryFile(std::string_view entryName) {
    if (entryName.empty() || entryName.find('/') != std::string_view::npos || entryName == "." ||
        entryName == "..") {
        return std::nullopt;
    }
    const std::optional<fs::path> folder = AutoStartFolder();
    if (!folder) return std::nullopt;
    return *folder / (std::string(entryName) + ".desktop");
}

// Quoting of one argument of an Exec command line: the characters that keep a meaning inside
// double quotes get a backslash, and '%' is doubled so that it cannot start a field code.
std::string QuoteExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

// Escapes of a desktop entry string value, applied over the quoting above.
std::string EscapeStringValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\t': escaped += "\\t"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Writes a temporary file beside the entry and renames it over the entry, so that a crash
// leaves the old entry or the new one, never a part of one.
bool WriteAtomically(const fs::path& file, const std::string& content) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return false;
    fs::path temporaryName = file.filename();
    temporaryName += ".XXXXXX";
    std::string temporary = (file.parent_path() / temporaryName).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    const char* data = content.data();
    std::size_t left = content.size();
    bool written = fchmod(descriptor, 0644) == 0;
    while (written && left > 0) {
        const ssize_t count = write(descriptor, data, left);
        written = count > 0;
        if (written) {
            data += count;
            left -= static_cast<std::size_t>(count);
        }
    }
    written = fsync(descriptor) == 0 && written;
    written = close(descriptor) == 0 && written;
    if (written && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

struct EntryKeys {
    std::optional<std::string> exec;
    bool hidden = false;
};

// The first Exec and Hidden of the [Desktop Entry] group; keys are case-sensitive.
EntryKeys ReadEntryKeys(const std::string& text) {
    EntryKeys keys;
    bool inGroup = false;
    bool hiddenSeen = false;
    for (const std::string& line : SplitLines(text)) {
        if (!line.empty() && line.front() == '[') {
            inGroup = line == kGroupHeader;
            continue;
        }
        if (!inGroup) continue;
        if (line.starts_with("Exec=") && !keys.exec) keys.exec = line.substr(5);
        if (line.starts_with("Hidden=") && !hiddenSeen) {
            hiddenSeen = true;
            keys.hidden = line.substr(7) == "true";
        }
    }
    return keys;
}

// The entry's lines with Hidden=true in its group, every other line kept as it was.
std::string WithHiddenSet(const std::string& text, std::string_view entryName) {
    std::string result;
    bool inGroup = false;
    bool groupSeen = false;
    for (const std::string& line : SplitLines(text)) {
        if (!line.empty() && line.front() == '[') inGroup = line == kGroupHeader;
        if (inGroup && line.starts_with("Hidden=")) continue;
        result += line + '\n';
        if (inGroup && line == kGroupHeader && !groupSeen) {
            groupSeen = true;
            result += "Hidden=true\n";
        }
    }
    if (!groupSeen) {
        return std::string(kGroupHeader) + "\nType=Application\nName=" + EscapeStringValue(entryName) +
               "\nHidden=true\n";
    }
    return result;
}

}  // namespace

std::string RunningExecutablePath() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.string();
}

std::string AutoStartCommand(std::string_view executablePath) {
    return EscapeStringValue(QuoteExecArgument(executablePath));
}

std::optional<std::string> ReadAutoStartCommand(std::string_view entryName) {
    const std::optional<fs::path> file = EntryFile(entryName);
    if (!file) return std::nullopt;
    std::error_code error;
    if (!fs::exists(*file, error)) return error ? std::nullopt : std::optional<std::string>("");
    const std::optional<std::string> text = ReadWholeFile(*file);
    if (!text) return std::nullopt;
    const EntryKeys keys = ReadEntryKeys(*text);
    if (keys.hidden || !keys.exec) return std::string();
    return keys.exec;
}

bool EnableAutoStart(std::string_view entryName, std::string_view executablePath) {
    const std::optional<fs::path> file = EntryFile(entryName);
    if (!file || executablePath.empty()) return false;
    const std::string content = std::string(kGroupHeader) + "\nType=Application\nName=" +
                                EscapeStringValue(entryName) + "\nExec=" + AutoStartCommand(executablePath) + "\n";
    return WriteAtomically(*file, content);
}

bool DisableAutoStart(std::string_view entryName) {
    const std::optional<fs::path> file = EntryFile(entryName);
    if (!file) return false;
    const std::string current = ReadWholeFile(*file).value_or("");
    return WriteAtomically(*file, WithHiddenSet(current, entryName));
}

}  // namespace qelmora::platform
