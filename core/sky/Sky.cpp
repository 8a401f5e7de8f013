#include "Sky.h"

#include "ClassicSky.h"
#include "PreciseSky.h"

namespace velnori {

std::shared_ptr<Sky> MakeSky(SkyModelChoice model, EphemerisState& state, const SkyOptions& options) {
    switch (model) {
        case SkyModelChoice::Classic: return std::make_shared<ClassicSky>(state, options);
        case SkyModelChoice::Precise: return std::make_shared<PreciseSky>(options, &state);
    }
    return std::make_shared<ClassicSky>(state, options);
}

}  // namespace velnori
