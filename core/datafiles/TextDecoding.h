#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velnori {

// The encodings a data file is read in, and written back in.
enum class TextEncoding {
    Utf8,
    Utf8WithMark,       // UTF-8 opening with a byte-order mark
    ShiftJis,           // code page 932
    Utf16LittleEndian,  // with its byte-order mark
    Utf16BigEndian,     // with its byte-order mark
};

// "UTF-8", "Shift_JIS" or "UTF-16", as messages name the encoding.
std::string_view EncodingName(TextEncoding encoding);

// The text of a file as UTF-8, whatever its encoding was.
struct DecodedText {
    std::string text;  // valid UTF-8, without a byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
    bool replacedBytes = false;  // some bytes fitted no encoding and became U+FFFD
};

// UTF-8 is taken as it is (a byte-order mark dropped); a UTF-16 file with its byte-order
// mark is converted; anything else is read as Shift_JIS (code page 932), the encoding of
// station lists from older Windows tools. Bytes that fit neither become U+FFFD, so the
// result is always valid UTF-8 and no readable name is lost.
DecodedText DecodeFileText(std::string_view bytes);

// The UTF-8 text as the bytes of a file in the encoding, with the byte-order mark the
// encoding opens with: the inverse of DecodeFileText for a text it gave. Nothing when the
// text is not valid UTF-8 or holds a character the encoding cannot write (in Shift_JIS
// most characters outside Japanese and ASCII, and U+FFFD).
std::optional<std::string> EncodeFileText(std::string_view utf8, TextEncoding encoding);

// Encodes the pieces of one file one after another, so that a piece the encoding cannot
// write is known; one converter serves them all, opening one being costly.
class TextEncoder {
public:
    explicit TextEncoder(TextEncoding encoding);
    ~TextEncoder();
    TextEncoder(const TextEncoder&) = delete;
    TextEncoder& operator=(const TextEncoder&) = delete;

    // False when the C library has no converter for the encoding; Append then fails.
    bool Ready() const;

    // The byte-order mark a file in the encoding opens with, empty for none.
    std::string_view Mark() const;

    // Appends the piece's bytes in the encoding to out, without a mark. False, with out
    // as it was, when the piece is not valid UTF-8 or holds a character the encoding
    // cannot write.
    bool Append(std::string_view utf8, std::string& out);

private:
    TextEncoding encoding_;
    void* converter_ = nullptr;  // the iconv descriptor, for Shift_JIS and UTF-16
};

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace velnori
