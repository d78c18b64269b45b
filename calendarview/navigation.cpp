#include "calendarview/navigation.hpp"

#include <algorithm>

#include "engine/calendar_range.hpp"

namespace qelmora {
namespace {

int WrappedYear(int year) {
    if (year > kLastYear) return kFirstYear;
    if (year < kFirstYear) return kLastYear;
    return year;
}

}  // namespace

ShownMonth StepYear(const ShownMonth& shown, StepDirection direction) {
    ShownMonth stepped = shown;
    stepped.year = WrappedYear(shown.year + (direction == StepDirection::Up ? 1 : -1));
    stepped.yearCaption = std::to_string(stepped.year);
    return stepped;
}

ShownMonth StepMonth(const ShownMonth& shown, StepDirection direction) {
    int year = shown.year;
    int month = shown.month + (direction == StepDirection::Up ? 1 : -1);
    if (month > 12) {
        month = 1;
        year = WrappedYear(year + 1);
    } else if (month < 1) {
        month = 12;
        year = WrappedYear(year - 1);
    }
    return ShownMonth::Of(year, month);
}

ShownMonth ShownMonthOfToday(int year, int month) {
    return ShownMonth::Of(std::clamp<int>(year, kFirstYear, kLastYear), month);
}

}  // namespace qelmora
