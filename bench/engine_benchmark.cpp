// Conversion speed over every date 1901-01-01 to 2050-12-31, against ICU's Chinese calendar in
// the same run, and the cost of everything the month view computes for one month.
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "calendarview/month_view_model.hpp"
#include "calendarview/reminder_marks.hpp"
#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "reminders/ics_export.hpp"
#include "reminders/reminder_keys.hpp"

namespace {

struct Date {
    std::uint16_t year, month, day;
};

const std::vector<Date>& AllDates() {
    static const std::vector<Date> dates = [] {
        std::vector<Date> all;
        for (std::uint16_t year = 1901; year <= 2050; ++year) {
            for (std::uint16_t month = 1; month <= 12; ++month) {
                for (std::uint16_t day = 1; day <= qelmora::SolarMonthDays(year, month); ++day) {
                    all.push_back({year, month, day});
                }
            }
        }
        return all;
    }();
    return dates;
}

void ReportPerDate(benchmark::State& state, std::size_t datesPerIteration) {
    state.counters["per_date"] = benchmark::Counter(static_cast<double>(datesPerIteration),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_SolarToLunar(benchmark::State& state) {
    const auto& dates = AllDates();
    std::uint16_t lunarYear = 0;
    std::int16_t lunarMonth = 0, lunarDay = 0;
    for (auto _ : state) {
        for (const Date& date : dates) {
            const std::uint16_t term = qelmora::SolarToLunar(date.year, date.month, date.day, lunarYear, lunarMonth, lunarDay);
            benchmark::DoNotOptimize(lunarYear);
            benchmark::DoNotOptimize(lunarMonth);
            benchmark::DoNotOptimize(lunarDay);
            benchmark::DoNotOptimize(term);
        }
    }
    ReportPerDate(state, dates.size());
}
BENCHMARK(BM_SolarToLunar)->Unit(benchmark::kMillisecond);

// The limit a conversion can reach: the date's day number and one load from a table that holds
// every day of the range. The table is filled from the engine once, before the timing; each
// entry packs all that SolarToLunar answers (lunar year, month, day and the solar term).
const std::vector<std::uint32_t>& PerDayTable() {
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> entries;
        entries.reserve(AllDates().size());
        for (const Date& date : AllDates()) {
            std::uint16_t lunarYear = 0;
            std::int16_t lunarMonth = 0, lunarDay = 0;
            const std::uint16_t term = qelmora::SolarToLunar(date.year, date.month, date.day, lunarYear, lunarMonth, lunarDay);
            entries.push_back(static_cast<std::uint32_t>(lunarYear - 1900) << 16 | static_cast<std::uint32_t>(lunarMonth) << 10 |
                              static_cast<std::uint32_t>(lunarDay) << 5 | term);
        }
        return entries;
    }();
    return table;
}

void BM_BareTableIndex(benchmark::State& state) {
    const auto& dates = AllDates();
    const std::uint32_t* table = PerDayTable().data();
    std::uint32_t loaded = 0;
    for (auto _ : state) {
        for (const Date& date : dates) {
            const std::int32_t dayNumber = qelmora::SolarDayDiff(date.year, date.month, date.day, 1901, 1, 1);
            // Summed, so that each entry is really loaded (not only its address taken).
            loaded += table[dayNumber];
            benchmark::DoNotOptimize(loaded);
        }
    }
    ReportPerDate(state, dates.size());
}
BENCHMARK(BM_BareTableIndex)->Unit(benchmark::kMillisecond);

// ICU computes in China's standard time; the calendar is set to each date's midnight there.
void BM_IcuChineseCalendar(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::createTimeZone("Asia/Shanghai"), icu::Locale("zh_CN@calendar=chinese"), status));
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU's Chinese calendar is not available");
        return;
    }
    const auto& dates = AllDates();
    constexpr double kMillisecondsPerDay = 86'400'000.0;
    constexpr double kChinaOffset = 8 * 3'600'000.0;
    for (auto _ : state) {
        for (const Date& date : dates) {
            const double daysSince1970 = qelmora::SolarDayDiff(date.year, date.month, date.day, 1970, 1, 1);
            calendar->setTime(daysSince1970 * kMillisecondsPerDay - kChinaOffset, status);
            benchmark::DoNotOptimize(calendar->get(UCAL_EXTENDED_YEAR, status));
            benchmark::DoNotOptimize(calendar->get(UCAL_MONTH, status));
            benchmark::DoNotOptimize(calendar->get(UCAL_DATE, status));
            benchmark::DoNotOptimize(calendar->get(UCAL_IS_LEAP_MONTH, status));
        }
    }
    ReportPerDate(state, dates.size());
}
BENCHMARK(BM_IcuChineseCalendar)->Unit(benchmark::kMillisecond);

