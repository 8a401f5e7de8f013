#include "EmeCurves.h"

#include "ContactSky.h"

namespace velnori {

Expected<std::vector<ChartCurve>, std::string> EmeChartCurves(const TableRequest& request, const Sky& sky,
                                                              const PassTable& table, EmeCurveChoice choice) {
    std::vector<ChartCurve> curves;
    if (!choice.dxDoppler && !choice.polarisationOffset) return curves;
    const Station stations[] = {request.station1, request.station2};
    std::vector<Moment> utcs;
    for (const PassRow& row : table.rows) utcs.push_back(row.utc);
    const auto skies = ContactSkyOver(stations, request.frequencyMHz, sky, utcs);
    if (!skies) return skies.error().message;
    ChartCurve dx{"DX Doppler", "DX Doppler, Hz", utcs, {}};
    ChartCurve offset{"Polarisation offset", "offset, degrees", utcs, {}};
    for (const ContactSky& at : *skies) {
        dx.values.push_back(at.pair->dxDopplerHz);
        offset.values.push_back(at.pair->polarisationOffsetDeg);
    }
    if (choice.dxDoppler) curves.push_back(std::move(dx));
    if (choice.polarisationOffset) curves.push_back(std::move(offset));
    return curves;
}

}  // namespace velnori
