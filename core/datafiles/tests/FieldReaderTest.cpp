/*
 * Pins down how FieldReader splits a text into fields, numbers their lines and finds the line-end
 * style, and checks that WrittenField is undone by reading. AllFields and AllPlaces drain a reader
 * by asking HasDataLeft before each NextField, and the tests compare the resulting lists whole, so
 * a field too many or too few fails as well as a wrong one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FieldReader.h"

using namespace velnori;

namespace {

// NextField gives an empty string past the end, so only HasDataLeft can stop the loop. An empty
// entry in the result is therefore a field of the text.
std::vector<std::string> AllFields(std::string_view text) {
    FieldReader reader(text);
    std::vector<std::string> fields;
    while (reader.HasDataLeft()) fields.push_back(reader.NextField());
    return fields;
}

using Fields = std::vector<std::string>;

// The name becomes part of the test's name, so GoogleTest needs it unique and made of letters,
// digits and underscores.
struct ReaderCase {
    const char* name;
    std::string text;
    Fields fields;
};

class Reader : public testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, SplitsTheFields) { EXPECT_EQ(AllFields(GetParam().text), GetParam().fields); }

// A comma or line end closes the field before it and does not open another at the end of the text:
// "a," is one field, "a,,b" is three, and a lone line end is one empty field.
INSTANTIATE_TEST_SUITE_P(
    FieldReader, Reader,
    testing::Values(ReaderCase{"CommasAndLineEnds", "a,b\r\nc\r\n", Fields{"a", "b", "c"}},
                    ReaderCase{"LastFieldWithoutLineEnd", "a,b", Fields{"a", "b"}},
                    ReaderCase{"BareLineFeed", "a\nb\n", Fields{"a", "b"}},
                    ReaderCase{"BareCarriageReturn", "a\rb\r", Fields{"a", "b"}},
                    ReaderCase{"BlanksAroundDropped", "  Home  ,\t35.40 \r\n", Fields{"Home", "35.40"}},
                    ReaderCase{"BlanksInsideKept", "New York ,1", Fields{"New York", "1"}},
                    ReaderCase{"QuotedKeepsCommasAndBlanks", "\" Tokyo, JP \",35.40\r\n",
                               Fields{" Tokyo, JP ", "35.40"}},
                    ReaderCase{"QuotedThenBlanksBeforeComma", "\"a\"  ,b", Fields{"a", "b"}},
                    ReaderCase{"QuotedKeepsLineEnds", "\"a\r\nb\",c", Fields{"a\r\nb", "c"}},
                    ReaderCase{"UnclosedQuoteRunsToTheEnd", "\"a,b", Fields{"a,b"}},
                    ReaderCase{"EmptyLineIsOneEmptyField", "a\r\n\r\nb\r\n", Fields{"a", "", "b"}},
                    ReaderCase{"NothingBetweenCommas", "a,,b", Fields{"a", "", "b"}},
                    ReaderCase{"TrailingComma", "a,", Fields{"a"}}, ReaderCase{"OnlyALineEnd", "\r\n", Fields{""}},
                    ReaderCase{"Empty", "", Fields{}}),
    [](const auto& p) { return std::string(p.param.name); });

// Reaching the end while reading the last field does not count as reading past it; only the next
// call does. The empty string alone would not tell a caller which happened.
TEST(FieldReader, ReadingPastTheEndIsNoted) {
    FieldReader reader("a");
    EXPECT_EQ(reader.NextField(), "a");
    EXPECT_FALSE(reader.ReadPastEnd());
    EXPECT_EQ(reader.NextField(), "");
    EXPECT_TRUE(reader.ReadPastEnd());
}

// The line each field begins on, and whether it was an empty line of its own.
struct Place {
    std::string field;
    int line;
    bool blankLine;
    // Lets EXPECT_EQ compare whole vectors of places.
    bool operator==(const Place&) const = default;
};

std::vector<Place> AllPlaces(std::string_view text) {
    FieldReader reader(text);
    std::vector<Place> places;
    while (reader.HasDataLeft()) {
        std::string field = reader.NextField();
        // LastFieldLine and LastFieldWasBlankLine speak of the latest NextField, so they are asked
        // after it.
        places.push_back({std::move(field), reader.LastFieldLine(), reader.LastFieldWasBlankLine()});
    }
    return places;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Place.
void PrintTo(const Place& p, std::ostream* os) {
    *os << '"' << p.field << "\" line " << p.line << (p.blankLine ? " blank" : "");
}

TEST(FieldReader, CountsLinesAsAnEditorShowsThem) {
    using P = std::vector<Place>;
    EXPECT_EQ(AllPlaces("a,b\r\nc\n\rd\r\re"), (P{{"a", 1, false},
                                                  {"b", 1, false},
                                                  {"c", 2, false},
                                                  {"", 3, true},
                                                  {"d", 4, false},
                                                  {"", 5, true},
                                                  {"e", 6, false}}));
    // Line ends inside quotes count; the field after them starts on a later line.
    EXPECT_EQ(AllPlaces("\"a\r\nb\nc\",d\r\ne"), (P{{"a\r\nb\nc", 1, false}, {"d", 3, false}, {"e", 4, false}}));
    // Only a line of its own holding nothing (or blanks) is an empty line: not a quoted
    // empty field, not one after or before a comma.
    EXPECT_EQ(AllPlaces("  \t\r\n\"\"\r\n,\r\nx,\r\n"),
              (P{{"", 1, true}, {"", 2, false}, {"", 3, false}, {"", 3, false}, {"x", 4, false}, {"", 4, false}}));
    EXPECT_EQ(AllPlaces("a\r\n   "), (P{{"a", 1, false}, {"", 2, true}})) << "a blank last line without its end";
}

TEST(FieldReader, TheFirstLineEndBetweenFieldsIsTheStyle) {
    const struct {
        std::string text;
        std::optional<LineEnd> style;
    } cases[] = {
        {"a,b\r\nc\n", LineEnd::CrLf}, {"a\nb\r\n", LineEnd::Lf},
        {"a\rb\n", LineEnd::Cr},       {"\"x\ny\"\r\nz", LineEnd::CrLf},  // not the one inside quotes
        {"a,b", std::nullopt},         {"", std::nullopt},
    };
    // Each text is read to its end, so a later line end of another kind has its chance to change
    // the answer and must not: "a\nb\r\n" stays Lf.
    for (const auto& c : cases) {
        FieldReader reader(c.text);
        while (reader.HasDataLeft()) reader.NextField();
        EXPECT_EQ(reader.FirstLineEnd(), c.style) << c.text;
    }
    EXPECT_EQ(LineEndText(LineEnd::CrLf), "\r\n");
    EXPECT_EQ(LineEndText(LineEnd::Lf), "\n");
    EXPECT_EQ(LineEndText(LineEnd::Cr), "\r");
}

TEST(WrittenField, BareWherePossibleQuotedWhereNeededAndReadBack) {
    // The last case needs quotes for its comma, yet its own double quote would close them early,
    // so nothing can be written.
    const struct {
        std::string field;
        std::optional<std::string> written;
    } cases[] = {
        {"Home", "Home"},
        {"New York", "New York"},
        {"", ""},
        {"a\"b", "a\"b"},  // a quote inside a bare field is read as it is
        {"Sydney, NSW", "\"Sydney, NSW\""},
        {" Tokyo", "\" Tokyo\""},
        {"Tokyo\t", "\"Tokyo\t\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"\"quoted", std::nullopt},  // would open a quoted field
        {"a\", b", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> written = WrittenField(c.field);
        EXPECT_EQ(written, c.written) << c.field;
        if (!written) continue;
        // Between two other fields and at the start of a line, as a file holds it.
        const std::vector<std::string> read = AllFields("x," + *written + ",y\r\n" + *written + ",z\r\n");
        // The neighbours x, y and z show a field that split in two or swallowed what follows,
        // since they would then move.
        EXPECT_EQ(read, (std::vector<std::string>{"x", c.field, "y", c.field, "z"})) << c.field;
    }
    // At the start of a UTF-8 file U+FEFF would be taken for a byte-order mark.
    EXPECT_EQ(WrittenField("\xEF\xBB\xBFName"), "\xEF\xBB\xBFName");
    // With true the field is written as the first of a file; the opening quote keeps EF BB BF from
    // being the file's first bytes.
    EXPECT_EQ(WrittenField("\xEF\xBB\xBFName", true), "\"\xEF\xBB\xBFName\"");
    EXPECT_EQ(WrittenField("Name", true), "Name");
}

}  // namespace
