/*
 * Finds and opens the optional sources of the precise model, and describes the ones in use.
 * Loading goes table first, then Earth orientation file, and each source is independent: a failure
 * adds a problem and leaves that pointer empty. The description works from the SkyOptions it is
 * given, where an empty pointer selects the wording for the fallback.
 */
#include "SkySources.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Calendar.h"

#include "EarthOrientation.h"
#include "JplEphemeris.h"

namespace velnori {

std::string De405TableFor(std::string_view folder) {
    std::error_code error;
    const std::filesystem::path own = std::filesystem::path(folder) / "DE405";
    // With the error code passed, a failed check does not throw but counts as no folder, which
    // leads to Debian's path. That path is returned whether or not it exists.
    if (std::filesystem::is_directory(own, error)) return own.string();
    return std::string(JplEphemeris::DebianTable);
}

SkySources LoadSkySources(std::string_view folder, std::vector<FileProblem>& problems) {
    SkySources sources;
    sources.ephemerisTable = De405TableFor(folder);
    std::error_code error;
    // A missing table is skipped silently, with its path still kept in the result; only one that
    // exists but does not open is reported.
    if (std::filesystem::exists(sources.ephemerisTable, error)) {
        auto opened = JplEphemeris::Open(sources.ephemerisTable);
        if (opened) {
            sources.ephemeris = std::move(*opened);
        } else {
            problems.push_back({sources.ephemerisTable,
                                opened.error() + " The precise model takes ERFA's series for the Moon and the Sun.",
                                false});
        }
    }
    if (const auto file = EarthOrientation::FileIn(std::string(folder))) {
        auto loaded = EarthOrientation::Load(*file);
        if (loaded) {
            sources.earthOrientation = std::move(*loaded);
        } else {
            problems.push_back(
                {*file, loaded.error() + " UT1-UTC is taken from the setting and polar motion as 0.", false});
        }
    }
    return sources;
}

std::vector<std::string> SkySourcesAbout(const SkyOptions& sky, std::string_view folder) {
    std::vector<std::string> about;
    if (sky.ephemeris) {
        const auto day = [](double tdb) {
            const CalendarFields f = FieldsOf(std::floor(tdb));
            // A date such as 1999-12-31 takes ten characters and the terminator; snprintf would
            // cut a longer one short instead of overrunning.
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(f.year), f.month, f.day);
            return std::string(text);
        };
        about.push_back("The Moon and the Sun of the precise model: JPL DE405, from " + sky.ephemeris->Folder() + " (" +
                        day(sky.ephemeris->FirstTdb()) + " to " + day(sky.ephemeris->EndTdb()) +
                        "; ERFA's series outside it). " + std::string(De405Notice));
    } else {
        // The folder is worked out afresh here, so the text follows what is on disk at the time of
        // the call.
        about.push_back(
            "The Moon and the Sun of the precise model: ERFA's series (Moon98, Epv00); JPL DE405 was "
            "not found or could not be used at " +
            De405TableFor(folder) + " (Debian's casacore-data-jpl-de405 installs it).");
    }
    char seconds[32];
    // %g keeps up to six significant digits and drops trailing zeros, so 0.10 reads "0.1" and zero
    // reads "0".
    std::snprintf(seconds, sizeof seconds, "%g", sky.ut1MinusUtcSeconds);
    const std::string setting = "velnori.ini's ut1_minus_utc_s, " + std::string(seconds) + " s";
    if (sky.earthOrientation) {
        about.push_back("UT1-UTC and polar motion: the IERS file " + sky.earthOrientation->Name() +
                        " in the data folder for the dates it covers; else " + setting + ", and polar motion 0.");
    } else {
        about.push_back("UT1-UTC: " + setting +
                        "; polar motion 0 (an IERS file, finals2000A.all, finals.all or an EOP C04 series, in the "
                        "data folder gives both by the date).");
    }
    return about;
}

}  // namespace velnori
