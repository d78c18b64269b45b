#include "qtsupport/user_message.hpp"

#include <QLabel>

namespace qelmora {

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
