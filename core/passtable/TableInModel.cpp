/*
 * Picks the pass table's builder by the sky model and hands back that builder's table or its
 * error; only the precise branch has to bring the shared state up to date itself.
 */
#include "TableInModel.h"

#include "PreciseTable.h"

namespace velnori {

Expected<PassTable, InputError> BuildTableInModel(SkyModelChoice model, const InputBoxes& boxes, const DataFiles& data,
                                                  EphemerisState& state, const SkyOptions& options) {
    if (model == SkyModelChoice::Classic) return BuildPassTable(boxes, data, state);
    auto table = BuildPrecisePassTable(boxes, data, options);
    if (table) {
        CalcInputs station1;
        // ReadInputs returns an error or nothing, so `!` here means the boxes were read.
        if (!ReadInputs(boxes, InputBox::Station1, data, station1)) SetObserver(state, station1);
    }
    return table;
}

}  // namespace velnori
