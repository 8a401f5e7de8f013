#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velnori {

// The text of a file as UTF-8, whatever its encoding was.
struct DecodedText {
    std::string text;            // valid UTF-8
    const char* encoding = "";   // "UTF-8", "UTF-16" or "Shift_JIS"
    bool replacedBytes = false;  // some bytes fitted no encoding and became U+FFFD
};

// UTF-8 is taken as it is (a byte-order mark dropped); a UTF-16 file with its byte-order
// mark is converted; anything else is read as Shift_JIS (code page 932), the encoding of
// station lists from older Windows tools. Bytes that fit neither become U+FFFD, so the
// result is always valid UTF-8 and no readable name is lost.
DecodedText DecodeFileText(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace velnori