// Conversion, names, terms, festivals, hints and announcements for the 42 cells of a month,
// plus the detail panel of its selected day: one month per iteration, cycling through a year.
void BM_MonthView(benchmark::State& state) {
    int month = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qelmora::ComputeMonthView(qelmora::ShownMonth::Of(2012, month), 8));
        month = month % 12 + 1;
    }
}
BENCHMARK(BM_MonthView)->Unit(benchmark::kMicrosecond);

// Twenty reminders, half solar and half lunar, as a busy user's file holds them.
std::vector<qelmora::reminders::StoredReminder> TwentyReminders() {
    std::vector<qelmora::reminders::StoredReminder> stored;
    for (int i = 1; i <= 10; ++i) {
        stored.push_back({qelmora::reminders::SolarReminderKey(i, i * 2), "10,生日 " + std::to_string(i)});
        stored.push_back({qelmora::reminders::LunarReminderKey(i, i + 5), "00,农历 " + std::to_string(i)});
    }
    return stored;
}

// What the periodic check adds to each tick: the month view with the marks of twenty reminders.
void BM_MonthViewWithReminderMarks(benchmark::State& state) {
    const auto stored = TwentyReminders();
    int month = 1;
    for (auto _ : state) {
        const qelmora::ShownMonth shown = qelmora::ShownMonth::Of(2012, month);
        qelmora::MonthView view = qelmora::ComputeMonthView(shown, 8);
        qelmora::MarkReminderDays(view, shown, stored);
        benchmark::DoNotOptimize(view);
        month = month % 12 + 1;
    }
}
BENCHMARK(BM_MonthViewWithReminderMarks)->Unit(benchmark::kMicrosecond);

// The default export: ten years of twenty reminders as an iCalendar text.
void BM_IcsExportTenYears(benchmark::State& state) {
    const auto stored = TwentyReminders();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qelmora::reminders::WriteIcsCalendar(
            qelmora::reminders::OccurrencesOfYears(stored, 2026, 10), {2026, 12, 16, 8, 0, 0}));
    }
}
BENCHMARK(BM_IcsExportTenYears)->Unit(benchmark::kMillisecond);

// The longest search: every occurrence of twenty reminders over 1901 to 2050.
void BM_OccurrencesWholeRange(benchmark::State& state) {
    const auto stored = TwentyReminders();
    for (auto _ : state) {
        benchmark::DoNotOptimize(qelmora::reminders::ReminderOccurrences(
            stored, qelmora::reminders::kFirstCalendarDate, qelmora::reminders::kLastCalendarDate));
    }
}
BENCHMARK(BM_OccurrencesWholeRange)->Unit(benchmark::kMillisecond);

// Prints the console report and, at the end, the engine's cost of a date as a ratio to the bare
// table index and how many times faster it is than ICU, all from this same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto perDate = run.counters.find("per_date");
            if (perDate != run.counters.end()) nanosecondsPerDate_[run.benchmark_name()] = perDate->second.value * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const double ours = PerDate("BM_SolarToLunar");
        if (ours <= 0) return;
        std::printf("SolarToLunar: %.2f ns per date\n", ours);
        const double table = PerDate("BM_BareTableIndex");
        if (table > 0) {
            std::printf("  bare table index: %.2f ns per date; SolarToLunar costs %.2f times it (target 1.50 or less)\n", table,
                        ours / table);
        }
        const double icu = PerDate("BM_IcuChineseCalendar");
        if (icu > 0) std::printf("  ICU ChineseCalendar: %.1f ns per date; SolarToLunar is %.0f times faster\n", icu, icu / ours);
    }

private:
    // Nanoseconds per date of a benchmark of this run, or 0 when it did not run. With repetitions,
    // the median.
    double PerDate(const std::string& name) const {
        for (const std::string& key : {name + "_median", name}) {
            const auto found = nanosecondsPerDate_.find(key);
            if (found != nanosecondsPerDate_.end()) return found->second;
        }
        return 0;
    }

    std::map<std::string, double> nanosecondsPerDate_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
