#pragma once

#include <string>
#include <vector>

#include "ChartData.h"
#include "Expected.h"
#include "PassTable.h"
#include "Sky.h"
#include "TableRequest.h"

namespace velnori {

// Which EME figures the pass chart draws over the table's moments.
struct EmeCurveChoice {
    bool dxDoppler = false;           // the other station's signal as heard, Hz
    bool polarisationOffset = false;  // the two stations' planes, degrees
    bool spread = false;              // the libration spreads of station 1's own echo and of the other's signal, Hz
    bool degradation = false;         // the pair's degradation, dB (core/eme/Degradation.h)
};

// The chosen figures at every row's moment of a table, in the sky's observer-free sky, for
// the two stations of the request the table was computed from, with the extras it holds
// (WithExtras: an exact place and height win over the list's minute; the receiver
// temperatures and beamwidths), at its frequency. Named curves with their axis titles, for
// the chart; none when nothing is chosen. A degradation the sky noise model cannot give is
// a curve without values named "Degradation: none, " and the reason, so the legend says
// why. Refused with the sentence of a contact the model cannot compute.
Expected<std::vector<ChartCurve>, std::string> EmeChartCurves(const TableRequest& request, const Sky& sky,
                                                              const PassTable& table, EmeCurveChoice choice);

}  // namespace velnori
