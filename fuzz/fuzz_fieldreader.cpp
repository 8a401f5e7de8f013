// The field reader over any text.
//
// The input's first byte chooses a check, the rest is the text:
// - splitting the text: reading ends, the fields come out of the text in order and never
//   overlap, there are at most as many as separators plus one, and a text without
//   commas, quotes or line ends is one field, the text without its outer blanks;
// - writing fields and reading them back: the rest is cut into fields at NUL bytes, each
//   written bare when it can be and quoted otherwise, joined by the chosen separator; the
//   reader must give exactly those fields again.
// Either text lies in a buffer of exactly its size, so a read past its end is caught.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FieldReader.h"
#include "FuzzCheck.h"

using velnori::FieldReader;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Commas and line ends, a CR LF counted once.
std::size_t SeparatorCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' || text[i] == '\n') ++n;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ++n;
    }
    return n;
}

std::string_view WithoutOuterBlanks(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    return t;
}

void CheckSplitting(std::string_view text) {
    FieldReader reader(text);
    const std::size_t separators = SeparatorCount(text);
    std::vector<std::string> fields;
    std::size_t searchFrom = 0;
    while (reader.HasDataLeft()) {
        // Every field but an empty last one consumes a separator or the end: more fields
        // than that would mean reading does not move on.
        VELNORI_REQUIRE(fields.size() <= separators);
        std::string field = reader.NextField();
        VELNORI_REQUIRE(!reader.ReadPastEnd());
        // A field is a piece of the text, after the pieces before it.
        const std::size_t at = text.find(field, searchFrom);
        VELNORI_REQUIRE(at != std::string_view::npos);
        searchFrom = at + field.size();
        // A field either came from quotes (and holds none) or is bare: then it holds no
        // separator and no outer blank.
        if (field.find('"') != std::string::npos) {
            VELNORI_REQUIRE(field.front() != '"');
            VELNORI_REQUIRE(field.find_first_of(",\r\n") == std::string::npos);
            VELNORI_REQUIRE(WithoutOuterBlanks(field) == field);
        }
        fields.push_back(std::move(field));
    }
    VELNORI_REQUIRE(fields.size() <= separators + 1);
    VELNORI_REQUIRE(fields.empty() == text.empty());

    // Reading on past the end gives an empty field and says so.
    VELNORI_REQUIRE(reader.NextField().empty());
    VELNORI_REQUIRE(reader.ReadPastEnd());

    if (!text.empty() && text.find_first_of(",\"\r\n") == std::string_view::npos) {
        VELNORI_REQUIRE(fields.size() == 1);
        VELNORI_REQUIRE(fields[0] == WithoutOuterBlanks(text));
    }
}

// A field that reads back as it is without quotes.
bool CanStandBare(std::string_view field) {
    return !field.empty() && field.find_first_of(",\"\r\n") == std::string_view::npos && !IsBlank(field.front()) &&
           !IsBlank(field.back());
}

void CheckRoundTrip(std::uint8_t choice, std::string_view rest) {
    static constexpr std::string_view Separators[] = {",", "\r\n", "\n", "\r"};
    const std::string_view separator = Separators[choice % 4];
    const bool endsWithLineEnd = (choice / 4) % 2 == 1;

    std::vector<std::string> fields;
    std::string field;
    for (const char c : rest) {
        if (c == '\0') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c != '"') {  // a quoted field cannot hold a quote
            field.push_back(c);
        }
    }
    fields.push_back(std::move(field));

    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += separator;
        if (CanStandBare(fields[i])) {
            text += fields[i];
        } else {
            text += '"' + fields[i] + '"';
        }
    }
    if (endsWithLineEnd) text += "\r\n";

    const auto bytes = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), bytes.get());
    FieldReader reader(std::string_view(bytes.get(), text.size()));
    std::vector<std::string> read;
    while (reader.HasDataLeft() && read.size() <= fields.size()) read.push_back(reader.NextField());
    VELNORI_REQUIRE(read == fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const auto text = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;
    if (choice < 0x80) {
        CheckSplitting(std::string_view(text, length));
    } else {
        CheckRoundTrip(static_cast<std::uint8_t>(choice - 0x80), std::string_view(text, length));
    }
    return 0;
}
