/*
 * Drives a rotator through Hamlib's rot calls, on one handle that lives as long as the object
 * while connections come and go. Setting or reading the position opens the rotator if needed, then
 * runs the Hamlib call under the lock and watch_. An unreachable device is closed in Failed, so
 * the next such call starts with a fresh open. Limits is the exception: it never opens anything
 * and only reads what Hamlib holds for an open rotator.
 */
#include "HamlibRotator.h"

#include <hamlib/rotator.h>

#include "HamlibPort.h"

namespace velnori {

namespace {

// Sets one configuration value by its Hamlib name; gives the error when it is refused.
std::optional<DeviceError> Configure(ROT* rot, const char* name, const std::string& value) {
    const int r = rot_set_conf(rot, rot_token_lookup(rot, name), value.c_str());
    if (r == RIG_OK) return std::nullopt;
    DeviceError e = HamlibError(r);
    e.fault = DeviceFault::Unreachable;
    e.message = std::string(name) + " \"" + value + "\": " + e.message;
    return e;
}

}  // namespace

// Makes and configures the handle without connecting; any error waits in unusable_ for Open. The
// watch's deadline follows from both numbers: 200 ms without retries gives the 0.4 s seen in the
// tests.
HamlibRotator::HamlibRotator(int model, std::string device, int timeoutMs, int retries)
    : model_(model),
      device_(std::move(device)),
      timeoutMs_(timeoutMs),
      watch_(DeviceCallDeadlineMs(timeoutMs, retries)) {
    SilenceHamlib();
    std::lock_guard lock(HamlibLock());
    rot_ = rot_init(model_);
    if (rot_ == nullptr) {
        unusable_ = DeviceError{DeviceFault::Unreachable, "Hamlib has no rotator model " + std::to_string(model_)};
        return;
    }
    if (!device_.empty()) unusable_ = Configure(rot_, "rot_pathname", device_);
    if (!unusable_) unusable_ = Configure(rot_, "timeout", std::to_string(timeoutMs_));
    if (!unusable_) unusable_ = Configure(rot_, "retry", std::to_string(retries));
}

HamlibRotator::~HamlibRotator() {
    // Close takes the lock itself, so it runs before the lock here, and the handle is closed
    // before it is freed.
    Close();
    std::lock_guard lock(HamlibLock());
    if (rot_ != nullptr) rot_cleanup(rot_);
}

std::string HamlibRotator::Name() const { return DeviceName("rotator", model_, device_); }

bool HamlibRotator::IsOpen() const { return open_; }

DeviceStatus HamlibRotator::Open() {
    if (open_) return Done{};
    if (unusable_) return *unusable_;
    // A host that does not answer would hold Hamlib's connect for minutes. The probe's
    // connection stays open until Hamlib's own is made.
    const auto probe = ProbeNetworkAddress(device_, timeoutMs_);  // empty for a device path
    if (!probe) return probe.error();
    std::lock_guard lock(HamlibLock());
    watch_.ExpectConnectionLike(*probe);
    const int r = watch_.Run([&] { return rot_open(rot_); });
    if (r != RIG_OK || watch_.Cut()) {
        // Hamlib 4.5 keeps a handle whose open failed half-way as open: every later
        // rot_open would give "Invalid parameter" until it is closed.
        const DeviceError e = watch_.Cut() ? watch_.CutError() : HamlibError(r);
        watch_.Run([&] { return rot_close(rot_); });
        return e;
    }
    // The descriptor exists only once rot_open has succeeded; Close and Failed reset it to -1
    // together with open_.
    watch_.Track(rot_->state.rotport.fd);
    open_ = true;
    return Done{};
}

void HamlibRotator::Close() {
    if (!open_) return;
    std::lock_guard lock(HamlibLock());
    watch_.Run([&] { return rot_close(rot_); });
    watch_.Track(-1);
    open_ = false;
}

// Called with the lock held. Only an unreachable fault closes the rotator: a position outside its
// range is refused, and the connection stays.
DeviceError HamlibRotator::Failed(int code) {
    DeviceError e = watch_.Cut() ? watch_.CutError() : HamlibError(code);
    if (e.fault == DeviceFault::Unreachable) {
        watch_.Run([&] { return rot_close(rot_); });
        watch_.Track(-1);
        open_ = false;
    }
    return e;
}

DeviceStatus HamlibRotator::SetPosition(Pointing position) {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    const int r = watch_.Run([&] {
        // Hamlib's angle types are floats, so the values are narrowed: near 370 degrees the steps
        // are about 0.00003. Success means the command was taken, not that the rotator has
        // arrived.
        return rot_set_position(rot_, static_cast<azimuth_t>(position.azimuthDeg),
                                static_cast<elevation_t>(position.elevationDeg));
    });
    if (r != RIG_OK || watch_.Cut()) return Failed(r);
    return Done{};
}

std::optional<RotatorLimits> HamlibRotator::Limits() const {
    // After a lost connection the limits are gone too, until a later call opens the rotator again.
    if (!open_) return std::nullopt;
    std::lock_guard lock(HamlibLock());
    // Reads the handle's memory without asking the device, so no watch is needed, but the lock
    // still is.
    const auto& state = rot_->state;
    return RotatorLimits{{state.min_az, state.max_az}, state.min_el, state.max_el};
}

DeviceResult<Pointing> HamlibRotator::GetPosition() {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    azimuth_t azimuth = 0;
    elevation_t elevation = 0;
    const int r = watch_.Run([&] { return rot_get_position(rot_, &azimuth, &elevation); });
    if (r != RIG_OK || watch_.Cut()) return Failed(r);
    return Pointing{azimuth, elevation};
}

std::unique_ptr<Rotator> MakeHamlibRotator(const TrackingSettings& settings) {
    if (settings.rotator.model == 0) return nullptr;
    return std::make_unique<HamlibRotator>(settings.rotator.model, settings.rotator.device, settings.timeoutMs,
                                           settings.retries);
}

}  // namespace velnori
