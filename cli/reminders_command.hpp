#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace qelmora::cli {

// Writes a header line and one tab-separated line per reminder of the store: key, kind ("solar"
// or "lunar" by the key's form, "other" for a key of neither form), hour code and note. Only
// reminders the program brings up are listed: a value of "无提醒" is none. Answers the exit
// status: 0, or 2 with a message on `err` when the file cannot be read. Lines of the file that
// are no text are named in a warning on `err`; the rest is listed. A missing file has no
// reminders, unless it was named on the command line (`named`), when it is an error.
int ListReminders(const std::filesystem::path& file, bool named, std::ostream& out, std::ostream& err);

// A text as one TSV field: backslash, line feed, carriage return and tab written as \\, \n, \r
// and \t, so every reminder stays on one line and in its column; every other control character
// (ESC, BEL, DEL...) as \xHH, so a note cannot send commands to a terminal.
[[nodiscard]] std::string TsvField(std::string_view text);

}  // namespace qelmora::cli
