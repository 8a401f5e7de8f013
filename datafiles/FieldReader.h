#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velnori {

// Reads the fields of the station, time-zone, frequency and settings files, one at a time:
// - fields are separated by commas and by line ends (CR LF, or a bare LF or CR);
// - blanks (spaces, tabs) before and after an unquoted field are not part of it;
// - a field that begins with a double quote runs to the next double quote, commas, blanks
//   and line ends inside belonging to it, the quotes not; anything between the closing
//   quote and the next separator is passed over;
// - an empty line is one empty field, and so is nothing between two commas;
// - the separator after a field is consumed with it, so a last field followed by a single
//   line end leaves no data and no extra empty field.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // True while characters are left: the test for data left.
    bool HasDataLeft() const { return pos_ < text_.size(); }

    // The next field. With no data left it gives an empty field and notes that reading
    // went past the end (which a caller reports as a file ending too early).
    std::string NextField();

    bool ReadPastEnd() const { return readPastEnd_; }

private:
    bool AtSeparator() const;
    void ConsumeSeparator();

    std::string_view text_;
    std::size_t pos_ = 0;
    bool readPastEnd_ = false;
};

}  // namespace velnori
