#include "qtsupport/design_look.hpp"

#include <QStringList>

namespace qelmora::look {

void InstallChineseFontSubstitutes() {
    QFont::insertSubstitutions(kSongTi, {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(kHeiTi, {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(kLiShu, {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")});
}

// Every colour role is set, so nothing of the desktop's palette shows through.
QPalette DesignedPalette(const QColor& background) {
    QPalette palette(background);
    palette.setColor(QPalette::Window, background);
    // Push buttons keep the grey face of the design's buttons.
    palette.setColor(QPalette::Button, Colour(layout::kActiveBorder));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, Colour(layout::kBlack));
    }
    palette.setColor(QPalette::Base, Colour(layout::kWhite));
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Colour(layout::kWhite));
    return palette;
}

QFont DesignFont(const QString& family, int points) {
    QFont font(family);
    font.setPointSize(points);
    return font;
}

QFont FaceFont(layout::Face face, int points) {
    switch (face) {
    case layout::Face::SongTi: return DesignFont(kSongTi, points);
    case layout::Face::HeiTi: return DesignFont(kHeiTi, points);
    case layout::Face::LiShu: return DesignFont(kLiShu, points);
    }
    return DesignFont(kSongTi, points);
}

QFont PixelFaceFont(const layout::PixelFont& font) {
    QFont made = FaceFont(font.face, 9);
    made.setPixelSize(font.pixels);
    made.setBold(font.bold);
    return made;
}

void PlaceInFont(QWidget& widget, const layout::Box& place, const layout::PixelFont& font) {
    widget.setGeometry(Place(place));
    if (font.pixels != 0) widget.setFont(PixelFaceFont(font));
}

}  // namespace qelmora::look
