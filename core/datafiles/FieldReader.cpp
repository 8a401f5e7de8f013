/*
 * Splits text into fields with one forward cursor, and gives the written form that reads back the
 * same. NextField takes a field up to its separator, then ConsumeSeparator steps past it and
 * reports whether a line ended, which keeps the line number in step. The line and blank-line state
 * describe only the latest field, so callers must ask before reading the next.
 */
#include "FieldReader.h"

namespace velnori {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string_view LineEndText(LineEnd lineEnd) {
    switch (lineEnd) {
        case LineEnd::Lf: return "\n";
        case LineEnd::Cr: return "\r";
        case LineEnd::CrLf: break;
    }
    return "\r\n";
}

bool FieldReader::AtSeparator() const { return pos_ < text_.size() && (text_[pos_] == ',' || IsLineEnd(text_[pos_])); }

bool FieldReader::ConsumeSeparator() {
    if (pos_ >= text_.size()) return false;
    if (text_[pos_] == ',') {
        ++pos_;
        return false;
    }
    LineEnd style = LineEnd::Lf;
    if (text_[pos_] == '\r') {
        ++pos_;
        style = LineEnd::Cr;
        // CR and LF are taken together, else the LF would read as an extra empty field.
        if (pos_ < text_.size() && text_[pos_] == '\n') {
            ++pos_;
            style = LineEnd::CrLf;
        }
    } else {
        ++pos_;
    }
    if (!firstLineEnd_) firstLineEnd_ = style;
    return true;
}

void FieldReader::CountLines(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        // A CR LF is one line end, counted at its LF.
        if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n'))) ++line_;
    }
}

std::string FieldReader::NextField() {
    fieldBlankLine_ = false;
    if (!HasDataLeft()) {
        readPastEnd_ = true;
        fieldLine_ = line_;
        return {};
    }
    const std::size_t start = pos_;
    const bool atLineStart = start == 0 || IsLineEnd(text_[start - 1]);
    fieldLine_ = line_;
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;

    std::string field;
    bool quoted = false;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        quoted = true;
        const std::size_t open = pos_ + 1;
        const std::size_t close = text_.find('"', open);
        // Without a closing quote the field runs to the end of the text.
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
    // Tested while pos_ is still on the separator. In "a,\r\n" the second field is empty but
    // follows a comma, so it is no blank line; in "a\r\n\r\n" it is one.
    fieldBlankLine_ = !quoted && field.empty() && atLineStart && (pos_ >= text_.size() || IsLineEnd(text_[pos_]));
    // Only a quoted field can hold line ends of its own.
    if (quoted) CountLines(start, pos_);
    if (ConsumeSeparator()) ++line_;
    return field;
}

// A quote inside a field matters only once quoting is needed: a"b is written bare, a,b becomes
// "a,b", and a,"b gives nothing.
std::optional<std::string> WrittenField(std::string_view field, bool opensText) {
    const bool bare = field.find_first_of(",\r\n") == std::string_view::npos &&
                      (field.empty() || (!IsBlank(field.front()) && !IsBlank(field.back()) && field.front() != '"')) &&
                      !(opensText && field.substr(0, 3) == "\xEF\xBB\xBF");
    if (bare) return std::string(field);
    if (field.find('"') != std::string_view::npos) return std::nullopt;
    return "\"" + std::string(field) + "\"";
}

std::string_view FileMarkFor(std::string_view first) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    // The view returned points into a string literal, so it outlives the call.
    return first.substr(0, Mark.size()) == Mark ? Mark : std::string_view();
}

}  // namespace velnori
