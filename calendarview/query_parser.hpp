#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendarview/shown_month.hpp"

// The query box: a year and a month typed by the user.
namespace qelmora {

inline constexpr std::string_view kBadQueryMessage = "数据输入错误";
// The second line of the message: what the query box accepts.
inline constexpr std::string_view kQueryRangeLine = "年份 1901–2050，月份 1–12";

// The message a refused query brings up: kBadQueryMessage over kQueryRangeLine.
[[nodiscard]] std::string BadQueryMessageText();

// The month to show, or nothing when the input is refused. Each text must be a decimal number of
// ASCII digits, the year in 1901..2050 and the month in 1..12; blanks (spaces, tabs, ideographic
// spaces) before and after the digits are ignored, any other character refuses the input. The
// captions are the typed digits without those blanks, leading zeros kept ("03").
[[nodiscard]] std::optional<ShownMonth> ParseQuery(std::string_view yearText, std::string_view monthText);

}  // namespace qelmora
