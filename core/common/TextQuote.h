#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velnori {

// The start of the text, at most maxBytes long, cut before a character rather than inside
// one, so a quoted piece of a UTF-8 text is UTF-8 too.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// How messages quote a text the user typed or a file holds: in double quotes, its first 40
// bytes cut before a character, and "..." inside the closing quote when more followed.
std::string QuotedStart(std::string_view text);

}  // namespace velnori
