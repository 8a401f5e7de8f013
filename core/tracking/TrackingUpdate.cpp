/*
 * Carries out one tracking update on a rotator and a radio. The rotator comes first and then the
 * radio, and a failure of one does not stop the other. Each side opens its device if it is closed,
 * asks for its state, lets DecidePointing or DecideRadio weigh that against memory_, and records
 * there what the device accepted. Successive updates are tied together by memory_, which has no
 * lock, so calls must not overlap.
 */
#include "TrackingUpdate.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velnori {

namespace {

// Rounds for messages: 12.3456 gives "12.346". A number too long for the buffer, such as 1e100,
// gives "?".
std::string ThreeDecimals(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string NotReachable(const std::string& name, const DeviceError& e) {
    return name + " not reachable: " + e.message;
}

// to_string writes the minus itself, so only the plus is added: 250 gives "+250 Hz", and 0 has no
// sign.
std::string SignedHertz(std::int64_t hz) { return (hz > 0 ? "+" : "") + std::to_string(hz) + " Hz"; }

void AddNote(std::string& message, const std::string& note) {
    if (!message.empty()) message += "; ";
    message += note;
}

// False for NaN and for infinity in either angle.
bool Finite(const Pointing& p) { return std::isfinite(p.azimuthDeg) && std::isfinite(p.elevationDeg); }

}  // namespace

TrackingUpdater::TrackingUpdater(const TrackingSettings& settings, Rotator* rotator, Radio* radio, TargetSource target)
    : settings_(settings), rotator_(rotator), radio_(radio), target_(std::move(target)) {}

TrackingReport TrackingUpdater::Update(Moment utc, const MoonForTracking& moon, const std::optional<Pointing>& target) {
    TrackingReport report;
    report.utc = utc;
    report.target = settings_.target.kind;
    report.targetAt = target.value_or(Pointing{moon.azimuthDeg, moon.elevationDeg});
    report.moon = moon;
    bool parked = false;
    // Fills report.next and parked as well as the status it returns; parked turns true only when a
    // park position was accepted in this update.
    report.rotator = UpdateRotator(utc, report.targetAt, report.next, parked);
    if (parked) report.event = TrackingEvent::Park;
    report.radio = UpdateRadio(utc, moon);
    return report;
}

// Forgets what was sent, because a rotator that went away may have been moved before it answers
// again. Clearing the limits also has the pass planned anew: at the next successful opening the
// empty value differs from whatever limits are found, which resets the plan.
void TrackingUpdater::LoseRotator(RotatorStatus& st, const DeviceError& e) {
    rotator_->Close();
    memory_.rotator = {};
    memory_.sentPosition.reset();
    memory_.limits.reset();
    st.connected = false;
    st.error = NotReachable(rotator_->Name(), e);
}

// Returns true when the rotator can be commanded. One that answers but will not tell its position
// still counts as connected; st.position then stays empty.
bool TrackingUpdater::OpenRotator(RotatorStatus& st) {
    if (!rotator_->IsOpen()) {
        const DeviceStatus opened = rotator_->Open();
        if (!opened) {
            LoseRotator(st, opened.error());
            return false;
        }
    }
    const DeviceResult<Pointing> position = rotator_->GetPosition();
    if (position) {
        st.position = *position;
    } else if (position.error().fault == DeviceFault::Unreachable) {
        LoseRotator(st, position.error());
        return false;
    }
    st.connected = true;
    return true;
}

// Memory changes only when the rotator accepts the position, so a refused one is never taken for
// the last position sent. An unreachable rotator is closed and forgotten, while a refusal leaves
// it open.
bool TrackingUpdater::SendPosition(RotatorStatus& st, const Pointing& position, Moment utc) {
    const DeviceStatus set = rotator_->SetPosition(position);
    if (set) {
        memory_.rotator.sent = position;
        memory_.rotator.sentUtc = utc;
        memory_.sentPosition = position;
        st.sent = position;
        return true;
    }
    if (set.error().fault == DeviceFault::Unreachable) {
        LoseRotator(st, set.error());
    } else {
        st.error = rotator_->Name() + " refused azimuth " + ThreeDecimals(position.azimuthDeg) + ", elevation " +
                   ThreeDecimals(position.elevationDeg) + " degrees: " + set.error().message;
    }
    return false;
}

// The order matters: the limits need an open rotator, the plan needs the limits, and the decision
// needs all three. Each early return leaves the later parts of the memory as they were.
RotatorStatus TrackingUpdater::UpdateRotator(Moment utc, const Pointing& target, std::optional<NextEvent>& next,
                                             bool& parked) {
    RotatorStatus st;
    st.used = rotator_ != nullptr;
    if (!st.used) return st;
    if (!OpenRotator(st)) return st;

    const auto limits = LimitsInUse(settings_.rotator, rotator_->Limits());
    if (!limits) {
        st.error = rotator_->Name() + ": " + limits.error();
        return st;
    }
    if (memory_.limits != *limits) memory_.plan.reset();  // a new range: the pass is placed anew
    memory_.limits = *limits;

    // Checked before the plan and targetWasUp are touched, so a target that sets during a gap of
    // unknown places is still noticed at the next known one.
    if (!Finite(target)) {
        st.error = TargetPhrase(settings_.target.kind) + "'s azimuth and elevation are not known at " + UtcText(utc) +
                   "; " + rotator_->Name() + " not moved";
        return st;
    }

    // The plan is kept until its untilUtc, so the turn of the azimuth chosen for a pass holds
    // throughout it. A new plan starts from the last azimuth sent, or from the reported one when
    // nothing was sent since the rotator was opened.
    if (target_ && (!memory_.plan || utc >= memory_.plan->untilUtc)) {
        std::optional<double> at;
        if (memory_.rotator.sent) {
            at = memory_.rotator.sent->azimuthDeg;
        } else if (st.position) {
            at = st.position->azimuthDeg;
        }
        memory_.plan = PlanPass(target_, utc, settings_.rotator, limits->azimuth, at);
    }
    const PassPlan* plan = memory_.plan ? &*memory_.plan : nullptr;
    if (plan) {
        const bool parksAtSet = settings_.rotator.park && settings_.rotator.parkWhenSet;
        // Before the planned start of a pass that has a rise, the rise is the next event;
        // otherwise it is the set, if the plan knows one, named a park when the settings park
        // then.
        if (plan->riseUtc && utc < plan->fromUtc) {
            next = NextEvent{NextEvent::Kind::Rise, plan->fromUtc};
        } else if (plan->setUtc) {
            next = NextEvent{parksAtSet ? NextEvent::Kind::Park : NextEvent::Kind::Set, *plan->setUtc};
        }
    }

    const PointingDecision decision = DecidePointing(target, settings_.target.kind, utc, settings_.rotator, *limits,
                                                     plan, memory_.rotator, st.position);
    using Action = PointingDecision::Action;
    // Hold and Send both have a wanted position; Refuse and Wait have none to show.
    if (decision.action != Action::Refuse && decision.action != Action::Wait) st.wanted = decision.position;
    st.message = decision.message;
    // Everything but Wait counts as up, even Refuse. The set is the step from up to Wait:
    // decisions of Send, Wait, Wait make it false, true, false. A session that begins with the
    // target down therefore does not park.
    const bool up = decision.action != Action::Wait;
    const bool set = memory_.targetWasUp && !up;
    memory_.targetWasUp = up;
    if (up) memory_.parkedAtSet = false;

    switch (decision.action) {
        case Action::Refuse: st.error = rotator_->Name() + " refused: " + decision.message; break;
        case Action::Hold: break;
        case Action::Wait:
            st.waiting = true;
            if (set && settings_.rotator.park && settings_.rotator.parkWhenSet && !memory_.parkedAtSet) {
                const auto park = ParkPosition(*settings_.rotator.park, settings_.rotator, *limits);
                if (!park) {
                    // No park position within the limits: the error is reported and nothing is
                    // sent.
                    st.error = rotator_->Name() + " not parked: " + park.error();
                } else if (SendPosition(st, *park, utc)) {
                    parked = true;
                    memory_.parkedAtSet = true;
                    st.message += "; parked";
                }
            }
            break;
        // The result can be ignored here, since SendPosition has already put any failure in st.
        case Action::Send: SendPosition(st, decision.position, utc); break;
    }
    return st;
}

// Does not touch the plan or targetWasUp, but the park position becomes the last one sent, which
// the next Update's decision starts from.
TrackingReport TrackingUpdater::Park(Moment utc) {
    TrackingReport report;
    report.utc = utc;
    report.event = TrackingEvent::Park;
    report.target = settings_.target.kind;
    // NaN marks the places and range rates as not computed for this report.
    report.targetAt = {std::nan(""), std::nan("")};
    report.moon = {std::nan(""), std::nan(""), std::nan(""), std::nan("")};
    RotatorStatus& st = report.rotator;
    st.used = rotator_ != nullptr;
    if (!st.used || !settings_.rotator.park) return report;
    if (!OpenRotator(st)) return report;
    const auto limits = LimitsInUse(settings_.rotator, rotator_->Limits());
    if (!limits) {
        st.error = rotator_->Name() + ": " + limits.error();
        return report;
    }
    const auto park = ParkPosition(*settings_.rotator.park, settings_.rotator, *limits);
    if (!park) {
        st.error = rotator_->Name() + " not parked: " + park.error();
        return report;
    }
    // Set before sending, so the report shows the position even when the rotator refuses it.
    st.wanted = *park;
    if (SendPosition(st, *park, utc)) st.message = "parked";
    return report;
}

// Works in a fixed order: open, ask for transmit, check the range rates, take in outside retunes,
// decide, then send satellite mode, receive, split and transmit. A lost radio or a refusal ends
// the update at that step, and what was accepted before it stays in memory unless the radio was
// lost.
RadioStatus TrackingUpdater::UpdateRadio(Moment utc, const MoonForTracking& moon) {
    RadioStatus st;
    st.used = radio_ != nullptr && TracksRadio(settings_);
    if (!st.used) return st;
    const RadioSettings& settings = settings_.radio;
    RadioMemory& memory = memory_.radio;
    RadioOffsets& offsets = memory_.offsets;

    // Clearing the memory stops a reopened radio from being compared with frequencies of the
    // earlier connection. The operator's offsets live outside it and survive.
    const auto lost = [&](const DeviceError& e) {
        radio_->Close();
        memory = RadioMemory{};
        st.connected = false;
        st.noSplit = false;
        st.noSatMode = false;
        st.offsets = offsets;
        st.error = NotReachable(radio_->Name(), e);
        return st;
    };
    // Unlike a loss, this keeps the connection and the memory, so the next update goes on from
    // what the radio last accepted.
    const auto refused = [&](const std::string& what, const DeviceError& e) {
        st.offsets = offsets;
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
    // Copied now for the early returns below, and again at the end once the commands may have
    // changed them.
    st.noSplit = memory.noSplit;
    st.noSatMode = memory.noSatMode;
    st.offsets = offsets;
    // A refusal ends the update, as the radio may be transmitting. Other faults that are not a
    // loss, such as Unsupported, pass on and count as receiving.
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
    const auto doppler = DopplerFrequenciesFor(settings.doppler, settings.frequencyHz, paths);
    const bool satMode = settings.profile == RadioProfile::SatMode;
    // In satellite mode Sub receives and Main transmits; otherwise the current VFO receives and
    // the split frequency transmits.
    const RadioVfo rxVfo = satMode ? RadioVfo::Sub : RadioVfo::Current;
    const bool held = st.transmitting && !settings.changeWhileTransmitting;

    // A frequency changed outside the program since tracking set it becomes the operator's
    // offset. Nothing is read while the radio transmits and is left alone.
    const auto readBack = [&](const char* side, DeviceResult<std::int64_t> read, std::optional<std::int64_t>& set,
                              std::optional<std::int64_t>& seen, std::int64_t& offset) -> bool {
        if (!read) {
            if (read.error().fault == DeviceFault::Unreachable) return false;
            return true;  // a radio that does not tell: the retune cannot be followed
        }
        // Compared with the last value read, not the one sent, so the radio's own rounding is not
        // taken for a retune. If 144300123 was sent and 144300120 read back, reading 144300120
        // again is no change, while 144300620 adds 500 to the offset.
        const std::int64_t change = OutsideChangeHz(*read, seen);
        if (change != 0) {
            offset += change;
            AddNote(st.message, std::string(side) + " retuned by " + SignedHertz(change) +
                                    " outside the program: the operator's offset is now " + SignedHertz(offset));
        }
        // Both now hold the radio's real frequency, so the same retune is not counted again at the
        // next update.
        set = *read;
        seen = *read;
        return true;
    };
    if (!held) {
        // Empty until tracking has set a receive frequency since the radio was opened; where the
        // radio stood before that is no offset.
        if (memory.rxSeenHz) {
            auto read = radio_->GetFrequency(rxVfo);
            if (!read && read.error().fault == DeviceFault::Unreachable) return lost(read.error());
            readBack("receive", std::move(read), memory.rxHz, memory.rxSeenHz, offsets.rxHz);
        }
        if (memory.txSeenHz && settings.profile != RadioProfile::ReceiveOnly) {
            auto read = satMode ? radio_->GetFrequency(RadioVfo::Main) : radio_->GetSplitFrequency();
            if (!read && read.error().fault == DeviceFault::Unreachable) return lost(read.error());
            readBack("transmit", std::move(read), memory.txHz, memory.txSeenHz, offsets.txHz);
        }
    }
    st.offsets = offsets;
    DopplerFrequencies wanted = *doppler;
    // The offsets are added after the Doppler, so a retune of 500 Hz stays 500 Hz while the
    // Doppler drifts beneath it.
    wanted.rxHz += offsets.rxHz;
    wanted.txHz += offsets.txHz;
    st.doppler = wanted;
    const RadioCommand command = DecideRadio(wanted, memory, st.transmitting, settings);
    // The report still carries the wanted frequencies in st.doppler, though nothing is sent.
    if (command.held) return st;

    // Sets a frequency, then reads back what the radio made of it (its own step).
    const auto tune = [&](RadioVfo vfo, bool split, std::int64_t hz, std::optional<std::int64_t>& set,
                          std::optional<std::int64_t>& seen) -> std::optional<DeviceError> {
        const DeviceStatus done = split ? radio_->SetSplitFrequency(hz) : radio_->SetFrequency(vfo, hz);
        if (!done) return done.error();
        // Recorded before the read-back, since the radio has already accepted the value.
        set = hz;
        const auto read = split ? radio_->GetSplitFrequency() : radio_->GetFrequency(vfo);
        if (!read && read.error().fault == DeviceFault::Unreachable) return read.error();
        // A radio that cannot be read back is taken to stand exactly where it was sent.
        seen = read ? *read : hz;
        return std::nullopt;
    };

    // Comes before the frequencies, which go to Sub and Main in this profile. A radio without the
    // command is remembered in noSatMode and the update carries on; any other refusal ends it.
    if (command.switchSatModeOn) {
        const DeviceStatus on = radio_->SetSatelliteMode(true);
        if (on) {
            memory.satModeOn = true;
        } else if (on.error().fault == DeviceFault::Unreachable) {
            return lost(on.error());
        } else if (on.error().fault == DeviceFault::Unsupported) {
            memory.noSatMode = true;
        } else {
            return refused("to switch satellite mode on", on.error());
        }
    }
    if (command.rxHz) {
        if (const auto e = tune(rxVfo, false, *command.rxHz, memory.rxHz, memory.rxSeenHz)) {
            if (e->fault == DeviceFault::Unreachable) return lost(*e);
            return refused("receive frequency " + std::to_string(*command.rxHz) + " Hz", *e);
        }
        st.sentRxHz = *command.rxHz;
    }
    // Follows the receive frequency, so a radio that has no split is still tuned for receiving.
    if (command.switchSplitOn) {
        const DeviceStatus on = radio_->SetSplit(true);
        if (on) {
            memory.splitOn = true;
        } else if (on.error().fault == DeviceFault::Unreachable) {
            return lost(on.error());
        } else if (on.error().fault == DeviceFault::Unsupported) {
            memory.noSplit = true;
        } else {
            return refused("to switch split on", on.error());
        }
    }
    // splitOn may have become true just above. Without split the transmit frequency is not sent,
    // because there is nowhere separate to put it.
    if (command.txHz && (satMode || memory.splitOn)) {
        if (const auto e = tune(RadioVfo::Main, !satMode, *command.txHz, memory.txHz, memory.txSeenHz)) {
            if (e->fault == DeviceFault::Unreachable) return lost(*e);
            // A radio that switches split on but cannot set its frequency is treated as having no
            // split: this is no error, and receive tracking goes on.
            if (e->fault == DeviceFault::Unsupported && !satMode) {
                memory.noSplit = true;
            } else {
                return refused(std::string(satMode ? "transmit" : "split transmit") + " frequency " +
                                   std::to_string(*command.txHz) + " Hz",
                               *e);
            }
        } else {
            st.sentTxHz = *command.txHz;
        }
    }
    // Lack of split is reported only for the Split profile.
    st.noSplit = memory.noSplit && settings.profile == RadioProfile::Split;
    st.noSatMode = memory.noSatMode;
    return st;
}

}  // namespace velnori
