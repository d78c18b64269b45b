/*
 * Shows one day's almanac in a fixed-size dialog whose labels are made once and refilled for each
 * day. The presenter drives it through ShowAlmanac and CloseAlmanac, while Escape and the closing
 * of the window are reported back to the presenter. Labels and their fills are matched by index
 * alone, so both must keep the same order.
 */
#include "app/almanac_dialog.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "calendarview/almanac_window_layout.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/window_setup.hpp"

namespace qelmora {
namespace {

// A label of the layout table, in its place and face.
QLabel* MakeLabel(QWidget* parent, const layout::Control& control) {
    auto* label = new QLabel(parent);
    label->setGeometry(look::Place(control.place));
    SetUpLayoutLabel(*label, control);
    label->setFont(look::FaceFont(control.face, control.points));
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
        // A fill without a background leaves the label's colour as it is.
        if (fills[index].background) SetBackground(*Labels[index], look::Colour(*fills[index].background));
    }
    // On a window already open show() changes nothing; the next two calls bring it to the front.
    show();
    raise();
    activateWindow();
}

// hide() sends no close event, so closeEvent does not run and Closed() is not called from here.
void AlmanacDialog::CloseAlmanac() { hide(); }

void AlmanacDialog::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // An Escape that the presenter does not take goes on to QDialog, whose own handling closes the
    // dialog.
    if (plain && event->key() == Qt::Key_Escape && presenter_.KeyPress(AlmanacKey::Escape)) return;
    QDialog::keyPressEvent(event);
}

void AlmanacDialog::closeEvent(QCloseEvent* event) {
    presenter_.Closed();
    QDialog::closeEvent(event);
}

}  // namespace qelmora
