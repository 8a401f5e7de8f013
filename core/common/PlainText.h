#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace velnori {

// The text without the spaces and tabs at either end, as the boxes and the files' fields
// are read.
inline std::string_view TrimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether two texts are the same with the letter case of A to Z aside, as callsigns and
// locators are compared ("k1jt" and "K1JT"); other bytes as they stand.
inline bool EqualButForCase(std::string_view a, std::string_view b) {
    auto folded = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return folded(x) == folded(y); });
}

// The index among `count` names (nameAt(0) to nameAt(count - 1)) of the first that is
// exactly `name`, else, when `caseBlind`, of the one equal to it but for the letter case
// (EqualButForCase); -1 for none, or for several equal but for the case.
template <class NameAt>
int IndexOfName(std::size_t count, NameAt nameAt, std::string_view name, bool caseBlind) {
    for (std::size_t i = 0; i < count; ++i) {
        if (std::string_view(nameAt(i)) == name) return static_cast<int>(i);
    }
    int found = -1;
    for (std::size_t i = 0; caseBlind && i < count; ++i) {
        if (!EqualButForCase(nameAt(i), name)) continue;
        if (found >= 0) return -1;
        found = static_cast<int>(i);
    }
    return found;
}

}  // namespace velnori
