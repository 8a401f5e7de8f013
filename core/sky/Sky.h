#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CalcInputs.h"
#include "Calendar.h"
#include "Expected.h"
#include "Moment.h"
#include "SkyModel.h"
#include "SkyModels.h"
#include "SkyNoiseModel.h"
#include "SkySpan.h"
#include "Station.h"
#include "ZoneRule.h"

namespace velnori {

struct EphemerisState;

// What a station sees of the Moon and the Sun in a model, in the model's own values.
struct ModelPlaces {
    double moonAzimuthDeg = 0.0;               // from north through east
    double moonElevationDeg = 0.0;             // above the horizon
    double moonRangeKm = 0.0;                  // km from the station
    std::optional<double> moonRangeRateMps;    // m/s, positive while receding; none where the model has none
    std::optional<double> moonDeclinationDeg;  // topocentric; none where the model has none
    std::optional<double> moonHourAngleDeg;    // topocentric, west positive; none where the model has none
    double sunAzimuthDeg = 0.0;
    double sunElevationDeg = 0.0;
};

// The moments and stations of a pass table: the rows run from the start one step after
// the other; station 1's row has its Sun and Moon, range, flux and echo Doppler, station
// 2's only its Moon.
struct TableSkyRun {
    Moment startUtc = 0.0;         // days since 1899-12-30 00:00 UTC, the first row
    std::int16_t stepMinutes = 0;  // minutes between two rows, not 0; negative runs backward
    double frequencyMHz = 0.0;     // MHz, not 0: the echo Doppler's
    Site station1;                 // the list's position of each station on the ellipsoid, height 0
    Site station2;
    const ZoneRule* zone = nullptr;  // the program's zone: what a model keeps of the local time
    // Where a model that computes finer than the list takes the stations (velnori.ini's
    // exact place and height, SiteOf); none takes them as station1 and station2. The
    // classic formulas keep to the list's.
    std::optional<Site> precise1;
    std::optional<Site> precise2;
};

// What one row of the pass table shows of the sky, in the model's values at the model's
// own resolution, written by the table's patterns as they stand ("##0.0", "0", "#0.00").
struct TableSkyRow {
    Moment utc = 0.0;            // the row's moment, UTC
    CalendarFields utcFields;    // its calendar fields, as the UTC text shows them
    double sunAzimuthDeg = 0.0;  // station 1's Sun
    double sunElevationDeg = 0.0;
    double moon1AzimuthDeg = 0.0;  // the Moon at station 1
    double moon1ElevationDeg = 0.0;
    double moon2AzimuthDeg = 0.0;  // the Moon at station 2
    double moon2ElevationDeg = 0.0;
    double rangeKm = 0.0;       // km from station 1
    double flux = 0.0;          // (383100 km / range) squared
    double dopplerKhz = 0.0;    // kHz, station 1's own echo, positive while the Moon approaches
    bool moonUpAtBoth = false;  // the Moon above the horizon at both stations: the row's "*"
};

// What a table's sky could not be computed from.
enum class TableSkyInput { Options, Station1, Station2, Moments };

struct TableSkyError {
    TableSkyInput input;
    SkyError error;  // the model's own sentence
};

// One station's Moon as the real-time window shows it.
struct MoonTexts {
    std::string azimuth;    // or "---" when it cannot be computed
    std::string elevation;  // or "---"
};

// The sky the program computes in: one model behind one interface, chosen once where the
// program starts or the user switches (MakeSky), and in each tool from its --model. The
// tables, the real-time window, the EME figures, the outlook and tracking take a sky, and
// none of them asks which model it is.
//
// Each model works in two parts: what does not depend on the station, once per moment (or
// interpolated over a span), then what each station sees of it. A model keeps its own
// order of operations, values and texts behind the interface; the classic model keeps the
// program's one ephemeris state and what it leaves for the step buttons.
//
// Two kinds of values come out:
// - The model's own: the pass table's rows (TableSkyOver), the real-time window's Moon
//   (RealTimeMoon) and the places velnori-sky shows (PlacesAt).
// - The observer-free sky of the EME figures, the outlook and tracking (GeocentricAt,
//   SpanOver, then SeenFrom for each station), which need the range rate, declination and
//   hour angle. A model without them (the classic formulas have none) gives the precise
//   model's there.
//
// Another model is an entry of SkyModels, a case of MakeSky and a class behind this
// interface; no caller changes. One that only brings its own Moon and Sun (a JPL file)
// derives from PreciseSky and gives its GeocentricAt and SpanOver: the tables, the
// real-time window and the figures then take them.
class Sky {
public:
    virtual ~Sky() = default;

