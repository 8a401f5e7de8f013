#pragma once

#include <string>

#include "Expected.h"

namespace velnori {

// How a device failed, which decides what tracking does next.
enum class DeviceFault {
    Unreachable,  // no answer, the connection lost or never made: closed, tried again next interval
    Refused,      // the device answered with an error (a value out of its range): skipped this interval
    Unsupported,  // the device has no such function (no split, no PTT reading)
};

// A failed device call: the fault and Hamlib's message for it ("IO error", "Invalid parameter").
struct DeviceError {
    DeviceFault fault = DeviceFault::Unreachable;
    std::string message;
};

// The value of a device call that gives nothing back but success.
struct Done {};

template <class T>
using DeviceResult = Expected<T, DeviceError>;
using DeviceStatus = DeviceResult<Done>;

}  // namespace velnori
