#include "platform/autostart.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/file_io.hpp"

namespace qelmora::platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGroupName = "Desktop Entry";
constexpr std::size_t kMaxEntryBytes = 1024 * 1024;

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

std::string UnescapeStringValue(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    return text;
}

// The arguments of an Exec command line, read as launchers read it: blanks separate arguments,
// double quotes group them, and inside quotes a backslash takes the next character literally.
std::vector<std::string> SplitExecLine(std::string_view line) {
    std::vector<std::string> arguments;
    std::optional<std::string> current;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            if (!current) current.emplace();
        } else if (quoted && c == '\\' && i + 1 < line.size()) {
            *current += line[++i];
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (current) arguments.push_back(*current);
            current.reset();
        } else {
            if (!current) current.emplace();
            *current += c;
        }
    }
    if (current) arguments.push_back(*current);
    return arguments;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned minimum = 0;
        if (lead < 0x80U) {
            ++i;
            continue;
        }
        if (lead >= 0xC2U && lead <= 0xDFU) {
            length = 2;
            minimum = 0x80U;
        } else if (lead >= 0xE0U && lead <= 0xEFU) {
            length = 3;
            minimum = 0x800U;
        } else if (lead >= 0xF0U && lead <= 0xF4U) {
            length = 4;
            minimum = 0x10000U;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        unsigned codePoint = lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0U) != 0x80U) return false;
            codePoint = (codePoint << 6U) | (next & 0x3FU);
        }
        if (codePoint < minimum || codePoint > 0x10FFFFU || (codePoint >= 0xD800U && codePoint <= 0xDFFFU)) {
            return false;
        }
        i += length;
    }
    return true;
}

// A desktop entry file as its lines, read as the Desktop Entry rules read them: a line ends in
// LF (a CR before it belongs to the ending), '#' starts a comment, "[name]" a group, and blanks
// around the first '=' of a key line are no part of key or value. Every line is kept as it is
// unless a key of ours is changed.
class DesktopEntry {
public:
    static DesktopEntry Parse(std::string_view text) {
        DesktopEntry entry;
        while (!text.empty()) {
            const std::size_t newline = text.find('\n');
            std::string_view body = text.substr(0, newline);
            std::string_view ending;
            if (newline != std::string_view::npos) {
                const bool crlf = !body.empty() && body.back() == '\r';
                if (crlf) body.remove_suffix(1);
                ending = text.substr(body.size(), crlf ? 2 : 1);
                text.remove_prefix(newline + 1);
            } else {
                text = {};
            }
            entry.lines_.push_back(Line{std::string(body), std::string(ending)});
        }
        return entry;
    }

    [[nodiscard]] std::string Serialize() const {
        std::string text;
        for (const Line& line : lines_) text += line.text + line.ending;
        return text;
    }

    [[nodiscard]] bool HasGroup() const { return GroupHeader().has_value(); }

    // The value of the key's first occurrence in the main group.
    [[nodiscard]] std::optional<std::string> Value(std::string_view key) const {
        const auto line = KeyLine(key);
        if (!line) return std::nullopt;
        return std::string(ValueOf(lines_[*line].text));
    }

    // Adds the main group with the keys every entry needs, after what the file holds.
    void AddGroup(std::string_view name) {
        const std::string ending = NewLineEnding();
        if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = ending;
        lines_.push_back(Line{GroupHeaderText(), ending});
        lines_.push_back(Line{"Type=Application", ending});
        lines_.push_back(Line{KeyLineText("Name", EscapeStringValue(name)), ending});
    }

    // Replaces the value of the key's first occurrence in the main group, or adds the key just
    // after the group's header.
    void SetValue(std::string_view key, std::string_view value) {
        std::string text = KeyLineText(key, value);
        if (const auto line = KeyLine(key)) {
            lines_[*line].text = std::move(text);
            return;
        }
        const auto header = GroupHeader();
        if (!header) return;
        const auto position = lines_.begin() + static_cast<std::ptrdiff_t>(*header + 1);
        if (lines_[*header].ending.empty()) lines_[*header].ending = NewLineEnding();
        lines_.insert(position, Line{std::move(text), NewLineEnding()});
    }

