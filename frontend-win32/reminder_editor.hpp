#pragma once

#include <windows.h>

#include "calendarview/editor_window_layout.hpp"
#include "frontend-win32/dialog_controls.hpp"
#include "presenter/editor_controls_view.hpp"
#include "presenter/editor_presenter.hpp"

// The reminder editor of the Windows program: the dialog in which the user writes, changes or
// deletes the reminder of one date, and in which the checks present a reminder that is due. It
// is made once and keeps its controls' contents between openings. It only shows what its
// presenter (presenter/editor_presenter.hpp) tells it and forwards the user's actions; every way
// of closing it (its buttons, the close box, Escape) goes through the presenter.
namespace qelmora::win32ui {

// The control identifier of each item of the layout table, in the table's order from 201.
[[nodiscard]] constexpr int EditorId(layout::EditorItem item) { return 201 + static_cast<int>(item); }

class ReminderEditor : public presenter::EditorControlsView {
public:
    ReminderEditor() = default;
    ~ReminderEditor() override;
    ReminderEditor(const ReminderEditor&) = delete;
    ReminderEditor& operator=(const ReminderEditor&) = delete;

    // Makes the dialog, hidden, owned by owner.
    bool Create(HWND owner);
    [[nodiscard]] HWND Handle() const { return dialog_; }
    // The presenter the dialog forwards to; the program attaches it once.
    void Attach(presenter::EditorPresenter& presenter) { presenter_ = &presenter; }

    [[nodiscard]] bool IsOpen() const { return open_; }

    // The view the presenter drives.
    void ShowLateMark(const std::string& mark) override;
    void Tell(const presenter::UserMessage& message) override;
    // Shows the dialog modally (its owner disabled) and returns when it closes.
    void RunModal() override;
    void EndModal() override;
    void StartLoadTimer() override;
    void StopLoadTimer() override;

protected:
    void SetItemText(layout::EditorItem item, const std::string& text) override;
    [[nodiscard]] std::string ItemText(layout::EditorItem item) const override;
    void SetItemChecked(layout::EditorItem item, bool checked) override;
    [[nodiscard]] bool ItemChecked(layout::EditorItem item) const override;
    void EnableItem(layout::EditorItem item, bool enabled) override;

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void BuildControls();
    void Layout();
    void CloseRequested();
    void EraseBackground(HDC dc);
    [[nodiscard]] HWND Item(layout::EditorItem item) const { return GetDlgItem(dialog_, EditorId(item)); }

    presenter::EditorPresenter* presenter_ = nullptr;
    HWND dialog_ = nullptr;
    HWND owner_ = nullptr;
    HBRUSH background_ = nullptr;
    HBRUSH groupBackground_ = nullptr;
    bool open_ = false;
    bool closing_ = false;
    FontCache fonts_;
};

}  // namespace qelmora::win32ui
