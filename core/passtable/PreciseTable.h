#pragma once

#include "DataFiles.h"
#include "Expected.h"
#include "PassTable.h"
#include "ReadInputs.h"
#include "SkyModel.h"

namespace velnori {

// The 144-row pass table of the two stations in the boxes in the precise model: the rows,
// columns, texts and widths of BuildPassTable, at the moments start + i steps (i = 0 to
// 143), the local text showing UTC - TimeZoneOffset. The boxes are read by ReadInputs,
// station 1's first. Each row's values are the model's (SkySpan over the rows, SeenFrom
// each station at 0 m height), rounded to the digits shown ("##0.0", "0", "#0.00"; an
// azimuth that rounds to 360.0 shows 0.0): the Sun and the Moon at station 1, the Moon at
// station 2, station 1's range in km, the flux (383100 km / range) squared, and the
// Doppler of station 1's own echo in kHz at the row's moment, -2 f rangeRate / c with f the
// frequency box's MHz (positive while the Moon approaches; DopplerShift of Doppler.h). A row is marked "*" where
// both Moon elevations are above 0 degrees, also when one shows as 0.0.
// Refused, naming the box: what ReadInputs refuses; a station whose latitude lies beyond
// +-90 degrees (its box); rows outside the years the model takes, 1000 to 2999 (the date
// box); options CheckSkyOptions refuses (the time box, whose moment UT1 - UTC shifts).
Expected<PassTable, InputError> BuildPrecisePassTable(const InputBoxes& boxes, const DataFiles& data,
                                                      const SkyOptions& options);

}  // namespace velnori
