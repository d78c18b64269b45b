#include "app/calendar_window.hpp"

#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <optional>
#include <string_view>

#include "app/day_cell_label.hpp"
#include "calendarview/query_parser.hpp"
#include "calendarview/reminder_marks.hpp"
#include "app/up_down_arrows.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/window_setup.hpp"

namespace qelmora {
namespace {

using namespace look;

constexpr int kClockInterval = 999;  // not 1000, so that no second of the clock is skipped
constexpr int kCalendarPanelWidth = 550;
constexpr int kCalendarPanelHeight = 380;
constexpr int kCellPitchAcross = 50;
constexpr int kCellPitchDown = 41;
constexpr int kCellWidth = 48;
constexpr int kCellHeight = 39;
constexpr std::string_view kWeekdayHeadings = "星期日星期一星期二星期三星期四星期五星期六";
constexpr std::size_t kHeadingBytes = 9;  // three characters of three bytes

void SetColours(QWidget* widget, std::optional<QColor> background, std::optional<QColor> text) {
    QPalette palette = widget->palette();
    if (background) {
        palette = QPalette(*background);
        palette.setColor(QPalette::Window, *background);
    }
    if (text) {
        palette.setColor(QPalette::WindowText, *text);
        palette.setColor(QPalette::ButtonText, *text);
        palette.setColor(QPalette::Text, *text);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(background.has_value());
}

void SetBackground(QWidget* widget, const QColor& colour) {
    if (widget->palette().color(QPalette::Window) == colour) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void SetCaption(QLabel* label, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (label->text() != text) label->setText(text);
}

// A panel: a raised container with a background colour and a centred caption.
QLabel* MakePanel(QWidget* parent, QRect geometry, const QColor& background, std::optional<QFont> font,
                  std::optional<QColor> textColour, const QString& caption) {
    auto* panel = new QLabel(caption, parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setTextFormat(Qt::PlainText);
    if (font) panel->setFont(*font);
    SetColours(panel, background, textColour);
    panel->show();
    return panel;
}

// A label: static text that keeps its size; no background when transparent.
QLabel* MakeLabel(QWidget* parent, QRect geometry, const QFont& font, const QColor& textColour,
                  std::optional<QColor> background, Qt::Alignment alignment, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    SetColours(label, background, textColour);
    label->show();
    return label;
}

// A flat button in the design's face and text colour, shown at once.
QToolButton* MakeDesignButton(QWidget* parent, QRect geometry, const QFont& font, std::optional<QColor> textColour,
                              const QString& caption) {
    QToolButton* button = MakeFlatButton(parent, geometry, caption);
    button->setFont(font);
    SetColours(button, std::nullopt, textColour);
    button->show();
    return button;
}

QLineEdit* MakeEdit(QWidget* parent, QRect geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setFont(DesignFont(kSongTi, 14));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, clBlack);
    palette.setColor(QPalette::Text, clWhite);
    edit->setPalette(palette);
    edit->setTextMargins(0, 0, 0, 0);
    edit->show();
    return edit;
}

// Hands the calendar the keys pressed while the calendar panel has the focus. A key a query edit
// does not use travels on to the panel too, and stays unanswered: the edit has the focus.
class CalendarKeys : public QObject {
public:
    CalendarKeys(QWidget* panel, std::function<bool(const QKeyEvent&)> keyPress)
        : QObject(panel), panel_(panel), keyPress_(std::move(keyPress)) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != panel_ || event->type() != QEvent::KeyPress || !panel_->hasFocus()) return false;
        return keyPress_(static_cast<const QKeyEvent&>(*event));
    }

private:
    QWidget* panel_;
    std::function<bool(const QKeyEvent&)> keyPress_;
};

}  // namespace

LocalDateTime xDate::SystemClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

xDate::xDate(Clock clock) : clock_(std::move(clock)) { CaptureToday(); }

void xDate::CaptureToday() { SetToday(clock_()); }

void xDate::SetToday(const LocalDateTime& now) {
    today_ = DayOf(now);
    const TodayTexts today = TodayTextsOf(now);
    TodayYear = today.year;
    TodayMonth = today.month;
    TodayDay = today.day;
}

void xDate::BuildCalendarWindow(QWidget* host, int top, int left) {
    BuildPanels(host, top, left);
    BuildUpDowns();
    BuildYearAndMonthPanels();
    BuildClockTimer(host);
    BuildButtons();
    BuildDayCells();
    BuildDetailLabels();
    BuildQueryBox();
    SelectedDay = today_.day;
    shown_ = ShownMonthOfToday(today_.year, today_.month);
    RefreshMonthView();
    CalendarControls[control::CalendarPanel]->setFocus(Qt::OtherFocusReason);
}

void xDate::BuildPanels(QWidget* host, int top, int left) {
    CalendarControls[control::CalendarPanel] =
        MakePanel(host, {left, top, kCalendarPanelWidth, kCalendarPanelHeight}, clGreen, std::nullopt, std::nullopt, {});
    CalendarControls[control::CalendarPanel]->setFocusPolicy(Qt::StrongFocus);
    new CalendarKeys(CalendarControls[control::CalendarPanel],
                     [this](const QKeyEvent& event) { return CalendarKeyPress(event); });
    CalendarControls[control::YearNamePanel] = MakePanel(CalendarControls[control::CalendarPanel], {10, 10, 120, 30},
                                                         clWhite, DesignFont(kLiShu, 18), clBlue, {});
}

void xDate::BuildUpDowns() {
    QWidget* panel = CalendarControls[control::CalendarPanel];
    const std::array<std::pair<int, int>, 2> places{{{YearUpDown, 200}, {MonthUpDown, 250}}};
    for (const auto& [slot, left] : places) {
        auto* arrows = new UpDownArrows(panel);
        arrows->setGeometry(left, 10, UpDownArrows::kDefaultWidth, 30);
        arrows->show();
        CalendarUpDowns[static_cast<std::size_t>(slot)] = arrows;
    }
    CalendarUpDowns[YearUpDown]->OnStep = [this](StepDirection direction) { YearStep(direction); };
    CalendarUpDowns[MonthUpDown]->OnStep = [this](StepDirection direction) { MonthStep(direction); };
}

void xDate::BuildYearAndMonthPanels() {
    QWidget* panel = CalendarControls[control::CalendarPanel];
    CalendarControls[control::YearPanel] =
        MakePanel(panel, {147, 10, 50, 30}, clBlack, DesignFont(kLiShu, 16), clWhite, QString::fromStdString(TodayYear));
    CalendarControls[control::MonthPanel] =
        MakePanel(panel, {220, 10, 27, 30}, clBlack, DesignFont(kLiShu, 16), clWhite, QString::fromStdString(TodayMonth));
}

void xDate::BuildClockTimer(QWidget* host) {
    auto* timer = new QTimer(host);
    timer->setInterval(kClockInterval);
    QObject::connect(timer, &QTimer::timeout, host, [this] { ClockTick(); });
    timer->start();
    CalendarTimers[ClockTimer] = timer;
}

void xDate::BuildButtons() {
    QWidget* panel = CalendarControls[control::CalendarPanel];
    for (int column = 0; column < 7; ++column) {
        const auto heading = kWeekdayHeadings.substr(static_cast<std::size_t>(column) * kHeadingBytes, kHeadingBytes);
        CalendarButtons[static_cast<std::size_t>(button::FirstWeekdayHeading + column)] = MakeDesignButton(
            panel, {10 + kCellPitchAcross * column, 48, 50, 30}, DesignFont(kHeiTi, 10), kWeekdayHeadingText, Text(heading));
    }
    QToolButton* today = MakeDesignButton(panel, {290, 10, 70, 30}, DesignFont(kLiShu, 18), std::nullopt, QStringLiteral("今天"));
    QObject::connect(today, &QToolButton::clicked, today, [this] { GoToToday(); });
    CalendarButtons[button::TodayButton] = today;
}

void xDate::BuildDayCells() {
    QWidget* panel = CalendarControls[control::CalendarPanel];
    for (int index = 0; index < kDayCellCount; ++index) {
        auto* cell = new DayCellLabel(panel, index);
        cell->setGeometry(10 + kCellPitchAcross * (index % 7), 80 + kCellPitchDown * (index / 7), kCellWidth, kCellHeight);
        cell->setFont(DesignFont(kSongTi, 10));
        cell->setAlignment(Qt::AlignCenter);
        cell->setTextFormat(Qt::PlainText);
        SetColours(cell, clActiveBorder, std::nullopt);
        cell->OnClick = [this](int tag) { DayCellClick(tag); };
        cell->OnDblClick = [this](int tag) { DayCellDoubleClick(tag); };
        cell->show();
        CalendarCells[static_cast<std::size_t>(index)] = cell;
    }
}

void xDate::BuildDetailLabels() {
    QWidget* panel = CalendarControls[control::CalendarPanel];
    const auto centred = Qt::AlignCenter;
    const auto place = [&](int index, QRect geometry, const QString& face, int points, const QColor& text,
                           std::optional<QColor> background, Qt::Alignment alignment, const QString& caption) {
        CalendarCells[static_cast<std::size_t>(index)] =
            MakeLabel(panel, geometry, DesignFont(face, points), text, background, alignment, caption);
    };
    // Created in this order: where labels overlap, the later one is drawn over the earlier.
    place(cell::DateLabel, {363, 55, 185, 20}, kHeiTi, 15, clYellow, clGreen, centred, QStringLiteral("8888-88-88 星期日"));
    place(cell::DayNumberShadowLabel, {363, 80, 185, 55}, kHeiTi, 45, clBlack, clGreen, centred, QStringLiteral("00"));
    place(cell::DayNumberLabel, {361, 78, 185, 55}, kHeiTi, 45, clRed, std::nullopt, centred, QStringLiteral("00"));
    place(cell::LunarDateLabel, {363, 135, 185, 25}, kHeiTi, 12, clYellow, clGreen, centred,
          QStringLiteral("农历某年 某月 某日"));
    place(cell::TermLabel, {363, 160, 185, 25}, kHeiTi, 12, clYellow, clGreen, centred, QStringLiteral("节气 数九"));
    place(cell::DayStemBranchLabel, {485, 105, 50, 25}, kHeiTi, 12, clWhite, clGreen, centred, QStringLiteral("天干日"));
    place(cell::MonthStemBranchLabel, {375, 105, 50, 25}, kHeiTi, 12, clWhite, clGreen, centred, QStringLiteral("天干月"));
    place(cell::OfficerLabel, {30, 330, 310, 40}, kHeiTi, 12, clBlue, clWhite, Qt::AlignLeft | Qt::AlignVCenter,
          QStringLiteral("12建星"));
    place(cell::NineNinesAnnouncementLabel, {363, 225, 185, 20}, kSongTi, 12, clBlue, clWhite, centred,
          QStringLiteral("冬至开始，数九了"));
    place(cell::ClockLabel, {363, 13, 185, 25}, kLiShu, 12, clWhite, clBlack, centred, QStringLiteral("现在时刻     "));
    place(cell::SecondsLabel, {519, 13, 23, 25}, kLiShu, 12, clWhite, clBlack, centred, {});
    place(cell::DogDaysAnnouncementLabel, {363, 195, 185, 20}, kSongTi, 12, clWhite, clRed, centred,
          QStringLiteral("今年三伏天"));
}

void xDate::BuildQueryBox() {
    QLabel* queryPanel = MakePanel(CalendarControls[control::CalendarPanel], {370, 270, 170, 100}, clActiveBorder,
                                   DesignFont(kLiShu, 16), clWhite, {});
    CalendarControls[control::QueryPanel] = queryPanel;
    CalendarEdits[YearEdit] = MakeEdit(queryPanel, {30, 20, 55, 25});
    CalendarEdits[MonthEdit] = MakeEdit(queryPanel, {110, 20, 29, 25});
    QToolButton* apply = MakeDesignButton(queryPanel, {20, 60, 130, 25}, DesignFont(kSongTi, 11), kApplyButtonText,
                                          QStringLiteral("设定查询年月"));
    QObject::connect(apply, &QToolButton::clicked, apply, [this] { ApplyQuery(); });
    // Enter in either box applies the query as the button does.
    for (QLineEdit* edit : {CalendarEdits[YearEdit], CalendarEdits[MonthEdit]}) {
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { ApplyQuery(); });
    }
    CalendarButtons[button::ApplyButton] = apply;
}

