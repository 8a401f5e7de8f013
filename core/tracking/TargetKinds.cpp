/*
 * Holds the targets in one constant table and derives their names, texts and classification from
 * it. Lookups by kind go through TargetOf, so a change to a target's line reaches them together.
 */
#include "TargetKinds.h"

#include <array>

#include "ListNames.h"

namespace velnori {

namespace {

constexpr std::array<TargetInfo, 4> Targets = {{
    {TargetKind::Moon, "moon", "the Moon", "Moon", "the Moon", true, TargetNeeds::Nothing},
    {TargetKind::Sun, "sun", "the Sun", "Sun", "the Sun's noise", false, TargetNeeds::Nothing},
    {TargetKind::ColdSky, "cold-sky", "the cold sky", "Cold sky",
     "a point of cold sky given by its right ascension and declination", false, TargetNeeds::Point},
    {TargetKind::ColdestSky, "coldest-sky", "the coldest sky near the Moon", "Coldest sky",
     "the coldest sky of the sky noise model near the Moon, chosen as tracking starts", false, TargetNeeds::SkyNoise},
}};
// Stops the build when the table and the enum disagree in order, since a target is looked up by
// the place of its value.
static_assert(InTheOrderOfTheEnum(Targets, &TargetInfo::kind),
              "TargetKinds lists each target at the place of its value");

}  // namespace

std::span<const TargetInfo> TargetKinds() { return Targets; }

const TargetInfo& TargetOf(TargetKind kind) { return EntryOf(Targets, kind); }

TargetKind TargetKindAt(int place) { return ValueAt(Targets, place, &TargetInfo::kind); }

std::string_view TargetName(TargetKind kind) { return TargetOf(kind).name; }

std::optional<TargetKind> ReadTargetKind(std::string_view name) { return ValueNamed(Targets, name, &TargetInfo::kind); }

std::string TargetPhrase(TargetKind kind) { return std::string(TargetOf(kind).phrase); }

std::string TargetTitle(TargetKind kind) { return std::string(TargetOf(kind).title); }

std::string TargetNames(std::string_view separator, std::string_view last) {
    return ListNames(TargetKinds(), separator, last);
}

// Joins the phrases of the targets marked radioFollows. With only the Moon marked the text is "the
// Moon"; a second one would follow after " and ", and with none marked the text would be empty.
std::string TargetsTheRadioFollows() {
    std::string text;
    for (const TargetInfo& t : Targets) {
        if (!t.radioFollows) continue;
        if (!text.empty()) text += " and ";
        text += t.phrase;
    }
    return text;
}

std::string TargetSentence(const TargetInfo& info) { return SentenceOf(info.description); }

// Decided by what the target needs: the Moon and the Sun need nothing and give false, the two cold
// sky targets give true. A new moving target with a need of its own would count as fixed here.
bool FixedInTheSky(TargetKind kind) { return TargetOf(kind).needs != TargetNeeds::Nothing; }

}  // namespace velnori
