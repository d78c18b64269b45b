#include "cli/reminder_commands.hpp"

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "cli/arguments.hpp"
#include "cli/reminders_command.hpp"
#include "cli/terminal_texts.hpp"
#include "calendarview/calendar_layer_events.hpp"
#include "reminders/ics_file.hpp"
#include "reminders/reminder_changes.hpp"
#include "reminders/reminder_file.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/reminder_value.hpp"
#include "reminders/store_error.hpp"
#include "reminders/utf8_text.hpp"

namespace qelmora::cli {
namespace {

using namespace qelmora::reminders;

constexpr int kExitOk = 0;
constexpr int kExitRefused = 2;
constexpr int kDefaultNextCount = 10;
constexpr int kMaxNextCount = 10000;
constexpr int kMaxExportYears = 150;

// The arguments of a subcommand: options (with or without a value) and positional words. "--"
// ends the options, so a note may start with a dash.
struct ParsedArguments {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string_view> words;
    std::string problem;
};

ParsedArguments Parse(const std::vector<std::string_view>& args, const std::set<std::string>& valueOptions,
                      const std::set<std::string>& flagOptions) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size() && parsed.problem.empty(); ++i) {
        const std::string arg(args[i]);
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.words.push_back(args[i]);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (valueOptions.count(arg) != 0) {
            if (i + 1 == args.size()) {
                parsed.problem = Say(Text::NeedsValue, {arg});
            } else if (!parsed.values.emplace(arg, std::string(args[++i])).second) {
                parsed.problem = Say(Text::GivenTwice, {arg});
            }
        } else if (flagOptions.count(arg) != 0) {
            parsed.flags.insert(arg);
        } else {
            parsed.problem = Say(Text::UnknownOption, {arg});
        }
    }
    return parsed;
}

int UsageError(const CommandContext& context, std::string_view message) {
    context.err << "qelmora-cal: " << message << "\n" << Say(Text::TryHelp) << "\n";
    return kExitRefused;
}

int Refused(const CommandContext& context, std::string_view message) {
    context.err << "qelmora-cal: " << message << "\n";
    return kExitRefused;
}

int StoreFailed(const CommandContext& context, const ReminderStoreError& error) {
    context.err << "qelmora-cal: " << error.what() << ": " << error.Reason() << "\n";
    return kExitRefused;
}

std::optional<int> ParseCount(std::string_view text, int max) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int count = std::stoi(std::string(text));
    if (count < 1 || count > max) return std::nullopt;
    return count;
}

struct StoreChoice {
    std::filesystem::path file;
    bool named = false;
};

StoreChoice ChosenStore(const ParsedArguments& parsed, const CommandContext& context) {
    const auto file = parsed.values.find("--file");
    if (file == parsed.values.end()) return {context.ownFile, false};
    return {std::filesystem::path(file->second), true};
}

// A store named on the command line must exist for reading; the program's own may be missing
// (no reminders yet).
bool MissingNamedStore(const StoreChoice& store, const CommandContext& context) {
    std::error_code error;
    if (!store.named || std::filesystem::exists(store.file, error)) return false;
    context.err << "qelmora-cal: Unable to read " << DisplayPath(store.file) << ": " << Say(Text::NoSuchFile) << "\n";
    return true;
}

ReminderKind KindOf(const ParsedArguments& parsed) {
    if (parsed.flags.count("--solar") != 0) return ReminderKind::Solar;
    if (parsed.flags.count("--lunar") != 0) return ReminderKind::Lunar;
    return ReminderKind::None;
}

std::optional<HourChoice> HourOf(const ParsedArguments& parsed) {
    const auto hour = parsed.values.find("--hour");
    if (hour == parsed.values.end()) return HourChoice::None;
    if (hour->second == "all") return HourChoice::EveryFullHour;
    const HourChoice choice = HourChoiceOfCode(hour->second);
    if (choice == HourChoice::None || choice == HourChoice::EveryFullHour) return std::nullopt;
    return choice;
}

// The kind as a column of the tab-separated output (data, the same in every language).
std::string_view KindWord(ReminderKind kind) { return kind == ReminderKind::Lunar ? "lunar" : "solar"; }

