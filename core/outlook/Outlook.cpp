/*
 * Finds when the Moon stands at or above both stations' minimum elevations and works out figures
 * for each such window. FindOutlook checks the request, samples the sky on a coarse grid, and has
 * Explore halve intervals until the rises and sets are located; it then pairs these into windows
 * and gives them elevations, degradation and score. The sky is evaluated through one PairSky,
 * which counts the calls and keeps the first error, so the search looks for an error after a stage
 * rather than at each call. Moments are in days throughout.
 */
#include "Outlook.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "AngularDistance.h"
#include "Calendar.h"
#include "Degradation.h"
#include "EmeConstants.h"
#include "EmeFigures.h"
#include "MoonDirection.h"
#include "NumberPattern.h"
#include "OutlookScore.h"
#include "PathLoss.h"
#include "SkySpan.h"

namespace velnori {
namespace {

constexpr double EarthTurnDegPerDay = 360.9856;  // the Earth's rotation against the stars
constexpr double MoonDirectionDegPerDay = 24.0;  // see ElevationRateBoundDegPerDay
constexpr double OneMinute = 1.0 / MinutesPerDay;
constexpr double OneSecond = 1.0 / SecondsPerDay;
constexpr double LongestCoarseStep = 30.0 * OneMinute;

// The Moon at both stations at one moment, and how far the pair is inside a window.
struct Sample {
    Moment utc = 0.0;
    double elevation1 = 0.0;  // degrees
    double elevation2 = 0.0;
    double inside = 0.0;  // degrees, min(e1 - m1, e2 - m2): at or above 0 within a window
    // Within a window, for its degradation: the Moon's ranges (km) and directions against
    // the stars from both stations
    bool seen = false;
    double range1Km = 0.0;
    double range2Km = 0.0;
    Vector3 toward1{};
    Vector3 toward2{};
};

// Evaluates the pair's sky at moments of the span and counts them.
class PairSky {
public:
    PairSky(const SkySpan& span, const PreparedSite& site1, const PreparedSite& site2, double minimum1, double minimum2)
        : span_(span), site1_(site1), site2_(site2), minimum1_(minimum1), minimum2_(minimum2) {}

    // Both stations' skies and the geocentric one at a moment; false after an error.
    bool Seen(Moment utc, GeocentricSky& geocentric, SkyAtSite& one, SkyAtSite& two) {
        // Counted before the sky is asked for, so a failed evaluation counts too.
        ++evaluations_;
        const auto sky = span_.At(utc);
        if (!sky) {
            if (!error_) error_ = sky.error();
            return false;
        }
        geocentric = *sky;
        one = SeenFrom(*sky, site1_);
        two = SeenFrom(*sky, site2_);
        return true;
    }

    // The sample at a moment; within a window (or always, `whole`) with what the
    // degradation needs.
    Sample At(Moment utc, bool whole = false) {
        ++evaluations_;
        // Without a sky the elevations and the margin stay NaN, and the first error is kept for
        // Error(), so a caller may go on and ask once at the end.
        Sample s{utc, NAN, NAN, NAN};
        const auto sky = span_.At(utc);
        if (!sky) {
            if (!error_) error_ = sky.error();
            return s;
        }
        const MoonAtSite one = SeenFrom(*sky, site1_).moon;
        const MoonAtSite two = SeenFrom(*sky, site2_).moon;
        s.elevation1 = one.elevationDeg;
        s.elevation2 = two.elevationDeg;
        s.inside = std::min(s.elevation1 - minimum1_, s.elevation2 - minimum2_);
        // `whole` does not override withNoise_: without a noise model the ranges and directions
        // are not needed, and working them out for each sample would be wasted.
        if (withNoise_ && (whole || s.inside >= 0.0)) {
            s.seen = true;
            s.range1Km = one.rangeKm;
            s.range2Km = two.rangeKm;
            s.toward1 = MoonDirectionFrom(*sky, site1_);
            s.toward2 = MoonDirectionFrom(*sky, site2_);
        }
        return s;
    }

    // Whether samples within windows keep what the degradation needs.
    void KeepNoise(bool keep) { withNoise_ = keep; }

    // One station's elevation alone, for the search for its highest value. Any station number
    // other than 1 means the second.
    double Elevation(Moment utc, int station) {
        ++evaluations_;
        const auto sky = span_.At(utc);
        if (!sky) {
            if (!error_) error_ = sky.error();
            return NAN;
        }
        return SeenFrom(*sky, station == 1 ? site1_ : site2_).moon.elevationDeg;
    }

