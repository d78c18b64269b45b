#include "platform/settings_store.hpp"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "holidays/holiday_update.hpp"
#include "shell/user_choices.hpp"
#include "tests/support/temp_home.hpp"

namespace qelmora {
namespace {

// The choices kept in the file, read and written through the table as the programs do.
KeptChoices In(const std::filesystem::path& file) { return KeptChoices(platform::SettingsAt(file)); }

bool ReadTraditionalFestivalsSetting(const std::filesystem::path& file) { return In(file).IsOn(kTraditionalFestivalsChoice); }
bool WriteTraditionalFestivalsSetting(const std::filesystem::path& file, bool on) {
    return In(file).SetOn(kTraditionalFestivalsChoice, on);
}
bool ReadHolidayLayerSetting(const std::filesystem::path& file) { return In(file).IsOn(kHolidayLayerChoice); }
bool WriteHolidayLayerSetting(const std::filesystem::path& file, bool on) { return In(file).SetOn(kHolidayLayerChoice, on); }
ReminderDelivery ReadReminderDeliverySetting(const std::filesystem::path& file) { return In(file).Delivery(); }
bool WriteReminderDeliverySetting(const std::filesystem::path& file, ReminderDelivery delivery) {
    return In(file).SetDelivery(delivery);
}
bool ReadTrayShowDateSetting(const std::filesystem::path& file) { return In(file).IsOn(kTrayShowDateChoice); }
bool WriteTrayShowDateSetting(const std::filesystem::path& file, bool on) { return In(file).SetOn(kTrayShowDateChoice, on); }
std::string ReadHolidaySourceSetting(const std::filesystem::path& file) { return In(file).Text(kHolidaySourceChoice); }

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UserSettingsTest : public ::testing::Test {
protected:
    testing::TempHome home;
    std::filesystem::path file = home.ConfigHome() / "Qelmora" / "Qelmora.conf";
};

// Files written by Qt's settings before keep their meaning, and Qt's settings read ours.
TEST_F(UserSettingsTest, ReadsAndWritesTheFormOfQtsSettings) {
    {
        std::filesystem::create_directories(file.parent_path());
        QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        qt.setValue(QStringLiteral("Calendar/TraditionalFestivals"), false);
    }
    EXPECT_FALSE(ReadTraditionalFestivalsSetting(file));
    ASSERT_TRUE(WriteTraditionalFestivalsSetting(file, true));
    EXPECT_TRUE(ReadTraditionalFestivalsSetting(file));
    const QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
    EXPECT_TRUE(qt.value(QStringLiteral("Calendar/TraditionalFestivals")).toBool());
}

TEST_F(UserSettingsTest, ANewFileHoldsTheSectionAndTheChoice) {
    EXPECT_TRUE(ReadTraditionalFestivalsSetting(file));
    ASSERT_TRUE(WriteTraditionalFestivalsSetting(file, false));
    EXPECT_EQ(ReadAll(file), "[Calendar]\nTraditionalFestivals=false\n");
}

// A change rewrites only its own line: other sections and comments stay.
TEST_F(UserSettingsTest, AChangeKeepsWhatElseTheFileHolds) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "; mine\n[Window]\nx=3\n[Calendar]\nTraditionalFestivals=true\n";
    ASSERT_TRUE(WriteTraditionalFestivalsSetting(file, false));
    EXPECT_EQ(ReadAll(file), "; mine\n[Window]\nx=3\n[Calendar]\nTraditionalFestivals=false\n");
}

// Files edited by hand read as before: names in any case, blanks and quotes around values, CRLF
// line ends, which a change keeps.
TEST_F(UserSettingsTest, HandEditedFilesReadAsBefore) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "[calendar]\r\n holidays = false \r\nHolidaySource=\"http://127.0.0.1/{year}\"\r\n";
    EXPECT_FALSE(ReadHolidayLayerSetting(file));
    EXPECT_EQ(ReadHolidaySourceSetting(file), "http://127.0.0.1/{year}");
    EXPECT_TRUE(ReadTraditionalFestivalsSetting(file));
    ASSERT_TRUE(WriteTraditionalFestivalsSetting(file, false));
    EXPECT_EQ(ReadAll(file),
              "[calendar]\r\n holidays = false \r\nHolidaySource=\"http://127.0.0.1/{year}\"\r\nTraditionalFestivals=false\n");
    EXPECT_FALSE(ReadHolidayLayerSetting(file));
}

