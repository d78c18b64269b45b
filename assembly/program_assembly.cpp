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
#include "shell/window_texts.hpp"

namespace qelmora::assembly {
namespace {

using presenter::ProgramServices;

void AddAutoStart(presenter::ChoiceServices& services, const ProgramAutoStart& program) {
    services.registerAutoStart = [program](const TellShellMessage& tell) { RegisterProgramAutoStart(program, tell); };
    services.switchAutoStart = [program](bool inForce, const TellShellMessage& tell) {
        (void)ToggleProgramAutoStart(inForce ? kCancelAutoStartCaption : kRestoreAutoStartCaption, program, tell);
    };
    services.autoStartInForce = [program] { return ProgramAutoStartInForce(program); };
}

void AddChoices(ProgramServices& services, const KeptChoices& choices) {
    services.choices.festivals = {[choices] { return choices.IsOn(kTraditionalFestivalsChoice); },
                                  [choices](bool on) { return choices.SetOn(kTraditionalFestivalsChoice, on); }};
    services.choices.holidayLayer = {[choices] { return choices.IsOn(kHolidayLayerChoice); },
                                     [choices](bool on) { return choices.SetOn(kHolidayLayerChoice, on); }};
    services.choices.delivery = {[choices] { return choices.Delivery(); },
                                 [choices](ReminderDelivery delivery) { return choices.SetDelivery(delivery); }};
    services.choices.trayShowDate = {[choices] { return choices.IsOn(kTrayShowDateChoice); },
                                     [choices](bool on) { return choices.SetOn(kTrayShowDateChoice, on); }};
    services.choices.settingsPlace = choices.Place();
    services.holidayUpdate.readSource = [choices] { return choices.Text(kHolidaySourceChoice); };
}

ProgramServices ServicesFor(const ProgramFacts& facts, presenter::Residency residency,
                            std::function<bool()> trayAvailable) {
    ProgramServices services;
    services.reminderFile = facts.reminderFile;
    services.clock = facts.clock;
    const KeptChoices choices(facts.settingsPlace.empty() ? nullptr : platform::SettingsAt(facts.settingsPlace));
    AddAutoStart(services.choices, {facts.executablePath, residency == presenter::Residency::Tray, choices});
    // Without a place nothing is kept: every choice starts at its default and is not written.
    if (choices.Kept()) AddChoices(services, choices);
    if (facts.holidayFolders) {
        services.holidayFolders = facts.holidayFolders;
        services.holidayUpdate.fetch = holidays::HttpScheduleFetcher();
        services.holidayUpdate.abandonFetches = platform::AbandonFetches;
    }
    services.notifier = facts.notifier;
    services.exporting.homeFolder = platform::HomeFolder();
    services.trayAvailable = std::move(trayAvailable);
    return services;
}

}  // namespace

ProgramFacts UsersFacts(std::function<LocalDateTime()> clock, std::shared_ptr<platform::DesktopNotifier> notifier) {
    return {reminders::DefaultReminderFilePath(), std::move(clock), platform::RunningExecutablePath(),
            platform::UsersSettingsPlace(), holidays::InstalledHolidayFolders(), std::move(notifier)};
}

std::unique_ptr<presenter::ProgramPresenter> BuildProgram(const presenter::ProgramViews& views, CalendarPresenter& calendar,
                                                          presenter::Residency residency, const ProgramFacts& facts,
                                                          std::function<bool()> trayAvailable) {
    auto program = std::make_unique<presenter::ProgramPresenter>(
        views, residency, ServicesFor(facts, residency, std::move(trayAvailable)), calendar);
    if (facts.holidayFolders) calendar.SetHolidayFolders(*facts.holidayFolders);
    return program;
}

}  // namespace qelmora::assembly
