// Test main for widget tests: a QApplication on the offscreen platform unless the caller chose
// another, so that the tests run without a display.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "qtsupport/design_look.hpp"

int main(int argc, char* argv[]) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    qelmora::look::InstallChineseFontSubstitutes();
    return RUN_ALL_TESTS();
}
