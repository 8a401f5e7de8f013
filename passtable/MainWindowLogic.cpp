/*
 * Holds the main window's rules apart from its widgets: values go in, and texts, indexes or an
 * input error come out for the window to apply. Start-up values come from the settings slots and
 * the clock, the highlight compares row texts with the present time, and the buttons adjust the
 * step or shift the boxes' moment.
 */
#include "MainWindowLogic.h"

#include "DatePattern.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

// An empty list has a count of 0, so every index becomes -1.
int IndexWithin(int index, int count) { return index >= 0 && index < count ? index : -1; }

std::string StepText(double stepMinutes) { return BlankAndTwo(FormatFixed(stepMinutes, 0)); }

}  // namespace

FilledControls FillControlsValues(const SettingsSlots& slots, int frequencyCount, int stationCount, Moment localNow) {
    FilledControls f;
    f.clockText = FormatMoment(localNow, "hh:nn:ss");
    f.dateText = FormatMoment(localNow, "yyyy/mm/dd");
    f.timeText = FormatMoment(localNow, "hh:nn");
    f.stepText = BlankAndTwo(std::to_string(slots[SettingsSlots::Step]));
    f.frequencyIndex = IndexWithin(slots[SettingsSlots::Frequency], frequencyCount);
    f.station1Index = IndexWithin(slots[SettingsSlots::Station1], stationCount);
    f.station2Index = IndexWithin(slots[SettingsSlots::Station2], stationCount);
    return f;
}

std::string NowRowText(Moment localNow) { return NowRowText(FieldsOf(localNow)); }

std::string NowRowText(const CalendarFields& localNow) {
    // Built once, on the first call, and reused by later ones.
    static const DatePattern pattern("mmdd ddd hh:nn");
    std::string text;
    pattern.AssignTo(text, localNow);
    return text;
}

std::optional<int> CurrentRow(const PassTable& table, std::string_view nowText) {
    // The size becomes an int before 1 is taken off, so an empty table starts at -1 and skips the
    // loop.
    for (int n = static_cast<int>(table.rows.size()) - 1; n >= 0; --n) {
        const std::string_view row = table.rows[static_cast<std::size_t>(n)].text;
        // A shorter row compares by what it has, as text does.
        if (row.substr(std::min<std::size_t>(1, row.size()), 14) <= nowText) return n;
    }
    return std::nullopt;
}

std::string StepUp(double& stepMinutes) {
    // The limit is tested before the addition: 59 becomes 60 and 60 stays.
    if (stepMinutes < 60) stepMinutes = stepMinutes + 1;
    return StepText(stepMinutes);
}

std::string StepDown(double& stepMinutes) {
    if (stepMinutes > 1) stepMinutes = stepMinutes - 1;
    return StepText(stepMinutes);
}

std::optional<InputError> ShiftDate(const InputBoxes& boxes, int days, std::string& dateText) {
    Moment m = 0.0;
    if (auto error = ReadLocalMoment(boxes, m)) return error;
    m = m + days;
    dateText = FormatMoment(m, "yyyy/mm/dd");
    return std::nullopt;
}

std::optional<InputError> ShiftMinute(const InputBoxes& boxes, int minutes, std::string& timeText) {
    Moment m = 0.0;
    if (auto error = ReadLocalMoment(boxes, m)) return error;
    // A moment counts days, so minutes become a fraction of one. From 23:50, 20 minutes more give
    // "00:10:00".
    m = m + minutes / MinutesPerDay;
    timeText = FormatMoment(m, "hh:nn:00");
    return std::nullopt;
}

}  // namespace velnori
