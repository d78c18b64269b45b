#pragma once

#include <string>

namespace qelmora {

// The month the calendar window shows: its year and month as numbers, and the two texts the year
// and month panels show for them. A month typed with a leading zero ("03") keeps that text in
// its panel while it counts as month 3.
struct ShownMonth {
    int year = 0;
    int month = 0;
    std::string yearCaption;
    std::string monthCaption;

    // The captions the stepping handlers write: decimal numbers without leading zeros.
    [[nodiscard]] static ShownMonth Of(int year, int month);

    friend bool operator==(const ShownMonth&, const ShownMonth&) = default;
};

}  // namespace qelmora
