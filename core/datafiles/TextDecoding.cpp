/*
 * Turns the bytes of a data file into valid UTF-8 and back again, with iconv doing the
 * conversions. Decoding tries a UTF-16 mark first, then bytes that pass IsValidUtf8, then code
 * page 932, and repairs byte by byte when no converter opens. The encoding it settles on goes out
 * with the text, and a TextEncoder built from it supplies the mark and then encodes pieces through
 * one descriptor it owns. IsValidUtf8 serves both directions: it chooses the branch when decoding
 * and turns away a bad piece before iconv sees it when encoding.
 */
#include "TextDecoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace velnori {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

// Converts with iconv from the given encoding to UTF-8; a byte the encoding cannot take
// becomes U+FFFD and conversion goes on after it.
bool Convert(std::string_view bytes, const char* from, std::string& out, bool& replaced) {
    // iconv_open takes the target before the source and reports failure as -1 cast to iconv_t, not
    // as null.
    iconv_t cd = iconv_open("UTF-8", from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.clear();
    out.reserve(bytes.size() * 2);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buf[4096];
    while (inLeft > 0) {
        char* o = buf;
        std::size_t oLeft = sizeof buf;
        // iconv moves in, inLeft, o and oLeft on, so what it converted before an error is in buf
        // and is appended before the result is looked at.
        const std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, static_cast<std::size_t>(o - buf));
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end of the file.
            out += Replacement;
            replaced = true;
            // Without this step the same byte would fail forever. Giving up one byte keeps what
            // follows: in code page 932, 0x81 before a line feed becomes U+FFFD and the line feed
            // stays.
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    char* o = buf;
    std::size_t oLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, &o, &oLeft);
    out.append(buf, static_cast<std::size_t>(o - buf));
    iconv_close(cd);
    return true;
}

// Keeps the well-formed sequences of the bytes and puts U+FFFD for every other byte.
std::string RepairUtf8(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Tries lengths 1 to 4, shortest first, so the first success is exactly one character; n =
        // 5 means none fitted. E3 81 41 gives U+FFFD twice, then "A".
        std::size_t n = 1;
        while (n <= 4 && !IsValidUtf8(bytes.substr(i, n))) ++n;
        if (n <= 4) {
            out += bytes.substr(i, n);
            i += n;
        } else {
            out += Replacement;
            ++i;
        }
    }
    return out;
}

}  // namespace

// The lead byte gives n, the number of continuation bytes, and each of those adds six bits: E3 81
// 82 goes 3, 193, 12354 (U+3042). Empty input is valid.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<std::uint8_t>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size()) return false;
            const auto cc = static_cast<std::uint8_t>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest value that needs n continuation bytes. C0 80 decodes to 0, below 0x80, and
        // is refused as overlong.
        static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

std::string_view EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::ShiftJis: return "Shift_JIS";
        case TextEncoding::Utf16LittleEndian:
        case TextEncoding::Utf16BigEndian: return "UTF-16";
        case TextEncoding::Utf8:
        case TextEncoding::Utf8WithMark: break;
    }
    return "UTF-8";
}

DecodedText DecodeFileText(std::string_view bytes) {
    DecodedText d;
    const bool little = bytes.substr(0, 2) == "\xFF\xFE";
    if (little || bytes.substr(0, 2) == "\xFE\xFF") {
        d.encoding = little ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian;
        // Without a UTF-16 converter the bytes go on with their mark; FF and FE never occur in
        // UTF-8, so they reach code page 932.
        if (Convert(bytes.substr(2), little ? "UTF-16LE" : "UTF-16BE", d.text, d.replacedBytes)) return d;
        d.replacedBytes = false;
    }
    d.encoding = TextEncoding::Utf8;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        d.encoding = TextEncoding::Utf8WithMark;
    }
    // Asked before code page 932, which would accept many UTF-8 sequences as other characters: C3
    // A9 ("é") would become two half-width katakana.
    if (IsValidUtf8(bytes)) {
        d.text.assign(bytes);
        return d;
    }
    d.encoding = TextEncoding::ShiftJis;
    if (!Convert(bytes, "CP932", d.text, d.replacedBytes)) {
        d.encoding = TextEncoding::Utf8;
        d.text = RepairUtf8(bytes);
        d.replacedBytes = true;
    }
    return d;
}

std::optional<std::string> EncodeFileText(std::string_view utf8, TextEncoding encoding) {
    TextEncoder encoder(encoding);
    std::string out(encoder.Mark());
    if (!encoder.Append(utf8, out)) return std::nullopt;
    return out;
}

TextEncoder::TextEncoder(TextEncoding encoding) : encoding_(encoding) {
    const char* to = encoding == TextEncoding::ShiftJis            ? "CP932"
                     : encoding == TextEncoding::Utf16LittleEndian ? "UTF-16LE"
                     : encoding == TextEncoding::Utf16BigEndian    ? "UTF-16BE"
                                                                   : nullptr;
    if (to == nullptr) return;
    iconv_t cd = iconv_open(to, "UTF-8");
    // On failure converter_ stays null, which Ready and Append report as false and the destructor
    // skips.
    if (cd != reinterpret_cast<iconv_t>(-1)) converter_ = cd;
}

TextEncoder::~TextEncoder() {
    if (converter_ != nullptr) iconv_close(static_cast<iconv_t>(converter_));
}

bool TextEncoder::Ready() const {
    return encoding_ == TextEncoding::Utf8 || encoding_ == TextEncoding::Utf8WithMark || converter_ != nullptr;
}

std::string_view TextEncoder::Mark() const {
    switch (encoding_) {
        case TextEncoding::Utf8WithMark: return "\xEF\xBB\xBF";
        case TextEncoding::Utf16LittleEndian: return "\xFF\xFE";
        case TextEncoding::Utf16BigEndian: return "\xFE\xFF";
        case TextEncoding::Utf8:
        case TextEncoding::ShiftJis: break;
    }
    return {};
}

bool TextEncoder::Append(std::string_view utf8, std::string& out) {
    if (!IsValidUtf8(utf8)) return false;
    if (encoding_ == TextEncoding::Utf8 || encoding_ == TextEncoding::Utf8WithMark) {
        out += utf8;
        return true;
    }
    if (converter_ == nullptr) return false;
    const auto cd = static_cast<iconv_t>(converter_);
    // A piece can fail after part of it was appended; out is cut back to this length then.
    const std::size_t before = out.size();
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char buf[4096];
    bool ok = true;
    while (ok && inLeft > 0) {
        char* o = buf;
        std::size_t oLeft = sizeof buf;
        const std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, static_cast<std::size_t>(o - buf));
        // Stopping at a character the encoding lacks (EILSEQ), not for a full buffer.
        ok = r != static_cast<std::size_t>(-1) || errno == E2BIG;
    }
    char* o = buf;
    std::size_t oLeft = sizeof buf;
    // The flush stands left of && so that it also runs after a failure: it resets the descriptor
    // for the next piece.
    ok = iconv(cd, nullptr, nullptr, &o, &oLeft) != static_cast<std::size_t>(-1) && ok;
    out.append(buf, static_cast<std::size_t>(o - buf));
    if (!ok) out.resize(before);
    return ok;
}

}  // namespace velnori
