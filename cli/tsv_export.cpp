#include "cli/tsv_export.hpp"

#include <cstdio>
#include <string>

#include "calendarview/day_detail_model.hpp"
#include "calendarview/month_view_model.hpp"
#include "engine/almanac.hpp"
#include "engine/day_almanac.hpp"
#include "engine/gregorian.hpp"
#include "engine/lunar.hpp"
#include "engine/sexagenary.hpp"
#include "engine/solar_terms.hpp"
#include "engine/traditional_festivals.hpp"

namespace qelmora::cli {
namespace {

std::string IsoDate(const Date& date) {
    char text[11];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

void WriteAlmanacColumns(std::ostream& out, const DayAlmanac& almanac) {
    out << '\t' << almanac.dayNayin << '\t' << almanac.clash << '\t' << almanac.sha << '\t' << almanac.pengZu
        << '\t' << almanac.dayGod.name << '\t' << PathKindName(almanac.dayGod) << '\t' << almanac.mansion << '\t'
        << almanac.mansionLuck << '\t' << almanac.fetusGod << '\t' << almanac.joyGod << '\t' << almanac.wealthGod
        << '\t' << almanac.pentad << '\t' << TwelveHoursText(almanac.hours);
}

void WriteRow(std::ostream& out, const Date& date, const holidays::HolidaySchedule& schedule) {
    const SolarDate solar{date.year, date.month, date.day};
    const LunarDate lunar = ToLunar(solar);
    const int term = SolarTermOn(solar);
    out << IsoDate(date) << '\t' << WeekdayOf(solar) << '\t' << lunar.year << '\t' << lunar.month << '\t'
        << lunar.day << '\t' << (lunar.isLeapMonth ? 1 : 0) << '\t' << term << '\t' << SolarTermName(term)
        << '\t' << DayStemBranchName(date.year, date.month, date.day) << '\t'
        << SolarFestivalName(date.month, date.day) << '\t'
        << SeasonalHint(date.year, date.month, date.day);
    const DayDetail detail = ComputeDayDetail(ShownMonth::Of(date.year, date.month), date.day);
    out << '\t' << detail.yearName << '\t' << detail.monthStemBranch << '\t' << detail.officerName << '\t'
        << detail.solarKey << '\t' << detail.lunarKey << '\t' << detail.lunarMonthName << '\t' << detail.lunarDayName
        << '\t' << TraditionalFestivalName(date.year, date.month, date.day) << '\t'
        << DayNameLine(date.year, date.month, date.day, true);
    const holidays::HolidayDay* holiday = schedule.DayOn(date);
    out << '\t' << (holiday ? holiday->name : "") << '\t'
        << (holiday ? (holiday->kind == holidays::DayKind::Off ? "off" : "work") : "");
    WriteAlmanacColumns(out, DayAlmanacOf(solar));
    out << '\n';
}

}  // namespace

void WriteTsv(std::ostream& out, const Date& from, const Date& to, const holidays::HolidaySchedule& schedule) {
    out << "date\tweekday\tlunar_year\tlunar_month\tlunar_day\tleap\tterm\tterm_name\tday_stem_branch\tfestival\thint"
           "\tyear_name\tmonth_stem_branch\tofficer\tsolar_key\tlunar_key"
           "\tlunar_month_name\tlunar_day_name\ttraditional_festival\tname_line\tholiday_name\tholiday_kind"
           "\tday_nayin\tclash\tsha\tpengzu\tday_god\tday_god_kind\tmansion\tmansion_luck\tfetus_god\txi_shen"
           "\tcai_shen\tpentad\thours\n";
    for (Date date = from; !(to < date); date = DayAfter(date)) WriteRow(out, date, schedule);
}

}  // namespace qelmora::cli
