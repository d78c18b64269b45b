#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qelmora::testing {

// A fresh home folder for one test: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a new
// temporary folder while it lives, so that nothing a test does (start-at-login entries, reminder
// files) reaches the user's own files. The variables get their old values back at the end.
class TempHome {
public:
    TempHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelmora-home-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
        Set("HOME", path_);
        Set("XDG_CONFIG_HOME", path_ / ".config");
        Set("XDG_DATA_HOME", path_ / ".local" / "share");
    }
    ~TempHome() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path ConfigHome() const { return path_ / ".config"; }
    [[nodiscard]] std::filesystem::path AutoStartEntry(const std::string& name) const {
        return ConfigHome() / "autostart" / (name + ".desktop");
    }

private:
    void Set(const std::string& name, const std::filesystem::path& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    std::filesystem::path path_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace qelmora::testing
