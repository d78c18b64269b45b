#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "qtsupport/user_message.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_rules.hpp"
#include "reminders/reminder_store.hpp"
#include "reminders/store_error.hpp"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class QToolButton;

namespace qelmora {

// The reminder editor: the dialog in which the user writes, changes or deletes the reminder of one
// date, and in which the checks present a reminder that is due. It works on the date whose keys
// its labels hold (Label1 the solar key, Label3 the lunar key) and keeps at most one reminder per
// date. It only shows and forwards: what it loads, saves or deletes is decided by the reminder
// rules.
//
// Whoever opens it pauses the main window's periodic check, and every way of closing it (its
// buttons, the close box, Escape) asks through ResumeReminderCheck to resume that check.
class TForm4 : public QDialog {
public:
    explicit TForm4(reminders::ReminderStore store, QWidget* parent = nullptr);

    // 1 when opened from the calendar: the shown date's reminder is loaded right after the dialog
    // appears. 0 when opened by a check, which has filled the controls itself.
    int FromCalendar = 1;

    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;  // solar kind
    QRadioButton* RadioButton2;  // lunar kind
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QRadioButton* RadioButton3;  // 全天整点提醒, "00"
    QRadioButton* RadioButton4;  // 早 10 点提醒, "10"
    QRadioButton* RadioButton5;  // 中 12 点提醒, "12"
    QRadioButton* RadioButton6;  // 晚 17 点提醒, "17"
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;  // 保 存
    QToolButton* SpeedButton3;  // 删 除
    QToolButton* SpeedButton2;  // 关 闭
    QTimer* Timer1;             // the load, 10 ms after an opening from the calendar

    void FormShow();
    void Timer1Timer();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void FormClose();

    // The date the dialog works on, held in its labels.
    void SetDateKeys(const reminders::DateReminderKeys& keys);
    [[nodiscard]] reminders::DateReminderKeys DateKeys() const;

    // Puts a reminder into the controls: kind, hour, note and whether it can be deleted.
    void ShowReminder(const reminders::ShownReminder& reminder);
    // What the user has entered.
    [[nodiscard]] reminders::EditorEntries Entries() const;

    [[nodiscard]] const reminders::ReminderStore& Store() const { return store_; }

    // Shows a message box; tests replace it.
    std::function<void(const UserMessage&)> ShowMessage;
    // Pause and resume the owner's periodic reminder check; unset where there is none. The load
    // after an opening from the calendar pauses it as well.
    std::function<void()> PauseReminderCheck;
    std::function<void()> ResumeReminderCheck;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ResumeCheck();
    // Runs a change of the store; when it is done the editor clears its note, resumes the
    // periodic check and closes, when it is refused or fails it says why and stays open.
    void ChangeStoreAndClose(const std::function<std::optional<reminders::SaveRefusal>()>& changeStore);
    void ReportStoreError(const reminders::ReminderStoreError& error);

    reminders::ReminderStore store_;
    QButtonGroup* kinds_;
    QButtonGroup* hours_;
};

}  // namespace qelmora