void xDate::ClockTick() {
    const LocalDateTime now = clock_();
    if (DayOf(now) != today_) TakeNewToday(now);
    const ClockTexts texts = FormatClock(now);
    SetCaption(CalendarCells[cell::SecondsLabel], texts.seconds);
    SetCaption(CalendarCells[cell::ClockLabel], texts.clock);
}

void xDate::TakeNewToday(const LocalDateTime& now) {
    const DaySelection next = SelectionForNewToday({shown_, SelectedDay}, today_, now);
    SetToday(now);
    SelectedDay = next.day;
    ShowMonth(next.shown);
}

void xDate::SetTraditionalFestivals(bool on) {
    if (traditionalFestivals_ == on) return;
    traditionalFestivals_ = on;
    if (IsBuilt()) RefreshMonthView();
}

void xDate::GoToToday() {
    const LocalDateTime now = clock_();
    SelectedDay = now.day;
    ShowMonth(ShownMonthOfToday(now.year, now.month));
}

void xDate::ApplyQuery() {
    const QString yearText = CalendarEdits[YearEdit]->text();
    const QString monthText = CalendarEdits[MonthEdit]->text();
    const std::optional<ShownMonth> query = ParseQuery(yearText.toStdString(), monthText.toStdString());
    if (!query) {
        // The panels show what was typed while the message is up, then today's month.
        CalendarControls[control::YearPanel]->setText(yearText);
        CalendarControls[control::MonthPanel]->setText(monthText);
        QMessageBox::information(CalendarControls[control::CalendarPanel]->window(), QString(),
                                 QString::fromStdString(BadQueryMessageText()));
        GoToToday();
        return;
    }
    SelectedDay = today_.day;
    ShowMonth(*query);
}

