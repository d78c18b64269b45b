/*
 * Builds the calendar's controls from the layout table and joins them to the presenter in both
 * directions. BuildCalendarWindow makes the widgets, connects them and then starts the presenter,
 * which draws through the view overrides. Input goes the other way: signals, cell callbacks and
 * event hooks call the presenter. The arrays of widget pointers are the shared state, filled by
 * MakePart under the table's slot numbers, so the drawing methods need the parts to exist first.
 */
#include "app/calendar_window.hpp"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>
#include <vector>

#include "app/almanac_dialog.hpp"
#include "app/day_cell_label.hpp"
#include "calendarview/almanac_window_layout.hpp"
#include "calendarview/reminder_marks.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/event_hook.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/user_message.hpp"
#include "qtsupport/window_setup.hpp"

namespace qelmora {
namespace {

void SetCaption(QLabel* label, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    // Callers pass their captions on every update; only one that differs reaches the label.
    if (label->text() != text) label->setText(text);
}

QLineEdit* MakeEdit(QWidget* parent, const layout::Control& control) {
    auto* edit = new QLineEdit(parent);
    QPalette palette = edit->palette();
    // Both colours are dereferenced without a test, so an edit in the layout table must name a
    // background and a text colour.
    palette.setColor(QPalette::Base, look::Colour(*control.background));
    palette.setColor(QPalette::Text, look::Colour(*control.text));
    edit->setPalette(palette);
    edit->setTextMargins(0, 0, 0, 0);
    return edit;
}

// Two arrow buttons, one over the other, that report only the direction of each step. Holding a
// button down repeats its step.
QWidget* MakeUpDown(QWidget* parent) {
    auto* arrows = new QWidget(parent);
    auto* column = new QVBoxLayout(arrows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The up arrow has to be made first: ConnectControls finds the buttons by their order as
    // children and takes index 0 as up.
    for (const Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(arrows);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // With the size hints ignored, the column can shrink both buttons to share whatever height
        // the layout table gives the pair.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        column->addWidget(button);
    }
    return arrows;
}

// A control of the table of the kind it names, or a day cell (a label of its own kind).
QWidget* MakeControl(QWidget* parent, const layout::CalendarPart& part) {
    const layout::Control& control = part.control;
    switch (control.kind) {
    case layout::Kind::Panel:
    case layout::Kind::Label: {
        // Cells with a slot below kDayCellCount must be DayCellLabels, because ConnectControls and
        // RenderMonthView cast them to that type. The later slots of the same table are plain
        // labels.
        QLabel* label = part.table == layout::Table::Cells && part.slot < kDayCellCount ? new DayCellLabel(parent, part.slot)
                                                                                          : new QLabel(parent);
        SetUpLayoutLabel(*label, control);
        return label;
    }
    case layout::Kind::FlatButton: {
        // In the design's face and text colour.
        QToolButton* button = MakeFlatButton(parent, {}, Text(control.caption));
        SetLayoutColours(*button, control);
        return button;
    }
    case layout::Kind::UpDown: return MakeUpDown(parent);
    // An edit leaves the switch for the return at the end of the function.
    case layout::Kind::Edit: break;
    }
    return MakeEdit(parent, control);
}

}  // namespace

std::optional<CalendarKey> CalendarKeyOf(const QKeyEvent& event) {
    // The keypad flag is masked out, so an arrow or Enter on the numeric keypad counts as a plain
    // key. Shift+Left still has its Shift flag after the mask and gives no key.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return CalendarKey::Left;
    case Qt::Key_Right: return CalendarKey::Right;
    case Qt::Key_Up: return CalendarKey::Up;
    case Qt::Key_Down: return CalendarKey::Down;
    case Qt::Key_PageUp: return CalendarKey::PageUp;
    case Qt::Key_PageDown: return CalendarKey::PageDown;
    case Qt::Key_Home: return CalendarKey::Home;
    case Qt::Key_Return:
    case Qt::Key_Enter: return CalendarKey::Enter;
    case Qt::Key_Escape: return CalendarKey::Escape;
    default: return std::nullopt;
    }
}

void xDate::BuildCalendarWindow(QWidget* host, int top, int left) {
    // A panel must come before its children in the table, since MakePart looks the parent up among
    // the controls already made.
    for (const layout::CalendarPart& part : layout::CalendarParts()) MakePart(host, QPoint(left, top), part);
    ConnectControls(host);
    // Starts only now because the presenter's calls back into this view need the widgets, and
    // StartClockTimer needs the timer that ConnectControls makes.
    presenter_.Start();
    CalendarControls[control::CalendarPanel]->setFocus(Qt::OtherFocusReason);
}

void xDate::FocusCalendar() {
    // Before the window is built the pointer is null and the call does nothing.
    if (CalendarControls[control::CalendarPanel] != nullptr) {
        CalendarControls[control::CalendarPanel]->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void xDate::MakePart(QWidget* host, QPoint panelCorner, const layout::CalendarPart& part) {
    QWidget* parent = host;
    QRect place = look::Place(part.control.place);
    if (part.parent == layout::Parent::Host) {
        // Places are relative to the parent. A host part has no panel around it to carry the
        // offset, so it is moved here: a place starting at (10, 20) with the panel corner at (100,
        // 50) lands at (110, 70). Parts inside a panel keep their place unchanged.
        place.translate(panelCorner);
    } else {
        parent = CalendarControls[part.parent == layout::Parent::QueryPanel ? control::QueryPanel : control::CalendarPanel];
    }
    QWidget* made = MakeControl(parent, part);
    made->setGeometry(place);
    // A point size of zero or less keeps the font the widget already has.
    if (part.control.points > 0) made->setFont(look::FaceFont(part.control.face, part.control.points));
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    made->show();
    const auto slot = static_cast<std::size_t>(part.slot);
    // The casts are unchecked, so the layout table must pair each array with the matching kind of
    // control, such as Edits with Kind::Edit and Buttons with Kind::FlatButton.
    switch (part.table) {
    case layout::Table::Cells: CalendarCells[slot] = static_cast<QLabel*>(made); break;
    case layout::Table::Controls: CalendarControls[slot] = static_cast<QLabel*>(made); break;
    case layout::Table::Buttons: CalendarButtons[slot] = static_cast<QToolButton*>(made); break;
    case layout::Table::UpDowns: CalendarUpDowns[slot] = made; break;
    case layout::Table::Edits: CalendarEdits[slot] = static_cast<QLineEdit*>(made); break;
    }
}

// The user's clicks, steps and keys to the presenter. The calendar panel takes the keys pressed
// while it has the focus; a key a query edit does not use travels on to the panel too, and stays
// unanswered: the edit has the focus.
void xDate::ConnectControls(QWidget* host) {
    QLabel* panel = CalendarControls[control::CalendarPanel];
    panel->setFocusPolicy(Qt::StrongFocus);
    new EventHook(panel, {QEvent::KeyPress},
                  [this, panel](QEvent& event) {
                      const std::optional<CalendarKey> key = CalendarKeyOf(static_cast<const QKeyEvent&>(event));
                      // The tests run from left to right, so the presenter gets the key only when
                      // the panel itself has the focus and the key belongs to the calendar. Its
                      // answer becomes the hook's.
                      return panel->hasFocus() && key && presenter_.KeyPress(*key);
                  });
    for (const int slot : {YearUpDown, MonthUpDown}) {
        const QList<QToolButton*> arrows = CalendarUpDowns[static_cast<std::size_t>(slot)]->findChildren<QToolButton*>();
        for (const StepDirection direction : {StepDirection::Up, StepDirection::Down}) {
            // Index 0 is the up arrow and 1 the down arrow, in the order MakeUpDown made them. A
            // held button repeats its clicked signal, so each repeat is one more step. The panel
            // as context object ends the connection when the panel is destroyed; until then this
            // object must stay alive, as the lambda keeps a plain pointer to it.
            QObject::connect(arrows[direction == StepDirection::Up ? 0 : 1], &QToolButton::clicked, panel, [this, slot, direction] {
                slot == YearUpDown ? presenter_.YearStep(direction) : presenter_.MonthStep(direction);
            });
        }
    }
    // The timer is only created and connected here; it ticks once StartClockTimer has given it an
    // interval. The host owns it.
    auto* clock = new QTimer(host);
    QObject::connect(clock, &QTimer::timeout, host, [this] { presenter_.ClockTick(); });
    CalendarTimers[ClockTimer] = clock;
    QObject::connect(CalendarButtons[button::TodayButton], &QToolButton::clicked, panel, [this] { presenter_.GoToToday(); });
    QObject::connect(CalendarButtons[button::ApplyButton], &QToolButton::clicked, panel, [this] { ApplyQuery(); });
    // Enter in either box applies the query as the button does.
    for (QLineEdit* edit : {CalendarEdits[YearEdit], CalendarEdits[MonthEdit]}) {
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { ApplyQuery(); });
    }
    for (int index = 0; index < kDayCellCount; ++index) {
        auto* cell = static_cast<DayCellLabel*>(CalendarCells[static_cast<std::size_t>(index)]);
        cell->OnClick = [this](int tag) { presenter_.DayCellClick(tag); };
        cell->OnDblClick = [this](int tag) { presenter_.DayCellDoubleClick(tag); };
        cell->OnRightClick = [this](int tag) {
            // Makes sure the dialog exists and its presenter is known to the calendar's presenter
            // before the click that may need them.
            Almanac();
            presenter_.DayCellRightClick(tag);
        };
    }
    // MakePart shows every part it makes, so the notice has to be hidden again; RenderMonthView
    // brings it back for a month with a notice text.
    CalendarControls[control::HolidayNotice]->hide();
    ConnectAlmanacLine();
}

// The almanac line opens the almanac with a left-button press: a label has no click of its own.
void xDate::ConnectAlmanacLine() {
    QLabel* almanacLine = CalendarCells[cell::OfficerLabel];
    almanacLine->setCursor(Qt::PointingHandCursor);
    almanacLine->setToolTip(Text(layout::kAlmanacLineTip));
    new EventHook(almanacLine, {QEvent::MouseButtonPress}, [this](QEvent& event) {
        // Other buttons are left unanswered, so they do not open the almanac.
        if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton) return false;
        Almanac();
        presenter_.AlmanacLineClick();
        return true;
    });
}

AlmanacDialog& xDate::Almanac() {
    if (almanac_ == nullptr) {
        // The top-level window becomes the parent and so deletes the dialog; almanac_ only refers
        // to it. Later calls return the same dialog.
        almanac_ = new AlmanacDialog(CalendarControls[control::CalendarPanel]->window());
        presenter_.SetAlmanac(&almanac_->Presenter());
    }
    return *almanac_;
}

void xDate::ApplyQuery() {
    // The texts are passed on as typed, even when empty; nothing is checked here.
    presenter_.ApplyQuery(CalendarEdits[YearEdit]->text().toStdString(), CalendarEdits[MonthEdit]->text().toStdString());
}

void xDate::ShowYearAndMonth(const std::string& yearCaption, const std::string& monthCaption) {
    SetCaption(CalendarControls[control::YearPanel], yearCaption);
    SetCaption(CalendarControls[control::MonthPanel], monthCaption);
}

void xDate::RenderMonthView(const MonthView& view) {
    for (int index = 0; index < kDayCellCount; ++index) {
        const DayCellView& cellView = view.cells[static_cast<std::size_t>(index)];
        auto* label = static_cast<DayCellLabel*>(CalendarCells[static_cast<std::size_t>(index)]);
        SetDayCellHighlight(index, cellView.highlighted);
        SetCaption(label, cellView.caption);
        const QString tooltip = QString::fromStdString(DayCellTooltip(cellView));
        if (label->toolTip() != tooltip) label->setToolTip(tooltip);
        label->SetMarks(MarksOf(cellView));
    }
    // Has to follow the cell captions, because it measures the text the leap-year cell holds now.
    FitLeapYearCell();
    SetCaption(CalendarControls[control::YearNamePanel], view.yearName);
    SetCaption(CalendarCells[cell::DogDaysAnnouncementLabel], view.dogDaysAnnouncement);
    SetCaption(CalendarCells[cell::NineNinesAnnouncementLabel], view.nineNinesAnnouncement);
    SetCaption(CalendarControls[control::HolidayNotice], view.holidayNotice);
    CalendarControls[control::HolidayNotice]->setVisible(!view.holidayNotice.empty());
}

// The leap-year text in its face and colour, as large as the table allows while its two lines
// (" 闰 " over "4月") fit the cell whole; the installed face decides how much smaller it must be.
void xDate::FitLeapYearCell() {
    QLabel* cell = CalendarCells[kLeapYearCell];
    // The fit depends on the text alone, of which there are few: a month step seldom changes it.
    if (cell->text() == fittedLeapYearText_) return;
    fittedLeapYearText_ = cell->text();
    QFont font = cell->font();
    const QSize room = cell->contentsRect().size();
    // Starts again from the largest size for each new text, so a text that needs less room can
    // grow back after a longer one. Sizes are tried downwards, so the first that fits is the
    // largest that fits.
    for (int points = layout::kLeapYearPoints; points > layout::kLeapYearSmallestPoints; --points) {
        font.setPointSize(points);
        // The rectangle comes back larger than the room when the text overflows it, which is what
        // the next test looks for.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), Qt::AlignCenter, cell->text());
        if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    if (cell->font() != font) cell->setFont(font);
}

void xDate::RenderDayDetail(const DayDetail& detail) {
    // Each entry must carry a caption, as it is dereferenced without a test.
    for (const layout::SlotCaption& label : layout::DetailCaptions(detail)) {
        SetCaption(CalendarCells[static_cast<std::size_t>(label.slot)], *label.caption);
    }
}

void xDate::HighlightDayCell(int cell) {
    // Moves the selection by setting every selectable cell anew, so the old one needs no
    // remembering. For cell 10, index 10 gets the selected colour and the other selectable cells
    // go back to silver.
    for (int index = 0; index < kSelectableCellCount; ++index) SetDayCellHighlight(index, index == cell);
    // repaint() draws the chosen cell at once, where update() would wait for the event loop.
    CalendarCells[static_cast<std::size_t>(cell)]->repaint();
}

void xDate::SetClockTexts(const ClockTexts& texts) {
    SetCaption(CalendarCells[cell::SecondsLabel], texts.seconds);
    SetCaption(CalendarCells[cell::ClockLabel], texts.clock);
}

void xDate::ShowMessage(const presenter::UserMessage& message) {
    // The panel's top-level window serves as the parent of the message.
    ShowUserMessage(CalendarControls[control::CalendarPanel]->window(), ToQtMessage(message));
}

void xDate::StartClockTimer(int intervalMilliseconds) {
    CalendarTimers[ClockTimer]->setInterval(intervalMilliseconds);
    // Starting a timer that already runs restarts it, so a second call simply takes over with the
    // new interval.
    CalendarTimers[ClockTimer]->start();
}

void xDate::SetDayCellHighlight(int cell, bool highlighted) {
    SetBackground(*CalendarCells[static_cast<std::size_t>(cell)],
                  look::Colour(highlighted ? layout::kSelectedDay : layout::kSilver));
}

}  // namespace qelmora
