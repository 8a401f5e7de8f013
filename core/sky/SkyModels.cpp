/*
 * Looks up entries of the SkyModels list by linear search.
 */
#include "SkyModels.h"

namespace velnori {

const SkyModelEntry& SkyModelEntryOf(SkyModelChoice model) {
    for (const SkyModelEntry& entry : SkyModels) {
        if (entry.model == model) return entry;
    }
    // A model without an entry gets the classic one, keeping the reference valid.
    return SkyModels.front();
}

std::optional<SkyModelChoice> SkyModelNamed(std::string_view name) {
    for (const SkyModelEntry& entry : SkyModels) {
        // Case counts: "Precise" matches nothing.
        if (entry.name == name) return entry.model;
    }
    return std::nullopt;
}

}  // namespace velnori
