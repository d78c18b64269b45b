#pragma once

#include <string>
#include <string_view>

#include "presenter/user_message.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_rules.hpp"

// What the reminder editor's presenter asks of a dialog: show the date and a reminder, give back
// the entries, run modally and end, and time the load that follows an opening from the calendar.
namespace qelmora::presenter {

// The dialog's fixed texts; the hour buttons' are reminders::HourChoiceCaption.
inline constexpr std::string_view kEditorCaption = "提醒日，信息";
inline constexpr std::string_view kKindGroupCaption = "选择阴阳历";
inline constexpr std::string_view kSaveCaption = "保 存";
inline constexpr std::string_view kDeleteCaption = "删 除";
inline constexpr std::string_view kCloseCaption = "关 闭";

// The dialog's caption, followed by the due time of a reminder brought up late.
[[nodiscard]] inline std::string EditorCaption(std::string_view lateMark) {
    std::string caption(kEditorCaption);
    if (!lateMark.empty()) caption.append("  ").append(lateMark);
    return caption;
}

class EditorView {
public:
    virtual ~EditorView() = default;

    // The date's two keys in the key labels, and whether the lunar kind can be chosen (not for a
    // date outside the calendar's years, which has no lunar key).
    virtual void ShowDateKeys(const reminders::DateReminderKeys& keys, bool lunarKindChoosable) = 0;
    // The due time of a reminder brought up after its second ("10:00 的提醒"), shown with the
    // dialog's caption; empty: none, the caption as designed.
    virtual void ShowLateMark(const std::string& mark) = 0;
    // Kind, hour, note and whether "删 除" is enabled.
    virtual void ShowReminder(const reminders::ShownReminder& reminder) = 0;
    [[nodiscard]] virtual reminders::EditorEntries Entries() const = 0;
    virtual void ClearNote() = 0;
    // A plain message box over the dialog, waited for.
    virtual void Tell(const UserMessage& message) = 0;
    // Shows the dialog modally over its owner and returns when EndModal has been called.
    virtual void RunModal() = 0;
    virtual void EndModal() = 0;
    // The load after an opening from the calendar runs on a one-shot timer of kLoadDelay
    // milliseconds, right after the dialog has appeared.
    static constexpr int kLoadDelay = 10;
    virtual void StartLoadTimer() = 0;
    virtual void StopLoadTimer() = 0;
};

}  // namespace qelmora::presenter