void xDate::YearStep(StepDirection direction) { ShowMonth(StepYear(shown_, direction)); }

void xDate::MonthStep(StepDirection direction) { ShowMonth(StepMonth(shown_, direction)); }

void xDate::DayCellClick(int tag) {
    const std::optional<int> day = DayAtCell(shown_.year, shown_.month, tag);
    if (!day) return;
    for (int index = 0; index < kSelectableCellCount; ++index) SetDayCellHighlight(index, index == tag);
    // The highlight shows before the detail panel is filled.
    CalendarCells[static_cast<std::size_t>(tag)]->repaint();
    SelectedDay = *day;
    FillDayDetail();
}

void xDate::DayCellDoubleClick(int tag) {
    if (!DayAtCell(shown_.year, shown_.month, tag)) return;
    if (PauseReminderCheck) PauseReminderCheck();
    if (OpenReminderEditor) OpenReminderEditor(SelectedSolarKey, SelectedLunarKey);
}

bool xDate::CalendarKeyPress(const QKeyEvent& event) {
    // With Ctrl, Alt, Shift or Meta held the keys are not the calendar's.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (event.key()) {
    case Qt::Key_Left: MoveSelectedDay(DayMove::PreviousDay); return true;
    case Qt::Key_Right: MoveSelectedDay(DayMove::NextDay); return true;
    case Qt::Key_Up: MoveSelectedDay(DayMove::PreviousWeek); return true;
    case Qt::Key_Down: MoveSelectedDay(DayMove::NextWeek); return true;
    case Qt::Key_PageUp: MoveSelectedDay(DayMove::PreviousMonth); return true;
    case Qt::Key_PageDown: MoveSelectedDay(DayMove::NextMonth); return true;
    case Qt::Key_Home: MoveSelectedDay(DayMove::Today); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: DayCellDoubleClick(FirstDayCell(shown_.year, shown_.month) + SelectedDay - 1); return true;
    case Qt::Key_Escape:
        if (RequestHide) RequestHide();
        return true;
    default: return false;
    }
}

