#include "app/almanac_dialog.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "calendarview/almanac_window_layout.hpp"
#include "qtsupport/design_look.hpp"

namespace qelmora {
namespace {

void SetBackground(QLabel* label, const layout::Rgb& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, look::Colour(colour));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

// A label of the layout table, in its place, face and colours, with its first caption.
QLabel* MakeLabel(QWidget* parent, const layout::Control& control) {
    auto* label = new QLabel(parent);
    label->setGeometry(look::Place(control.place));
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(control.caption.data(), static_cast<qsizetype>(control.caption.size())));
    label->setAlignment(control.align == layout::Align::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(look::FaceFont(control.face, control.points));
    QPalette palette = label->palette();
    if (control.text) palette.setColor(QPalette::WindowText, look::Colour(*control.text));
    label->setPalette(palette);
    if (control.background) SetBackground(label, *control.background);
    return label;
}

}  // namespace

AlmanacDialog::AlmanacDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("黄历"));
    setFixedSize(layout::kAlmanacClient.width, layout::kAlmanacClient.height);
    // The almanac's own paper colour and black text, whatever the desktop palette.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::Colour(layout::kAlmanacBackground));
    palette.setColor(QPalette::WindowText, look::Colour(layout::kBlack));
    setPalette(palette);
    setAutoFillBackground(true);
    const auto designed = layout::AlmanacLabels();
    for (std::size_t index = 0; index < Labels.size(); ++index) Labels[index] = MakeLabel(this, designed[index]);
}

void AlmanacDialog::ShowAlmanac(const AlmanacDetail& detail) {
    setWindowTitle(QString::fromStdString(detail.title));
    const auto fills = layout::AlmanacLabelFills(detail);
    for (std::size_t index = 0; index < Labels.size(); ++index) {
        Labels[index]->setText(QString::fromStdString(fills[index].caption));
        if (fills[index].background) SetBackground(Labels[index], *fills[index].background);
    }
    show();
    raise();
    activateWindow();
}

void AlmanacDialog::CloseAlmanac() { hide(); }

void AlmanacDialog::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Escape && presenter_.KeyPress(AlmanacKey::Escape)) return;
    QDialog::keyPressEvent(event);
}

void AlmanacDialog::closeEvent(QCloseEvent* event) {
    presenter_.Closed();
    QDialog::closeEvent(event);
}

}  // namespace qelmora
