/*
 * Turns --ut1-minus-utc and the preferences into the sky a tool computes with. RunSkyOptions
 * copies the preferences and overrides the copy where the option is given; RunSky builds the
 * chosen model from the result and then sets its noise background.
 */
#include "SkyArgument.h"

#include <cmath>

namespace velnori {
namespace {

constexpr const char* Name = "--ut1-minus-utc";
constexpr double MostSeconds = 3600.0;

}  // namespace

ToolOption Ut1MinusUtcOption() {
    return {Name, "S",
            "UT1 - UTC in seconds, such as -0.0123 (IERS Bulletin A), over\n"
            "velnori.ini's ut1_minus_utc_s and an IERS file in the data folder\n"
            "(default: the file's value for the date, else the setting)"};
}

Expected<SkyOptions, std::string> RunSkyOptions(const Options& options, const SkyOptions& preferences) {
    SkyOptions sky = preferences;
    const auto text = options.Value(Name);
    if (!text) return sky;
    const auto seconds = NumberOption(Name, *text);
    if (!seconds) return seconds.error();
    // The limits themselves are allowed; the negated form would refuse a NaN as well.
    if (!(std::fabs(*seconds) <= MostSeconds)) {
        return std::string(Name) + " \"" + *text + "\": give the seconds UT1 is ahead of UTC, within -3600 to 3600";
    }
    sky.ut1MinusUtcSeconds = *seconds;
    // Marks the seconds as coming from the command line, so they can be told from the setting in
    // the preferences.
    sky.ut1FromOption = true;
    return sky;
}

Expected<std::shared_ptr<Sky>, std::string> RunSky(const Options& options, SkyModelChoice model, EphemerisState& state,
                                                   const SkyOptions& preferences, const SkyBackground& background) {
    // Checked before MakeSky, so a refused value builds no sky.
    const auto skyOptions = RunSkyOptions(options, preferences);
    if (!skyOptions) return skyOptions.error();
    std::shared_ptr<Sky> sky = MakeSky(model, state, *skyOptions);
    sky->SetBackground(background);
    return sky;
}

}  // namespace velnori
