/*
 * Registers fallback families for the three Chinese design faces in Qt's application-wide
 * substitution table, tried in the order listed when a face is missing, and builds fonts sized in
 * points.
 */
#include "calendarview/design_look.hpp"

#include <QStringList>

namespace qelmora::look {

void InstallChineseFontSubstitutes() {
    QFont::insertSubstitutions(kSongTi, {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(kHeiTi, {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(kLiShu, {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")});
}

QFont DesignFont(const QString& family, int points) {
    QFont font(family);
    font.setPointSize(points);
    return font;
}

}  // namespace qelmora::look
