#include "app/reminder_editor.hpp"

#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/window_setup.hpp"

namespace qelmora {
namespace {

using reminders::HourChoice;
using reminders::ReminderKind;

// The client area inside an outer size of 398 × 300.
constexpr QSize kClientSize{387, 266};
const QColor kBackground{192, 220, 192};
// The light colour under the red key text: the system colour of button highlights.
const QColor kKeyShadow{255, 255, 255};

// A group box filled with its palette's grey inside its frame only, from the frame line below
// the title down (where the style draws it): a filled widget would paint its whole rectangle,
// above the frame line too, behind the title.
class FramedFillGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        QRect inside = frame;
        inside.setTop(std::max(frame.top(), title.bottom() + 1));
        QPainter(this).fillRect(inside, palette().color(QPalette::Window));
        QGroupBox::paintEvent(event);
    }
};

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QRadioButton* MakeRadioButton(QWidget* parent, QRect geometry, std::string_view caption) {
    auto* button = new QRadioButton(Text(caption), parent);
    button->setGeometry(geometry);
    return button;
}

QLabel* MakeKeyLabel(QWidget* parent, QPoint topLeft, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(PixelFont(look::kHeiTi, 20, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(false);  // transparent: the shadow shows under the red text
    label->setGeometry(QRect(topLeft, QSize(65, 20)));
    return label;
}

// Clears every button of a group; an exclusive group would keep one checked.
void UncheckAll(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

// A key label shows its key whole (its width follows the text), a pixel up and left of the
// shadow label under it.
void SetKeyText(QLabel* label, const std::string& key) {
    label->setText(QString::fromStdString(key));
    label->resize(std::max(65, label->sizeHint().width()), std::max(20, label->sizeHint().height()));
}

}  // namespace

UserMessage ToQtMessage(const presenter::UserMessage& message) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.tone) {
    case presenter::Tone::Plain: icon = QMessageBox::NoIcon; break;
    case presenter::Tone::Information: icon = QMessageBox::Information; break;
    case presenter::Tone::Warning: icon = QMessageBox::Warning; break;
    case presenter::Tone::Error: icon = QMessageBox::Critical; break;
    }
    return {icon, Text(message.caption), Text(message.text), Text(message.detail)};
}

TForm4::TForm4(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    ShowMessage = [this](const UserMessage& message) { ShowUserMessage(this, message); };
    setWindowTitle(Text(presenter::kEditorCaption));
    resize(kClientSize);
    FloatAtItsSizeOnWayland(*this);
    FillDesignedBackground(*this, kBackground);
    BuildControls();

    Timer1 = new QTimer(this);
    Timer1->setInterval(presenter::EditorView::kLoadDelay);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (presenter_ != nullptr) presenter_->LoadTimer();
    });

    CentreOnScreen(*this);
}

void TForm4::BuildControls() {
    GroupBox1 = new FramedFillGroupBox(Text(presenter::kKindGroupCaption), this);
    GroupBox1->setGeometry(24, 16, 145, 89);
    GroupBox1->setPalette(look::DesignedPalette(look::clActiveBorder));

    RadioButton1 = MakeRadioButton(GroupBox1, {16, 28, 25, 17}, "");
    RadioButton2 = MakeRadioButton(GroupBox1, {16, 53, 25, 17}, "");
    // Each key twice: the red label, created later, lies over the light one a pixel down and right.
    Label1 = MakeKeyLabel(GroupBox1, {42, 27}, kKeyShadow);
    Label2 = MakeKeyLabel(GroupBox1, {41, 26}, look::clRed);
    Label3 = MakeKeyLabel(GroupBox1, {42, 51}, kKeyShadow);
    Label4 = MakeKeyLabel(GroupBox1, {41, 50}, look::clRed);
    // A solar key is four characters and four digits, a lunar key up to five characters: the
    // group box grows to hold the longest, so no key is ever cut.
    const QFontMetrics metrics(Label1->font());
    const int widestKey =
        std::max(metrics.horizontalAdvance(Text("00月00日")), metrics.horizontalAdvance(Text("十一月廿九")));
    GroupBox1->resize(std::max(GroupBox1->width(), 42 + widestKey + 8), GroupBox1->height());
    kinds_ = new QButtonGroup(this);
    kinds_->addButton(RadioButton1);
    kinds_->addButton(RadioButton2);

    const QFont hourFont = PixelFont(look::kSongTi, 14);
    RadioButton3 = MakeRadioButton(this, {208, 16, 113, 17}, reminders::HourChoiceCaption(HourChoice::EveryFullHour));
    RadioButton4 = MakeRadioButton(this, {208, 40, 113, 17}, reminders::HourChoiceCaption(HourChoice::TenOClock));
    RadioButton5 = MakeRadioButton(this, {208, 64, 113, 17}, reminders::HourChoiceCaption(HourChoice::NoonTwelve));
    RadioButton6 = MakeRadioButton(this, {208, 88, 113, 17}, reminders::HourChoiceCaption(HourChoice::SeventeenOClock));
    hours_ = new QButtonGroup(this);
    for (QRadioButton* button : {RadioButton3, RadioButton4, RadioButton5, RadioButton6}) {
        button->setFont(hourFont);
        button->resize(std::max(113, button->sizeHint().width()), std::max(17, button->sizeHint().height()));
        hours_->addButton(button);
    }

    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(8, 128, 369, 65);
    Memo1->setFont(PixelFont(look::kSongTi, 16));
    Memo1->setTabChangesFocus(true);

    SpeedButton1 = MakeFlatButton(this, {40, 208, 81, 41}, Text(presenter::kSaveCaption));
    SpeedButton3 = MakeFlatButton(this, {152, 208, 81, 41}, Text(presenter::kDeleteCaption));
    SpeedButton2 = MakeFlatButton(this, {264, 208, 81, 41}, Text(presenter::kCloseCaption));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (presenter_ != nullptr) presenter_->Save();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        if (presenter_ != nullptr) presenter_->Delete();
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { reject(); });
    SpeedButton3->setEnabled(false);

    // The kind, the note, then the hours with 早 10 点 first.
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, Memo1);
    setTabOrder(Memo1, RadioButton4);
    setTabOrder(RadioButton4, RadioButton3);
    setTabOrder(RadioButton3, RadioButton5);
    setTabOrder(RadioButton5, RadioButton6);
}

