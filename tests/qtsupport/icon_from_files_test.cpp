// An icon of one file per size: each file is read when its size is first drawn, never before, and
// the size drawn is the best file's, scaled down, never up.
#include "qtsupport/icon_from_files.hpp"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qelmora {
namespace {

class IconFromFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        Write(16, Qt::red);
        Write(32, Qt::blue);
    }

    QString PathOf(int side) const { return folder_.filePath(QStringLiteral("icon-%1.png").arg(side)); }

    void Write(int side, const QColor& colour) const {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(PathOf(side)));
    }

    QIcon Icon() const { return IconFromSizedFiles(folder_.filePath(QStringLiteral("icon-%1.png")), {16, 32}); }

    QTemporaryDir folder_;
};

QColor MiddleColour(const QPixmap& picture) { return picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2); }

TEST_F(IconFromFilesTest, EachSizeIsTheBestFileScaledDownNeverUp) {
    const QIcon icon = Icon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    struct Row {
        int asked;
        int drawn;
        QColor colour;
    };
    for (const Row& row : {Row{16, 16, Qt::red}, Row{8, 8, Qt::red}, Row{20, 20, Qt::blue}, Row{32, 32, Qt::blue},
                           Row{64, 32, Qt::blue}}) {
        const QPixmap picture = icon.pixmap(QSize(row.asked, row.asked));
        EXPECT_EQ(picture.size(), QSize(row.drawn, row.drawn)) << row.asked;
        EXPECT_EQ(MiddleColour(picture), row.colour) << row.asked;
        EXPECT_EQ(icon.actualSize(QSize(row.asked, row.asked)), QSize(row.drawn, row.drawn)) << row.asked;
    }
}

TEST_F(IconFromFilesTest, AFileIsReadOnlyWhenItsSizeIsFirstDrawn) {
    const QIcon icon = Icon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(MiddleColour(icon.pixmap(QSize(16, 16))), QColor(Qt::red));
    // Had the icon read every file when it was made, the large one would still be drawn.
    ASSERT_TRUE(QFile::remove(PathOf(32)));
    EXPECT_TRUE(icon.pixmap(QSize(32, 32)).isNull());
    // Once read, a size stays: the small file is not read again.
    ASSERT_TRUE(QFile::remove(PathOf(16)));
    EXPECT_EQ(MiddleColour(icon.pixmap(QSize(16, 16))), QColor(Qt::red));
}

TEST_F(IconFromFilesTest, ADisabledItemsPictureIsTheStylesDisabledLook) {
    const QIcon icon = Icon();
    const QColor normal = MiddleColour(icon.pixmap(QSize(16, 16)));
    const QColor disabled = MiddleColour(icon.pixmap(QSize(16, 16), QIcon::Disabled));
    EXPECT_NE(disabled, normal);
    EXPECT_EQ(MiddleColour(icon.pixmap(QSize(16, 16), QIcon::Normal)), normal);
}

}  // namespace
}  // namespace qelmora
