#include "SkySources.h"

#include <filesystem>

#include "EarthOrientation.h"
#include "JplEphemeris.h"

namespace velnori {

std::string De405TableFor(std::string_view folder) {
    std::error_code error;
    const std::filesystem::path own = std::filesystem::path(folder) / "DE405";
    if (std::filesystem::is_directory(own, error)) return own.string();
    return std::string(JplEphemeris::DebianTable);
}

SkySources LoadSkySources(std::string_view folder, std::vector<FileProblem>& problems) {
    SkySources sources;
    sources.ephemerisTable = De405TableFor(folder);
    std::error_code error;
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

}  // namespace velnori
