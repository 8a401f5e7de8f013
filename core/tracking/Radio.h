#pragma once

#include <cstdint>
#include <string>

#include "DeviceResult.h"

namespace velnori {

// The VFOs tracking names: the current one, and a radio's Main and Sub (of satellite mode).
enum class RadioVfo { Current, Main, Sub };

// A transceiver: its receive frequency, a split transmit frequency, its VFOs and satellite
// mode, and whether it is transmitting. Calls may block for the device's timeout; they are
// made from one thread at a time. No call throws: failures come back as errors.
class Radio {
public:
    virtual ~Radio() = default;

    // How messages name it: "radio at 127.0.0.1:4532", "radio on /dev/ttyUSB0".
    virtual std::string Name() const = 0;

    virtual DeviceStatus Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // The frequency of a VFO; the current one receives, and, without split, also transmits.
    virtual DeviceStatus SetFrequency(RadioVfo vfo, std::int64_t hz) = 0;
    virtual DeviceResult<std::int64_t> GetFrequency(RadioVfo vfo) = 0;
    DeviceStatus SetFrequency(std::int64_t hz) { return SetFrequency(RadioVfo::Current, hz); }
    DeviceResult<std::int64_t> GetFrequency() { return GetFrequency(RadioVfo::Current); }

    // Split on: the radio transmits on the split frequency and receives on the current VFO.
    // A radio without split gives DeviceFault::Unsupported.
    virtual DeviceStatus SetSplit(bool on) = 0;
    virtual DeviceStatus SetSplitFrequency(std::int64_t hz) = 0;
    virtual DeviceResult<std::int64_t> GetSplitFrequency() = 0;

    // Satellite mode (Hamlib's RIG_FUNC_SATMODE) on or off; DeviceFault::Unsupported for a
    // radio without it.
    virtual DeviceStatus SetSatelliteMode(bool on) = 0;

    // True while the radio transmits; DeviceFault::Unsupported when it cannot tell.
    virtual DeviceResult<bool> GetPtt() = 0;
};

}  // namespace velnori
