#pragma once

#include <string>

#include "DeviceResult.h"

namespace velnori {

// Where an antenna points.
struct Pointing {
    double azimuthDeg = 0.0;    // from north through east
    double elevationDeg = 0.0;  // above the horizon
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

    // Starts the rotator turning toward the position; it does not wait until it is there.
    virtual DeviceStatus SetPosition(Pointing position) = 0;
    // Where the rotator points now, on its way or there.
    virtual DeviceResult<Pointing> GetPosition() = 0;
};

}  // namespace velnori
