#pragma once

#include <filesystem>
#include <string>

// The user's choices that outlive the program, kept in an INI file of Qt's settings format
// ([Calendar] TraditionalFestivals=true), replaced as one step on every change.
// Whether the grid shows the traditional festivals ([Calendar] TraditionalFestivals) and the
// official holidays (Holidays), and where the holiday update fetches from (HolidaySource).
namespace qelmora {

// $XDG_CONFIG_HOME/Qelmora/Qelmora.conf on Linux (normally ~/.config/Qelmora/Qelmora.conf),
// %LOCALAPPDATA%\Qelmora\Qelmora.conf on Windows.
[[nodiscard]] std::filesystem::path DefaultSettingsFilePath();

// On when the file or the entry is missing: the layer is on by default.
[[nodiscard]] bool ReadTraditionalFestivalsSetting(const std::filesystem::path& file);

// False when the file could not be read or written; what it held stays as it was then, other
// sections and comments included.
[[nodiscard]] bool WriteTraditionalFestivalsSetting(const std::filesystem::path& file, bool on);

// The holiday layer: on when the file or the entry is missing, as the festivals'.
[[nodiscard]] bool ReadHolidayLayerSetting(const std::filesystem::path& file);
[[nodiscard]] bool WriteHolidayLayerSetting(const std::filesystem::path& file, bool on);

// The update's source URL ({year} for the year); the default source when none is kept. The
// presenter checks it before any fetch.
[[nodiscard]] std::string ReadHolidaySourceSetting(const std::filesystem::path& file);

}  // namespace qelmora