    std::size_t Evaluations() const { return evaluations_; }
    const std::optional<SkyError>& Error() const { return error_; }

private:
    // The span and both sites are held by reference, so they must outlive this object; FindOutlook
    // keeps them as locals beside it.
    const SkySpan& span_;
    const PreparedSite& site1_;
    const PreparedSite& site2_;
    double minimum1_;
    double minimum2_;
    std::size_t evaluations_ = 0;
    std::optional<SkyError> error_;
    bool withNoise_ = false;
};

// The sky noise of an outlook: the model at its frequency and what each station adds.
struct OutlookNoise {
    SkyNoiseBand band;
    double receiver1K, receiver2K;
    double beamwidth1Deg, beamwidth2Deg;

    // The pair's degradation at a sample, dB.
    double DegradationDb(const Sample& s) const {
        // Each station's rise is taken against the band's coldest sky with that station's own beam
        // and receiver, while the path loss covers both ranges at once.
        const double rise1 = NoiseRiseDb(band.BeamTemperatureK(s.toward1, beamwidth1Deg), band.ColdestK(), receiver1K);
        const double rise2 = NoiseRiseDb(band.BeamTemperatureK(s.toward2, beamwidth2Deg), band.ColdestK(), receiver2K);
        return PathLossOverPerigeeDb(s.range1Km, s.range2Km) + rise1 + rise2;
    }
};

// The window's degradation from its samples in time order (the first its start, the last
// its end): at the start, the end and samples at least DegradationStepMinutes after the
// last one taken; the mean over time by trapezoids, and the largest.
void WindowDegradation(const OutlookNoise& noise, const std::vector<Sample>& points, MutualWindow& w) {
    std::vector<std::pair<Moment, double>> taken;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Sample& p = points[i];
        if (!p.seen) continue;
        const bool last = i + 1 == points.size();
        if (!taken.empty() && !last && (p.utc - taken.back().first) * MinutesPerDay < DegradationStepMinutes) continue;
        taken.emplace_back(p.utc, noise.DegradationDb(p));
    }
    // With no sample taken the window's degradation stays unset, and FindOutlook scores the window
    // by its path loss instead.
    if (taken.empty()) return;
    double worst = taken.front().second;
    double area = 0.0;
    for (std::size_t i = 1; i < taken.size(); ++i) {
        // Weighting by time matters because the samples are unevenly spaced. With 2, 4 and 3 dB at
        // 0, 10 and 30 minutes the areas are 30 and 70, so the mean is 100 / 30 = 3.3 dB, where a
        // plain average would give 3.
        area += (taken[i].first - taken[i - 1].first) * (taken[i].second + taken[i - 1].second) / 2.0;
        worst = std::max(worst, taken[i].second);
    }
    const double length = taken.back().first - taken.front().first;
    // A single sample, or a window of no length, has no area to divide, so its own value stands as
    // the mean.
    w.degradationDb = length > 0.0 ? area / length : taken.front().second;
    w.worstDegradationDb = worst;
}

// A rise into a window or a set out of it: the moment found inside it.
struct Crossing {
    Moment utc = 0.0;
    bool rise = false;
};

// The rises and sets between two samples, in time order (see FindOutlook for why the
// bound proves an interval free of them).
void Explore(PairSky& sky, const Sample& a, const Sample& b, double rateDegPerDay, std::vector<Crossing>& out) {
    const double length = b.utc - a.utc;
    const bool insideA = a.inside >= 0.0;
    const bool insideB = b.inside >= 0.0;
    // Both ends outside: to touch 0 in between, the margin must climb from a and fall back to b,
    // and the bound limits how far it can move. With margins of -3 and -2 degrees, 385 degrees per
    // day and 15 minutes, it can move 4.0 degrees where 5 are needed, so the interval holds no
    // window.
    if (!insideA && !insideB && a.inside + b.inside + rateDegPerDay * length < 0.0) return;
    // The same argument for both ends inside. Equality also proves the interval free, since a
    // margin that just touches 0 still counts as inside.
    if (insideA && insideB && a.inside + b.inside - rateDegPerDay * length >= 0.0) return;
    // Halving ends at a second. The crossing is put at the end that lies inside, so a window does
    // not start or stop at a moment below a minimum; an excursion that leaves both ends on the
    // same side is not recorded.
    if (length <= OneSecond) {
        if (insideA != insideB) out.push_back({insideB ? b.utc : a.utc, insideB});
        return;
    }
    const Sample middle = sky.At(a.utc + length / 2.0);
    // The sky failed here. PairSky has kept the error, and FindOutlook refuses the whole outlook
    // once the search is over.
    if (std::isnan(middle.inside)) return;
    // The earlier half goes first, which keeps the crossings in the time order that the pairing
    // into windows relies on.
    Explore(sky, a, middle, rateDegPerDay, out);
    Explore(sky, middle, b, rateDegPerDay, out);
}

// The largest value of f on [a, b], where it has one maximum, to within a second.
template <class F>
double GoldenMaximum(F&& f, Moment a, Moment b) {
    const double inverse = (std::sqrt(5.0) - 1.0) / 2.0;
    // With the golden ratio (inverse is about 0.618) the inner point kept in either branch falls
    // where the shortened interval needs one, so a round costs one new evaluation. Thirty minutes
    // come down to a second in 16 rounds.
    Moment c = b - inverse * (b - a);
    Moment d = a + inverse * (b - a);
    double fc = f(c);
    double fd = f(d);
    while (b - a > OneSecond) {
        // A NaN makes this comparison false, so the right part is kept and the loop still ends.
        if (fc >= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - inverse * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + inverse * (b - a);
            fd = f(d);
        }
    }
    // The values at a and b themselves are not looked at; Highest takes those from its samples.
    return std::max(fc, fd);
}

// The highest of one station's elevations over moments in time order with their
// elevations: every moment at least as high as its neighbours is refined between them.
double Highest(PairSky& sky, int station, const std::vector<Moment>& utc, const std::vector<double>& elevation) {
    double best = -90.0;
    for (std::size_t i = 0; i < utc.size(); ++i) {
        // std::max keeps best when the elevation is NaN, so a failed sample cannot spoil the
        // result.
        best = std::max(best, elevation[i]);
        // Ties count as high enough. When the Moon culminates between two equal samples, both pass
        // and the peak between them is still searched.
        const bool aboveLeft = i == 0 || elevation[i] >= elevation[i - 1];
        const bool aboveRight = i + 1 == utc.size() || elevation[i] >= elevation[i + 1];
        if (!aboveLeft || !aboveRight) continue;
        // At the first or last moment the search covers the one side that exists, so it does not
        // leave the moments given, such as a window's own bounds.
        const Moment from = utc[i == 0 ? i : i - 1];
        const Moment to = utc[i + 1 == utc.size() ? i : i + 1];
        if (to - from <= OneSecond) continue;
        best = std::max(best, GoldenMaximum([&](Moment t) { return sky.Elevation(t, station); }, from, to));
    }
    return best;
}

std::string Degrees(double value) { return FormatFixed(value, 1) + " degrees"; }

std::optional<OutlookError> CheckStation(const Station& station, OutlookInput input) {
    const std::string which = input == OutlookInput::Station1 ? "station 1" : "station 2";
    const double m = station.extras.minimumElevationDeg;
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(m >= -5.0 && m <= 90.0)) {
        return OutlookError{input, "The minimum elevation of " + which + " (\"" + station.name + "\") is " +
                                       (std::isnan(m) ? std::string("not a number") : FormatFixed(m, 1)) +
                                       ": it must be from -5 to 90 degrees."};
    }
    // Prepared here just to learn whether it can be; FindOutlook prepares the place again and
    // relies on this check having passed.
    if (const auto site = PrepareSite(SiteOf(station)); !site) {
        return OutlookError{
            input, "The place of " + which + " (\"" + station.name + "\") cannot be computed: " + site.error().message};
    }
    return std::nullopt;
}

}  // namespace

