#include "RealTimeSky.h"

#include <utility>
#include <vector>

#include "ContactSky.h"
#include "StationLookup.h"

namespace velnori {

RealTimeSkyTexts RecomputeRealTimeSky(ProgramState& program, const InputBoxes& boxes, const StationNames& names,
                                      CalcInputs& inputs, Moment utc, bool withPanel) {
    Sky& sky = *program.sky;
    const DataFiles& data = program.data;
    // One evaluation of the observer-free sky at the present moment serves both stations
    // and the EME panel.
    const Expected<GeocentricSky, SkyError> present = sky.GeocentricAt(utc);
    const double zoneOffset = OffsetAtUtc(data, utc);

    RealTimeSkyTexts texts;
    std::vector<Station> stations;
    std::optional<ContactError> unread;  // the first box the contact cannot be read from
    double frequency = 0.0;
    const struct {
        InputBox box;
        MoonTexts& moon;
        int index;
        const std::string& name;
    } sides[] = {{InputBox::Station1, texts.station1, boxes.station1, names.station1},
                 {InputBox::Station2, texts.station2, boxes.station2, names.station2}};
    for (const auto& side : sides) {
        if (inputs.step == 0) inputs.step = static_cast<std::int16_t>(program.ephemeris.StepMinutes);
        if (auto error = ReadStationInputs(boxes, side.box, data, inputs)) {
            side.moon = {"---", "---"};
            if (!unread) {
                const ContactInput which = error->box == InputBox::Frequency ? ContactInput::Frequency
                                           : side.box == InputBox::Station1  ? ContactInput::Station1
                                                                             : ContactInput::Station2;
                unread = ContactError{which, error->message};
            }
            continue;
        }
        side.moon = sky.RealTimeMoon(inputs, utc, zoneOffset, present);
        Station station = *StationOfList(data, side.index);  // ReadStationInputs found it in the list
        station.extras = ExtrasNamed(program.preferences.stations, side.name);
        stations.push_back(std::move(station));
        frequency = inputs.frequency;
    }
    if (withPanel) {
        const Expected<ContactSky, ContactError> contact =
            !present
                ? Expected<ContactSky, ContactError>(ContactError{ContactInput::UtcMoment, present.error().message})
            : unread ? Expected<ContactSky, ContactError>(*unread)
                     : ContactSkyIn(*present, stations, frequency, sky);
        texts.panel = EmePanelTextsOf(contact, names.station1, names.station2);
    }
    return texts;
}

}  // namespace velnori
