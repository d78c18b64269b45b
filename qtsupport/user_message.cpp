#include "qtsupport/user_message.hpp"

#include <QLabel>

namespace qelmora {

UserMessage ToQtMessage(const presenter::UserMessage& message) {
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.tone) {
    case presenter::Tone::Plain: icon = QMessageBox::NoIcon; break;
    case presenter::Tone::Information: icon = QMessageBox::Information; break;
    case presenter::Tone::Warning: icon = QMessageBox::Warning; break;
    case presenter::Tone::Error: icon = QMessageBox::Critical; break;
    }
    return {icon, text(message.caption), text(message.text), text(message.detail)};
}

void ShowUserMessage(QWidget* parent, const UserMessage& message) {
    QMessageBox box(message.icon, message.caption, message.text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (!message.detail.isEmpty()) {
        box.setInformativeText(message.detail);
        // The detail may hold a path; it is shown as it is, never as markup.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            label->setTextFormat(Qt::PlainText);
        }
    }
    box.exec();
}

}  // namespace qelmora
