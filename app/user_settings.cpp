#include "app/user_settings.hpp"

#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace qelmora {
namespace {

const QString kTraditionalFestivalsKey = QStringLiteral("Calendar/TraditionalFestivals");

QSettings SettingsIn(const std::filesystem::path& file) {
    return {QString::fromStdString(file.string()), QSettings::IniFormat};
}

}  // namespace

std::filesystem::path DefaultSettingsFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(folder.toStdString()) / "Qelmora" / "Qelmora.conf";
}

bool ReadTraditionalFestivalsSetting(const std::filesystem::path& file) {
    return SettingsIn(file).value(kTraditionalFestivalsKey, true).toBool();
}

bool WriteTraditionalFestivalsSetting(const std::filesystem::path& file, bool on) {
    QSettings settings = SettingsIn(file);
    settings.setValue(kTraditionalFestivalsKey, on);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace qelmora
