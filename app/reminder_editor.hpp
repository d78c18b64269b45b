#pragma once

#include <QDialog>

#include <array>

#include "presenter/editor_controls_view.hpp"
#include "presenter/editor_presenter.hpp"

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
class TForm4 : public QDialog, public presenter::EditorControlsView {
public:
    // Built now, or the first time the editor is needed (OnFirstUse): building loads fonts and
    // lays out texts, which a program that sits in the tray until a reminder is due or a day is
    // opened does not need at start.
    enum class Build { Now, OnFirstUse };
    explicit TForm4(QWidget* parent = nullptr, Build build = Build::Now);

    // The dialog with its controls, built now if they were not.
    TForm4& Built();
    [[nodiscard]] bool IsBuilt() const { return Timer1 != nullptr; }

    // The presenter the dialog forwards to; the program attaches it once.
    void Attach(presenter::EditorPresenter& presenter) { presenter_ = &presenter; }

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // solar kind
    QRadioButton* RadioButton2 = nullptr;  // lunar kind
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    // 全天整点, 早 10 点, 中 12 点, 晚 17 点提醒: the order of layout::kEditorHourButtons.
    std::array<QRadioButton*, 4> HourButtons{};
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // 保 存
    QToolButton* SpeedButton3 = nullptr;  // 删 除
    QToolButton* SpeedButton2 = nullptr;  // 关 闭
    QTimer* Timer1 = nullptr;             // the load, 10 ms after an opening from the calendar

    // The view the presenter drives.
    void ShowLateMark(const std::string& mark) override;
    void Tell(const presenter::UserMessage& message) override;
    void RunModal() override { Built().exec(); }
    void EndModal() override { QDialog::done(QDialog::Rejected); }
    void StartLoadTimer() override;
    void StopLoadTimer() override;

    // The close box and Escape end here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void SetItemText(layout::EditorItem item, const std::string& text) override;
    [[nodiscard]] std::string ItemText(layout::EditorItem item) const override;
    void SetItemChecked(layout::EditorItem item, bool checked) override;
    [[nodiscard]] bool ItemChecked(layout::EditorItem item) const override;
    void EnableItem(layout::EditorItem item, bool enabled) override;

private:
    void BuildControls();
    // A control of the layout table, the dialog built first.
    [[nodiscard]] QWidget* Item(layout::EditorItem item) const;

    presenter::EditorPresenter* presenter_ = nullptr;
    // The controls in the layout table's order.
    std::array<QWidget*, layout::kEditorItemCount> items_{};
};

}  // namespace qelmora
