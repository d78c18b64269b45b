#pragma once

class QCoreApplication;

namespace qelmora {

// Under a Chinese locale, Qt's own texts (the standard buttons of message boxes, the menus of
// text boxes) speak Chinese too: Qt's translations from its translations folder are installed
// on the application. Answers whether they were found. Other locales keep Qt's English.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace qelmora
