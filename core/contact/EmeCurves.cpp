#include "EmeCurves.h"

#include "ContactSky.h"

namespace velnori {

Expected<std::vector<ChartCurve>, std::string> EmeChartCurves(const TableRequest& request, const Sky& sky,
                                                              const PassTable& table, EmeCurveChoice choice) {
    std::vector<ChartCurve> curves;
    if (!choice.dxDoppler && !choice.polarisationOffset && !choice.spread) return curves;
    const Station stations[] = {request.station1, request.station2};
    std::vector<Moment> utcs;
    for (const PassRow& row : table.rows) utcs.push_back(row.utc);
    const auto skies = ContactSkyOver(stations, request.frequencyMHz, sky, utcs);
    if (!skies) return skies.error().message;
    ChartCurve dx{"DX Doppler", "DX Doppler, Hz", utcs, {}};
    ChartCurve offset{"Polarisation offset", "offset, degrees", utcs, {}};
    ChartCurve echoSpread{"Echo spread", "echo spread, Hz", utcs, {}};
    ChartCurve dxSpread{"DX spread", "DX spread, Hz", utcs, {}};
    for (const ContactSky& at : *skies) {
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
    return curves;
}

}  // namespace velnori
