#pragma once

#include <QIcon>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

// An icon drawn at several sizes, each from its own file, that decodes a file only when a picture
// of that size is first asked for: a tray icon drawn at 22 pixels decodes the 22-pixel file alone,
// and nothing is decoded for an icon never drawn. (QIcon::addFile decodes every file at once.)
namespace qelmora {

// One square picture file and its side in pixels.
using SizedFile = std::pair<int, QString>;

[[nodiscard]] QIcon IconFromFiles(std::vector<SizedFile> files);

// The files of the sizes, named by pathPattern with %1 for the side, e.g. ":/icons/tray-%1.png".
[[nodiscard]] QIcon IconFromSizedFiles(const QString& pathPattern, std::initializer_list<int> sizes);

}  // namespace qelmora
