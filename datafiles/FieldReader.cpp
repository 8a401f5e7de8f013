/*
 * Splits a text into fields at commas and line ends, with one position that only moves forward.
 * NextField skips leading blanks, takes a quoted or an unquoted field and then steps over one
 * separator, so the next call starts at the next field. Callers ask HasDataLeft first, because an
 * empty result alone does not tell an empty field from the end of the text.
 */
#include "FieldReader.h"

namespace velnori {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool FieldReader::AtSeparator() const { return pos_ < text_.size() && (text_[pos_] == ',' || IsLineEnd(text_[pos_])); }

void FieldReader::ConsumeSeparator() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == ',') {
        ++pos_;
    } else if (text_[pos_] == '\r') {
        ++pos_;
        // CR LF counts as one separator; otherwise "a\r\nb" would give an empty field between a
        // and b.
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
        ++pos_;
    }
}

std::string FieldReader::NextField() {
    if (!HasDataLeft()) {
        readPastEnd_ = true;
        return {};
    }
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;

    std::string field;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        const std::size_t open = pos_ + 1;
        const std::size_t close = text_.find('"', open);
        const std::size_t end = close == std::string_view::npos ? text_.size() : close;
        field.assign(text_.substr(open, end - open));
        pos_ = close == std::string_view::npos ? text_.size() : close + 1;
        while (pos_ < text_.size() && !AtSeparator()) ++pos_;
    } else {
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && !AtSeparator()) ++pos_;
        std::size_t end = pos_;
        while (end > begin && IsBlank(text_[end - 1])) --end;
        field.assign(text_.substr(begin, end - begin));
    }
    ConsumeSeparator();
    return field;
}

}  // namespace velnori
