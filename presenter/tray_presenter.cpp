#include "presenter/tray_presenter.hpp"

#include <utility>

#include "calendarview/tray_tip.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_value.hpp"

namespace qelmora::presenter {

TrayPresenter::TrayPresenter(TrayView& view, const reminders::ReminderStore& store, CalendarPresenter& calendar,
                             std::function<LocalDateTime()> clock)
    : view_(view), store_(store), calendar_(calendar), clock_(std::move(clock)) {}

void TrayPresenter::Refresh(const ProgramChoices& choices) {
    const LocalDateTime now = clock_();
    // The calendar keeps the schedules it has read, so asking on every check reads no file.
    const TipShown tipNow{now.Date(), choices.traditionalFestivals, calendar_.HolidayNameOn(now.Date()),
                          store_.Revision(), missedNote_};
    if (tipShown_ != tipNow) {
        tipShown_ = tipNow;
        // Today's reminders are counted only when the day or the store changed, not on every check.
        const reminders::DateReminderKeys keys = reminders::ReminderKeysOf(now.year, now.month, now.day);
        int count = 0;
        for (const std::string& key : {keys.solar, keys.lunar}) {
            if (!key.empty() && store_.ReadReminder(key) != reminders::kNoReminder) ++count;
        }
        view_.SetTrayTip(TrayTipText({now.Date(), choices.traditionalFestivals, tipNow.holiday, count, missedNote_}));
    }
    const TrayPicture pictureNow{choices.trayShowDate ? now.day : 0, missedNote_.has_value()};
    if (pictureShown_ != pictureNow) {
        pictureShown_ = pictureNow;
        view_.ShowTrayPicture(pictureNow);
    }
}

void TrayPresenter::Missed(const std::string& note, const ProgramChoices& choices) {
    missedNote_ = note;
    Refresh(choices);
}

void TrayPresenter::Seen(const ProgramChoices& choices) {
    if (!missedNote_) return;
    missedNote_.reset();
    Refresh(choices);
}

}  // namespace qelmora::presenter
