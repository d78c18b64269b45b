/*
 * Writes both captions with std::to_string, so month 3 reads "3"; no range is checked.
 */
#include "calendarview/shown_month.hpp"

namespace qelmora {

ShownMonth ShownMonth::Of(int year, int month) {
    return {year, month, std::to_string(year), std::to_string(month)};
}

}  // namespace qelmora