// The kind as a message names it.
std::string KindText(ReminderKind kind) { return Say(kind == ReminderKind::Lunar ? Text::LunarKind : Text::SolarKind); }

std::string IsoDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int Add(const std::vector<std::string_view>& args, const CommandContext& context) {
    const ParsedArguments parsed = Parse(args, {"--hour", "--file"}, {"--solar", "--lunar"});
    if (!parsed.problem.empty()) return UsageError(context, parsed.problem);
    if (parsed.flags.count("--solar") != 0 && parsed.flags.count("--lunar") != 0) {
        return UsageError(context, Say(Text::SolarOrLunar));
    }
    if (parsed.words.empty()) return UsageError(context, Say(Text::AddTakesDateAndNote));
    if (parsed.words.size() > 2) return UsageError(context, Say(Text::AddTakesOneNote));
    const auto date = ParseDate(parsed.words[0]);
    if (!date) return UsageError(context, Say(Text::NotADate, {parsed.words[0]}));
    const auto hour = HourOf(parsed);
    if (!hour) return UsageError(context, "--hour takes all, 10, 12 or 17");
    const std::string note = parsed.words.size() == 2 ? std::string(parsed.words[1]) : std::string();
    if (!IsValidUtf8(note)) return UsageError(context, Say(Text::NoteNotUtf8));

    const StoreChoice chosen = ChosenStore(parsed, context);
    ReminderStore store(chosen.file);
    const DateReminderKeys keys = ReminderKeysOf(date->year, date->month, date->day);
    const ReminderKind kind = KindOf(parsed);
    try {
        if (const auto refusal = SaveEntries(store, keys, {kind, *hour, note})) {
            return Refused(context, RefusalMessage(*refusal));
        }
    } catch (const ReminderStoreError& error) {
        return StoreFailed(context, error);
    }
    context.out << Say(Text::SavedReminder, {KindText(kind), KeyToDelete(keys, kind), DisplayPath(chosen.file)}) << "\n";
    return kExitOk;
}

int Delete(const std::vector<std::string_view>& args, const CommandContext& context) {
    const ParsedArguments parsed = Parse(args, {"--file"}, {"--solar", "--lunar"});
    if (!parsed.problem.empty()) return UsageError(context, parsed.problem);
    if (parsed.words.size() != 1) return UsageError(context, Say(Text::DeleteTakesOneDate));
    const auto date = ParseDate(parsed.words[0]);
    if (!date) return UsageError(context, Say(Text::NotADate, {parsed.words[0]}));
    if (parsed.flags.size() > 1) return UsageError(context, Say(Text::SolarOrLunar));
    const ReminderKind kind = KindOf(parsed);
    if (kind == ReminderKind::None) return Refused(context, RefusalMessage(SaveRefusal::NoKind));
    const StoreChoice chosen = ChosenStore(parsed, context);
    if (MissingNamedStore(chosen, context)) return kExitRefused;
    ReminderStore store(chosen.file);
    const DateReminderKeys keys = ReminderKeysOf(date->year, date->month, date->day);
    const std::string key = KeyToDelete(keys, kind);
    try {
        if (store.ReadReminderOrThrow(key) == kNoReminder) {
            context.err << "qelmora-cal: "
                        << Say(Text::NoReminderToDelete, {IsoDate({date->year, date->month, date->day}), KindText(kind), key})
                        << "\n";
            return kExitOk;
        }
        DeleteKind(store, keys, kind);
    } catch (const ReminderStoreError& error) {
        return StoreFailed(context, error);
    }
    context.out << Say(Text::DeletedReminder, {KindText(kind), key, DisplayPath(chosen.file)}) << "\n";
    return kExitOk;
}

