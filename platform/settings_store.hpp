#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The user's kept settings, as text values by group and key: on Linux an INI file of Qt's settings
// format ([Group] Key=value, replaced as one step on every change, other lines kept as they were),
// on Windows values of the subkey Group of a key under HKEY_CURRENT_USER (an empty group: the key
// itself). What a value means, and what it reads as when missing, is the core's (shell/user_choices).
namespace qelmora::platform {

// How a value is kept. A switch is handed over as "true" or "false"; the file keeps that text, the
// registry a DWORD 1 or 0 (read back as "true" for any number but 0).
enum class SettingKind { Text, Switch };

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The kept text; std::nullopt when the store, the entry or a readable value of the kind is missing.
    [[nodiscard]] virtual std::optional<std::string> Read(std::string_view group, std::string_view key,
                                                          SettingKind kind) const = 0;
    // False when it could not be kept; what the store held stays as it was then.
    [[nodiscard]] virtual bool Write(std::string_view group, std::string_view key, SettingKind kind,
                                     std::string_view value) = 0;
    // Where the settings live, as a user reads it in a message.
    [[nodiscard]] virtual std::string Place() const = 0;
};

// The user's own settings: $XDG_CONFIG_HOME/Qelmora/Qelmora.conf (normally
// ~/.config/Qelmora/Qelmora.conf) on Linux, HKEY_CURRENT_USER\Software\Qelmora on Windows.
[[nodiscard]] std::filesystem::path UsersSettingsPlace();

// The settings at place: the file on Linux, the key under HKEY_CURRENT_USER on Windows.
[[nodiscard]] std::unique_ptr<SettingsStore> SettingsAt(const std::filesystem::path& place);

}  // namespace qelmora::platform
