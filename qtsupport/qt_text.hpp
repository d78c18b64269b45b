#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

// The core's texts are UTF-8; Qt's are QString. These are the only conversions between them.
namespace qelmora {

[[nodiscard]] inline QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

[[nodiscard]] inline std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace qelmora
