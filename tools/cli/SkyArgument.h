#pragma once

#include <memory>
#include <string>

#include "Expected.h"
#include "Options.h"
#include "Sky.h"
#include "SkyModel.h"

namespace velnori {

// --ut1-minus-utc S, as velnori-sky, velnori-table, velnori-outlook and velnori-track take it.
ToolOption Ut1MinusUtcOption();

// The sky options of a run: the preferences' (velnori.ini's UT1-UTC setting, the start-up's
// DE405 and Earth orientation file) with --ut1-minus-utc's seconds where it is given, which
// then hold over the file's. The value is read strictly (NumberOption) and must lie within
// -3600 to 3600 s, as the model takes it; else the line for stderr naming the option.
Expected<SkyOptions, std::string> RunSkyOptions(const Options& options, const SkyOptions& preferences);

// The sky of a run: the model's (MakeSky, on the state, which must outlive it) with the
// run's sky options (RunSkyOptions) and the sky noise background set; refused as
// RunSkyOptions refuses.
Expected<std::shared_ptr<Sky>, std::string> RunSky(const Options& options, SkyModelChoice model, EphemerisState& state,
                                                   const SkyOptions& preferences, const SkyBackground& background);

}  // namespace velnori
