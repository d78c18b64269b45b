#pragma once

#include <QMessageBox>
#include <QString>

#include "presenter/user_message.hpp"

class QWidget;

// A message box the program shows to the user. The windows hand their messages to a replaceable
// function, so that tests can read them without a modal box in the way.
namespace qelmora {

struct UserMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QString detail;  // a second paragraph, such as why a write failed; may be empty
};

// Shows the message modally with an OK button, over parent when given, and waits for it. The
// texts are plain text, never markup.
void ShowUserMessage(QWidget* parent, const UserMessage& message);

// A presenter's message as a Qt message box shows it: its tone as the box's icon.
[[nodiscard]] UserMessage ToQtMessage(const presenter::UserMessage& message);

}  // namespace qelmora
