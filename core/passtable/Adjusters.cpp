/*
 * Works out what the step, date and minute buttons put into their boxes. The step functions change
 * the caller's number in place and return its text, while the date and minute functions read both
 * boxes into one moment, move it and write back only their own part.
 */
#include "Adjusters.h"

#include "DatePattern.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

std::string StepText(double stepMinutes) { return BlankAndTwo(FormatFixed(stepMinutes, 0)); }

}  // namespace

std::string StepUp(double& stepMinutes) {
    if (stepMinutes < MostStepMinutes) stepMinutes = stepMinutes + 1;
    return StepText(stepMinutes);
}

std::string StepDown(double& stepMinutes) {
    if (stepMinutes > LeastStepMinutes) stepMinutes = stepMinutes - 1;
    return StepText(stepMinutes);
}

std::optional<InputError> ShiftDate(const InputBoxes& boxes, int days, std::string& dateText) {
    Moment m = 0.0;
    // On an error dateText is left untouched, so the box can keep what it held.
    if (auto error = ReadLocalMoment(boxes, m)) return error;
    m = m + days;
    // The date box holds years 0001 to 9999: a day past either end is refused, not written
    // as a year the box would cut or the reader would refuse.
    const std::int64_t year = FieldsOf(m).year;
    if (year < 1 || year > 9999) {
        return InputError{InputBox::Date, days > 0 ? "The start date is the calendar's last day, 9999/12/31; "
                                                     "there is no later day to step to."
                                                   : "The start date is the calendar's first day, 0001/01/01; "
                                                     "there is no earlier day to step to."};
    }
    dateText = FormatMoment(m, "yyyy/mm/dd");
    return std::nullopt;
}

std::optional<InputError> ShiftMinute(const InputBoxes& boxes, int minutes, std::string& timeText) {
    Moment m = 0.0;
    if (auto error = ReadLocalMoment(boxes, m)) return error;
    m = m + minutes / MinutesPerDay;
    // The pattern's fixed ":00" drops the seconds: 23:59:40 plus one minute is 00:00:40 and gives
    // "00:00:00".
    timeText = FormatMoment(m, "hh:nn:00");
    return std::nullopt;
}

}  // namespace velnori
