/*
 * Turns texts and numbers into the pieces from which JSON is joined. JsonString walks its input
 * one UTF-8 sequence at a time: Utf8SequenceLength measures the next one, and its answer decides
 * whether the bytes are copied, escaped or replaced. The number functions stand apart and use
 * std::to_chars, which ignores the locale, so the decimal point stays a point.
 */
#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace velnori {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // Needs a non-empty text; JsonString calls it only while something is left.
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // The lead alone does not rule out all bad forms: E0 80 80 gives code 0, below 0x800, and ED
    // A0 80 gives the surrogate 0xD800.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    out.reserve(text.size() + 2);
    while (!text.empty()) {
        const char c = text[0];
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            // One byte is dropped, not the whole broken sequence, so a cut E3 81 at the end
            // becomes two U+FFFD.
            out += Replacement;
            text.remove_prefix(1);
            continue;
        }
        if (length == 1) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        static constexpr char Hex[] = "0123456789abcdef";
                        out += "\\u00";
                        out += Hex[(c >> 4) & 0xF];
                        out += Hex[c & 0xF];
                    } else {
                        out += c;
                    }
            }
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value, int decimals) {
    if (!std::isfinite(value)) return "null";
    // Room for the longest result: the largest double has 309 digits before the point, and sign,
    // point and 17 decimals make 328.
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

std::string JsonShortestNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

}  // namespace velnori