    // Which model this is, for velnori.ini, the titles and the outputs that name it.
    virtual SkyModelChoice Model() const = 0;
    const SkyModelEntry& Entry() const { return SkyModelEntryOf(Model()); }
    // The options of the observer-free sky (UT1 - UTC, DE405, an Earth orientation file).
    const SkyOptions& Options() const { return options_; }
    // The ephemeris the figures' sky was given: DE405 where the start-up opened it (for the
    // moments within its years; each sky says its own), else ERFA's series.
    EphemerisSource GivenEphemeris() const;
    // The entry's marks, naming the given ephemeris where the model computes its own
    // figures: "  [precise sky, JPL DE405]", "Real Time Moon (precise sky, JPL DE405)",
    // "  (precise model, ERFA Moon98/Epv00)"; the classic model's as its entry has them.
    std::string CaptionMark() const;
    std::string LiveTitle() const;
    std::string HeaderMark() const;
    // The ephemeris the moments from firstUtc to lastUtc (either order) take: DE405 where it
    // was given and covers both, ERFA's series where it covers neither (or was not given),
    // and both names, "JPL DE405 and ERFA Moon98/Epv00", for moments across its end.
    std::string EphemerisOver(Moment firstUtc, Moment lastUtc) const;
    // The caption's and the header's marks of a table of those moments, naming the
    // ephemeris its rows take: a table of 2070 in the precise model is "  (precise model,
    // ERFA Moon98/Epv00)" though the start-up opened DE405.
    std::string CaptionMark(Moment firstUtc, Moment lastUtc) const;
    std::string HeaderMark(Moment firstUtc, Moment lastUtc) const;

    // The radio sky behind the Moon that the EME figures take their sky temperature from
    // (the sky noise model, loaded once where the program or tool starts and shared by
    // every sky it makes), or why there is none. A sky starts without one.
    const SkyBackground& Background() const { return background_; }
    void SetBackground(SkyBackground background) { background_ = std::move(background); }

    // The observer-free sky of the EME figures at a UTC moment (days since 1899-12-30),
    // refused as GeocentricAt refuses it; and over a span, refused as SkySpan::Over.
    virtual Expected<GeocentricSky, SkyError> GeocentricAt(Moment utc) const = 0;
    virtual Expected<SkySpan, SkyError> SpanOver(Moment firstUtc, Moment lastUtc) const = 0;

    // The model's own places of a station at a UTC moment, given what the figures' sky of
    // the moment shows there (SeenFrom of GeocentricAt at SiteOf the station), which a model
    // of its own figures gives back as they are.
    virtual ModelPlaces PlacesAt(const Station& station, Moment utc, const SkyAtSite& figuresSky) const = 0;

    // The rows' sky of a pass table, in time order of the run. The observer-free part of
    // each moment is computed once for both stations. Refused, naming the input: the
    // options, a station, or moments the model does not take; a refusal changes nothing.
    virtual Expected<std::vector<TableSkyRow>, TableSkyError> TableSkyOver(const TableSkyRun& run) = 0;

    // The Moon of the real-time window at a station (its inputs as the window read them:
    // place, frequency and step) at the present UTC moment, whose offset from local time
    // is zoneOffsetDays, and whose observer-free sky `present` was evaluated once for every
    // user of the moment (GeocentricAt; a refusal where it could not be).
    virtual MoonTexts RealTimeMoon(const CalcInputs& station, Moment utc, double zoneOffsetDays,
                                   const Expected<GeocentricSky, SkyError>& present) = 0;

protected:
    explicit Sky(const SkyOptions& options) : options_(options) {}

private:
    SkyOptions options_;
    SkyBackground background_;
};

// The sky of a model: the classic formulas on the program's one ephemeris state (which
// must have its constants, InitConstants, before the first table), or the precise model,
// which sets that state's observer as the classic model does, so the step buttons find the
// step either way. The state must outlive the sky; the options are copied.
std::shared_ptr<Sky> MakeSky(SkyModelChoice model, EphemerisState& state, const SkyOptions& options);

}  // namespace velnori
