#pragma once

#include <filesystem>

// The user's choices that outlive the program, kept in an INI file of Qt's settings format
// ([Calendar] TraditionalFestivals=true), replaced as one step on every change.
// Today one: whether the grid shows the traditional festivals.
namespace qelmora {

// $XDG_CONFIG_HOME/Qelmora/Qelmora.conf on Linux (normally ~/.config/Qelmora/Qelmora.conf),
// %LOCALAPPDATA%\Qelmora\Qelmora.conf on Windows.
[[nodiscard]] std::filesystem::path DefaultSettingsFilePath();

// On when the file or the entry is missing: the layer is on by default.
[[nodiscard]] bool ReadTraditionalFestivalsSetting(const std::filesystem::path& file);

// False when the file could not be read or written; what it held stays as it was then, other
// sections and comments included.
[[nodiscard]] bool WriteTraditionalFestivalsSetting(const std::filesystem::path& file, bool on);

}  // namespace qelmora
