#include "qtsupport/icon_from_files.hpp"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace qelmora {
namespace {

class SizedFilesIconEngine : public QIconEngine {
public:
    explicit SizedFilesIconEngine(std::vector<SizedFile> files) : files_(std::move(files)) {}

    // In device pixels (QIcon asks for the size times the screen's pixel ratio): the best file,
    // scaled down to the size when larger, never up, as for an icon of added files.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap picture = Decoded(SizeFor(std::max(size.width(), size.height())));
        if (picture.isNull()) return picture;
        if (picture.width() > size.width() || picture.height() > size.height()) {
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return InMode(picture, mode);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({SizeFor(std::max(size.width(), size.height())), size.width(), size.height()});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, path] : files_) sizes.append(QSize(side, side));
        return sizes;
    }

    QString key() const override { return QStringLiteral("SizedFilesIconEngine"); }
    QIconEngine* clone() const override { return new SizedFilesIconEngine(files_); }
    bool isNull() override { return files_.empty(); }

private:
    // A disabled or selected item's picture as the style draws it, as for any icon.
    static QPixmap InMode(const QPixmap& picture, QIcon::Mode mode) {
        if (mode == QIcon::Normal || QApplication::instance() == nullptr) return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    // The format is taken from the name's suffix, which saves asking every image reader.
    static QPixmap Read(const QString& path) {
        const QByteArray suffix = QFileInfo(path).suffix().toLatin1();
        return QPixmap(path, suffix.isEmpty() ? nullptr : suffix.constData());
    }

    // The smallest file at least as large as wanted, else the largest: scaled down, never up where
    // a larger file exists.
    int SizeFor(int wanted) const {
        std::optional<int> larger;
        int largest = 0;
        for (const auto& [side, path] : files_) {
            if (side >= wanted && (!larger || side < *larger)) larger = side;
            largest = std::max(largest, side);
        }
        return larger.value_or(largest);
    }

    const QPixmap& Decoded(int side) {
        auto found = decoded_.find(side);
        if (found == decoded_.end()) {
            const auto file =
                std::find_if(files_.begin(), files_.end(), [side](const SizedFile& each) { return each.first == side; });
            found = decoded_.emplace(side, file != files_.end() ? Read(file->second) : QPixmap()).first;
        }
        return found->second;
    }

    std::vector<SizedFile> files_;
    std::map<int, QPixmap> decoded_;
};

}  // namespace

QIcon IconFromFiles(std::vector<SizedFile> files) { return QIcon(new SizedFilesIconEngine(std::move(files))); }

QIcon IconFromSizedFiles(const QString& pathPattern, std::initializer_list<int> sizes) {
    std::vector<SizedFile> files;
    for (const int side : sizes) files.emplace_back(side, pathPattern.arg(side));
    return IconFromFiles(std::move(files));
}

}  // namespace qelmora
