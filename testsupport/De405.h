#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JplEphemeris.h"
#include "SkyModel.h"

// JPL's DE405 as Debian's casacore-data-jpl-de405 installs it, opened once for a test
// program. Held to the end of the process on purpose: casacore's own static objects must
// outlive every open table.
inline std::shared_ptr<const velnori::JplEphemeris> De405() {
    static const auto* opened = new std::shared_ptr<const velnori::JplEphemeris>([] {
        auto e = velnori::JplEphemeris::Open(std::string(velnori::JplEphemeris::DebianTable));
        EXPECT_TRUE(e) << (e ? "" : e.error());
        return e ? *e : nullptr;
    }());
    return *opened;
}

// The precise model's options with DE405, as the program computes, and UT1 - UTC.
inline velnori::SkyOptions WithDe405(double ut1MinusUtcSeconds = 0.0) {
    velnori::SkyOptions options;
    options.ut1MinusUtcSeconds = ut1MinusUtcSeconds;
    options.ephemeris = De405();
    return options;
}