void xDate::MoveSelectedDay(DayMove move) {
    const DaySelection moved = MoveSelection({shown_, SelectedDay}, move, clock_());
    SelectedDay = moved.day;
    ShowMonth(moved.shown);
}

void xDate::RefreshMonthView() {
    MonthView view = ComputeMonthView(shown_, SelectedDay, traditionalFestivals_, today_);
    if (ReadReminders) MarkReminderDays(view, shown_, ReadReminders());
    SelectedDay = view.selectedDay;
    RenderMonthView(view);
}

void xDate::RefreshReminderMarks() {
    if (CalendarControls[control::CalendarPanel] == nullptr) return;
    RefreshMonthView();
}

void xDate::FillDayDetail() { RenderDayDetail(ComputeDayDetail(shown_, SelectedDay)); }

void xDate::ShowMonth(ShownMonth shown) {
    shown_ = std::move(shown);
    SetCaption(CalendarControls[control::YearPanel], shown_.yearCaption);
    SetCaption(CalendarControls[control::MonthPanel], shown_.monthCaption);
    RefreshMonthView();
}

void xDate::RenderMonthView(const MonthView& view) {
    for (int index = 0; index < kDayCellCount; ++index) {
        const DayCellView& cellView = view.cells[static_cast<std::size_t>(index)];
        auto* label = static_cast<DayCellLabel*>(CalendarCells[static_cast<std::size_t>(index)]);
        SetDayCellHighlight(index, cellView.highlighted);
        SetCaption(label, cellView.caption);
        const QString tooltip = QString::fromStdString(DayCellTooltip(cellView));
        if (label->toolTip() != tooltip) label->setToolTip(tooltip);
        label->SetTodayMark(cellView.today);
        label->SetReminderMark(cellView.reminderMark);
    }
    FitLeapYearCell();
    SetCaption(CalendarControls[control::YearNamePanel], view.yearName);
    SetCaption(CalendarCells[cell::DogDaysAnnouncementLabel], view.dogDaysAnnouncement);
    SetCaption(CalendarCells[cell::NineNinesAnnouncementLabel], view.nineNinesAnnouncement);
    RenderDayDetail(view.detail);
}

