#pragma once

#include <QMessageBox>
#include <QString>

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

}  // namespace qelmora
