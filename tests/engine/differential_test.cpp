// Compares the engine, day by day, with a reference calendar computed independently of the
// built-in tables (tests/engine/data/reference_calendar.txt, made from an astronomical
// computation by tools/calendar-tables/crosscheck.mjs).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lunar.hpp"
#include "engine/solar_terms.hpp"

namespace qelmora {
namespace {

constexpr int kFirst = 1901;
constexpr int kLast = 2050;
// Ends a comparison early, so that one systematic error does not print a message for each of some
// 54,000 days.
constexpr int kMaxReported = 20;

// Days since 1970-01-01 of a proleptic Gregorian date, and back. Kept apart from the engine's own
// date arithmetic so the test does not check the engine against itself.
int DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so a leap day is the last day of its year and shifts no
    // month's start.
    y -= m <= 2;
    // Rounds down for negative years too, where plain division would round towards zero.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: April gives 155 /
    // 5 = 31, May 308 / 5 = 61.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, 719468 the day number of 1970-01-01 counted from
    // 0000-03-01. For that date era is 4 and doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era only: doe 146096 gives 145999 / 365 = 399, while without it 146000 / 365 would be 400, a
    // year too many.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp + (mp < 10 ? 3 : -9);
    // January and February were counted with the year before, so they get their calendar year back
    // here.
    return {yoe + era * 400 + (m <= 2), m, d};
}

struct LunarDay {
    int year = 0, month = 0, day = 0;
    bool leap = false;
};

// Days are keyed by the number DaysFromCivil gives. A day missing from term has no solar term; a
// day missing from lunar is outside the reference's lunar years.
struct Reference {
    std::map<int, LunarDay> lunar;              // by day number
    std::map<int, int> term;                    // day number -> term 1..24
    std::vector<std::vector<int>> termDays;     // per Gregorian year, 24 days
};

std::string Describe(const LunarDay& d) {
    return std::to_string(d.year) + "/" + (d.leap ? "leap " : "") + std::to_string(d.month) + "/" +
           std::to_string(d.day);
}

std::string IsoDate(int dayNumber) {
    const Civil c = CivilFromDays(dayNumber);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

// Reads the reference file; any malformed content fails the calling test.
Reference LoadReference() {
    Reference ref;
    const std::string path = std::string(QELMORA_TEST_DATA_DIR) + "/reference_calendar.txt";
    std::ifstream in(path);
    // The checks here are EXPECT, as a fatal ASSERT cannot be used in a function that returns a
    // value. Reading goes on after a failure, and the callers must look at HasFailure before they
    // use the result.
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    int nextLunarYear = kFirst;
    int nextTermYear = kFirst;
    int expectedStart = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind;
        int year = 0;
        fields >> kind >> year;
        if (kind == "Y") {
            // Year lines must come in order without a gap or a repeat; term lines are held to the
            // same with a counter of their own.
            EXPECT_EQ(year, nextLunarYear++) << line;
            std::string first;
            fields >> first;
            int y = 0, m = 0, d = 0;
            EXPECT_EQ(std::sscanf(first.c_str(), "%d-%d-%d", &y, &m, &d), 3) << line;
            int day = DaysFromCivil(y, m, d);
            if (year != kFirst) {
                // Each lunar year has to begin on the day after the previous one ended. The first
                // has no predecessor to compare with.
                EXPECT_EQ(day, expectedStart) << "gap before lunar year " << year;
            }
            int month = 0, count = 0, total = 0;
            std::string token;
            while (fields >> token) {
                const bool leap = token[0] == 'L';
                const int length = std::stoi(leap ? token.substr(1) : token);
                EXPECT_TRUE(length == 29 || length == 30) << line;
                // A leap month, marked by an L before its length, keeps the number of the month
                // before it: "29 30 L29 30" are months 1, 2, leap 2 and 3.
                if (!leap) ++month;
                for (int i = 1; i <= length; ++i) ref.lunar[day++] = {year, month, i, leap};
                ++count;
                total += length;
            }
            EXPECT_EQ(month, 12) << line;
            EXPECT_TRUE(count == 12 || count == 13) << line;
            EXPECT_TRUE(total >= 353 && total <= 385) << line;
            expectedStart = day;
        } else if (kind == "T") {
            EXPECT_EQ(year, nextTermYear++) << line;
            std::vector<int> days;
            int day = 0;
            while (fields >> day) days.push_back(day);
            EXPECT_EQ(days.size(), 24u) << line;
            // The size check above does not stop the function, so a short line is padded here to
            // keep the loop below inside the vector.
            days.resize(24);
            // Two terms fall in each month: k = 13 is the second of July, term 14.
            for (int k = 0; k < 24; ++k) ref.term[DaysFromCivil(year, k / 2 + 1, days[k])] = k + 1;
            ref.termDays.push_back(days);
        } else {
            ADD_FAILURE() << "unknown line: " << line;
        }
    }
    // Catches a file that ends early, which the checks on single lines cannot notice.
    EXPECT_EQ(nextLunarYear, kLast + 1);
    EXPECT_EQ(nextTermYear, kLast + 1);
    return ref;
}

// Whether the engine puts a day into the leap month, from its own month table: dayOfYear
// (0 = the lunar new year) is walked through the months of LunarMonthDays, a leap month right
// after the month LunarLeapMonth names.
bool EngineLeap(std::uint16_t lunarYear, int dayOfYear) {
    // LunarMonthDays packs two lengths: the ordinary month in the low 16 bits, the leap month in
    // the high 16. With months of 29 and 30 days and a leap month after the second, day 58 goes to
    // 29 and then -1, an ordinary day; day 59 goes to 30, then 0, and falls below zero only with
    // the leap month's length, so it is a leap day.
    const std::uint16_t leapMonth = LunarLeapMonth(lunarYear);
    int pos = dayOfYear;
    for (std::uint16_t m = 1; m <= 12; ++m) {
        const std::uint32_t lengths = LunarMonthDays(lunarYear, m);
        pos -= static_cast<int>(lengths & 0xFFFF);
        if (pos < 0) return false;
        if (m == leapMonth) {
            pos -= static_cast<int>(lengths >> 16);
            if (pos < 0) return true;
        }
    }
    // Reached only if dayOfYear lies beyond the end of the lunar year.
    return false;
}

TEST(Differential, LunarDateAndTermOfEveryDay) {
    const Reference ref = LoadReference();
    ASSERT_FALSE(::testing::Test::HasFailure());

    int failures = 0;
    int compared = 0;
    int dayOfYear = 0;
    int lastLunarYear = -1;
    const int first = DaysFromCivil(kFirst, 1, 1);
    const int last = DaysFromCivil(kLast, 12, 31);
    for (int n = first; n <= last && failures < kMaxReported; ++n) {
        const Civil c = CivilFromDays(n);
        std::uint16_t ly = 0;
        std::int16_t lm = 0, ld = 0;
        const std::uint16_t term = SolarToLunar(static_cast<std::uint16_t>(c.year), static_cast<std::uint16_t>(c.month),
                                                static_cast<std::uint16_t>(c.day), ly, lm, ld);
        // Relies on the loop visiting days one by one. The count starts at 0 in the middle of
        // lunar year 1900 and is wrong until the next new year resets it, but those days are
        // skipped below before their lunar date is compared.
        dayOfYear = ly == lastLunarYear ? dayOfYear + 1 : 0;
        lastLunarYear = ly;

        const auto expectedTerm = ref.term.find(n);
        const int wantTerm = expectedTerm == ref.term.end() ? 0 : expectedTerm->second;
        if (term != wantTerm) {
            ++failures;
            ADD_FAILURE() << IsoDate(n) << ": term " << term << ", reference " << wantTerm;
        }

        // The reference starts with lunar year 1901; the first days of January and February 1901
        // belong to lunar year 1900 and have only their terms compared.
        const auto expected = ref.lunar.find(n);
        if (expected == ref.lunar.end()) continue;
        ++compared;
        const LunarDay got{ly, lm, ld, EngineLeap(ly, dayOfYear)};
        const LunarDay& want = expected->second;
        if (got.year != want.year || got.month != want.month || got.day != want.day || got.leap != want.leap) {
            ++failures;
            ADD_FAILURE() << IsoDate(n) << ": lunar " << Describe(got) << ", reference " << Describe(want);
        }
    }
    // Lunar year 2050 runs on into 2051, so only reference days up to the last compared date are
    // counted. After an early stop the count would be short, hence the condition.
    if (failures < kMaxReported) {
        EXPECT_EQ(compared, std::distance(ref.lunar.begin(), ref.lunar.upper_bound(last)));
    }
}

TEST(Differential, TermDaysOfEveryMonth) {
    const Reference ref = LoadReference();
    ASSERT_FALSE(::testing::Test::HasFailure());
    // Must hold before the loop, which indexes termDays by year - kFirst.
    ASSERT_EQ(ref.termDays.size(), static_cast<std::size_t>(kLast - kFirst + 1));

    int failures = 0;
    for (int year = kFirst; year <= kLast && failures < kMaxReported; ++year) {
        const std::vector<int>& days = ref.termDays[year - kFirst];
        for (int month = 1; month <= 12; ++month) {
            const int firstDay = FirstTermDay(year, month);
            const int secondDay = SecondTermDay(year, month);
            // July, for example, reads the entries 12 and 13. The limit on failures is tested
            // between years, so a year once begun is compared in full.
            if (firstDay != days[2 * (month - 1)] || secondDay != days[2 * (month - 1) + 1]) {
                ++failures;
                ADD_FAILURE() << year << "-" << month << ": term days " << firstDay << ", " << secondDay
                              << "; reference " << days[2 * (month - 1)] << ", " << days[2 * (month - 1) + 1];
            }
        }
    }
}

}  // namespace
}  // namespace qelmora
