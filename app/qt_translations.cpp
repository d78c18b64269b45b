#include "app/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace qelmora {

bool InstallQtTranslations(QCoreApplication& application) {
    const QLocale locale;
    if (locale.language() != QLocale::Chinese) return false;
    auto translator = std::make_unique<QTranslator>();
    // qt_zh_CN.qm gathers qtbase and the other modules' catalogues.
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace qelmora
