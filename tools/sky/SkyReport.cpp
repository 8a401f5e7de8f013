/*
 * Gathers one moment's figures into a SkyReport that the printers can use without asking the sky
 * again. ContactSkyAt supplies the echo, noise and pair figures, and Sky::PlacesAt the Moon's and
 * Sun's places in the chosen model; the two are merged station by station.
 */
#include "SkyReport.h"

#include <utility>

namespace velnori {

Expected<SkyReport, ContactError> ReportAt(std::span<const Station> stations, double frequencyMHz, const Sky& sky,
                                           Moment utc) {
    auto contact = ContactSkyAt(stations, frequencyMHz, sky, utc);
    // An error is passed on before a report is begun, so no half-filled one gets out.
    if (!contact) return contact.error();
    SkyReport report;
    report.utc = utc;
    report.model = sky.Model();
    report.frequencyMHz = frequencyMHz;
    report.ephemeris = std::string(EphemerisName(contact->ephemeris));
    report.ut1MinusUtcSeconds = contact->ut1MinusUtcSeconds;
    report.ut1Source = Ut1SourceName(contact->ut1Source, sky.Options());
    // The contact's stations must stand in the order of those given, since one index reads both.
    for (std::size_t i = 0; i < contact->stations.size(); ++i) {
        const StationAtMoment& at = contact->stations[i];
        const ModelPlaces places = sky.PlacesAt(stations[i], utc, at.sky);
        ReportedStation shown;
        shown.station = stations[i];
        shown.site = SiteOf(stations[i]);
        // Filled by position, so the order must follow ReportedMoon's fields; a swap of two
        // doubles would still compile.
        shown.moon = {places.moonAzimuthDeg,          places.moonElevationDeg,   places.moonRangeKm,
                      places.moonRangeRateMps,        places.moonDeclinationDeg, places.moonHourAngleDeg,
                      at.figures.echoDopplerHz,       at.figures.echoSpreadHz,   at.figures.echoDelaySeconds,
                      at.figures.parallacticAngleDeg, at.figures.sunDistanceDeg};
        shown.sunAzimuthDeg = places.sunAzimuthDeg;
        shown.sunElevationDeg = places.sunElevationDeg;
        shown.noise = at.noise;
        report.stations.push_back(std::move(shown));
    }
    report.pair = std::move(contact->pair);
    report.degradationDb = contact->degradationDb;
    return report;
}

}  // namespace velnori
