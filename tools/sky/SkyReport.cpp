#include "SkyReport.h"

#include <utility>

#include "ClassicSky.h"

namespace velnori {

Expected<SkyReport, ContactError> ReportAt(std::span<const Station> stations, double frequencyMHz,
                                           const SkyOptions& options, SkyModelChoice model, Moment utc) {
    auto contact = ContactSkyAt(stations, frequencyMHz, options, utc);
    if (!contact) return contact.error();
    SkyReport report;
    report.utc = utc;
    report.model = model;
    report.frequencyMHz = frequencyMHz;
    for (std::size_t i = 0; i < contact->stations.size(); ++i) {
        const StationAtMoment& at = contact->stations[i];
        ReportedStation shown;
        shown.station = stations[i];
        shown.site = SiteOf(stations[i]);
        shown.moon = {at.sky.moon.azimuthDeg,   at.sky.moon.elevationDeg,    at.sky.moon.rangeKm,
                      at.sky.moon.rangeRateMps, at.sky.moon.declinationDeg,  at.sky.moon.hourAngleDeg,
                      at.figures.echoDopplerHz, at.figures.echoDelaySeconds, at.figures.parallacticAngleDeg,
                      at.figures.sunDistanceDeg};
        shown.sunAzimuthDeg = at.sky.sun.azimuthDeg;
        shown.sunElevationDeg = at.sky.sun.elevationDeg;
        if (model == SkyModelChoice::Classic) {
            // The classic formulas take the list's position, as the table does.
            const GeoPoint& place = stations[i].position;
            const ClassicSkyAtSite classic = ClassicSkyAt(place.latitudeDeg, place.longitudeDeg, utc);
            shown.moon.azimuthDeg = classic.moonAzimuthDeg;
            shown.moon.elevationDeg = classic.moonElevationDeg;
            shown.moon.rangeKm = classic.moonRangeKm;
            shown.moon.rangeRateMps.reset();
            shown.moon.declinationDeg.reset();
            shown.moon.hourAngleDeg.reset();
            shown.sunAzimuthDeg = classic.sunAzimuthDeg;
            shown.sunElevationDeg = classic.sunElevationDeg;
        }
        report.stations.push_back(std::move(shown));
    }
    report.pair = std::move(contact->pair);
    return report;
}

}  // namespace velnori
