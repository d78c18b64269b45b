#include "app/user_settings.hpp"

#include <QStandardPaths>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "holidays/holiday_update.hpp"
#include "platform/file_io.hpp"
#include "reminders/ini_document.hpp"

namespace qelmora {
namespace {

constexpr std::string_view kSection = "Calendar";
constexpr std::string_view kTraditionalFestivalsKey = "TraditionalFestivals";
constexpr std::string_view kHolidaysKey = "Holidays";
constexpr std::string_view kHolidaySourceKey = "HolidaySource";
// A settings file is a few lines; anything larger is not ours to read.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// The file's text, empty when there is none yet; std::nullopt when it cannot be read.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file) {
    platform::FileRead read = platform::ReadRegularFile(file, kMaxSettingsBytes);
    if (read.outcome == platform::ReadOutcome::Read) return std::move(read.bytes);
    if (read.outcome == platform::ReadOutcome::Missing) return std::string();
    return std::nullopt;
}

// As Qt's settings read a stored boolean: off only for "false", "0" or an empty value.
bool ReadsAsOn(std::string_view value) {
    const std::string folded = reminders::IniDocument::FoldedKey(value);
    return !(folded.empty() || folded == "0" || folded == "false");
}

// The stored text of section/key; std::nullopt when the file, the entry or the file's reading is
// missing.
std::optional<std::string> ReadValue(const std::filesystem::path& file, std::string_view section, std::string_view key) {
    const std::optional<std::string> text = ReadSettingsText(file);
    if (!text) return std::nullopt;
    return reminders::IniDocument::Parse(*text).Value(section, key);
}

bool WriteValue(const std::filesystem::path& file, std::string_view section, std::string_view key, std::string_view value) {
    std::optional<std::string> text = ReadSettingsText(file);
    if (!text) return false;  // never overwrite settings that could not be read
    // A new file starts with its section, so that its lines end as this system's text files do.
    if (text->empty()) *text = "[" + std::string(section) + "]\n";
    reminders::IniDocument document = reminders::IniDocument::Parse(*text);
    if (!document.SetValue(section, key, value)) return false;
    return !platform::ReplaceFileAtomically(file, document.Serialize()).has_value();
}

bool ReadOnUnlessOff(const std::filesystem::path& file, std::string_view key) {
    const std::optional<std::string> value = ReadValue(file, kSection, key);
    return !value || ReadsAsOn(*value);
}

bool WriteSwitch(const std::filesystem::path& file, std::string_view key, bool on) {
    return WriteValue(file, kSection, key, on ? "true" : "false");
}

}  // namespace

std::filesystem::path DefaultSettingsFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(folder.toStdString()) / "Qelmora" / "Qelmora.conf";
}

bool ReadTraditionalFestivalsSetting(const std::filesystem::path& file) {
    return ReadOnUnlessOff(file, kTraditionalFestivalsKey);
}

bool WriteTraditionalFestivalsSetting(const std::filesystem::path& file, bool on) {
    return WriteSwitch(file, kTraditionalFestivalsKey, on);
}

bool ReadHolidayLayerSetting(const std::filesystem::path& file) { return ReadOnUnlessOff(file, kHolidaysKey); }

bool WriteHolidayLayerSetting(const std::filesystem::path& file, bool on) { return WriteSwitch(file, kHolidaysKey, on); }

std::string ReadHolidaySourceSetting(const std::filesystem::path& file) {
    const std::optional<std::string> value = ReadValue(file, kSection, kHolidaySourceKey);
    if (!value || value->empty()) return std::string(holidays::kDefaultHolidaySource);
    return *value;
}

ReminderDelivery ReadReminderDeliverySetting(const std::filesystem::path& file) {
    const std::optional<std::string> value = ReadValue(file, kRemindersSettingsGroup, kReminderDeliverySetting);
    return ParseReminderDelivery(value ? std::optional<std::string_view>(*value) : std::nullopt);
}

bool WriteReminderDeliverySetting(const std::filesystem::path& file, ReminderDelivery delivery) {
    return WriteValue(file, kRemindersSettingsGroup, kReminderDeliverySetting, ReminderDeliveryValue(delivery));
}

bool ReadTrayShowDateSetting(const std::filesystem::path& file) {
    const std::optional<std::string> value = ReadValue(file, kTraySettingsGroup, kTrayShowDateSetting);
    return ParseTrayShowDate(value ? std::optional<std::string_view>(*value) : std::nullopt);
}

bool WriteTrayShowDateSetting(const std::filesystem::path& file, bool on) {
    return WriteValue(file, kTraySettingsGroup, kTrayShowDateSetting, TrayShowDateValue(on));
}

}  // namespace qelmora
