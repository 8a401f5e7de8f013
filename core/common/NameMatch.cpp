/*
 * Finds a typed name by loosening the comparison: exact, then equal after folding, then contained.
 * One pass gathers the hits of both folded kinds, and equal ones are preferred.
 */
#include "NameMatch.h"

#include <algorithm>
#include <string>

#include "PlainText.h"

namespace velnori {
namespace {

char Folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string FoldedText(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), Folded);
    return folded;
}

// The one index of `found`, or `several` when there are more.
NameMatch Outcome(std::vector<int> found) {
    NameMatch match;
    if (found.size() == 1) {
        match.index = found.front();
    } else {
        match.several = std::move(found);
    }
    return match;
}

}  // namespace

NameMatch MatchName(std::size_t count, const std::function<std::string_view(std::size_t)>& nameAt,
                    std::string_view typed) {
    const std::string_view text = TrimmedBlanks(typed);
    // An empty text would be contained in every name, so it ends here.
    if (text.empty()) return {};
    for (std::size_t i = 0; i < count; ++i) {
        // Compares the untrimmed text, so a name with blanks at its ends can match; of duplicates
        // the first wins.
        if (nameAt(i) == typed) return {static_cast<int>(i), {}};
    }
    const std::string wanted = FoldedText(text);
    std::vector<int> equal;
    std::vector<int> holding;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = FoldedText(nameAt(i));
        if (name == wanted) equal.push_back(static_cast<int>(i));
        if (name.find(wanted) != std::string::npos) holding.push_back(static_cast<int>(i));
    }
    // "k1" typed against "K1" and "K1JT" is held by both but equals one, so "K1" is found
    // outright.
    if (!equal.empty()) return Outcome(std::move(equal));
    if (!holding.empty()) return Outcome(std::move(holding));
    return {};
}

}  // namespace velnori
