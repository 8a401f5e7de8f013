/*
 * Turns the moments of a computed pass table into the chosen chart curves. The rows' UTC times go
 * through ContactSkyOver in one call, and one loop over its results fills all five curves side by
 * side, so each value lines up with its moment. Only the chosen curves are then moved into the
 * result, in a fixed order.
 */
#include "EmeCurves.h"

#include <algorithm>
#include <cmath>

#include "ContactSky.h"

namespace velnori {

Expected<std::vector<ChartCurve>, std::string> EmeChartCurves(const TableRequest& request, const Sky& sky,
                                                              const PassTable& table, EmeCurveChoice choice) {
    std::vector<ChartCurve> curves;
    // Returning here skips the sky computation, so with nothing chosen even a contact the model
    // would refuse gives an empty list, not an error.
    if (!choice.dxDoppler && !choice.polarisationOffset && !choice.spread && !choice.degradation) return curves;
    const Station stations[] = {request.station1, request.station2};
    std::vector<Moment> utcs;
    for (const PassRow& row : table.rows) utcs.push_back(row.utc);
    const auto skies = ContactSkyOver(stations, request.frequencyMHz, sky, utcs);
    if (!skies) return skies.error().message;
    ChartCurve dx{"DX Doppler", "DX Doppler, Hz", utcs, {}};
    // The offset is folded into (-90, +90]: at the fold the planes are alike again.
    ChartCurve offset{"Polarisation offset", "offset, degrees", utcs, {}, -90.0, 90.0};
    ChartCurve echoSpread{"Echo spread", "echo spread, Hz", utcs, {}};
    ChartCurve dxSpread{"DX spread", "DX spread, Hz", utcs, {}};
    ChartCurve degradation{"Degradation", "degradation, dB", utcs, {}};
    std::string noDegradation;  // why there is none
    for (const ContactSky& at : *skies) {
        // NaN holds the place of a missing degradation, so later values keep their moments.
        degradation.values.push_back(at.degradationDb.value_or(NAN));
        if (!at.degradationDb && noDegradation.empty()) noDegradation = at.stations[0].noise.missing;
        dx.values.push_back(at.pair->doppler2To1Hz);
        offset.values.push_back(at.pair->polarisationOffsetDeg);
        echoSpread.values.push_back(at.pair->station1.echoSpreadHz);
        dxSpread.values.push_back(at.pair->spread2To1Hz);
    }
    if (choice.dxDoppler) curves.push_back(std::move(dx));
    if (choice.polarisationOffset) curves.push_back(std::move(offset));
    if (choice.spread) {
        curves.push_back(std::move(echoSpread));
        curves.push_back(std::move(dxSpread));
    }
    if (choice.degradation) {
        // A curve with some finite values keeps its plain name; the reason is shown only when no
        // moment has one.
        const bool none = std::none_of(degradation.values.begin(), degradation.values.end(),
                                       [](double v) { return std::isfinite(v); });
        if (none && !noDegradation.empty()) degradation.name = "Degradation: none, " + noDegradation;
        curves.push_back(std::move(degradation));
    }
    return curves;
}

}  // namespace velnori
