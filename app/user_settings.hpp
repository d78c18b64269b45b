#pragma once

#include <filesystem>
#include <string>

#include "shell/user_choices.hpp"

// The user's choices that outlive the program, kept in an INI file of Qt's settings format
// ([Calendar] TraditionalFestivals=true), replaced as one step on every change: whether the grid
// shows the traditional festivals, how due reminders come up ([Reminders] Delivery) and whether the
// tray icon shows the day's number ([Tray] ShowDate); whether the grid shows
// the official holidays ([Calendar] Holidays) and where the holiday update fetches from
// ([Calendar] HolidaySource).
namespace qelmora {

// $XDG_CONFIG_HOME/Qelmora/Qelmora.conf on Linux (normally ~/.config/Qelmora/Qelmora.conf),
// %LOCALAPPDATA%\Qelmora\Qelmora.conf on Windows.
[[nodiscard]] std::filesystem::path DefaultSettingsFilePath();

// On when the file or the entry is missing: the layer is on by default.
[[nodiscard]] bool ReadTraditionalFestivalsSetting(const std::filesystem::path& file);

// False when the file could not be read or written; what it held stays as it was then, other
// sections and comments included.
[[nodiscard]] bool WriteTraditionalFestivalsSetting(const std::filesystem::path& file, bool on);

// The window when the file or the entry is missing or holds another value.
[[nodiscard]] ReminderDelivery ReadReminderDeliverySetting(const std::filesystem::path& file);
[[nodiscard]] bool WriteReminderDeliverySetting(const std::filesystem::path& file, ReminderDelivery delivery);

// Off when the file or the entry is missing.
[[nodiscard]] bool ReadTrayShowDateSetting(const std::filesystem::path& file);
[[nodiscard]] bool WriteTrayShowDateSetting(const std::filesystem::path& file, bool on);

// The holiday layer: on when the file or the entry is missing, as the festivals'.
[[nodiscard]] bool ReadHolidayLayerSetting(const std::filesystem::path& file);
[[nodiscard]] bool WriteHolidayLayerSetting(const std::filesystem::path& file, bool on);

// The update's source URL ({year} for the year); the default source when none is kept. The
// presenter checks it before any fetch.
[[nodiscard]] std::string ReadHolidaySourceSetting(const std::filesystem::path& file);

}  // namespace qelmora
