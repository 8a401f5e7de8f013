#pragma once

#include <gtest/gtest.h>
#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "HamlibPort.h"
#include "Rotator.h"
#include "WaitFor.h"

// The tests' own Hamlib handles on a daemon, apart from the devices under test, to read
// back what tracking did; used only while nothing else talks to the daemon. A call that
// fails is tried again on a fresh connection: rotctld and rigctld 4.5 can cut off a
// connection made just as another closes.
struct ReadBackRig {
    std::string address;
    RIG* rig = nullptr;

    explicit ReadBackRig(std::string at) : address(std::move(at)) { Reopen(); }
    ~ReadBackRig() { Drop(); }
    ReadBackRig(const ReadBackRig&) = delete;
    ReadBackRig& operator=(const ReadBackRig&) = delete;

    void Drop() {
        if (rig == nullptr) return;
        rig_close(rig);
        rig_cleanup(rig);
        rig = nullptr;
    }
    void Reopen() {
        Drop();
        velnori::SilenceHamlib();
        rig = rig_init(RIG_MODEL_NETRIGCTL);
        rig_set_conf(rig, rig_token_lookup(rig, "rig_pathname"), address.c_str());
        rig_open(rig);
        rig_set_cache_timeout_ms(rig, HAMLIB_CACHE_ALL, 0);
    }
    bool Retried(const std::function<int()>& call) {
        return WaitFor([&] {
            if (call() == RIG_OK) return true;
            Reopen();
            return false;
        });
    }
    std::int64_t Frequency(vfo_t vfo = RIG_VFO_CURR) {
        freq_t hz = 0;
        EXPECT_TRUE(Retried([&] { return rig_get_freq(rig, vfo, &hz); }));
        return std::llround(hz);
    }
    // The operator turning the dial.
    void Tune(std::int64_t hz) {
        EXPECT_TRUE(Retried([&] { return rig_set_freq(rig, RIG_VFO_CURR, static_cast<freq_t>(hz)); }));
    }
    std::int64_t SplitFrequency() {
        freq_t hz = 0;
        EXPECT_TRUE(Retried([&] { return rig_get_split_freq(rig, RIG_VFO_CURR, &hz); }));
        return std::llround(hz);
    }
    bool SplitOn() {
        split_t split = RIG_SPLIT_OFF;
        vfo_t tx = RIG_VFO_NONE;
        EXPECT_TRUE(Retried([&] { return rig_get_split_vfo(rig, RIG_VFO_CURR, &split, &tx); }));
        return split == RIG_SPLIT_ON;
    }
    void Ptt(bool on) {
        EXPECT_TRUE(Retried([&] { return rig_set_ptt(rig, RIG_VFO_CURR, on ? RIG_PTT_ON : RIG_PTT_OFF); }));
    }
};

struct ReadBackRotator {
    std::string address;
    ROT* rot = nullptr;

    explicit ReadBackRotator(std::string at) : address(std::move(at)) { Reopen(); }
    ~ReadBackRotator() { Drop(); }
    ReadBackRotator(const ReadBackRotator&) = delete;
    ReadBackRotator& operator=(const ReadBackRotator&) = delete;

    void Drop() {
        if (rot == nullptr) return;
        rot_close(rot);
        rot_cleanup(rot);
        rot = nullptr;
    }
    void Reopen() {
        Drop();
        velnori::SilenceHamlib();
        rot = rot_init(ROT_MODEL_NETROTCTL);
        rot_set_conf(rot, rot_token_lookup(rot, "rot_pathname"), address.c_str());
        rot_open(rot);
    }
    // Where the rotator points now, or nothing when it did not answer in time.
    std::optional<velnori::Pointing> Position() {
        azimuth_t az = -1;
        elevation_t el = -1;
        if (!WaitFor([&] {
                if (rot_get_position(rot, &az, &el) == RIG_OK) return true;
                Reopen();
                return false;
            })) {
            return std::nullopt;
        }
        return velnori::Pointing{az, el};
    }
    // Hamlib's dummy rotator turns about 6 degrees a second on each axis toward what it was
    // sent; true once it is there.
    bool Reaches(velnori::Pointing target) {
        return WaitFor([&] {
            azimuth_t az = -1;
            elevation_t el = -1;
            if (rot_get_position(rot, &az, &el) != RIG_OK) {
                Reopen();
                return false;
            }
            return std::fabs(az - target.azimuthDeg) < 0.05 && std::fabs(el - target.elevationDeg) < 0.05;
        });
    }
};
