/*
 * Reads callsign lists, one station a line, and turns callsigns and locators into stations an
 * import can take. ForEachLine cuts the text into numbered lines and ReadStationLine judges one of
 * them; both the full parse and the quick test of a text's kind run on this pair, so they agree on
 * what a station line is. A bad line gives a sentence naming it and does not stop the parse.
 */
#include "CallsignList.h"

#include <optional>

#include "Locator.h"
#include "PlainText.h"
#include "StationPosition.h"
#include "TextQuote.h"

namespace velnori {

// Blanks are not trimmed here, so " K1JT" is refused; callers trim first. Only ASCII letters and
// digits pass, whatever the locale, and "k1jt" gives "K1JT".
std::optional<std::string> CallsignOf(std::string_view text) {
    if (text.size() < 3 || text.size() > 15) return std::nullopt;
    std::string call;
    bool letter = false;
    bool digit = false;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') {
            call += static_cast<char>(c - 'a' + 'A');
            letter = true;
        } else if (c >= 'A' && c <= 'Z') {
            call += c;
            letter = true;
        } else if (c >= '0' && c <= '9') {
            call += c;
            digit = true;
        } else if (c == '/') {
            call += c;
        } else {
            return std::nullopt;
        }
    }
    // The length check above ensures that front() and back() have a character to read.
    if (!letter || !digit || call.front() == '/' || call.back() == '/') return std::nullopt;
    return call;
}

// The callsign is taken as given; checking it with CallsignOf is the caller's part.
std::optional<ImportCandidate> CallsignStation(std::string_view call, std::string_view locator, int line) {
    const auto place = ReadLocator(locator);
    if (!place) return std::nullopt;
    return ImportCandidate{
        StationRecord(std::string(call), DegreesMinutesText(place->latitude), DegreesMinutesText(place->longitude)),
        place->locator, line};
}

namespace {

// Calls `take` with each line and its number, without its line end.
template <class Take>
void ForEachLine(std::string_view text, Take take) {
    int number = 0;
    std::size_t at = 0;
    // A line end at the very end of the text starts no further empty line.
    while (at < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", at);
        const std::string_view line =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        ++number;
        if (!take(line, number)) return;
        if (end == std::string_view::npos) return;
        // CR LF is one line end, or line numbers would double: in "A\r\nB" the CR is at 1, so the
        // next line starts at 3.
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

// What a line that is neither empty nor a comment gives: the station, or why it is none.
Expected<CallsignEntry, std::string> ReadStationLine(std::string_view line, int number) {
    // With no comma the whole line is the callsign text, so "K1JT" alone is refused for its
    // missing grid.
    const std::size_t comma = line.find(',');
    const std::string_view callText = TrimmedBlanks(line.substr(0, comma));
    const std::string at = "line " + std::to_string(number) + ": ";
    const auto call = CallsignOf(callText);
    if (!call) {
        return at +
               (callText.empty() ? std::string("no callsign before the first comma")
                                 : QuotedStart(callText) + " is not a callsign") +
               " (a line holds CALL,GRID, such as K1JT,FN20qi).";
    }
    // The test for npos is needed because npos + 1 wraps to 0, which would read the callsign again
    // as the grid.
    std::string_view rest = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    // Later fields are cut off here: "k1jt, fn20qi ,EME" gives K1JT and FN20qi.
    const std::string_view gridText = TrimmedBlanks(rest.substr(0, rest.find(',')));
    if (gridText.empty()) return at + *call + " has no grid locator, so it has no position.";
    const auto place = ReadLocator(gridText);
    if (!place) {
        return at + "the grid of " + *call + ", " + QuotedStart(gridText) +
               ", is not a locator of 4, 6 or 8 characters (such as FN20 or FN20qi).";
    }
    return CallsignEntry{*call, place->locator, number};
}

bool IsComment(std::string_view line) { return TrimmedBlanks(line).substr(0, 2) == "//"; }

}  // namespace

CallsignListReading ParseCallsignList(std::string_view text) {
    CallsignListReading r;
    ForEachLine(text, [&](std::string_view line, int number) {
        if (TrimmedBlanks(line).empty()) return true;
        if (IsComment(line)) {
            ++r.comments;
            return true;
        }
        auto entry = ReadStationLine(line, number);
        if (entry) {
            r.entries.push_back(std::move(*entry));
        } else {
            r.refused.push_back(std::move(entry.error()));
        }
        return true;
    });
    return r;
}

bool LooksLikeCallsignList(std::string_view text) {
    bool looks = false;
    ForEachLine(text, [&](std::string_view line, int number) {
        if (TrimmedBlanks(line).empty() || IsComment(line)) return true;
        // The first station line decides alone. "Home,35.40,139.45" fails on its name, which has
        // no digit, and "K1JT,40.21,-74.38" on its grid; a text of blanks and comments only leaves
        // the answer false.
        looks = static_cast<bool>(ReadStationLine(line, number));
        return false;
    });
    return looks;
}

}  // namespace velnori
