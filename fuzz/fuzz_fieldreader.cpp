// The field reader over any text.
//
// The input's first byte chooses a check, the rest is the text:
// - splitting the text: reading ends, the fields come out of the text in order and never
//   overlap, there are at most as many as separators plus one, and a text without
//   commas, quotes or line ends is one field, the text without its outer blanks;
//   every field begins on a line no earlier than the one before and no later than the
//   line ends allow, an empty line is an empty field, and the first line end between
//   fields is one the text holds;
// - writing fields and reading them back: the rest is cut into fields at NUL bytes, each
//   written as the files write it (WrittenField), joined by the chosen separator; the
//   reader must give exactly those fields again. A field the writer refuses must need
//   quotes and hold a double quote.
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

// Line ends as a text editor counts them, a CR LF once.
std::size_t LineEndCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++n;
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
    int line = 1;
    while (reader.HasDataLeft()) {
        // Every field but an empty last one consumes a separator or the end: more fields
        // than that would mean reading does not move on.
        VELNORI_REQUIRE(fields.size() <= separators);
        std::string field = reader.NextField();
        VELNORI_REQUIRE(!reader.ReadPastEnd());
        VELNORI_REQUIRE(reader.LastFieldLine() >= line &&
                        static_cast<std::size_t>(reader.LastFieldLine()) <= LineEndCount(text) + 1);
        line = reader.LastFieldLine();
        VELNORI_REQUIRE(!reader.LastFieldWasBlankLine() || field.empty());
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
    if (const auto style = reader.FirstLineEnd()) {
        VELNORI_REQUIRE(text.find(velnori::LineEndText(*style)) != std::string_view::npos);
    }

    // Reading on past the end gives an empty field and says so.
    VELNORI_REQUIRE(reader.NextField().empty());
    VELNORI_REQUIRE(reader.ReadPastEnd());

    if (!text.empty() && text.find_first_of(",\"\r\n") == std::string_view::npos) {
        VELNORI_REQUIRE(fields.size() == 1);
        VELNORI_REQUIRE(fields[0] == WithoutOuterBlanks(text));
    }
}

void CheckRoundTrip(std::uint8_t choice, std::string_view rest) {
    static constexpr std::string_view Separators[] = {",", "\r\n", "\n", "\r"};
    const std::string_view separator = Separators[choice % 4];
    const bool endsWithLineEnd = (choice / 4) % 2 == 1;

    std::vector<std::string> given;
    std::string field;
    for (const char c : rest) {
        if (c == '\0') {
            given.push_back(std::move(field));
            field.clear();
        } else {
            field.push_back(c);
        }
    }
    given.push_back(std::move(field));

    std::vector<std::string> fields;
    std::string text;
    for (const std::string& f : given) {
        const auto written = velnori::WrittenField(f);
        if (!written) {
            // Only a field that needs quotes and holds one cannot be written.
            VELNORI_REQUIRE(f.find('"') != std::string::npos);
            VELNORI_REQUIRE(f.find_first_of(",\r\n") != std::string::npos || IsBlank(f.front()) || IsBlank(f.back()) ||
                            f.front() == '"');
            continue;
        }
        if (!fields.empty()) text += separator;
        text += *written;
        fields.push_back(f);
    }
    if (endsWithLineEnd && !fields.empty()) text += "\r\n";
    // An empty last field with no separator after it is no field.
    if (!endsWithLineEnd && !fields.empty() && fields.back().empty()) fields.pop_back();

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
