#pragma once

#include <QString>

// The widget tests' one way of writing a Qt text: a UTF-8 literal.
namespace qelmora::testing {

[[nodiscard]] inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace qelmora::testing
