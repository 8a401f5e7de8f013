/*
 * Works out what the step, date and minute buttons write back into their boxes. The step lives in
 * the caller's variable, while a shift starts from the boxes each time, so repeated presses add up
 * only if the caller puts the returned text back.
 */
#include "Adjusters.h"

#include "DatePattern.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

std::string StepText(double stepMinutes) { return BlankAndTwo(FormatFixed(stepMinutes, 0)); }

}  // namespace

std::string StepUp(double& stepMinutes) {
    if (stepMinutes < 60) stepMinutes = stepMinutes + 1;
    return StepText(stepMinutes);
}

std::string StepDown(double& stepMinutes) {
    if (stepMinutes > 1) stepMinutes = stepMinutes - 1;
    return StepText(stepMinutes);
}

std::optional<InputError> ShiftDate(const InputBoxes& boxes, int days, std::string& dateText) {
    Moment m = 0.0;
    // On an error dateText keeps its old content.
    if (auto error = ReadLocalMoment(boxes, m)) return error;
    m = m + days;
    dateText = FormatMoment(m, "yyyy/mm/dd");
    return std::nullopt;
}

std::optional<InputError> ShiftMinute(const InputBoxes& boxes, int minutes, std::string& timeText) {
    Moment m = 0.0;
    if (auto error = ReadLocalMoment(boxes, m)) return error;
    m = m + minutes / MinutesPerDay;
    timeText = FormatMoment(m, "hh:nn:00");
    return std::nullopt;
}

}  // namespace velnori
