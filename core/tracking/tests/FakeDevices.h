#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Radio.h"
#include "Rotator.h"

// A call that does not come back until the test opens the gate, as a device that hangs.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool deviceClosed = false;  // the device was closed after its call came back

    void Wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return open; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    bool DeviceClosed() {
        std::lock_guard lock(mutex);
        return deviceClosed;
    }
};

// Devices that answer as the test sets them and keep what they were sent. A test that runs
// a session locks `mutex` around what it reads or changes while the worker runs.
struct FakeRotator final : velnori::Rotator {
    mutable std::mutex mutex;
    bool open = false;
    int opens = 0;
    velnori::Pointing position;                    // where it points, and turns to at once
    std::optional<velnori::RotatorLimits> limits;  // what it reports once open
    std::vector<velnori::Pointing> sent;           // every position it was sent
    std::optional<velnori::DeviceError> down;      // every call fails with it, Open included
    std::optional<velnori::DeviceError> refusing;  // SetPosition fails with it
    std::shared_ptr<Gate> hanging;                 // GetPosition waits for the gate; set before the run

    std::string Name() const override { return "rotator at fake:4533"; }
    velnori::DeviceStatus Open() override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        open = true;
        ++opens;
        return velnori::Done{};
    }
    void Close() override {
        std::lock_guard lock(mutex);
        open = false;
        if (hanging) {
            std::lock_guard gate(hanging->mutex);
            hanging->deviceClosed = true;
        }
    }
    bool IsOpen() const override {
        std::lock_guard lock(mutex);
        return open;
    }
    std::optional<velnori::RotatorLimits> Limits() const override {
        std::lock_guard lock(mutex);
        return open ? limits : std::nullopt;
    }
    velnori::DeviceStatus SetPosition(velnori::Pointing p) override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        if (refusing) return *refusing;
        sent.push_back(p);
        position = p;
        return velnori::Done{};
    }
    velnori::DeviceResult<velnori::Pointing> GetPosition() override {
        if (hanging) hanging->Wait();
        std::lock_guard lock(mutex);
        if (down) return *down;
        return position;
    }
};

struct FakeRadio final : velnori::Radio {
    mutable std::mutex mutex;
    bool open = false;
    int opens = 0;
    std::int64_t rxHz = 145'000'000;
    std::int64_t txHz = 145'000'000;
    std::int64_t mainHz = 432'000'000;  // the Main and Sub VFOs of satellite mode
    std::int64_t subHz = 144'000'000;
    std::int64_t stepHz = 1;  // the radio keeps its frequencies in steps of this
    bool split = false;
    bool satMode = false;
    bool hasSatMode = true;  // without it SetSatelliteMode is Unsupported
    int reads = 0;           // frequencies read
    bool transmitting = false;
    bool hasSplit = true;                          // without it SetSplit is Unsupported
    std::optional<velnori::DeviceError> pttFails;  // GetPtt fails with it
    std::vector<std::string> calls;                // "rx 10368093083", "split on", "tx 10368100000"
    std::optional<velnori::DeviceError> down;      // every call fails with it, Open included
    std::optional<velnori::DeviceError> refusing;  // SetFrequency fails with it

    std::string Name() const override { return "radio at fake:4532"; }
    velnori::DeviceStatus Open() override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        open = true;
        ++opens;
        return velnori::Done{};
    }
    void Close() override {
        std::lock_guard lock(mutex);
        open = false;
    }
    bool IsOpen() const override {
        std::lock_guard lock(mutex);
        return open;
    }
    std::int64_t& Vfo(velnori::RadioVfo vfo) {
        return vfo == velnori::RadioVfo::Main ? mainHz : vfo == velnori::RadioVfo::Sub ? subHz : rxHz;
    }
    std::int64_t Stepped(std::int64_t hz) const { return (hz + stepHz / 2) / stepHz * stepHz; }
    velnori::DeviceStatus SetFrequency(velnori::RadioVfo vfo, std::int64_t hz) override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        if (refusing) return *refusing;
        const char* name = vfo == velnori::RadioVfo::Main ? "main " : vfo == velnori::RadioVfo::Sub ? "sub " : "rx ";
        calls.push_back(name + std::to_string(hz));
        Vfo(vfo) = Stepped(hz);
        return velnori::Done{};
    }
    velnori::DeviceResult<std::int64_t> GetFrequency(velnori::RadioVfo vfo) override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        ++reads;
        return Vfo(vfo);
    }
    velnori::DeviceStatus SetSatelliteMode(bool on) override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        if (!hasSatMode) return velnori::DeviceError{velnori::DeviceFault::Unsupported, "Feature not available"};
        calls.push_back(on ? "satmode on" : "satmode off");
        satMode = on;
        return velnori::Done{};
    }
    velnori::DeviceStatus SetSplit(bool on) override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        if (!hasSplit) return velnori::DeviceError{velnori::DeviceFault::Unsupported, "Feature not available"};
        calls.push_back(on ? "split on" : "split off");
        split = on;
        return velnori::Done{};
    }
    velnori::DeviceStatus SetSplitFrequency(std::int64_t hz) override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        if (!hasSplit) return velnori::DeviceError{velnori::DeviceFault::Unsupported, "Feature not available"};
        calls.push_back("tx " + std::to_string(hz));
        txHz = Stepped(hz);
        return velnori::Done{};
    }
    velnori::DeviceResult<std::int64_t> GetSplitFrequency() override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        if (!hasSplit) return velnori::DeviceError{velnori::DeviceFault::Unsupported, "Feature not available"};
        ++reads;
        return txHz;
    }
    velnori::DeviceResult<bool> GetPtt() override {
        std::lock_guard lock(mutex);
        if (down) return *down;
        if (pttFails) return *pttFails;
        return transmitting;
    }
};

inline const velnori::DeviceError IoError{velnori::DeviceFault::Unreachable, "IO error"};
inline const velnori::DeviceError InvalidParameter{velnori::DeviceFault::Refused, "Invalid parameter"};
