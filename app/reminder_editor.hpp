#pragma once

#include <QDialog>

#include <functional>

#include "presenter/editor_presenter.hpp"
#include "presenter/editor_view.hpp"
#include "qtsupport/user_message.hpp"
#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_rules.hpp"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class QToolButton;

namespace qelmora {

// The reminder editor: the dialog in which the user writes, changes or deletes the reminder of one
// date, and in which the checks present a reminder that is due. It only shows what its presenter
// (presenter/editor_presenter.hpp) tells it and forwards the user's actions; every way of closing
// it (its buttons, the close box, Escape) goes through the presenter.
class TForm4 : public QDialog, public presenter::EditorView {
public:
    explicit TForm4(QWidget* parent = nullptr);

    // The presenter the dialog forwards to; the program attaches it once.
    void Attach(presenter::EditorPresenter& presenter) { presenter_ = &presenter; }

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

    // The date the dialog works on, held in its labels.
    [[nodiscard]] reminders::DateReminderKeys DateKeys() const;

    // The view the presenter drives.
    void ShowDateKeys(const reminders::DateReminderKeys& keys, bool lunarKindChoosable) override;
    void ShowLateMark(const std::string& mark) override;
    void ShowReminder(const reminders::ShownReminder& reminder) override;
    [[nodiscard]] reminders::EditorEntries Entries() const override;
    void ClearNote() override;
    void Tell(const presenter::UserMessage& message) override;
    void RunModal() override { exec(); }
    void EndModal() override { QDialog::done(QDialog::Rejected); }
    void StartLoadTimer() override;
    void StopLoadTimer() override;

    // Shows a message box; tests replace it.
    std::function<void(const UserMessage&)> ShowMessage;

    // The close box and Escape end here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();

    presenter::EditorPresenter* presenter_ = nullptr;
    QButtonGroup* kinds_;
    QButtonGroup* hours_;
};

}  // namespace qelmora
