#pragma once

#include <string>
#include <vector>

#include "ChartData.h"
#include "DataFiles.h"
#include "Expected.h"
#include "PassTable.h"
#include "ReadInputs.h"
#include "SkyModel.h"

namespace velnori {

// Which EME figures the pass chart draws over the table's moments.
struct EmeCurveChoice {
    bool dxDoppler = false;           // the other station's signal as heard, Hz
    bool polarisationOffset = false;  // the two stations' planes, degrees
};

// The chosen figures at every row's moment of a table, in the precise model, for the two
// stations and the frequency of the boxes the table was computed from (read as ReadInputs
// reads them). Named curves with their axis titles, for the chart; none when nothing is
// chosen. Refused with a sentence: a box that cannot be read, a contact the model cannot
// compute.
Expected<std::vector<ChartCurve>, std::string> EmeChartCurves(const InputBoxes& boxes, const DataFiles& data,
                                                              const SkyOptions& options, const PassTable& table,
                                                              EmeCurveChoice choice);

}  // namespace velnori
