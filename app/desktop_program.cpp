#include "app/desktop_program.hpp"

#include <QApplication>
#include <QSessionManager>

#include "app/qt_translations.hpp"
#include "assembly/program_assembly.hpp"
#include "qtsupport/design_look.hpp"

namespace qelmora {

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("qelmora"));
    QApplication::setQuitOnLastWindowClosed(false);
    look::InstallChineseFontSubstitutes();
    InstallQtTranslations(application);
}

DesktopProgram::DesktopProgram(presenter::Residency residency)
    : mainWindow_(calendar_, [this]() -> TForm2& { return AboutBox(); }) {
    const assembly::ProgramFacts facts =
        assembly::UsersFacts(xDate::SystemClock, std::shared_ptr<platform::DesktopNotifier>(platform::MakeDesktopNotifier()));
    mainWindow_.Attach(assembly::BuildProgram(mainWindow_.Views(), calendar_.Presenter(), residency, facts,
                                              mainWindow_.TrayAvailableNow()));
}

TForm2& DesktopProgram::AboutBox() {
    if (!aboutBox_) aboutBox_ = std::make_unique<TForm2>();
    return *aboutBox_;
}

void DesktopProgram::EndWith(QApplication& application, presenter::ProgramEnding& ending) {
    ending.Attach(&mainWindow_.Presenter());
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &mainWindow_,
                     [&ending](QSessionManager&) { ending.Request(); }, Qt::DirectConnection);
}

}  // namespace qelmora
