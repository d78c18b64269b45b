#include "app/about_box.hpp"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calendarview/about_box_layout.hpp"
#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/window_setup.hpp"
#include "shell/about_text.hpp"

namespace qelmora {
namespace {

QFont AboutFont() {
    QFont font = look::FaceFont(layout::kAboutFace, 9);
    font.setPixelSize(layout::kAboutFontPixels);
    return font;
}

QRect PlaceOf(const layout::Box& box) { return {box.left, box.top, box.width, box.height}; }

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), Memo1(new QPlainTextEdit(this)), Button1(new QPushButton(this)) {
    setWindowTitle(Text(kAboutCaption));
    resize(layout::kAboutClient.width, layout::kAboutClient.height);
    FloatAtItsSizeOnWayland(*this);
    // The Linux desktops name no colour of an active title bar: the table's fallback.
    FillDesignedBackground(*this, look::Colour(layout::kAboutBackground.fallback));

    Memo1->setGeometry(PlaceOf(layout::kAboutText));
    Memo1->setFont(AboutFont());
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(Text(kAboutText));

    Button1->setGeometry(PlaceOf(layout::kAboutCloseButton));
    Button1->setFont(AboutFont());
    Button1->setText(Text(kAboutCloseCaption));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    CentreOnScreen(*this);
}

void TForm2::Button1Click() { accept(); }

}  // namespace qelmora
