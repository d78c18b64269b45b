#pragma once

#include <ostream>

#include "cli/arguments.hpp"

namespace qelmora::cli {

// Writes a header line and one tab-separated line per date from `from` to `to` inclusive.
// Columns are only ever appended, never reordered or renamed.
void WriteTsv(std::ostream& out, const Date& from, const Date& to);

}  // namespace qelmora::cli
