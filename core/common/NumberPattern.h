#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velnori {

// The number patterns "0", "##0.0" and "#0.00": the value rounded to 0, 1 or 2 decimals,
// at least one digit before the point, and a leading minus sign whenever the value is
// negative, also when it rounds to zero ("-0.00": the Moon is receding, if only just).
// An exact half, which only binary fractions such as 0.125 can be, is rounded away from
// zero. A value that is not finite is written "---", so no row ever shows "nan" or "inf".
void AppendFixed(std::string& out, double value, int decimals);

// The same into a buffer of at least FixedTextCapacity characters; gives the length.
inline constexpr std::size_t FixedTextCapacity = 400;  // 309 digits, sign, point, decimals
std::size_t FormatFixedTo(char* out, double value, int decimals);

// The pattern followed by an at-sign field: out becomes the number right-aligned in width.
void AssignFixedRightAligned(std::string& out, double value, int decimals, std::size_t width);
// The same into a buffer of at least FixedTextCapacity characters (width at most that);
// gives the end of what was written.
char* WriteFixedRightAligned(char* out, double value, int decimals, std::size_t width);
// The same, giving in `shown` the value the text shows (FixedShownValue).
char* WriteFixedRightAligned(char* out, double value, int decimals, std::size_t width, double& shown);
std::string FormatFixed(double value, int decimals);

// The shortest decimal text that reads back as the value: "0", "-91.5", "1296.1", "nan",
// "inf", as messages and the JSON show a value in full.
std::string ShortestText(double value);

// The value the pattern's text of a value shows, exactly as reading that text back would
// give it (NumberValue): the value rounded to the decimals as the text rounds it, a negative
// value that rounds to zero giving -0.0. A value that is not finite shows none ("---"):
// NaN. So 2.345 with 2 decimals gives 2.35 (the double nearest 2.35), -0.04 with 1 gives -0.0.
double FixedShownValue(double value, int decimals);

// The at-sign patterns "@@@@@" to "@@@@@@@@": the text right-aligned in a field of
// `width` characters, filled with blanks on the left; a longer text stands whole.
void AppendRightAligned(std::string& out, std::string_view text, std::size_t width);
std::string RightAligned(std::string_view text, std::size_t width);

// The pattern " @@": one blank, then the text right-aligned in two characters.
std::string BlankAndTwo(std::string_view text);

}  // namespace velnori
