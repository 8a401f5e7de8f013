#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NameMatch.h"

using namespace velnori;

namespace {

NameMatch Match(const std::vector<std::string>& names, const std::string& typed) {
    return MatchName(
        names.size(), [&](std::size_t i) -> std::string_view { return names[i]; }, typed);
}

TEST(MatchName, ExactThenLetterCaseThenTheOneNameThatHoldsIt) {
    const std::vector<std::string> list{"Home",       "Remote",  "K1JT", "K1JT/P", "home", "\xE6\x9D\xB1\xE4\xBA\xAC",
                                        "Asia/Tokyo", "Remote 2"};
    const struct {
        const char* typed;
        int index;
        std::vector<int> several;
    } cases[] = {
        {"Home", 0, {}},             // exact, though "home" is there too
        {"home", 4, {}},             // exact beats the letter case
        {"HOME", -1, {0, 4}},        // two differ only in letter case: neither is taken
        {"k1jt", 2, {}},             // a callsign in small letters; not K1JT/P, which only holds it
        {" K1JT ", 2, {}},           // blanks at the ends left out
        {"1jt/", 3, {}},             // the one name holding it
        {"tokyo", 6, {}},            // any part, any case
        {"\xE4\xBA\xAC", 5, {}},     // a part of a Japanese name, byte for byte
        {"Remote", 1, {}},           // exact, though "Remote 2" holds it
        {"remote", 1, {}},           // equal but for the case beats holding
        {"emot", -1, {1, 7}},        // held by two
        {"o", -1, {0, 1, 4, 6, 7}},  // held by many
        {"Mars", -1, {}},            // by none
        {"", -1, {}},                // nothing typed finds nothing
        {"   ", -1, {}},
    };
    for (const auto& c : cases) {
        const NameMatch match = Match(list, c.typed);
        EXPECT_EQ(match.index, c.index) << '"' << c.typed << '"';
        EXPECT_EQ(match.several, c.several) << '"' << c.typed << '"';
    }
}

TEST(MatchName, AnEmptyListFindsNothing) {
    const NameMatch match = Match({}, "Home");
    EXPECT_EQ(match.index, -1);
    EXPECT_TRUE(match.several.empty());
}

}  // namespace
