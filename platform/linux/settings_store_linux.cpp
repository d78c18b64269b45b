#include "platform/settings_store.hpp"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/file_io.hpp"

namespace qelmora::platform {
namespace {

// A settings file is a few lines; anything larger is not ours to read.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// The file's lines, read as Qt's settings and the Windows profile functions read them: section and
// key names match without regard to ASCII case, blanks around them and the value do not count, a
// value in a pair of double quotes reads without them, and the first occurrence of a key wins.
class IniLines {
public:
    explicit IniLines(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            lines_.emplace_back(text.substr(0, end));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
    }

    [[nodiscard]] std::optional<std::string> Value(std::string_view group, std::string_view key) const {
        const std::optional<std::size_t> line = Find(group, key);
        if (!line) return std::nullopt;
        std::string_view value = Trimmed(std::string_view(lines_[*line]).substr(lines_[*line].find('=') + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return std::string(value);
    }

    void Set(std::string_view group, std::string_view key, std::string_view value) {
        const std::string entry = std::string(key) + "=" + std::string(value);
        if (const std::optional<std::size_t> line = Find(group, key)) {
            lines_[*line] = entry;
            return;
        }
        // At the end of the section's entries, or in a new section at the end of the file.
        std::optional<std::size_t> last;
        bool inGroup = false;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (const std::optional<std::string_view> header = Header(lines_[i])) inGroup = SameName(*header, group);
            if (inGroup && !Trimmed(lines_[i]).empty()) last = i;
        }
        if (last) {
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*last) + 1, entry);
            return;
        }
        lines_.push_back("[" + std::string(group) + "]");
        lines_.push_back(entry);
    }

    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const std::string& line : lines_) text += line + "\n";
        return text;
    }

private:
    static std::optional<std::string_view> Header(std::string_view line) {
        line = Trimmed(line);
        if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
        return Trimmed(line.substr(1, line.size() - 2));
    }

    [[nodiscard]] std::optional<std::size_t> Find(std::string_view group, std::string_view key) const {
        bool inGroup = false;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (const std::optional<std::string_view> header = Header(lines_[i])) {
                inGroup = SameName(*header, group);
                continue;
            }
            const std::size_t equals = lines_[i].find('=');
            if (inGroup && equals != std::string::npos && SameName(Trimmed(std::string_view(lines_[i]).substr(0, equals)), key)) {
                return i;
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> lines_;
};

class SettingsFile : public SettingsStore {
public:
    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

    [[nodiscard]] std::optional<std::string> Read(std::string_view group, std::string_view key,
                                                  SettingKind) const override {
        const std::optional<std::string> text = Text();
        if (!text) return std::nullopt;
        return IniLines(*text).Value(group, key);
    }

    [[nodiscard]] bool Write(std::string_view group, std::string_view key, SettingKind,
                             std::string_view value) override {
        if (value.find_first_of("\r\n") != std::string_view::npos) return false;
        const std::optional<std::string> text = Text();
        if (!text) return false;  // never overwrite settings that could not be read
        IniLines lines(*text);
        lines.Set(group, key, value);
        return !ReplaceFileAtomically(file_, lines.Text()).has_value();
    }

    [[nodiscard]] std::string Place() const override { return DisplayPath(file_); }

private:
    // The file's text, empty when there is none yet; std::nullopt when it cannot be read.
    [[nodiscard]] std::optional<std::string> Text() const {
        FileRead read = ReadRegularFile(file_, kMaxSettingsBytes);
        if (read.outcome == ReadOutcome::Read) return std::move(read.bytes);
        if (read.outcome == ReadOutcome::Missing) return std::string();
        return std::nullopt;
    }

    std::filesystem::path file_;
};

}  // namespace

std::filesystem::path UsersSettingsPlace() {
    // The base-directory rules ignore a relative value, as Qt's settings do.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    if (configHome != nullptr && std::filesystem::path(configHome).is_absolute()) {
        folder = configHome;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home != nullptr ? home : "") / ".config";
    }
    return folder / "Qelmora" / "Qelmora.conf";
}

std::unique_ptr<SettingsStore> SettingsAt(const std::filesystem::path& place) {
    return std::make_unique<SettingsFile>(place);
}

}  // namespace qelmora::platform