// A reminder brought up after its second says when it was due, after the dialog's own caption.
void TForm4::ShowLateMark(const std::string& mark) {
    setWindowTitle(Text(presenter::EditorCaption(mark)));
}

void TForm4::SetDateKeys(const reminders::DateReminderKeys& keys) {
    SetKeyText(Label1, keys.solar);
    SetKeyText(Label2, keys.solar);
    SetKeyText(Label3, keys.lunar);
    SetKeyText(Label4, keys.lunar);
    // Outside the calendar's years a date has no lunar key, so no lunar reminder.
    RadioButton2->setEnabled(!keys.lunar.empty());
}

reminders::DateReminderKeys TForm4::DateKeys() const {
    return {Label1->text().toStdString(), Label3->text().toStdString()};
}

void TForm4::ShowReminder(const reminders::ShownReminder& reminder) {
    UncheckAll(kinds_);
    if (reminder.kind == ReminderKind::Solar) RadioButton1->setChecked(true);
    if (reminder.kind == ReminderKind::Lunar) RadioButton2->setChecked(true);
    UncheckAll(hours_);
    switch (reminder.hour) {
        case HourChoice::EveryFullHour: RadioButton3->setChecked(true); break;
        case HourChoice::TenOClock: RadioButton4->setChecked(true); break;
        case HourChoice::NoonTwelve: RadioButton5->setChecked(true); break;
        case HourChoice::SeventeenOClock: RadioButton6->setChecked(true); break;
        case HourChoice::None: break;
    }
    Memo1->setPlainText(QString::fromStdString(reminder.note));
    SpeedButton3->setEnabled(reminder.deletable);
}

reminders::EditorEntries TForm4::Entries() const {
    reminders::EditorEntries entries;
    if (RadioButton1->isChecked()) entries.kind = ReminderKind::Solar;
    if (RadioButton2->isChecked()) entries.kind = ReminderKind::Lunar;
    if (RadioButton3->isChecked()) entries.hour = HourChoice::EveryFullHour;
    if (RadioButton4->isChecked()) entries.hour = HourChoice::TenOClock;
    if (RadioButton5->isChecked()) entries.hour = HourChoice::NoonTwelve;
    if (RadioButton6->isChecked()) entries.hour = HourChoice::SeventeenOClock;
    entries.note = Memo1->toPlainText().toStdString();
    return entries;
}

void TForm4::ClearNote() { Memo1->clear(); }

void TForm4::Tell(const presenter::UserMessage& message) {
    if (ShowMessage) ShowMessage(ToQtMessage(message));
}

void TForm4::StartLoadTimer() { Timer1->start(); }

void TForm4::StopLoadTimer() { Timer1->stop(); }

void TForm4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (presenter_ != nullptr) presenter_->Shown();
}

void TForm4::reject() {
    // The presenter ends the dialog; one that is open without it (only in tests) just closes.
    if (presenter_ != nullptr && presenter_->IsOpen()) {
        presenter_->Close();
    } else {
        QDialog::reject();
    }
}

}  // namespace qelmora
