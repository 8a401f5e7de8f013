/*
 * Checks the tracking settings, works out the limits that follow from them, and converts the
 * horizon profile to and from text. ReadHorizon yields points sorted by azimuth within 0 to below
 * 360, and HorizonAt relies on that order to find the neighbours of an azimuth. LowestElevationAt
 * then combines the profile with the minimum elevation. TrackingSettingsProblem is the gate a
 * session passes before it starts, and DeviceCallDeadlineMs gives the time on which a stop bases
 * its wait.
 */
#include "TrackingSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Moment.h"
#include "NumberPattern.h"
#include "SkyNoiseModel.h"

namespace velnori {

namespace {

// std::fmod keeps the sign, so -30 stays -30 and becomes 330 by the added turn. A tiny negative
// value plus 360 can round to exactly 360, which the last line turns into 0.
double InOneTurn(double azimuthDeg) {
    double a = std::fmod(azimuthDeg, 360.0);
    if (a < 0.0) a += 360.0;
    return a >= 360.0 ? 0.0 : a;
}

// Reads a whole text as one finite number, with spaces allowed around it; nothing when it is empty
// or anything is left over, as in "12x".
std::optional<double> NumberOf(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", hence the finite test.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// A deadband set to 0 counts as set and is used as 0. Without one, a beamwidth of 2 degrees gives
// 0.5.
double RotatorDeadband(const RotatorSettings& s) {
    if (s.deadbandDeg) return *s.deadbandDeg;
    return s.beamwidthDeg > 0.0 ? s.beamwidthDeg / 4.0 : 1.0;
}

// The points must be in order of azimuth, as ReadHorizon leaves them. With 90:10 and 270:20,
// azimuth 0 lies between 270 and 90: the span is 90 - 270 + 360 = 180, the way into it 0 - 270 +
// 360 = 90, and the elevation 20 + (10 - 20) * 90 / 180 = 15.
std::optional<double> HorizonAt(const HorizonProfile& horizon, double azimuthDeg) {
    if (horizon.empty()) return std::nullopt;
    if (horizon.size() == 1) return horizon.front().elevationDeg;
    const double a = InOneTurn(azimuthDeg);
    // The points on either side, the last and the first joined round through north.
    const auto after =
        std::find_if(horizon.begin(), horizon.end(), [&](const HorizonPoint& p) { return p.azimuthDeg > a; });
    const HorizonPoint& next = after == horizon.end() ? horizon.front() : *after;
    // The search is for an azimuth strictly greater, so at a point's own azimuth that point is the
    // one before and its elevation comes out exactly. Of several points at one azimuth, the last
    // is used there.
    const HorizonPoint& before = after == horizon.begin() ? horizon.back() : *(after - 1);
    double span = next.azimuthDeg - before.azimuthDeg;
    double into = a - before.azimuthDeg;
    // A span of 0 means that all points share one azimuth; it is then taken as a whole turn, which
    // also keeps the division below from being by zero.
    if (span <= 0.0) span += 360.0;
    if (into < 0.0) into += 360.0;
    // Not reached with azimuths from 0 to below 360, where a span is above 0 after the added turn.
    if (span <= 0.0) return before.elevationDeg;
    return before.elevationDeg + (next.elevationDeg - before.elevationDeg) * into / span;
}

double LowestElevationAt(const RotatorSettings& s, double azimuthDeg) {
    const auto horizon = HorizonAt(s.horizon, azimuthDeg);
    // The horizon can only raise the limit: with a minimum of 5, a horizon of 15 gives 15 and one
    // of 3 gives 5.
    return horizon ? std::max(s.minimumElevationDeg, *horizon) : s.minimumElevationDeg;
}

Expected<HorizonProfile, std::string> ReadHorizon(std::string_view text) {
    HorizonProfile profile;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty() || text == "none") return profile;
    std::size_t start = 0;
    // Running up to and including the size makes a trailing comma yield an empty last point, so
    // "90:10," is refused. After the last point start is the size plus 1, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view point = text.substr(start, comma - start);
        const std::size_t colon = point.find(':');
        const auto az = colon == std::string_view::npos ? std::nullopt : NumberOf(point.substr(0, colon));
        const auto el = colon == std::string_view::npos ? std::nullopt : NumberOf(point.substr(colon + 1));
        if (!az || !el || *az < 0.0 || *az > 360.0 || *el < -90.0 || *el > 90.0) {
            return "the horizon point \"" + std::string(point) +
                   "\" is not AZ:EL, an azimuth of 0 to 360 and an elevation of -90 to 90 degrees";
        }
        // 360 is stored as 0 because InOneTurn never gives 360 and TrackingSettingsProblem refuses
        // it in a profile.
        profile.push_back({*az == 360.0 ? 0.0 : *az, *el});
        start = comma + 1;
    }
    // Stable, so two points at one azimuth keep the order they were written in. That makes a step:
    // in "100:5,100:20" the first is the neighbour for azimuths below 100, the second from 100 on.
    std::stable_sort(profile.begin(), profile.end(),
                     [](const HorizonPoint& a, const HorizonPoint& b) { return a.azimuthDeg < b.azimuthDeg; });
    return profile;
}

std::string HorizonText(const HorizonProfile& horizon) {
    std::string text;
    for (const HorizonPoint& p : horizon) {
        // Put before each point but the first, since ReadHorizon would refuse a comma at the end.
        if (!text.empty()) text += ',';
        text += ShortestText(p.azimuthDeg) + ":" + ShortestText(p.elevationDeg);
    }
    return text;
}

bool TracksRadio(const TrackingSettings& s) {
    // The radio model is not looked at, so this can be true with model 0.
    return TunesRadio(s.radio.doppler) && TargetOf(s.target.kind).radioFollows;
}

std::optional<std::string> TrackingSettingsProblem(const TrackingSettings& s) {
    // Each range check on a floating-point setting goes with this test, because comparisons with a
    // NaN are false and would let it through.
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!finite(s.intervalSeconds) || s.intervalSeconds <= 0.0 || s.intervalSeconds > SecondsPerDay) {
        return "the tracking interval must be a number of seconds above 0, at most 86400";
    }
    const RotatorSettings& r = s.rotator;
    if (r.deadbandDeg && (!finite(*r.deadbandDeg) || *r.deadbandDeg < 0.0)) {
        return "the rotator's deadband must be a number of degrees, 0 or more";
    }
    if (!finite(r.beamwidthDeg) || r.beamwidthDeg < 0.0 || r.beamwidthDeg > LargestBeamwidthDeg) {
        return "the beamwidth must be a number of degrees from 0 (not known) to 180";
    }
    if (!finite(r.minimumElevationDeg) || std::fabs(r.minimumElevationDeg) > 90.0) {
        return "the rotator's minimum elevation must be a number of degrees from -90 to 90";
    }
    if (!finite(r.minimumMoveIntervalS) || r.minimumMoveIntervalS < 0.0 ||
        r.minimumMoveIntervalS > LongestMoveIntervalS) {
        return "the rotator's least interval between moves must be a number of seconds from 0 to 3600";
    }
    if (r.azimuthRange) {
        const AzimuthRange& a = *r.azimuthRange;
        // The range may reach below 0 or past 360 for a rotator that turns beyond north: -180,180
        // and 0,450 pass, while 10,10.5 is too narrow.
        if (!finite(a.minDeg) || !finite(a.maxDeg) || a.minDeg < -360.0 || a.maxDeg > 720.0 ||
            a.maxDeg - a.minDeg < 1.0) {
            return "the rotator's azimuth range must be MIN,MAX in degrees within -360 to 720, MAX at least 1 above "
                   "MIN";
        }
    }
    if (r.park && (!finite(r.park->azimuthDeg) || !finite(r.park->elevationDeg) ||
                   std::fabs(r.park->elevationDeg) > 90.0 || std::fabs(r.park->azimuthDeg) > 720.0)) {
        return "the park position must be AZ,EL in degrees, the elevation from -90 to 90";
    }
    if (!finite(r.azimuthOffsetDeg) || !finite(r.elevationOffsetDeg) ||
        std::fabs(r.azimuthOffsetDeg) > LargestPointingOffsetDeg ||
        std::fabs(r.elevationOffsetDeg) > LargestPointingOffsetDeg) {
        return "the pointing offsets must be numbers of degrees from -30 to 30";
    }
    for (const HorizonPoint& p : r.horizon) {
        if (!finite(p.azimuthDeg) || !finite(p.elevationDeg) || p.azimuthDeg < 0.0 || p.azimuthDeg >= 360.0 ||
            std::fabs(p.elevationDeg) > 90.0) {
            return "the horizon profile must hold AZ:EL points, azimuths of 0 to 360 and elevations of -90 to 90";
        }
    }
    // Checked only when the Doppler mode tunes the radio, so the default frequency of 0 passes
    // without one.
    if (TunesRadio(s.radio.doppler) && (s.radio.frequencyHz < 1 || s.radio.frequencyHz > HighestTrackingFrequencyHz)) {
        return "the radio frequency must be a number of hertz from 1 to 1000000000000 when the Doppler mode is " +
               std::string(DopplerModeName(s.radio.doppler));
    }
    if (s.radio.minimumStepHz < 1 || s.radio.minimumStepHz > LargestRadioStepHz) {
        return "the radio's least step must be a number of hertz from 1 to 1000000";
    }
    // The point is checked only for a target that uses it; leftover values do not stop tracking of
    // the Moon.
    if (TargetOf(s.target.kind).needs == TargetNeeds::Point &&
        (!finite(s.target.rightAscensionHours) || !finite(s.target.declinationDeg) ||
         s.target.rightAscensionHours < 0.0 || s.target.rightAscensionHours >= 24.0 ||
         std::fabs(s.target.declinationDeg) > 90.0)) {
        return "the cold-sky point must be a right ascension of 0 to below 24 hours and a declination of -90 to 90 "
               "degrees";
    }
    // Applies whatever the Doppler mode, as the frequency here feeds the noise model: a frequency
    // of 0 that passed above is refused for such a target. The limits are in MHz and are turned
    // into hertz to compare.
    if (TargetOf(s.target.kind).needs == TargetNeeds::SkyNoise &&
        !(s.radio.frequencyHz >= static_cast<std::int64_t>(LowestSkyNoiseMHz * 1e6) &&
          s.radio.frequencyHz <= static_cast<std::int64_t>(HighestSkyNoiseMHz * 1e6))) {
        return TargetPhrase(s.target.kind) + " is sought at the radio frequency, which must be from 10 to 10000 MHz " +
               "for the sky noise model";
    }
    // With the check on the retries this keeps DeviceCallDeadlineMs above 0, at least 1 * (0 + 2)
    // = 2 ms.
    if (s.timeoutMs < 1) return "the device timeout must be a number of milliseconds, 1 or more";
    if (s.retries < 0) return "the device retries must be a count, 0 or more";
    return std::nullopt;
}

// The 2 stands for the first try and the extra wait: 1000 ms with 1 retry gives 1000 * 3 = 3000
// ms.
int DeviceCallDeadlineMs(int timeoutMs, int retries) { return timeoutMs * (retries + 2); }

}  // namespace velnori
