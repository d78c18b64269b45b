#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "reminders/reminder_keys.hpp"
#include "reminders/reminder_rules.hpp"
#include "reminders/reminder_store.hpp"

// The reminder editor of the Windows program: the dialog in which the user writes, changes or
// deletes the reminder of one date, and in which the checks present a reminder that is due. It
// is made once and keeps its controls' contents between openings; it works on the date whose
// keys its labels hold (Label1 the solar key, Label3 the lunar key). What it loads, saves or
// deletes is decided by the reminder rules. Whoever opens it pauses the main window's periodic
// check, and every way of closing it (its buttons, the close box, Escape) resumes that check.
namespace qelmora::win32ui {

inline constexpr wchar_t kReminderEditorCaption[] = L"提醒日，信息";

// Control identifiers of the editor, by the names of its controls.
namespace editor {
inline constexpr int GroupBox1 = 201;
inline constexpr int RadioButton1 = 202;  // solar kind
inline constexpr int RadioButton2 = 203;  // lunar kind
inline constexpr int Label1 = 204;
inline constexpr int Label2 = 205;
inline constexpr int Label3 = 206;
inline constexpr int Label4 = 207;
inline constexpr int RadioButton3 = 208;  // 全天整点提醒, "00"
inline constexpr int RadioButton4 = 209;  // 早 10 点提醒, "10"
inline constexpr int RadioButton5 = 210;  // 中 12 点提醒, "12"
inline constexpr int RadioButton6 = 211;  // 晚 17 点提醒, "17"
inline constexpr int Memo1 = 212;
inline constexpr int SpeedButton1 = 213;  // 保 存
inline constexpr int SpeedButton3 = 214;  // 删 除
inline constexpr int SpeedButton2 = 215;  // 关 闭
}  // namespace editor

class ReminderEditor {
public:
    explicit ReminderEditor(reminders::ReminderStore store);
    ~ReminderEditor();
    ReminderEditor(const ReminderEditor&) = delete;
    ReminderEditor& operator=(const ReminderEditor&) = delete;

    // Makes the dialog, hidden, owned by owner.
    bool Create(HWND owner);
    [[nodiscard]] HWND Handle() const { return dialog_; }

    // 1 when opened from the calendar: the shown date's reminder is loaded right after the dialog
    // appears. 0 when opened by a check, which has filled the controls itself.
    int FromCalendar = 1;

    // Shows the dialog modally (its owner disabled) and returns when it closes.
    void ShowModal();
    [[nodiscard]] bool IsOpen() const { return open_; }

    void SetDateKeys(const reminders::DateReminderKeys& keys);
    [[nodiscard]] reminders::DateReminderKeys DateKeys() const;
    void ShowReminder(const reminders::ShownReminder& reminder);
    [[nodiscard]] reminders::EditorEntries Entries() const;
    [[nodiscard]] const reminders::ReminderStore& Store() const { return store_; }

    void Timer1Timer();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // The main window's periodic check: paused by the load, resumed by every close.
    std::function<void()> PausePeriodicCheck;
    std::function<void()> ResumePeriodicCheck;

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void BuildControls();
    void Layout();
    void Close();
    void ChangeStoreAndClose(const std::function<void()>& changeStore);
    void ReportStoreError(const std::exception& error, const std::string& reason);
    [[nodiscard]] HWND Item(int id) const { return GetDlgItem(dialog_, id); }
    [[nodiscard]] bool IsChecked(int id) const;

    reminders::ReminderStore store_;
    HWND dialog_ = nullptr;
    HWND owner_ = nullptr;
    HBRUSH background_ = nullptr;
    HBRUSH groupBackground_ = nullptr;
    bool open_ = false;
    bool closing_ = false;
    int keyWidth_ = 65;
    UINT dpi_ = 96;
    HFONT keyFont_ = nullptr;
    HFONT hourFont_ = nullptr;
    HFONT memoFont_ = nullptr;
};

}  // namespace qelmora::win32ui
