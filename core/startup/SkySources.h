#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "SkyModel.h"

namespace velnori {

class EarthOrientation;
class JplEphemeris;

// What the precise model computes with beyond velnori.ini's settings, found at start-up.
struct SkySources {
    std::shared_ptr<const JplEphemeris> ephemeris;             // none: ERFA's series
    std::shared_ptr<const EarthOrientation> earthOrientation;  // none: the UT1-UTC setting, polar motion 0
    std::string ephemerisTable;                                // the folder of the table looked at
};

// The table of JPL's DE405 the program reads: a folder "DE405" in the data folder (a
// portable copy may bring one), else Debian's (JplEphemeris::DebianTable).
std::string De405TableFor(std::string_view folder);

// The sources of a data folder: DE405 (De405TableFor) and the IERS Earth orientation file
// the folder holds (EarthOrientation::FileIn: finals2000A.all, finals.all, eopc04...). A
// table or file that is there but cannot be used is a problem in `problems` (naming it and
// saying what the model does instead), and the model goes on without it; a missing table
// or file is none.
SkySources LoadSkySources(std::string_view folder, std::vector<FileProblem>& problems);

// The public-domain notice of JPL's DE405, as the About box, the README and
// docs/notices/JPL-DE405.txt give it.
inline constexpr std::string_view De405Notice =
    "JPL DE405 is a work of the United States Government (the Jet Propulsion Laboratory, "
    "California Institute of Technology, for NASA), in the public domain in the United "
    "States (17 U.S.C. 105); Velnori claims no copyright in it (17 U.S.C. 403).";

// What the About box says of the sky's sources, a paragraph each: the Moon's and the Sun's
// ephemeris (DE405's table and years with its notice, or ERFA's series and where DE405 was
// looked for), and UT1 - UTC and polar motion (the IERS file, or the setting).
std::vector<std::string> SkySourcesAbout(const SkyOptions& sky, std::string_view folder);

}  // namespace velnori
