#pragma once

#include <optional>
#include <string>

#include "DeviceResult.h"

namespace velnori {

// Where an antenna points.
struct Pointing {
    double azimuthDeg = 0.0;    // from north through east
    double elevationDeg = 0.0;  // above the horizon

    bool operator==(const Pointing&) const = default;
};

// The azimuths a rotator can turn to, in its own frame: 0 to 450 for one with an overlap
// past north, -180 to 180 for one whose stop is in the north.
struct AzimuthRange {
    double minDeg = 0.0;
    double maxDeg = 360.0;

    bool operator==(const AzimuthRange&) const = default;
};

// What a rotator can reach, as it reports it (Hamlib's min_az, max_az, min_el, max_el).
// A rotator without an elevation axis reports one elevation as both.
struct RotatorLimits {
    AzimuthRange azimuth;
    double minElevationDeg = 0.0;
    double maxElevationDeg = 90.0;

    bool operator==(const RotatorLimits&) const = default;
};

// An antenna rotator. Calls may block for the device's timeout; they are made from one
// thread at a time. No call throws: failures come back as errors.
class Rotator {
public:
    virtual ~Rotator() = default;

    // How messages name it: "rotator at 127.0.0.1:4533", "rotator on /dev/ttyUSB0".
    virtual std::string Name() const = 0;

    virtual DeviceStatus Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // What it can reach, once open; nothing when it does not say.
    virtual std::optional<RotatorLimits> Limits() const = 0;

    // Starts the rotator turning toward the position, an azimuth of its own frame (within
    // its range, which may pass 360 or go below 0); it does not wait until it is there.
    virtual DeviceStatus SetPosition(Pointing position) = 0;
    // Where the rotator points now, on its way or there, in its own frame.
    virtual DeviceResult<Pointing> GetPosition() = 0;
};

}  // namespace velnori