    // Removes every occurrence of the key from the main group.
    void RemoveKey(std::string_view key) {
        const auto header = GroupHeader();
        if (!header) return;
        for (std::size_t i = *header + 1; i < lines_.size() && !IsGroupHeader(lines_[i].text);) {
            if (KeyOf(lines_[i].text) == key) {
                lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

private:
    struct Line {
        std::string text;
        std::string ending;
    };

    // Texts are joined by appending: GCC 12 warns falsely (-Wrestrict) about chains of operator+.
    static std::string GroupHeaderText() {
        std::string text = "[";
        text.append(kGroupName).append("]");
        return text;
    }

    static std::string KeyLineText(std::string_view key, std::string_view value) {
        std::string text(key);
        text.append("=").append(value);
        return text;
    }

    static std::string_view Trimmed(std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        return text;
    }

    static bool IsGroupHeader(std::string_view line) {
        const std::string_view text = Trimmed(line);
        return text.size() >= 2 && text.front() == '[' && text.back() == ']';
    }

    static std::string_view KeyOf(std::string_view line) {
        const std::string_view text = Trimmed(line);
        if (text.empty() || text.front() == '#' || IsGroupHeader(text)) return {};
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) return {};
        return Trimmed(text.substr(0, equals));
    }

    static std::string_view ValueOf(std::string_view line) {
        const std::string_view text = Trimmed(line);
        return Trimmed(text.substr(text.find('=') + 1));
    }

    [[nodiscard]] std::optional<std::size_t> GroupHeader() const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (Trimmed(lines_[i].text) == GroupHeaderText()) {
                return i;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<std::size_t> KeyLine(std::string_view key) const {
        const auto header = GroupHeader();
        if (!header) return std::nullopt;
        for (std::size_t i = *header + 1; i < lines_.size() && !IsGroupHeader(lines_[i].text); ++i) {
            if (KeyOf(lines_[i].text) == key) return i;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::string NewLineEnding() const {
        const auto withEnding =
            std::find_if(lines_.begin(), lines_.end(), [](const Line& line) { return !line.ending.empty(); });
        return withEnding != lines_.end() ? withEnding->ending : "\n";
    }

    std::vector<Line> lines_;
};

// The entry's text; empty for a missing entry, std::nullopt when it cannot be read.
std::optional<std::string> ReadEntryText(const fs::path& file) {
    FileRead read = ReadRegularFile(file, kMaxEntryBytes);
    if (read.outcome == ReadOutcome::Missing) return std::string();
    if (read.outcome != ReadOutcome::Read) return std::nullopt;
    return std::move(read.bytes);
}

bool IsHidden(const DesktopEntry& entry) { return entry.Value("Hidden") == "true"; }

// Whether an Exec value starts the program at the path: it is the command's program or, behind a
// wrapper, one of its arguments.
bool ExecStarts(std::string_view execValue, std::string_view executablePath) {
    const std::vector<std::string> arguments = SplitExecLine(UnescapeStringValue(execValue));
    return std::find(arguments.begin(), arguments.end(), executablePath) != arguments.end();
}

}  // namespace

std::string RunningExecutablePath() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.string();
}

AutoStartPathProblem CheckAutoStartPath(std::string_view executablePath) {
    if (!IsUtf8(executablePath)) return AutoStartPathProblem::NotUtf8;
    if (executablePath.find('%') != std::string_view::npos) return AutoStartPathProblem::HoldsPercent;
    return AutoStartPathProblem::None;
}

std::string AutoStartCommand(std::string_view executablePath) {
    return EscapeStringValue(QuoteExecArgument(executablePath));
}

std::optional<std::string> ReadAutoStartCommand(std::string_view entryName) {
    const std::optional<fs::path> file = EntryFile(entryName);
    if (!file) return std::nullopt;
    const std::optional<std::string> text = ReadEntryText(*file);
    if (!text) return std::nullopt;
    const DesktopEntry entry = DesktopEntry::Parse(*text);
    if (IsHidden(entry)) return std::string();
    return entry.Value("Exec").value_or(std::string());
}

bool AutoStartEntryStarts(std::string_view entryName, std::string_view executablePath) {
    const std::optional<std::string> command = ReadAutoStartCommand(entryName);
    return command && !command->empty() && ExecStarts(*command, executablePath);
}

bool EnableAutoStart(std::string_view entryName, std::string_view executablePath) {
    const std::optional<fs::path> file = EntryFile(entryName);
    if (!file || executablePath.empty() || CheckAutoStartPath(executablePath) != AutoStartPathProblem::None) {
        return false;
    }
    const std::optional<std::string> text = ReadEntryText(*file);
    if (!text) return false;
    DesktopEntry entry = DesktopEntry::Parse(*text);
    if (!entry.HasGroup()) entry.AddGroup(entryName);
    const std::optional<std::string> exec = entry.Value("Exec");
    if (!exec || !ExecStarts(*exec, executablePath)) entry.SetValue("Exec", AutoStartCommand(executablePath));
    entry.RemoveKey("Hidden");
    if (ReplaceFileAtomically(*file, entry.Serialize())) return false;
    // What a session will run is what the written entry reads as: it must start this program.
    return AutoStartEntryStarts(entryName, executablePath);
}

bool DisableAutoStart(std::string_view entryName) {
    const std::optional<fs::path> file = EntryFile(entryName);
    if (!file) return false;
    const std::optional<std::string> text = ReadEntryText(*file);
    if (!text) return false;
    DesktopEntry entry = DesktopEntry::Parse(*text);
    if (!entry.HasGroup()) entry.AddGroup(entryName);
    entry.SetValue("Hidden", "true");
    if (ReplaceFileAtomically(*file, entry.Serialize())) return false;
    return ReadAutoStartCommand(entryName) == std::optional<std::string>("");
}

bool MachineAutoStartEntryStarts(std::string_view, std::string_view) { return false; }

}  // namespace qelmora::platform
