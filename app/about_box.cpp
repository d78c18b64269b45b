/*
 * Builds a dialog with a text box and a close button, both placed from the layout table and owned
 * by the dialog as its children.
 */
#include "app/about_box.hpp"

#include <QPlainTextEdit>
#include <QPushButton>

#include "calendarview/about_box_layout.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/window_setup.hpp"
#include "shell/about_text.hpp"

namespace qelmora {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), Memo1(new QPlainTextEdit(this)), Button1(new QPushButton(this)) {
    setWindowTitle(Text(kAboutCaption));
    resize(layout::kAboutClient.width, layout::kAboutClient.height);
    FloatAtItsSizeOnWayland(*this);
    // The Linux desktops name no colour of an active title bar: the table's fallback.
    FillDesignedBackground(*this, look::Colour(layout::kAboutBackground.fallback));

    look::PlaceInFont(*Memo1, layout::kAboutText, layout::kAboutFont);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping, a long line keeps its own row and is reached by scrolling sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(Text(kAboutText));

    look::PlaceInFont(*Button1, layout::kAboutCloseButton, layout::kAboutFont);
    Button1->setText(Text(kAboutCloseCaption));
    // accept() hides the dialog and ends a running exec() with the result Accepted.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Must follow resize(), since the centred position depends on the size.
    CentreOnScreen(*this);
}

}  // namespace qelmora
