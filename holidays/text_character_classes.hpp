#pragma once

// The Unicode classes of characters that a text of a schedule (a holiday's name, a notice) may
// not hold: invisible ones that reorder or hide what the user reads, and ones that move a
// terminal's cursor. Checked by code point, from the Unicode Character Database's categories.
namespace qelmora::holidays {

// General category Cc, Cf, Zl or Zp: C0 and C1 controls, direction marks and overrides, the
// soft hyphen, zero-width characters, the line and paragraph separators.
[[nodiscard]] bool IsControlOrFormatCharacter(char32_t value);

// General category Zs: the space and the other blanks (no-break, ideographic, thin …).
[[nodiscard]] bool IsSpaceSeparator(char32_t value);

}  // namespace qelmora::holidays
