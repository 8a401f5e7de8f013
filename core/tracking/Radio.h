#pragma once

#include <cstdint>
#include <string>

#include "DeviceResult.h"

namespace velnori {

// A transceiver: its receive frequency, a split transmit frequency, and whether it is
// transmitting. Calls may block for the device's timeout; they are made from one thread at
// a time. No call throws: failures come back as errors.
class Radio {
public:
    virtual ~Radio() = default;

    // How messages name it: "radio at 127.0.0.1:4532", "radio on /dev/ttyUSB0".
    virtual std::string Name() const = 0;

    virtual DeviceStatus Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // The frequency of the current VFO, which receives, and, without split, also transmits.
    virtual DeviceStatus SetFrequency(std::int64_t hz) = 0;
    virtual DeviceResult<std::int64_t> GetFrequency() = 0;

    // Split on: the radio transmits on the split frequency and receives on the current VFO.
    // A radio without split gives DeviceFault::Unsupported.
    virtual DeviceStatus SetSplit(bool on) = 0;
    virtual DeviceStatus SetSplitFrequency(std::int64_t hz) = 0;
    virtual DeviceResult<std::int64_t> GetSplitFrequency() = 0;

    // True while the radio transmits; DeviceFault::Unsupported when it cannot tell.
    virtual DeviceResult<bool> GetPtt() = 0;
};

}  // namespace velnori