// The Earth's turn can raise or lower a point of the sky by no more than its rate times the cosine
// of the latitude, and the Moon's own allowance is added in full. That gives about 385 degrees per
// day at the equator, 204.5 at 60 degrees and 24 at a pole. Explore discards intervals on the
// strength of this bound, so a value too small would lose windows.
double ElevationRateBoundDegPerDay(double latitudeDeg) {
    return EarthTurnDegPerDay * std::fabs(std::cos(latitudeDeg * std::numbers::pi / 180.0)) + MoonDirectionDegPerDay;
}

double CoarseStepDays(double latitude1Deg, double latitude2Deg) {
    const double rate = std::max(ElevationRateBoundDegPerDay(latitude1Deg), ElevationRateBoundDegPerDay(latitude2Deg));
    // std::clamp would hand a NaN rate's step straight back, and no number of steps could be made
    // from it.
    if (std::isnan(rate)) return OneMinute;
    return std::clamp(CoarseStepChangeDeg / rate, OneMinute, LongestCoarseStep);
}

// The offset is UTC less local time, in days. A zone one hour ahead of UTC has -1/24, so 12:00 UTC
// becomes 13:00 local.
Moment LocalOfUtc(Moment utc, double offsetInForceDays) { return utc - offsetInForceDays; }