int Next(const std::vector<std::string_view>& args, const CommandContext& context) {
    const ParsedArguments parsed = Parse(args, {"--file"}, {});
    if (!parsed.problem.empty()) return UsageError(context, parsed.problem);
    if (parsed.words.size() > 1) return UsageError(context, Say(Text::NextTakesOneCount));
    int count = kDefaultNextCount;
    if (parsed.words.size() == 1) {
        const auto parsedCount = ParseCount(parsed.words[0], kMaxNextCount);
        if (!parsedCount) {
            return UsageError(context, Say(Text::CountRange, {std::to_string(kMaxNextCount), parsed.words[0]}));
        }
        count = *parsedCount;
    }
    if (context.today < kFirstCalendarDate || kLastCalendarDate < context.today) {
        return UsageError(context, Say(Text::DateOutsideCalendar));
    }
    const StoreChoice chosen = ChosenStore(parsed, context);
    if (MissingNamedStore(chosen, context)) return kExitRefused;
    std::vector<StoredReminder> stored;
    try {
        stored = ReminderStore(chosen.file).ListReminders();
    } catch (const ReminderStoreError& error) {
        return StoreFailed(context, error);
    }
    context.out << "date\tkey\tkind\thour_code\tnote\n";
    for (const ReminderOccurrence& occurrence :
         ReminderOccurrences(stored, context.today, kLastCalendarDate, static_cast<std::size_t>(count))) {
        context.out << IsoDate(occurrence.date) << '\t' << TsvField(occurrence.key) << '\t' << KindWord(occurrence.kind)
                    << '\t' << TsvField(occurrence.hourCode) << '\t' << TsvField(occurrence.note) << '\n';
    }
    return kExitOk;
}

}  // namespace

int RunRemindersCommand(const std::vector<std::string_view>& args, const CommandContext& context) {
    if (!args.empty()) {
        const std::vector<std::string_view> rest(args.begin() + 1, args.end());
        if (args[0] == "add") return Add(rest, context);
        if (args[0] == "delete") return Delete(rest, context);
        if (args[0] == "next") return Next(rest, context);
    }
    if (args.size() > 1) return UsageError(context, Say(Text::RemindersTakesOneFile));
    if (args.size() == 1) return ListReminders(std::string(args[0]), true, context.out, context.err);
    return ListReminders(context.ownFile, false, context.out, context.err);
}

int RunIcsCommand(const std::vector<std::string_view>& args, const CommandContext& context) {
    const ParsedArguments parsed =
        Parse(args, {"--from", "--years", "--file", "-o"}, {"--holidays", "--festivals", "--terms"});
    if (!parsed.problem.empty()) return UsageError(context, parsed.problem);
    if (!parsed.words.empty()) return UsageError(context, Say(Text::UnexpectedArgument, {parsed.words[0]}));
    int fromYear = context.today.year;
    if (const auto from = parsed.values.find("--from"); from != parsed.values.end()) {
        const auto year = ParseYear(from->second);
        if (!year) return UsageError(context, Say(Text::YearRange, {from->second}));
        fromYear = *year;
    } else if (!ParseYear(std::to_string(fromYear))) {
        return UsageError(context, Say(Text::DateOutsideGiveFrom));
    }
    int years = kDefaultExportYears;
    if (const auto count = parsed.values.find("--years"); count != parsed.values.end()) {
        const auto parsedYears = ParseCount(count->second, kMaxExportYears);
        if (!parsedYears) return UsageError(context, Say(Text::YearsRange, {std::to_string(kMaxExportYears), count->second}));
        years = *parsedYears;
    }
    const StoreChoice chosen = ChosenStore(parsed, context);
    if (MissingNamedStore(chosen, context)) return kExitRefused;
    const ReminderStore store(chosen.file);
    const CalendarLayers layers{parsed.flags.count("--holidays") != 0, parsed.flags.count("--festivals") != 0,
                                parsed.flags.count("--terms") != 0};
    const holidays::HolidaySchedule schedule = layers.holidays
                                                   ? holidays::LoadScheduleOfYears(context.holidayFolders, fromYear, years)
                                                   : holidays::HolidaySchedule{};
    const std::vector<IcsDayEvent> dayEvents = CalendarLayerEvents(layers, schedule, fromYear, years);
    try {
        const auto output = parsed.values.find("-o");
        if (output != parsed.values.end() && output->second != "-") {
            (void)ExportIcsFile(store, fromYear, years, context.now, output->second, dayEvents);
            return kExitOk;
        }
        context.out << WriteIcsCalendar(OccurrencesOfYears(store.ListReminders(), fromYear, years), context.now,
                                        dayEvents);
        return kExitOk;
    } catch (const ReminderStoreError& error) {
        return StoreFailed(context, error);
    }
}

}  // namespace qelmora::cli
