#pragma once

#include <memory>
#include <string>

#include "JplEphemeris.h"
#include "SkyModel.h"

// The precise model's options as the program starts with them on a machine with Debian's
// casacore-data-jpl-de405: DE405, no Earth orientation file. Opened once; held to the end
// of the process (casacore's own static objects must outlive an open table). Without the
// table the benchmarks run on ERFA's series.
inline const velnori::SkyOptions& ProgramSkyOptions() {
    static const auto* options = [] {
        auto* o = new velnori::SkyOptions();
        auto opened = velnori::JplEphemeris::Open(std::string(velnori::JplEphemeris::DebianTable));
        if (opened) o->ephemeris = *opened;
        return o;
    }();
    return *options;
}
