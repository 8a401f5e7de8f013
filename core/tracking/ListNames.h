#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velnori {

// The names of the entries of one of tracking's lists (the Doppler modes, the targets, the
// radio profiles) for a message or a usage text: `separator` between them and `last`
// before the last one, so ", " and " or " give "moon, sun or cold-sky". Only the entries
// `keep` takes.
template <typename Info, typename Keep>
std::string ListNames(std::span<const Info> list, std::string_view separator, std::string_view last, Keep keep) {
    std::vector<std::string_view> names;
    for (const Info& entry : list) {
        if (keep(entry)) names.push_back(entry.name);
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? last : separator;
        text += names[i];
    }
    return text;
}

template <typename Info>
std::string ListNames(std::span<const Info> list, std::string_view separator, std::string_view last) {
    return ListNames(list, separator, last, [](const Info&) { return true; });
}

// The names in the list's order, as velnori.ini's reader takes the choices of a key.
template <typename Info>
std::vector<std::string_view> NamesInOrder(std::span<const Info> list) {
    std::vector<std::string_view> names;
    for (const Info& entry : list) names.push_back(entry.name);
    return names;
}

// The place of each entry is the value of its enum: a list that is checked with this at
// compile time cannot lose or swap an entry.
template <typename Info, std::size_t N, typename Value>
constexpr bool InTheOrderOfTheEnum(const std::array<Info, N>& list, Value Info::*value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(list[i].*value) != i) return false;
    }
    return true;
}

}  // namespace velnori
