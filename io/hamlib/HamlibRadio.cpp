/*
 * Drives a radio through Hamlib's rig calls, on one handle that the constructor makes, every open
 * and close reuses and the destructor frees. Each frequency, split, satellite or PTT call goes
 * through Open, takes the Hamlib lock, runs its one Hamlib call under watch_ and turns the code
 * into a result. Failures end in Failed, which drops the connection only when the device counts as
 * unreachable. Open and Close take the lock themselves, so the other methods call them before
 * taking it.
 */
#include "HamlibRadio.h"

#include <hamlib/rig.h>

#include <cmath>

#include "HamlibPort.h"

namespace velnori {

namespace {

// Sets one configuration value by its Hamlib name; gives the error when it is refused.
std::optional<DeviceError> Configure(RIG* rig, const char* name, const std::string& value) {
    const int r = rig_set_conf(rig, rig_token_lookup(rig, name), value.c_str());
    if (r == RIG_OK) return std::nullopt;
    DeviceError e = HamlibError(r);
    // Whatever Hamlib's code, a refused setting means the radio cannot be opened. The message
    // names it: timeout "1000": Invalid parameter.
    e.fault = DeviceFault::Unreachable;
    e.message = std::string(name) + " \"" + value + "\": " + e.message;
    return e;
}

// freq_t is a floating-point type: a plain cast would cut 145000000.9 to 145000000, where rounding
// gives 145000001.
std::int64_t WholeHertz(freq_t hz) { return static_cast<std::int64_t>(std::llround(hz)); }

vfo_t HamlibVfo(RadioVfo vfo) {
    switch (vfo) {
        case RadioVfo::Main: return RIG_VFO_MAIN;
        case RadioVfo::Sub: return RIG_VFO_SUB;
        case RadioVfo::Current: break;
    }
    return RIG_VFO_CURR;
}

}  // namespace

HamlibRadio::HamlibRadio(int model, std::string device, int timeoutMs, int retries)
    : model_(model),
      device_(std::move(device)),
      timeoutMs_(timeoutMs),
      watch_(DeviceCallDeadlineMs(timeoutMs, retries)) {
    SilenceHamlib();
    std::lock_guard lock(HamlibLock());
    rig_ = rig_init(model_);
    if (rig_ == nullptr) {
        // Nothing is thrown: the error is kept and Open returns it each time. That also keeps a
        // null rig_ away from the Hamlib calls, as they all come after a successful Open.
        unusable_ = DeviceError{DeviceFault::Unreachable, "Hamlib has no radio model " + std::to_string(model_)};
        return;
    }
    if (!device_.empty()) unusable_ = Configure(rig_, "rig_pathname", device_);
    // The first refused setting ends the configuration, so its error is the one kept.
    if (!unusable_) unusable_ = Configure(rig_, "timeout", std::to_string(timeoutMs_));
    if (!unusable_) unusable_ = Configure(rig_, "retry", std::to_string(retries));
}

HamlibRadio::~HamlibRadio() {
    Close();
    std::lock_guard lock(HamlibLock());
    if (rig_ != nullptr) rig_cleanup(rig_);
}

std::string HamlibRadio::Name() const { return DeviceName("radio", model_, device_); }

bool HamlibRadio::IsOpen() const { return open_; }

DeviceStatus HamlibRadio::Open() {
    if (open_) return Done{};
    if (unusable_) return *unusable_;
    // A host that does not answer would hold Hamlib's connect for minutes. The probe's
    // connection stays open until Hamlib's own is made.
    const auto probe = ProbeNetworkAddress(device_, timeoutMs_);  // empty for a device path
    if (!probe) return probe.error();
    // Taken only after the probe, so this method does not hold the lock while it waits for a host.
    std::lock_guard lock(HamlibLock());
    watch_.ExpectConnectionLike(*probe);
    const int r = watch_.Run([&] { return rig_open(rig_); });
    // A call that was cut off is a failure even if Hamlib returned RIG_OK.
    if (r != RIG_OK || watch_.Cut()) {
        // Built before the closing call below, which runs through the same watch and could change
        // what it reports.
        const DeviceError e = watch_.Cut() ? watch_.CutError() : HamlibError(r);
        watch_.Run([&] { return rig_close(rig_); });
        return e;
    }
    watch_.Track(rig_->state.rigport.fd);
    rig_set_cache_timeout_ms(rig_, HAMLIB_CACHE_ALL, 0);
    open_ = true;
    return Done{};
}

void HamlibRadio::Close() {
    if (!open_) return;
    std::lock_guard lock(HamlibLock());
    watch_.Run([&] { return rig_close(rig_); });
    // Once closed, the descriptor's number may be given to another file, so the watch must not
    // keep it.
    watch_.Track(-1);
    open_ = false;
}

// Expects the caller to hold the lock, and so closes the handle itself instead of through Close. A
// timeout closes the radio, and the next call opens it again; a refusal such as "Invalid
// parameter" leaves it open.
DeviceError HamlibRadio::Failed(int code) {
    DeviceError e = watch_.Cut() ? watch_.CutError() : HamlibError(code);
    if (e.fault == DeviceFault::Unreachable) {
        watch_.Run([&] { return rig_close(rig_); });
        watch_.Track(-1);
        open_ = false;
    }
    return e;
}

DeviceStatus HamlibRadio::Status(int code) {
    if (code != RIG_OK || watch_.Cut()) return Failed(code);
    return Done{};
}

DeviceStatus HamlibRadio::SetFrequency(RadioVfo vfo, std::int64_t hz) {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    return Status(watch_.Run([&] { return rig_set_freq(rig_, HamlibVfo(vfo), static_cast<freq_t>(hz)); }));
}

DeviceResult<std::int64_t> HamlibRadio::GetFrequency(RadioVfo vfo) {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    freq_t hz = 0;
    const int r = watch_.Run([&] { return rig_get_freq(rig_, HamlibVfo(vfo), &hz); });
    if (r != RIG_OK || watch_.Cut()) return Failed(r);
    return WholeHertz(hz);
}

DeviceStatus HamlibRadio::SetSplit(bool on) {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    return Status(watch_.Run(
        [&] { return rig_set_split_vfo(rig_, RIG_VFO_CURR, on ? RIG_SPLIT_ON : RIG_SPLIT_OFF, RIG_VFO_TX); }));
}

DeviceStatus HamlibRadio::SetSplitFrequency(std::int64_t hz) {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    return Status(watch_.Run([&] { return rig_set_split_freq(rig_, RIG_VFO_CURR, static_cast<freq_t>(hz)); }));
}

DeviceResult<std::int64_t> HamlibRadio::GetSplitFrequency() {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    freq_t hz = 0;
    const int r = watch_.Run([&] { return rig_get_split_freq(rig_, RIG_VFO_CURR, &hz); });
    if (r != RIG_OK || watch_.Cut()) return Failed(r);
    return WholeHertz(hz);
}

DeviceStatus HamlibRadio::SetSatelliteMode(bool on) {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    return Status(watch_.Run([&] { return rig_set_func(rig_, RIG_VFO_CURR, RIG_FUNC_SATMODE, on ? 1 : 0); }));
}

DeviceResult<bool> HamlibRadio::GetPtt() {
    if (auto opened = Open(); !opened) return opened.error();
    std::lock_guard lock(HamlibLock());
    ptt_t ptt = RIG_PTT_OFF;
    const int r = watch_.Run([&] { return rig_get_ptt(rig_, RIG_VFO_CURR, &ptt); });
    if (r != RIG_OK || watch_.Cut()) return Failed(r);
    // Hamlib has several keyed states, such as microphone or data, and each counts as
    // transmitting.
    return ptt != RIG_PTT_OFF;
}

std::unique_ptr<Radio> MakeHamlibRadio(const TrackingSettings& settings) {
    if (settings.radio.model == 0) return nullptr;
    // Does not connect yet; an unknown model still gives an object, whose Open reports the error.
    return std::make_unique<HamlibRadio>(settings.radio.model, settings.radio.device, settings.timeoutMs,
                                         settings.retries);
}

}  // namespace velnori
