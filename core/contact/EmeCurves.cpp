#include "EmeCurves.h"

#include "ContactSky.h"
#include "StationLookup.h"

namespace velnori {

Expected<std::vector<ChartCurve>, std::string> EmeChartCurves(const InputBoxes& boxes, const DataFiles& data,
                                                              const SkyOptions& options, const PassTable& table,
                                                              EmeCurveChoice choice) {
    std::vector<ChartCurve> curves;
    if (!choice.dxDoppler && !choice.polarisationOffset) return curves;
    std::vector<Station> stations;
    double frequency = 0.0;
    for (const InputBox box : {InputBox::Station1, InputBox::Station2}) {
        CalcInputs in;
        if (auto error = ReadInputs(boxes, box, data, in)) return error->message;
        const int index = box == InputBox::Station1 ? boxes.station1 : boxes.station2;
        stations.push_back(*StationOfList(data, index));  // ReadInputs found it in the list
        frequency = in.frequency;
    }
    std::vector<Moment> utcs;
    for (const PassRow& row : table.rows) utcs.push_back(row.utc);
    const auto skies = ContactSkyOver(stations, frequency, options, utcs);
    if (!skies) return skies.error().message;
    ChartCurve dx{"DX Doppler", "DX Doppler, Hz", utcs, {}};
    ChartCurve offset{"Polarisation offset", "offset, degrees", utcs, {}};
    for (const ContactSky& sky : *skies) {
        dx.values.push_back(sky.pair->dxDopplerHz);
        offset.values.push_back(sky.pair->polarisationOffsetDeg);
    }
    if (choice.dxDoppler) curves.push_back(std::move(dx));
    if (choice.polarisationOffset) curves.push_back(std::move(offset));
    return curves;
}

}  // namespace velnori
