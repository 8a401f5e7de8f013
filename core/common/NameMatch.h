#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace velnori {

// What a typed text found among a list of names.
struct NameMatch {
    int index = -1;            // the name found, -1 for none
    std::vector<int> several;  // when the text fits more than one name and none better: those, in list order
};

// Looks a typed text up among `count` names (nameAt(0) to nameAt(count - 1)), as a box
// that takes a station's name or callsign, or a zone's name, finds one:
// 1. the first name that is exactly the text, blanks and letter case included;
// 2. else, with blanks at the text's ends left out and the letter case of A to Z aside
//    ("k1jt" for "K1JT"), the one name equal to it;
// 3. else the one name that holds it ("Rem" for "Remote", "tokyo" for "Asia/Tokyo").
// Where a step finds more than one name, the lookup ends there with `several`; an empty
// text (or one of blanks alone) finds nothing. Other letters than A to Z are compared as
// they stand, byte for byte, so a Japanese name is found by any part of it too.
NameMatch MatchName(std::size_t count, const std::function<std::string_view(std::size_t)>& nameAt,
                    std::string_view typed);

}  // namespace velnori
