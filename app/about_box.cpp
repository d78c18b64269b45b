#include "app/about_box.hpp"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

#include "qtsupport/design_look.hpp"
#include "qtsupport/qt_text.hpp"
#include "qtsupport/window_setup.hpp"
#include "shell/about_text.hpp"

namespace qelmora {
namespace {

// The system colour of an active title bar.
const QColor kActiveCaption{153, 180, 209};
// Client area that holds the memo (8, 8; 449 × 321) and the button (184, 336; 129 × 41).
constexpr QSize kClientSize{465, 385};

QFont SongTiPixels(int pixels) {
    QFont font(look::kSongTi);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), Memo1(new QPlainTextEdit(this)), Button1(new QPushButton(this)) {
    setWindowTitle(Text(kAboutCaption));
    resize(kClientSize);
    FloatAtItsSizeOnWayland(*this);
    FillDesignedBackground(*this, kActiveCaption);

    Memo1->setGeometry(8, 8, 449, 321);
    Memo1->setFont(SongTiPixels(16));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(Text(kAboutText));

    Button1->setGeometry(184, 336, 129, 41);
    Button1->setFont(SongTiPixels(16));
    Button1->setText(Text(kAboutCloseCaption));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    CentreOnScreen(*this);
}

void TForm2::Button1Click() { accept(); }

}  // namespace qelmora
