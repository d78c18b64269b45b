#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qelmora::detail {

// The index-th character of a text of Chinese characters, each three bytes in UTF-8. Name lists
// are kept as such texts so they read like the lists they are.
constexpr std::size_t kCjkCharBytes = 3;

[[nodiscard]] inline std::string_view CharAt(std::string_view text, std::size_t index) {
    return text.substr(index * kCjkCharBytes, kCjkCharBytes);
}

// Non-negative remainder, for indices computed from differences.
[[nodiscard]] constexpr int Modulo(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

}  // namespace qelmora::detail
