#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/reminder_editor.hpp"
#include "presenter/editor_view.hpp"

namespace qelmora {

// The reminder editor's dialog, made the first time the editor needs it. Building its controls
// loads fonts and lays out texts, which a program that sits in the tray until a reminder is due
// or a day is opened does not need at start. Until then, stopping the load timer or ending the
// modal run has nothing to act on.
class EditorOnDemand final : public presenter::EditorView {
public:
    // `made` is called once with the new dialog (to attach its presenter).
    explicit EditorOnDemand(std::function<void(TForm4&)> made) : made_(std::move(made)) {}

    // The dialog, made now if it was not.
    TForm4& Dialog() const {
        if (!dialog_) {
            dialog_ = std::make_unique<TForm4>();
            if (made_) made_(*dialog_);
        }
        return *dialog_;
    }

    void ShowDateKeys(const reminders::DateReminderKeys& keys, bool lunarKindChoosable) override {
        Dialog().ShowDateKeys(keys, lunarKindChoosable);
    }
    void ShowLateMark(const std::string& mark) override { Dialog().ShowLateMark(mark); }
    void ShowReminder(const reminders::ShownReminder& reminder) override { Dialog().ShowReminder(reminder); }
    [[nodiscard]] reminders::EditorEntries Entries() const override { return Dialog().Entries(); }
    void ClearNote() override { Dialog().ClearNote(); }
    void Tell(const presenter::UserMessage& message) override { Dialog().Tell(message); }
    void RunModal() override { Dialog().RunModal(); }
    void EndModal() override {
        if (dialog_) dialog_->EndModal();
    }
    void StartLoadTimer() override { Dialog().StartLoadTimer(); }
    void StopLoadTimer() override {
        if (dialog_) dialog_->StopLoadTimer();
    }

private:
    mutable std::unique_ptr<TForm4> dialog_;
    std::function<void(TForm4&)> made_;
};

}  // namespace qelmora
