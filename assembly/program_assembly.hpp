#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/dates.hpp"
#include "holidays/holiday_store.hpp"
#include "platform/desktop_notifications.hpp"
#include "presenter/calendar_presenter.hpp"
#include "presenter/editor_view.hpp"
#include "presenter/program_presenter.hpp"
#include "presenter/program_view.hpp"

// The one place that assembles the program for every front-end: from a few facts of the platform
// and the toolkit it builds the services (the reminder store's file, the kept choices, start at
// login with the platform's rules, the holiday schedules and their update, the home folder) and
// the presenters over the front-end's views. A front-end creates its toolkit objects and hands
// them over; it decides nothing of what is built.
namespace qelmora::assembly {

// What the program works with beyond its windows. The programs pass the user's own (UsersFacts);
// tests pass files in a temporary folder and a clock they set.
struct ProgramFacts {
    std::filesystem::path reminderFile;
    std::function<LocalDateTime()> clock;
    // The executable that start at login starts.
    std::string executablePath;
    // Where the user's choices are kept (platform::SettingsAt): the settings file on Linux, the key
    // under HKEY_CURRENT_USER on Windows; empty: the choices last only while the program runs.
    std::filesystem::path settingsPlace;
    // Where the holiday schedules are read and the update installs; none: no schedules, no update.
    std::optional<holidays::HolidayFolders> holidayFolders;
    // The desktop's notifications for reminders in the notification delivery; none: the window.
    std::shared_ptr<platform::DesktopNotifier> notifier;
};

// The user's own: the reminder file's place, the running executable, the user's settings and the
// installed holiday folders.
[[nodiscard]] ProgramFacts UsersFacts(std::function<LocalDateTime()> clock,
                                      std::shared_ptr<platform::DesktopNotifier> notifier);

// The program presenter over the main window's and the editor's views, with its services, and the
// calendar's presenter given the holiday schedules. trayAvailable: whether the desktop has a tray
// now (the tray watch asks); unset: never asked.
[[nodiscard]] std::unique_ptr<presenter::ProgramPresenter> BuildProgram(const presenter::ProgramViews& views,
                                                                        CalendarPresenter& calendar,
                                                                        presenter::Residency residency,
                                                                        const ProgramFacts& facts,
                                                                        std::function<bool()> trayAvailable = {});

}  // namespace qelmora::assembly
