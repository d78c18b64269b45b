#include "presenter/almanac_presenter.hpp"

#include "engine/calendar_range.hpp"
#include "engine/gregorian.hpp"

namespace qelmora {
namespace {

bool IsCalendarDay(const SolarDate& day) {
    return IsYearInRange(day.year) && IsMonthInRange(day.month) && day.day >= 1 &&
           day.day <= DaysInMonth(day.year, day.month);
}

}  // namespace

void AlmanacPresenter::Open(const SolarDate& day) {
    if (!IsCalendarDay(day)) return;
    day_ = day;
    view_.ShowAlmanac(ComputeAlmanacDetail(day));
}

bool AlmanacPresenter::KeyPress(AlmanacKey key) {
    switch (key) {
    case AlmanacKey::Escape:
        day_.reset();
        view_.CloseAlmanac();
        return true;
    }
    return false;
}

}  // namespace qelmora
