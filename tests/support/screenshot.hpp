#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

#include <cstdlib>

namespace qelmora::testing {

// Saves what a widget shows as name.png into the folder QELMORA_TEST_SCREENSHOTS names, so that
// a person can look at a window as a test set it up (under a dark palette, say). Without the
// variable it does nothing.
inline void SaveScreenshotIfAsked(QWidget& widget, const QString& name) {
    const char* folder = std::getenv("QELMORA_TEST_SCREENSHOTS");
    if (folder == nullptr || *folder == '\0') return;
    widget.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
}

}  // namespace qelmora::testing