TEST_F(UserSettingsTest, TheDeliveryAndTheTrayDateAreOffUntilChosen) {
    EXPECT_EQ(ReadReminderDeliverySetting(file), ReminderDelivery::Window);
    EXPECT_FALSE(ReadTrayShowDateSetting(file));
    ASSERT_TRUE(WriteTraditionalFestivalsSetting(file, false));
    EXPECT_EQ(ReadReminderDeliverySetting(file), ReminderDelivery::Window);
    EXPECT_FALSE(ReadTrayShowDateSetting(file));
}

// Each choice keeps its own section beside the others, in the form Qt's settings read.
TEST_F(UserSettingsTest, TheDeliveryAndTheTrayDateAsQtsSettingsReadThem) {
    ASSERT_TRUE(WriteTraditionalFestivalsSetting(file, false));
    ASSERT_TRUE(WriteReminderDeliverySetting(file, ReminderDelivery::Notification));
    ASSERT_TRUE(WriteTrayShowDateSetting(file, true));
    EXPECT_EQ(ReadAll(file), "[Calendar]\nTraditionalFestivals=false\n[Reminders]\nDelivery=notification\n[Tray]\nShowDate=true\n");
    EXPECT_EQ(ReadReminderDeliverySetting(file), ReminderDelivery::Notification);
    EXPECT_TRUE(ReadTrayShowDateSetting(file));
    {
        const QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        EXPECT_EQ(qt.value(QStringLiteral("Reminders/Delivery")).toString(), QStringLiteral("notification"));
        EXPECT_TRUE(qt.value(QStringLiteral("Tray/ShowDate")).toBool());
        EXPECT_FALSE(qt.value(QStringLiteral("Calendar/TraditionalFestivals")).toBool());
    }
    ASSERT_TRUE(WriteReminderDeliverySetting(file, ReminderDelivery::Window));
    ASSERT_TRUE(WriteTrayShowDateSetting(file, false));
    EXPECT_EQ(ReadReminderDeliverySetting(file), ReminderDelivery::Window);
    EXPECT_FALSE(ReadTrayShowDateSetting(file));
    EXPECT_FALSE(ReadTraditionalFestivalsSetting(file));
}

TEST_F(UserSettingsTest, AnUnknownDeliveryReadsAsTheWindow) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "[Reminders]\nDelivery=popup\n[Tray]\nShowDate=yes\n";
    EXPECT_EQ(ReadReminderDeliverySetting(file), ReminderDelivery::Window);
    EXPECT_TRUE(ReadTrayShowDateSetting(file));  // as Qt reads any text but false, 0 and empty
}

// Both switches of [Calendar], each read and written by Qt's settings too, and neither touching
// the other.
TEST_F(UserSettingsTest, TheFestivalAndTheHolidaySwitchesAreKeptApart) {
    struct Row {
        const char* key;
        bool (*read)(const std::filesystem::path&);
        bool (*write)(const std::filesystem::path&, bool);
    };
    const Row rows[] = {{"Calendar/TraditionalFestivals", ReadTraditionalFestivalsSetting, WriteTraditionalFestivalsSetting},
                        {"Calendar/Holidays", ReadHolidayLayerSetting, WriteHolidayLayerSetting}};
    for (const Row& row : rows) {
        std::filesystem::remove(file);
        EXPECT_TRUE(row.read(file)) << row.key << ": on by default";
        ASSERT_TRUE(row.write(file, false)) << row.key;
        EXPECT_FALSE(row.read(file)) << row.key;
        for (const Row& other : rows) {
            if (&other != &row) {
                EXPECT_TRUE(other.read(file)) << other.key << " after " << row.key;
            }
        }
        {
            QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
            EXPECT_FALSE(qt.value(QString::fromUtf8(row.key)).toBool()) << row.key;
            qt.setValue(QString::fromUtf8(row.key), true);
        }
        EXPECT_TRUE(row.read(file)) << row.key;
    }
}

TEST_F(UserSettingsTest, TheHolidaySourceIsTheDefaultUntilOneIsKept) {
    EXPECT_EQ(ReadHolidaySourceSetting(file), holidays::kDefaultHolidaySource);
    {
        std::filesystem::create_directories(file.parent_path());
        QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        qt.setValue(QStringLiteral("Calendar/HolidaySource"), QStringLiteral("http://127.0.0.1:8080/{year}.json"));
    }
    EXPECT_EQ(ReadHolidaySourceSetting(file), "http://127.0.0.1:8080/{year}.json");
}

}  // namespace
}  // namespace qelmora