Moment UtcOfLocal(Moment local, double offsetInForceDays) { return local + offsetInForceDays; }

Moment PresentMinute(Moment utcNow) { return std::floor(utcNow * 1440.0 + 1e-9) / 1440.0; }

std::optional<Moment> OutlookStartUtc(int year, int month, int day, Moment utcNow, const ZoneRule& zone) {
    const std::optional<Moment> midnight = MomentOfDate(year, month, day);
    if (!midnight) return std::nullopt;
    // Today is judged by the zone's calendar, not by UTC's: at 23:30 UTC a zone one hour ahead
    // already has the next date.
    const Moment localNow = LocalOfUtc(utcNow, zone.OffsetAtUtc(utcNow));
    const CalendarFields today = FieldsOf(localNow);
    // An outlook for today starts at the present minute, so hours already past are not searched.
    // Any other date starts at its local midnight.
    if (today.year == year && today.month == month && today.day == day) return PresentMinute(utcNow);
    return UtcOfLocal(*midnight, zone.OffsetForLocal(*midnight));
}

Expected<Outlook, OutlookError> FindOutlook(const OutlookRequest& request, const Sky& figures, const ZoneRule& zone) {
    if (auto error = CheckStation(request.station1, OutlookInput::Station1)) return *error;
    if (auto error = CheckStation(request.station2, OutlookInput::Station2)) return *error;
    if (request.days < LeastOutlookDays || request.days > MostOutlookDays) {
        return OutlookError{OutlookInput::Days, "The outlook is asked for " + std::to_string(request.days) +
                                                    " days: it covers 1 to 366 days."};
    }
    if (auto error = CheckSkyOptions(figures.Options())) return OutlookError{OutlookInput::Sky, error->message};
    const Moment start = request.startUtc;
    const Moment end = start + request.days;
    // A start that is NaN or infinite is not passed to SpanOver. The error made here only marks
    // the failure, as the refusal below uses its own sentence.
    const auto span = std::isfinite(start) ? figures.SpanOver(start, end)
                                           : Expected<SkySpan, SkyError>(SkyError{SkyInput::UtcMoment, ""});
    if (!span) {
        return OutlookError{OutlookInput::Start,
                            "The outlook's days run outside the years the precise model takes, 1000 to 2999. Pick a "
                            "start date within them."};
    }
    // Taken without a check because CheckStation has already prepared both places successfully.
    const PreparedSite site1 = *PrepareSite(SiteOf(request.station1));
    const PreparedSite site2 = *PrepareSite(SiteOf(request.station2));
    PairSky sky(*span, site1, site2, request.station1.extras.minimumElevationDeg,
                request.station2.extras.minimumElevationDeg);
    // The sky noise at the request's frequency, when the sky has its model.
    std::optional<OutlookNoise> noise;
    // The reason for having no degradation. It does not stop the outlook, which goes on with path
    // loss alone and carries this text along.
    std::string noNoise;
    if (!request.frequencyMHz) {
        noNoise = "no frequency was given";
    } else if (auto band = BandAt(figures.Background(), *request.frequencyMHz)) {
        const StationExtras& one = request.station1.extras;
        const StationExtras& two = request.station2.extras;
        noise =
            OutlookNoise{*band, one.receiverTemperatureK, two.receiverTemperatureK, one.beamwidthDeg, two.beamwidthDeg};
    } else {
        noNoise = band.error();
    }
    // Must come before the coarse samples: those that fall within a window are used again for its
    // degradation and need their ranges and directions.
    sky.KeepNoise(noise.has_value());

    // The coarse samples, the span cut into equal steps.
    const double latitude1 = site1.site.latitudeDeg;
    const double latitude2 = site2.site.latitudeDeg;
    // The margin is the smaller of the two stations' margins, so it changes no faster than the
    // faster station, whose bound therefore serves for the pair.
    const double rate = std::max(ElevationRateBoundDegPerDay(latitude1), ElevationRateBoundDegPerDay(latitude2));
    // Rounded up, so the equal steps are no longer than the coarse step. A 29-minute step over one
    // day gives 49.7, hence 50 steps of 28.8 minutes and 51 samples.
    const auto steps = static_cast<std::size_t>(std::ceil(request.days / CoarseStepDays(latitude1, latitude2)));
    std::vector<Sample> samples(steps + 1);
    // The last sample takes `end` itself rather than a computed moment, which rounding could leave
    // slightly off the span's end.
    for (std::size_t k = 0; k <= steps; ++k) {
        samples[k] =
            sky.At(k == steps ? end : start + request.days * static_cast<double>(k) / static_cast<double>(steps));
    }

    std::vector<Crossing> crossings;
    for (std::size_t k = 0; k < steps; ++k) Explore(sky, samples[k], samples[k + 1], rate, crossings);
    // Checked before any window is built, as failed samples hold NaN margins and the crossings may
    // be incomplete.
    if (sky.Error()) return OutlookError{OutlookInput::Start, sky.Error()->message};

    Outlook outlook;
    outlook.startUtc = start;
    outlook.endUtc = end;
    outlook.noDegradation = noNoise;
    auto addWindow = [&](Moment from, Moment to, bool clippedAtStart, bool clippedAtEnd) {
        MutualWindow w;
        w.startUtc = from;
        w.endUtc = to;
        w.clippedAtStart = clippedAtStart;
        w.clippedAtEnd = clippedAtEnd;
        w.minutes = (to - from) * MinutesPerDay;
        outlook.windows.push_back(w);
    };
    // A span that starts inside a window has no rise for it, so the window is opened here and
    // marked as clipped. With a set at day 0.2 and a rise at 0.9 of a one-day span, the windows
    // are 0 to 0.2, clipped at its start, and 0.9 to 1, clipped at its end.
    bool open = samples.front().inside >= 0.0;
    Moment openedAt = start;
    bool openedAtStart = open;
    for (const Crossing& c : crossings) {
        if (c.rise) {
            open = true;
            openedAt = c.utc;
            openedAtStart = false;
        } else if (open) {
            addWindow(openedAt, c.utc, openedAtStart, false);
            open = false;
        }
    }
    if (open) addWindow(openedAt, end, openedAtStart, true);

    // Each window's highest elevations and its figures at the middle.
    auto sampleAt = samples.begin();
    // The windows are in time order, so sampleAt only moves forward and the coarse samples are
    // passed through once for all windows.
    for (MutualWindow& w : outlook.windows) {
        const Moment middle = w.startUtc + (w.endUtc - w.startUtc) / 2.0;
        // The bounds and the middle are asked for with `whole`, so their ranges and directions are
        // there whatever their margin says.
        std::vector<Sample> points{sky.At(w.startUtc, true), sky.At(middle, true)};
        while (sampleAt != samples.end() && sampleAt->utc <= w.startUtc) ++sampleAt;
        for (auto s = sampleAt; s != samples.end() && s->utc < w.endUtc; ++s) points.push_back(*s);
        points.push_back(sky.At(w.endUtc, true));
        // The middle was put in ahead of the coarse samples, while Highest and WindowDegradation
        // both need time order.
        std::sort(points.begin(), points.end(), [](const Sample& a, const Sample& b) { return a.utc < b.utc; });
        // The middle can coincide with a coarse sample, and a window of no length has all three of
        // its moments equal.
        points.erase(
            std::unique(points.begin(), points.end(), [](const Sample& a, const Sample& b) { return a.utc == b.utc; }),
            points.end());
        std::vector<Moment> utc;
        std::vector<double> elevation1, elevation2;
        for (const Sample& p : points) {
            utc.push_back(p.utc);
            elevation1.push_back(p.elevation1);
            elevation2.push_back(p.elevation2);
        }
        w.maxElevation1Deg = Highest(sky, 1, utc, elevation1);
        w.maxElevation2Deg = Highest(sky, 2, utc, elevation2);

        GeocentricSky geocentric;
        SkyAtSite one, two;
        // Leaving the loop is enough: the error has been kept, and the check after the loop
        // returns it.
        if (!sky.Seen(middle, geocentric, one, two)) break;
        w.pathLossOverPerigeeDb = PathLossOverPerigeeDb(one.moon.rangeKm, two.moon.rangeKm);
        w.declinationDeg = geocentric.moonDeclinationDeg;
        auto sunFromMoon = [](const SkyAtSite& s) {
            return AngularDistanceDeg(s.sun.azimuthDeg, s.sun.elevationDeg, s.moon.azimuthDeg, s.moon.elevationDeg);
        };
        const double sun1 = sunFromMoon(one);
        const double sun2 = sunFromMoon(two);
        w.sunSeparationDeg = std::min(sun1, sun2);
        // Each station is judged by its own beam, not by the smaller separation. With separations
        // of 3 and 4 degrees and limits of 2 and 5, the second station alone sets the flag.
        w.sunNearMoon = sun1 <= SunNearLimitDeg(request.station1.extras.beamwidthDeg) ||
                        sun2 <= SunNearLimitDeg(request.station2.extras.beamwidthDeg);
        if (noise) WindowDegradation(*noise, points, w);
        // Comes after WindowDegradation, whose mean it uses; without one, the path loss at the
        // middle takes its place.
        w.score = WindowScore(w.minutes, w.degradationDb.value_or(w.pathLossOverPerigeeDb), w.sunSeparationDeg);
    }

    outlook.highestElevation1Deg = NAN;
    outlook.highestElevation2Deg = NAN;
    // The highest elevations over the whole span serve to explain an empty outlook, so the extra
    // evaluations are spent only then; otherwise both stay NaN.
    if (outlook.windows.empty()) {
        std::vector<Moment> utc;
        std::vector<double> elevation1, elevation2;
        for (const Sample& s : samples) {
            utc.push_back(s.utc);
            elevation1.push_back(s.elevation1);
            elevation2.push_back(s.elevation2);
        }
        outlook.highestElevation1Deg = Highest(sky, 1, utc, elevation1);
        outlook.highestElevation2Deg = Highest(sky, 2, utc, elevation2);
    }
    // Catches failures from the refinement above, which came after the first check.
    if (sky.Error()) return OutlookError{OutlookInput::Start, sky.Error()->message};
    outlook.skyEvaluations = sky.Evaluations();
    SetLocalTimes(outlook, zone);
    return outlook;
}

