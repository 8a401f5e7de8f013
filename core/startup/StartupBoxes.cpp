#include "StartupBoxes.h"

#include "DatePattern.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

int IndexWithin(int index, int count) { return index >= 0 && index < count ? index : -1; }

}  // namespace

StartupBoxes StartupBoxValues(const SettingsSlots& slots, int frequencyCount, int stationCount, Moment localNow) {
    StartupBoxes b;
    b.clockText = FormatMoment(localNow, "hh:nn:ss");
    b.dateText = FormatMoment(localNow, "yyyy/mm/dd");
    b.timeText = FormatMoment(localNow, "hh:nn");
    b.stepText = BlankAndTwo(std::to_string(slots[SettingsSlots::Step]));
    b.frequencyIndex = IndexWithin(slots[SettingsSlots::Frequency], frequencyCount);
    b.station1Index = IndexWithin(slots[SettingsSlots::Station1], stationCount);
    b.station2Index = IndexWithin(slots[SettingsSlots::Station2], stationCount);
    return b;
}

InputBoxes StartupInputBoxes(const StartupBoxes& boxes, const std::vector<std::string>& frequencies) {
    InputBoxes in;
    in.date = boxes.dateText;
    in.time = boxes.timeText;
    in.step = boxes.stepText;
    if (boxes.frequencyIndex >= 0) in.frequency = frequencies[static_cast<std::size_t>(boxes.frequencyIndex)];
    in.station1 = boxes.station1Index;
    in.station2 = boxes.station2Index;
    return in;
}

}  // namespace velnori
