#include "TrackingUpdate.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velnori {

namespace {

std::string ThreeDecimals(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string NotReachable(const std::string& name, const DeviceError& e) {
    return name + " not reachable: " + e.message;
}

}  // namespace

TrackingUpdater::TrackingUpdater(const TrackingSettings& settings, Rotator* rotator, Radio* radio)
    : settings_(settings), rotator_(rotator), radio_(radio) {}

TrackingReport TrackingUpdater::Update(Moment utc, const MoonForTracking& moon) {
    TrackingReport report;
    report.utc = utc;
    report.moon = moon;
    report.rotator = UpdateRotator(utc, moon);
    report.radio = UpdateRadio(utc, moon);
    return report;
}

RotatorStatus TrackingUpdater::UpdateRotator(Moment utc, const MoonForTracking& moon) {
    RotatorStatus st;
    st.used = rotator_ != nullptr;
    if (!st.used) return st;

    const auto lost = [&](const DeviceError& e) {
        rotator_->Close();
        memory_.sentPosition.reset();
        st.connected = false;
        st.error = NotReachable(rotator_->Name(), e);
        return st;
    };
    if (!rotator_->IsOpen()) {
        const DeviceStatus opened = rotator_->Open();
        if (!opened) return lost(opened.error());
    }
    const DeviceResult<Pointing> position = rotator_->GetPosition();
    if (position) {
        st.position = *position;
    } else if (position.error().fault == DeviceFault::Unreachable) {
        return lost(position.error());
    }
    st.connected = true;

    if (!std::isfinite(moon.azimuthDeg) || !std::isfinite(moon.elevationDeg)) {
        st.error = "the Moon's azimuth and elevation are not known at " + UtcText(utc) + "; " + rotator_->Name() +
                   " not moved";
        return st;
    }
    const PointingDecision decision = DecidePointing(moon, settings_.rotator, memory_.sentPosition);
    st.moonDown = decision.action == PointingDecision::Action::MoonDown;
    if (decision.action != PointingDecision::Action::Send) return st;

    const DeviceStatus set = rotator_->SetPosition(decision.position);
    if (set) {
        memory_.sentPosition = decision.position;
        st.sent = decision.position;
    } else if (set.error().fault == DeviceFault::Unreachable) {
        return lost(set.error());
    } else {
        st.error = rotator_->Name() + " refused azimuth " + ThreeDecimals(decision.position.azimuthDeg) +
                   ", elevation " + ThreeDecimals(decision.position.elevationDeg) + " degrees: " + set.error().message;
    }
    return st;
}

RadioStatus TrackingUpdater::UpdateRadio(Moment utc, const MoonForTracking& moon) {
    RadioStatus st;
    st.used = radio_ != nullptr && TunesRadio(settings_.radio.doppler);
    if (!st.used) return st;

    const auto lost = [&](const DeviceError& e) {
        radio_->Close();
        memory_.radio = RadioMemory{};
        st.connected = false;
        st.noSplit = false;
        st.error = NotReachable(radio_->Name(), e);
        return st;
    };
    const auto refused = [&](const std::string& what, const DeviceError& e) {
        st.error = radio_->Name() + " refused " + what + ": " + e.message;
        return st;
    };
    if (!radio_->IsOpen()) {
        const DeviceStatus opened = radio_->Open();
        if (!opened) return lost(opened.error());
    }
    const DeviceResult<bool> ptt = radio_->GetPtt();
    if (!ptt && ptt.error().fault == DeviceFault::Unreachable) return lost(ptt.error());
    st.connected = true;
    st.noSplit = memory_.radio.noSplit;
    if (!ptt && ptt.error().fault == DeviceFault::Refused) {
        st.error = radio_->Name() + " did not say whether it transmits: " + ptt.error().message;
        return st;
    }
    st.transmitting = ptt && *ptt;

    const TrackedPaths& paths = moon.paths;
    if (!std::isfinite(paths.echo) || !std::isfinite(paths.dx) || !std::isfinite(paths.up) ||
        !std::isfinite(paths.down)) {
        st.error = "the Moon's range rates are not known at " + UtcText(utc) + "; " + radio_->Name() + " not changed";
        return st;
    }
    st.doppler = DopplerFrequenciesFor(settings_.radio.doppler, settings_.radio.frequencyHz, paths);
    const RadioCommand command = DecideRadio(*st.doppler, memory_.radio, st.transmitting);
    RadioMemory& memory = memory_.radio;

    if (command.rxHz) {
        const DeviceStatus set = radio_->SetFrequency(*command.rxHz);
        if (!set) {
            if (set.error().fault == DeviceFault::Unreachable) return lost(set.error());
            return refused("receive frequency " + std::to_string(*command.rxHz) + " Hz", set.error());
        }
        memory.rxHz = *command.rxHz;
        st.sentRxHz = *command.rxHz;
    }
    if (command.switchSplitOn) {
        const DeviceStatus set = radio_->SetSplit(true);
        if (set) {
            memory.splitOn = true;
        } else if (set.error().fault == DeviceFault::Unreachable) {
            return lost(set.error());
        } else if (set.error().fault == DeviceFault::Unsupported) {
            memory.noSplit = true;
        } else {
            return refused("to switch split on", set.error());
        }
    }
    if (command.txHz && memory.splitOn) {
        const DeviceStatus set = radio_->SetSplitFrequency(*command.txHz);
        if (set) {
            memory.txHz = *command.txHz;
            st.sentTxHz = *command.txHz;
        } else if (set.error().fault == DeviceFault::Unreachable) {
            return lost(set.error());
        } else if (set.error().fault == DeviceFault::Unsupported) {
            memory.noSplit = true;
        } else {
            return refused("split transmit frequency " + std::to_string(*command.txHz) + " Hz", set.error());
        }
    }
    st.noSplit = memory.noSplit;
    return st;
}

}  // namespace velnori
