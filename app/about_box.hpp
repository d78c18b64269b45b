#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace qelmora {

// The about box, shown modally from the tray menu. Its text may be edited; the change stays until
// the program ends and is never saved.
class TForm2 : public QDialog {
public:
    explicit TForm2(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* Button1;
};

}  // namespace qelmora
