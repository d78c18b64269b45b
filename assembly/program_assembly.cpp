#include "assembly/program_assembly.hpp"

#include <utility>

#include "holidays/holiday_update.hpp"
#include "platform/app_folders.hpp"
#include "platform/autostart.hpp"
#include "platform/http_fetch.hpp"
#include "platform/settings_store.hpp"
#include "reminders/store_location.hpp"
#include "shell/machine_autostart.hpp"
#include "shell/user_choices.hpp"

namespace qelmora::assembly {
namespace {

using presenter::ProgramServices;

void AddAutoStart(ProgramServices& services, const ProgramAutoStart& program) {
    services.registerAutoStart = [program](const TellShellMessage& tell) { RegisterProgramAutoStart(program, tell); };
    services.toggleAutoStart = [program](const std::string& caption, const TellShellMessage& tell) {
        return ToggleProgramAutoStart(caption, program, tell);
    };
    services.autoStartInForce = [program] { return ProgramAutoStartInForce(program); };
}

void AddChoices(ProgramServices& services, const KeptChoices& choices) {
    services.readFestivalsSetting = [choices] { return choices.IsOn(kTraditionalFestivalsChoice); };
    services.writeFestivalsSetting = [choices](bool on) { return choices.SetOn(kTraditionalFestivalsChoice, on); };
    services.readHolidaysSetting = [choices] { return choices.IsOn(kHolidayLayerChoice); };
    services.writeHolidaysSetting = [choices](bool on) { return choices.SetOn(kHolidayLayerChoice, on); };
    services.readHolidaySource = [choices] { return choices.Text(kHolidaySourceChoice); };
    services.readDeliverySetting = [choices] { return choices.Delivery(); };
    services.writeDeliverySetting = [choices](ReminderDelivery delivery) { return choices.SetDelivery(delivery); };
    services.readShowDateSetting = [choices] { return choices.IsOn(kTrayShowDateChoice); };
    services.writeShowDateSetting = [choices](bool on) { return choices.SetOn(kTrayShowDateChoice, on); };
    services.settingsPlace = choices.Place();
}

ProgramServices ServicesFor(const ProgramFacts& facts, presenter::Residency residency,
                            std::function<bool()> trayAvailable) {
    ProgramServices services;
    services.reminderFile = facts.reminderFile;
    services.clock = facts.clock;
    const KeptChoices choices(facts.settingsPlace.empty() ? nullptr : platform::SettingsAt(facts.settingsPlace));
    AddAutoStart(services, {facts.executablePath, residency == presenter::Residency::Tray, choices});
    // Without a place nothing is kept: every choice starts at its default and is not written.
    if (choices.Kept()) AddChoices(services, choices);
    if (facts.holidayFolders) {
        services.holidayFolders = facts.holidayFolders;
        services.fetchHolidays = holidays::HttpScheduleFetcher();
        services.abandonFetches = platform::AbandonFetches;
    }
    services.notifier = facts.notifier;
    services.homeFolder = platform::HomeFolder();
    services.trayAvailable = std::move(trayAvailable);
    return services;
}

}  // namespace

ProgramFacts UsersFacts(std::function<LocalDateTime()> clock, std::shared_ptr<platform::DesktopNotifier> notifier) {
    return {reminders::DefaultReminderFilePath(), std::move(clock), platform::RunningExecutablePath(),
            platform::UsersSettingsPlace(), holidays::InstalledHolidayFolders(), std::move(notifier)};
}

std::unique_ptr<presenter::ProgramPresenter> BuildProgram(presenter::ProgramView& view, presenter::EditorView& editorView,
                                                          CalendarPresenter& calendar,
                                                          presenter::Residency residency, const ProgramFacts& facts,
                                                          std::function<bool()> trayAvailable) {
    auto program = std::make_unique<presenter::ProgramPresenter>(
        view, editorView, residency, ServicesFor(facts, residency, std::move(trayAvailable)), calendar);
    if (facts.holidayFolders) calendar.SetHolidayFolders(*facts.holidayFolders);
    return program;
}

}  // namespace qelmora::assembly
