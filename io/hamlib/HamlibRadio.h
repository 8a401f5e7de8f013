#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "DeviceResult.h"
#include "HamlibPort.h"
#include "Radio.h"
#include "TrackingSettings.h"

struct s_rig;

namespace velnori {

// A radio of any Hamlib model: model 2 (NET rigctl) reaches a rigctld at host:port, the
// other models a radio on a serial port directly. Opened on demand: a call on a closed
// radio opens it first; a call that gets no answer closes it, so the next one opens it
// again. Calls wait at most timeoutMs per answer, with retries further tries, and none
// takes longer than DeviceCallDeadlineMs: one that does is cut off (CallWatch). Hamlib's
// cache of the radio's state is off, so every reading (PTT above all) asks the radio.
class HamlibRadio final : public Radio {
public:
    // model: Hamlib's rig model number; device: a device path or host:port, or empty for
    // the model's default port.
    HamlibRadio(int model, std::string device, int timeoutMs, int retries);
    ~HamlibRadio() override;
    HamlibRadio(const HamlibRadio&) = delete;
    HamlibRadio& operator=(const HamlibRadio&) = delete;

    std::string Name() const override;
    DeviceStatus Open() override;
    void Close() override;
    bool IsOpen() const override;

    using Radio::GetFrequency;
    using Radio::SetFrequency;
    // Main and Sub are Hamlib's RIG_VFO_MAIN and RIG_VFO_SUB; a rigctld passes them on only
    // when it was started with --vfo (-o).
    DeviceStatus SetFrequency(RadioVfo vfo, std::int64_t hz) override;
    DeviceResult<std::int64_t> GetFrequency(RadioVfo vfo) override;
    // Split with Hamlib's transmit VFO (RIG_VFO_TX), which each backend maps to its own.
    DeviceStatus SetSplit(bool on) override;
    DeviceStatus SetSplitFrequency(std::int64_t hz) override;
    DeviceResult<std::int64_t> GetSplitFrequency() override;
    // RIG_FUNC_SATMODE; Hamlib says "Feature not available" (Unsupported) for a radio
    // without it.
    DeviceStatus SetSatelliteMode(bool on) override;
    DeviceResult<bool> GetPtt() override;

private:
    DeviceError Failed(int code);
    DeviceStatus Status(int code);

    int model_;
    std::string device_;
    int timeoutMs_;
    s_rig* rig_ = nullptr;
    std::optional<DeviceError> unusable_;  // the model or its configuration cannot be used
    bool open_ = false;
    CallWatch watch_;
};

// The radio of the settings, or null when settings.radio.model is 0 (no radio).
std::unique_ptr<Radio> MakeHamlibRadio(const TrackingSettings& settings);

}  // namespace velnori
