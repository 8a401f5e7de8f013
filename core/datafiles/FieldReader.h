#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velnori {

// The line-end style of a text file.
enum class LineEnd { CrLf, Lf, Cr };

// "\r\n", "\n" or "\r".
std::string_view LineEndText(LineEnd lineEnd);

// Reads the fields of the station, time-zone, frequency and settings files, one at a time:
// - fields are separated by commas and by line ends (CR LF, or a bare LF or CR);
// - blanks (spaces, tabs) before and after an unquoted field are not part of it;
// - a field that begins with a double quote runs to the next double quote, commas, blanks
//   and line ends inside belonging to it, the quotes not; anything between the closing
//   quote and the next separator is passed over;
// - an empty line is one empty field, and so is nothing between two commas;
// - the separator after a field is consumed with it, so a last field followed by a single
//   line end leaves no data and no extra empty field.
// Lines are counted from 1 as a text editor shows them: every line end counts, also one
// inside quotes.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // True while characters are left: the test for data left.
    bool HasDataLeft() const { return pos_ < text_.size(); }

    // The next field. With no data left it gives an empty field and notes that reading
    // went past the end (which a caller reports as a file ending too early).
    std::string NextField();

    bool ReadPastEnd() const { return readPastEnd_; }

    // The line the last field read began on (its first character, or its separator when
    // it is empty); after reading past the end, the last line.
    int LastFieldLine() const { return fieldLine_; }

    // True when the last field read was a line of its own holding nothing but blanks, that
    // is an empty line: not a quoted empty field, and not one between two commas or after
    // a comma.
    bool LastFieldWasBlankLine() const { return fieldBlankLine_; }

    // The line end that first separated two fields, once one has: the style the file was
    // written in. A line end inside quotes does not count.
    std::optional<LineEnd> FirstLineEnd() const { return firstLineEnd_; }

private:
    bool AtSeparator() const;
    bool ConsumeSeparator();  // true for a line end
    void CountLines(std::size_t from, std::size_t to);

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;  // the line pos_ is on
    int fieldLine_ = 1;
    bool fieldBlankLine_ = false;
    bool readPastEnd_ = false;
    std::optional<LineEnd> firstLineEnd_;
};

// The field as it is written so that FieldReader gives it back exactly: bare when it can
// stand so (no comma or line end, no blank at either end, not beginning with a double
// quote), else in double quotes. Nothing when it cannot be written at all: a field that
// needs quotes and holds a double quote itself, which the files have no way to write.
// `opensText` is for the first field of a UTF-8 file without a byte-order mark: there a
// field beginning with U+FEFF would be taken for the mark, so it is quoted as well.
std::optional<std::string> WrittenField(std::string_view field, bool opensText = false);

// What a UTF-8 file whose first field is `first` opens with: a byte-order mark of the
// file's own when the field itself opens with U+FEFF (a file read with two marks), which
// reading would otherwise drop as the file's mark; else nothing. After such a mark the
// first field needs no quotes for its own (WrittenField with opensText false).
std::string_view FileMarkFor(std::string_view first);

}  // namespace velnori
