#include "app/desktop_program.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTranslator>

#include <memory>

#include "assembly/program_assembly.hpp"
#include "qtsupport/design_look.hpp"

namespace qelmora {

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("qelmora"));
    QApplication::setQuitOnLastWindowClosed(false);
    look::InstallChineseFontSubstitutes();
    InstallQtTranslations(application);
}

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

DesktopProgram::DesktopProgram(presenter::Residency residency)
    : mainWindow_(calendar_, [this]() -> TForm2& {
          if (!aboutBox_) aboutBox_ = std::make_unique<TForm2>();
          return *aboutBox_;
      }) {
    const assembly::ProgramFacts facts =
        assembly::UsersFacts(xDate::SystemClock, std::shared_ptr<platform::DesktopNotifier>(platform::MakeDesktopNotifier()));
    mainWindow_.Attach(assembly::BuildProgram(mainWindow_.Views(), calendar_.Presenter(), residency, facts,
                                              [] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
}

void DesktopProgram::EndWith(QApplication& application, presenter::ProgramEnding& ending) {
    ending.Attach(&mainWindow_.Presenter());
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &mainWindow_,
                     [&ending](QSessionManager&) { ending.Request(); }, Qt::DirectConnection);
}

}  // namespace qelmora
