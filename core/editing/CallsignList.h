#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "StationListEdit.h"

namespace velnori {

// One station of an EME callsign list.
struct CallsignEntry {
    std::string call;     // in capital letters ("K1JT", "DL0SHF/P")
    std::string locator;  // as radio amateurs write it ("FN20qi"), 4, 6 or 8 characters
    int line = 0;         // the line it stands on, from 1
};

struct CallsignListReading {
    std::vector<CallsignEntry> entries;  // in file order, a callsign given twice once for each line
    std::vector<std::string> refused;    // a sentence for each line that is no station, naming the line
    int comments = 0;                    // lines of "//" comments
};

// The decoded text of an EME callsign list in the CALL3.TXT format that digital-mode
// programs share: one station a line, "CALL,GRID" followed by fields that are not read
// here (an "EME" mark, a former callsign, a date); "//" at a line's start makes it a
// comment, and empty lines are passed over. Line ends are CR LF, LF or CR; blanks around a
// field are passed over. A callsign is 3 to 15 letters, digits and "/", with at least one
// letter and one digit, taken in capital letters; the grid is a Maidenhead locator of 4, 6
// or 8 characters. A line whose callsign or grid is missing or is not one is refused,
// naming its line and what it expected; nothing of it is taken.
CallsignListReading ParseCallsignList(std::string_view text);

// A callsign as a callsign list or a digital-mode program gives it (3 to 15 letters,
// digits and "/", at least one letter and one digit, no "/" at an end), in capital
// letters; nothing for a text that is none.
std::optional<std::string> CallsignOf(std::string_view text);

// A callsign's station as an import takes it into the list: named by the callsign, at the
// centre of its grid square to the minute, with that locator. Nothing for a locator that is
// not one.
std::optional<ImportCandidate> CallsignStation(std::string_view call, std::string_view locator, int line = 0);

// Whether the text reads as a callsign list rather than a station list: its first line
// that is no comment reads as a station of one.
bool LooksLikeCallsignList(std::string_view text);

}  // namespace velnori
