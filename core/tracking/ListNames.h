#pragma once

#include <array>
#include <cctype>
#include <cstddef>
#include <optional>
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

// The entry of an enum value, or the list's first entry for a value outside it (a list
// checked with InTheOrderOfTheEnum holds each value at its place).
template <typename Info, std::size_t N, typename Value>
const Info& EntryOf(const std::array<Info, N>& list, Value value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? list[i] : list[0];
}

// The value at a place of the list (a box's index, a choice of velnori.ini's reader), or
// the first entry's for a place outside it.
template <typename Info, std::size_t N, typename Value>
Value ValueAt(const std::array<Info, N>& list, int place, Value Info::*value) {
    if (place < 0 || static_cast<std::size_t>(place) >= N) return list[0].*value;
    return list[static_cast<std::size_t>(place)].*value;
}

// The value of the entry of that name, or none.
template <typename Info, std::size_t N, typename Value>
std::optional<Value> ValueNamed(const std::array<Info, N>& list, std::string_view name, Value Info::*value) {
    for (const Info& entry : list) {
        if (entry.name == name) return entry.*value;
    }
    return std::nullopt;
}

// An entry's description as a sentence of a usage text or a tooltip: its first letter a
// capital, a full stop at the end.
inline std::string SentenceOf(std::string_view description) {
    std::string sentence(description);
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence + ".";
}

}  // namespace velnori
