#include "app/reminder_editor.hpp"

#include <QButtonGroup>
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

#include "calendarview/editor_window_layout.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/user_message.hpp"
#include "qtsupport/window_setup.hpp"

namespace qelmora {
namespace {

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

// The control in its place and font of the layout table.
template <class Control>
Control* Placed(Control* control, layout::EditorItem item) {
    look::PlaceInFont(*control, layout::EditorControlOf(item).place, layout::EditorControlOf(item).font);
    return control;
}

QRadioButton* MakeRadioButton(QWidget* parent, layout::EditorItem item, std::string_view caption) {
    return Placed(new QRadioButton(Text(caption), parent), item);
}

QLabel* MakeKeyLabel(QWidget* parent, layout::EditorItem item, const layout::Rgb& colour) {
    auto* label = Placed(new QLabel(parent), item);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look::Colour(colour));
    label->setPalette(palette);
    label->setAutoFillBackground(false);  // transparent: the shadow shows under the red text
    return label;
}

}  // namespace

TForm4::TForm4(QWidget* parent, Build build)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    if (build == Build::Now) Built();
}

TForm4& TForm4::Built() {
    if (IsBuilt()) return *this;
    setWindowTitle(Text(presenter::kEditorCaption));
    resize(layout::kEditorClient.width, layout::kEditorClient.height);
    FloatAtItsSizeOnWayland(*this);
    FillDesignedBackground(*this, look::Colour(layout::kEditorBackground));
    BuildControls();

    Timer1 = new QTimer(this);
    Timer1->setInterval(presenter::EditorView::kLoadDelay);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (presenter_ != nullptr) presenter_->LoadTimer();
    });

    CentreOnScreen(*this);
    return *this;
}

void TForm4::BuildControls() {
    using layout::EditorItem;
    GroupBox1 = Placed(new FramedFillGroupBox(Text(presenter::kKindGroupCaption), this), EditorItem::KindGroup);
    GroupBox1->setPalette(look::DesignedPalette(look::Colour(layout::kEditorGroupBackground)));

    RadioButton1 = MakeRadioButton(GroupBox1, EditorItem::SolarKind, "");
    RadioButton2 = MakeRadioButton(GroupBox1, EditorItem::LunarKind, "");
    // Each key twice: the red label, created later, lies over the light one.
    Label1 = MakeKeyLabel(GroupBox1, EditorItem::SolarKeyShadow, layout::kEditorKeyShadow);
    Label2 = MakeKeyLabel(GroupBox1, EditorItem::SolarKey, layout::kEditorKeyText);
    Label3 = MakeKeyLabel(GroupBox1, EditorItem::LunarKeyShadow, layout::kEditorKeyShadow);
    Label4 = MakeKeyLabel(GroupBox1, EditorItem::LunarKey, layout::kEditorKeyText);
    const QFontMetrics metrics(Label1->font());
    int widestKey = 0;
    for (std::string_view key : layout::kEditorWidestKeys) widestKey = std::max(widestKey, metrics.horizontalAdvance(Text(key)));
    for (QLabel* label : {Label1, Label2, Label3, Label4}) {
        label->resize(layout::EditorKeyWidth(widestKey), std::max(label->height(), metrics.height()));
    }
    GroupBox1->resize(layout::EditorGroupWidth(widestKey), GroupBox1->height());
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(RadioButton1);
    kinds->addButton(RadioButton2);

    auto* hours = new QButtonGroup(this);
    for (std::size_t index = 0; index < HourButtons.size(); ++index) {
        const auto& [item, hour] = layout::kEditorHourButtons[index];
        QRadioButton* button = MakeRadioButton(this, item, reminders::HourChoiceCaption(hour));
        HourButtons[index] = button;
        // A caption wider than its place in the desktop's font grows the button rather than being cut.
        button->resize(std::max(button->width(), button->sizeHint().width()), std::max(button->height(), button->sizeHint().height()));
        hours->addButton(button);
    }

    Memo1 = Placed(new QPlainTextEdit(this), EditorItem::Note);
    Memo1->setTabChangesFocus(true);

    const auto flatButton = [this](EditorItem item, std::string_view caption) {
        return Placed(MakeFlatButton(this, {}, Text(caption)), item);
    };
    SpeedButton1 = flatButton(EditorItem::Save, presenter::kSaveCaption);
    SpeedButton3 = flatButton(EditorItem::Delete, presenter::kDeleteCaption);
    SpeedButton2 = flatButton(EditorItem::Close, presenter::kCloseCaption);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (presenter_ != nullptr) presenter_->Save();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        if (presenter_ != nullptr) presenter_->Delete();
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { reject(); });
    SpeedButton3->setEnabled(false);

    // In the order of layout::EditorItem.
    items_ = {GroupBox1,      RadioButton1,   RadioButton2,   Label1, Label2,       Label3,       Label4,      HourButtons[0],
              HourButtons[1], HourButtons[2], HourButtons[3], Memo1,  SpeedButton1, SpeedButton3, SpeedButton2};
    for (std::size_t index = 1; index < layout::kEditorTabOrder.size(); ++index) {
        setTabOrder(items_[static_cast<std::size_t>(layout::kEditorTabOrder[index - 1])],
                    items_[static_cast<std::size_t>(layout::kEditorTabOrder[index])]);
    }
}

// A reminder brought up after its second says when it was due, after the dialog's own caption.
void TForm4::ShowLateMark(const std::string& mark) {
    Built().setWindowTitle(Text(presenter::EditorCaption(mark)));
}

QWidget* TForm4::Item(layout::EditorItem item) const {
    const_cast<TForm4*>(this)->Built();
    return items_[static_cast<std::size_t>(item)];
}

void TForm4::SetItemText(layout::EditorItem item, const std::string& text) {
    if (item == layout::EditorItem::Note) {
        static_cast<QPlainTextEdit*>(Item(item))->setPlainText(QString::fromStdString(text));
    } else {
        static_cast<QLabel*>(Item(item))->setText(QString::fromStdString(text));
    }
}

std::string TForm4::ItemText(layout::EditorItem item) const {
    if (item == layout::EditorItem::Note) return static_cast<QPlainTextEdit*>(Item(item))->toPlainText().toStdString();
    return static_cast<QLabel*>(Item(item))->text().toStdString();
}

// An exclusive group keeps one of its buttons checked: a button is unchecked with the group open.
void TForm4::SetItemChecked(layout::EditorItem item, bool checked) {
    auto* button = static_cast<QRadioButton*>(Item(item));
    button->group()->setExclusive(false);
    button->setChecked(checked);
    button->group()->setExclusive(true);
}

bool TForm4::ItemChecked(layout::EditorItem item) const { return static_cast<QRadioButton*>(Item(item))->isChecked(); }

void TForm4::EnableItem(layout::EditorItem item, bool enabled) { Item(item)->setEnabled(enabled); }

void TForm4::Tell(const presenter::UserMessage& message) { ShowUserMessage(this, ToQtMessage(message)); }

void TForm4::StartLoadTimer() { Built().Timer1->start(); }

// Until the dialog is built there is no load to stop.
void TForm4::StopLoadTimer() {
    if (IsBuilt()) Timer1->stop();
}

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
