#include "ProgramState.h"

namespace velnori {

void UseSkyModel(ProgramState& program, SkyModelChoice model) {
    program.preferences.skyModel = model;
    // Each switch makes a new sky object, so the background must be set on it again.
    program.sky = MakeSky(model, program.ephemeris, program.preferences.sky);
    program.sky->SetBackground(program.background);
}

}  // namespace velnori
