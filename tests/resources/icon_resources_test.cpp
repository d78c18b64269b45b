// The pictures the program loads from its Qt resources: every path the tray, the menu and the
// window icon use is there and has the size that path promises.
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

struct SizedPicture {
    const char* path;
    int size;
};

void ExpectSquarePicture(const SizedPicture& row) {
    const QImage image(QString::fromLatin1(row.path));
    ASSERT_FALSE(image.isNull()) << row.path << " does not load";
    EXPECT_EQ(image.width(), row.size) << row.path;
    EXPECT_EQ(image.height(), row.size) << row.path;
    EXPECT_TRUE(image.hasAlphaChannel()) << row.path << " needs a transparent background";
}

TEST(IconResources, ApplicationIconInEverySize) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string path = ":/icons/qelmora-" + std::to_string(size) + ".png";
        ExpectSquarePicture({path.c_str(), size});
    }
}

TEST(IconResources, TrayIconInPanelSizes) {
    for (const int size : {16, 22, 24, 32, 48}) {
        const std::string path = ":/icons/tray-" + std::to_string(size) + ".png";
        ExpectSquarePicture({path.c_str(), size});
    }
}

TEST(IconResources, MenuPicturesWithHighDensityVariants) {
    for (const char* name : {"show-window", "reminders", "about", "autostart-enabled",
                             "autostart-disabled", "exit"}) {
        const std::string path = std::string(":/icons/menu/") + name + ".png";
        // QIcon takes the @2x file beside the named one for screens with a device pixel ratio of 2.
        const std::string highDensity = std::string(":/icons/menu/") + name + "@2x.png";
        ExpectSquarePicture({path.c_str(), 16});
        ExpectSquarePicture({highDensity.c_str(), 32});
    }
}

TEST(IconResources, TrayIconIsNotTheApplicationIcon) {
    // The tray icon is drawn for panels, solid and outlined; it must not silently fall back to the
    // application icon's drawing.
    const QImage tray(QStringLiteral(":/icons/tray-16.png"));
    const QImage application(QStringLiteral(":/icons/qelmora-16.png"));
    ASSERT_FALSE(tray.isNull());
    ASSERT_FALSE(application.isNull());
    EXPECT_NE(tray, application);
}

}  // namespace
