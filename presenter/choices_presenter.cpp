#include "presenter/choices_presenter.hpp"

#include <utility>

#include "shell/window_texts.hpp"

namespace qelmora::presenter {
namespace {

// An on/off choice: its menu item, its place in the choices, where it is kept and, for a layer of
// the grid, how the calendar shows it.
struct OnOffChoice {
    MenuCommand command;
    bool ProgramChoices::*value;
    KeptChoice<bool> ChoiceServices::*kept;
    void (CalendarPresenter::*showInCalendar)(bool on);
};

constexpr OnOffChoice kOnOffChoices[] = {
    {MenuCommand::TraditionalFestivals, &ProgramChoices::traditionalFestivals, &ChoiceServices::festivals,
     &CalendarPresenter::SetTraditionalFestivals},
    {MenuCommand::HolidayLayer, &ProgramChoices::holidayLayer, &ChoiceServices::holidayLayer,
     &CalendarPresenter::SetHolidayLayer},
    {MenuCommand::TrayShowDate, &ProgramChoices::trayShowDate, &ChoiceServices::trayShowDate, nullptr},
};

const OnOffChoice* OnOffChoiceOf(MenuCommand command) {
    for (const OnOffChoice& choice : kOnOffChoices) {
        if (choice.command == command) return &choice;
    }
    return nullptr;
}

}  // namespace

UserMessage FromShellMessage(const ShellMessage& message) {
    return {message.tone == MessageTone::Warning ? Tone::Warning : Tone::Information, message.caption, message.text,
            message.detail};
}

ChoicesPresenter::ChoicesPresenter(ChoicesView& view, ChoiceServices services, TrayMenu& menu,
                                   CalendarPresenter& calendar, std::function<void()> changed)
    : view_(view), services_(std::move(services)), menu_(menu), calendar_(calendar), changed_(std::move(changed)) {}

void ChoicesPresenter::Load() {
    for (const OnOffChoice& choice : kOnOffChoices) {
        const KeptChoice<bool>& kept = services_.*choice.kept;
        if (kept.read) choices_.*choice.value = kept.read();
        if (choice.showInCalendar != nullptr) (calendar_.*choice.showInCalendar)(choices_.*choice.value);
    }
    if (services_.delivery.read) choices_.delivery = services_.delivery.read();
    menu_.ShowChoices(choices_);
}

void ChoicesPresenter::RegisterAutoStart() {
    if (services_.registerAutoStart) services_.registerAutoStart(Teller());
}

void ChoicesPresenter::ReadAutoStart() {
    choices_.autoStartInForce = services_.autoStartInForce && services_.autoStartInForce();
    view_.UpdateMenuItem(menu_.SetAutoStartInForce(choices_.autoStartInForce));
}

bool ChoicesPresenter::Choose(MenuCommand command) {
    switch (command) {
    case MenuCommand::AutoStart: SwitchAutoStart(); return true;
    case MenuCommand::DeliveryWindow: ChooseDelivery(ReminderDelivery::Window); return true;
    case MenuCommand::DeliveryNotification: ChooseDelivery(ReminderDelivery::Notification); return true;
    default: break;
    }
    if (OnOffChoiceOf(command) == nullptr) return false;
    Toggle(command);
    return true;
}

// The state after the switch is the system's: a change that failed leaves the entry as it was, and
// the item then still offers the same change.
void ChoicesPresenter::SwitchAutoStart() {
    if (!services_.switchAutoStart) return;
    services_.switchAutoStart(choices_.autoStartInForce, Teller());
    ReadAutoStart();
}

TellShellMessage ChoicesPresenter::Teller() {
    return [this](const ShellMessage& message) { view_.Tell(FromShellMessage(message)); };
}

void ChoicesPresenter::Toggle(MenuCommand command) {
    const OnOffChoice& choice = *OnOffChoiceOf(command);
    const bool on = !(choices_.*choice.value);
    choices_.*choice.value = on;
    for (const MenuItem& item : menu_.ShowChoices(choices_)) {
        if (item.command == command) view_.UpdateMenuItem(item);
    }
    if (choice.showInCalendar != nullptr) (calendar_.*choice.showInCalendar)(on);
    if (changed_) changed_();
    Keep(services_.*choice.kept, on);
}

void ChoicesPresenter::ChooseDelivery(ReminderDelivery delivery) {
    choices_.delivery = delivery;
    for (const MenuItem& item : menu_.ShowChoices(choices_)) {
        if (item.command == MenuCommand::DeliveryWindow || item.command == MenuCommand::DeliveryNotification) {
            view_.UpdateMenuItem(item);
        }
    }
    if (changed_) changed_();
    Keep(services_.delivery, delivery);
}

template <class Value>
void ChoicesPresenter::Keep(const KeptChoice<Value>& kept, Value value) {
    if (!kept.write || kept.write(value)) return;
    view_.Tell({Tone::Warning, std::string(kSettingsCaption), std::string(kSettingsNotSaved), services_.settingsPlace});
}

}  // namespace qelmora::presenter
