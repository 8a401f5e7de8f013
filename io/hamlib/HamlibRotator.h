#pragma once

#include <memory>
#include <optional>
#include <string>

#include "DeviceResult.h"
#include "HamlibPort.h"
#include "Rotator.h"
#include "TrackingSettings.h"

struct s_rot;

namespace velnori {

// A rotator of any Hamlib model: model 2 (NET rotctl) reaches a rotctld at host:port,
// the other models a rotator on a serial port directly. Opened on demand: a call on a
// closed rotator opens it first; a call that gets no answer closes it, so the next one
// opens it again. Calls wait at most timeoutMs per answer, with retries further tries, and
// none takes longer than DeviceCallDeadlineMs: one that does is cut off (CallWatch) and fails
// with "no whole answer within ... s".
class HamlibRotator final : public Rotator {
public:
    // model: Hamlib's rotator model number; device: a device path or host:port, or empty
    // for the model's default port.
    HamlibRotator(int model, std::string device, int timeoutMs, int retries);
    ~HamlibRotator() override;
    HamlibRotator(const HamlibRotator&) = delete;
    HamlibRotator& operator=(const HamlibRotator&) = delete;

    std::string Name() const override;
    DeviceStatus Open() override;
    void Close() override;
    bool IsOpen() const override;

    // Hamlib's min_az, max_az, min_el and max_el of the open rotator: for a rotctld what it
    // reports (as its -C min_az=..,max_az=.. set them, or its model's), else the model's own.
    std::optional<RotatorLimits> Limits() const override;

    // The position goes out as given, in the rotator's frame; Hamlib refuses one outside
    // its range ("Invalid parameter").
    DeviceStatus SetPosition(Pointing position) override;
    DeviceResult<Pointing> GetPosition() override;

private:
    DeviceError Failed(int code);

    int model_;
    std::string device_;
    int timeoutMs_;
    s_rot* rot_ = nullptr;
    std::optional<DeviceError> unusable_;  // the model or its configuration cannot be used
    bool open_ = false;
    CallWatch watch_;
};

// The rotator of the settings, or null when settings.rotator.model is 0 (no rotator).
std::unique_ptr<Rotator> MakeHamlibRotator(const TrackingSettings& settings);

}  // namespace velnori