// Each moment takes the offset in force at that moment, so windows on either side of a clock
// change get different ones. Only the UTC moments are read, so another zone can be applied without
// a new search.
void SetLocalTimes(Outlook& outlook, const ZoneRule& zone) {
    auto local = [&](Moment utc) { return LocalOfUtc(utc, zone.OffsetAtUtc(utc)); };
    outlook.startLocal = local(outlook.startUtc);
    outlook.endLocal = local(outlook.endUtc);
    for (MutualWindow& w : outlook.windows) {
        w.startLocal = local(w.startUtc);
        w.endLocal = local(w.endUtc);
    }
}

// Needs the request the outlook was found for, since its highest elevations are compared with that
// request's minimums.
std::string NoWindowText(const OutlookRequest& request, const Outlook& outlook) {
    if (!outlook.windows.empty()) return {};
    const Station& one = request.station1;
    const Station& two = request.station2;
    const std::string days = std::to_string(request.days) + (request.days == 1 ? " day" : " days");
    // Negated so that a NaN elevation counts as too low.
    const bool low1 = !(outlook.highestElevation1Deg >= one.extras.minimumElevationDeg);
    const bool low2 = !(outlook.highestElevation2Deg >= two.extras.minimumElevationDeg);
    auto below = [](const Station& s, double highest) {
        return "at " + s.name + " it reaches at most " + Degrees(highest) + ", below the minimum of " +
               Degrees(s.extras.minimumElevationDeg);
    };
    if (low1 && low2) {
        return "No window in these " + days + ": " + below(one, outlook.highestElevation1Deg) + ", and " +
               below(two, outlook.highestElevation2Deg) + ".";
    }
    if (low1 || low2) {
        return "No window in these " + days + ": " +
               (low1 ? below(one, outlook.highestElevation1Deg) : below(two, outlook.highestElevation2Deg)) + ".";
    }
    // Each station reaches its minimum at some moment, yet there is no window, so those moments do
    // not coincide.
    return "No window in these " + days + ": the Moon reaches the minimum elevation at " + one.name + " (" +
           Degrees(one.extras.minimumElevationDeg) + ") and at " + two.name + " (" +
           Degrees(two.extras.minimumElevationDeg) + "), but never at both at once.";
}

}  // namespace velnori
