#include "TextQuote.h"

#include <cstdint>

namespace velnori {

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // A character has at most three continuation bytes (10xxxxxx) after its first.
    std::size_t n = maxBytes;
    for (int k = 0; k < 3 && n > 0 && (static_cast<std::uint8_t>(text[n]) & 0xC0) == 0x80; ++k) --n;
    return text.substr(0, n);
}

std::string QuotedStart(std::string_view text) {
    constexpr std::size_t shown = 40;  // bytes
    return "\"" + std::string(Utf8Prefix(text, shown)) + (text.size() > shown ? "...\"" : "\"");
}

}  // namespace velnori
