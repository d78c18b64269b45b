#include "presenter/export_action.hpp"

#include <chrono>

#include "reminders/ics_file.hpp"
#include "reminders/store_error.hpp"
#include "shell/window_texts.hpp"

namespace qelmora::presenter {
namespace {

std::filesystem::path PathOfUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::string ProposedExportPath(const std::filesystem::path& homeFolder) {
    return Utf8OfPath(homeFolder / PathOfUtf8(std::string(reminders::kIcsFileName)));
}

UserMessage ExportReminders(const reminders::ReminderStore& store, int thisYear, const reminders::UtcTimestamp& made,
                            const std::string& chosenPath, const std::vector<reminders::IcsDayEvent>& dayEvents) {
    std::size_t events = 0;
    try {
        events = reminders::ExportIcsFile(store, thisYear, reminders::kDefaultExportYears, made, PathOfUtf8(chosenPath),
                                         dayEvents);
    } catch (const reminders::ReminderStoreError& error) {
        return {Tone::Error, kProgramCaption, error.what(), error.Reason()};
    }
    const int lastYear = thisYear + reminders::kDefaultExportYears - 1;
    return {Tone::Information, kProgramCaption, std::string(kExportDoneMessage) + chosenPath,
            FillNumbers(kExportedEvents, {static_cast<long long>(events), thisYear, lastYear})};
}

reminders::UtcTimestamp UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(now - day)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

std::string FillNumbers(std::string_view text, std::initializer_list<long long> numbers) {
    std::string filled(text);
    int place = 1;
    for (long long number : numbers) {
        const std::string marker = "%" + std::to_string(place++);
        if (const std::size_t at = filled.find(marker); at != std::string::npos) {
            filled.replace(at, marker.size(), std::to_string(number));
        }
    }
    return filled;
}

}  // namespace qelmora::presenter