// The leap-year text in 黑体, blue, as large as 15 points while its two lines (" 闰 " over "4月")
// fit the cell whole; the installed face decides how much smaller it must be.
void xDate::FitLeapYearCell() {
    QLabel* cell = CalendarCells[kLeapYearCell];
    // The fit depends on the text alone, of which there are few: a month step seldom changes it.
    if (cell->text() == fittedLeapYearText_) return;
    fittedLeapYearText_ = cell->text();
    constexpr int kLargestPoints = 15;
    constexpr int kSmallestPoints = 8;
    QFont font = DesignFont(kHeiTi, kLargestPoints);
    const QSize room = cell->contentsRect().size();
    for (int points = kLargestPoints; points > kSmallestPoints; --points) {
        font.setPointSize(points);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), Qt::AlignCenter, cell->text());
        if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    if (cell->font() != font) cell->setFont(font);
    if (cell->palette().color(QPalette::WindowText) != clBlue) {
        QPalette palette = cell->palette();
        palette.setColor(QPalette::WindowText, clBlue);
        cell->setPalette(palette);
    }
}

void xDate::RenderDayDetail(const DayDetail& detail) {
    SetCaption(CalendarCells[cell::DateLabel], detail.dateLine);
    SetCaption(CalendarCells[cell::DayNumberShadowLabel], detail.dayNumber);
    SetCaption(CalendarCells[cell::DayNumberLabel], detail.dayNumber);
    SetCaption(CalendarCells[cell::LunarDateLabel], detail.lunarDateLine);
    SetCaption(CalendarCells[cell::TermLabel], detail.termLine);
    SetCaption(CalendarCells[cell::DayStemBranchLabel], detail.dayStemBranch);
    SetCaption(CalendarCells[cell::MonthStemBranchLabel], detail.monthStemBranch);
    SetCaption(CalendarCells[cell::OfficerLabel], detail.officerAdvice);
    SelectedSolarKey = detail.solarKey;
    SelectedLunarKey = detail.lunarKey;
}

void xDate::SetDayCellHighlight(int cell, bool highlighted) {
    SetBackground(CalendarCells[static_cast<std::size_t>(cell)], highlighted ? clInactiveCaptionText : clSilver);
}

}  // namespace qelmora
