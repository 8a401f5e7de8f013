#pragma once

#include <string>
#include <string_view>

namespace velnori {

// The pieces of the JSON that velnori-sky prints (RFC 8259).

// A text as a JSON string, quotes included: '"', '\' and the control characters below
// U+0020 escaped (\n, \t and the like by name, the others as \u00XX), every other valid
// UTF-8 sequence kept as it is, so Japanese names stay readable; a byte that does not
// belong to a valid sequence (an overlong form, a surrogate, a code point above U+10FFFF,
// a cut sequence) becomes U+FFFD, so the output is always valid UTF-8.
std::string JsonString(std::string_view text);

// A number as a JSON number with the given decimals (0 to 17), rounded to nearest, as
// plain decimal digits without exponent ("-12.500000"); a value that is not finite, which
// JSON cannot write, becomes null.
std::string JsonNumber(double value, int decimals);

// The shortest plain decimal that reads back as the value ("1296", "144.1", "0.00001");
// null for a value that is not finite.
std::string JsonShortestNumber(double value);

}  // namespace velnori
