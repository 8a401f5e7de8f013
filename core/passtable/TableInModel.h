#pragma once

#include "DataFiles.h"
#include "EphemerisState.h"
#include "Expected.h"
#include "PassTable.h"
#include "ReadInputs.h"
#include "SkyModel.h"

namespace velnori {

// Which sky the table, the chart and the live window are computed in: the classic
// formulas of the table (the default, exact to the character), or the precise model.
enum class SkyModelChoice { Classic, Precise };

// The pass table of the boxes in the chosen model: BuildPassTable on the ephemeris state,
// or BuildPrecisePassTable. After a precise table the state holds station 1 as its observer
// and the table's step in StepMinutes, as after a classic table, so the step buttons start
// from it either way; its other values stay as they were. An error changes nothing.
Expected<PassTable, InputError> BuildTableInModel(SkyModelChoice model, const InputBoxes& boxes, const DataFiles& data,
                                                  EphemerisState& state, const SkyOptions& options);

}  // namespace velnori
