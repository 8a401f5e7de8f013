/*
 * Recomputes the texts of the real-time window for one moment. The observer-free sky is evaluated
 * once and handed to each station's Moon and to the contact. Each station box is read in turn; a
 * readable one adds a station for the contact, an unreadable one gets dashes and does not stop the
 * other. The caller's inputs are changed and carry over to the next recompute.
 */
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
    // The first box the contact cannot be read from: the frequency, which the places do
    // without, else a station.
    std::optional<ContactError> unread;
    double frequency = 0.0;
    if (auto error = ReadFrequencyBox(boxes, frequency)) unread = ContactError{ContactInput::Frequency, error->message};
    const struct {
        InputBox box;
        MoonTexts& moon;
        const std::string& name;
    } sides[] = {{InputBox::Station1, texts.station1, names.station1},
                 {InputBox::Station2, texts.station2, names.station2}};
    for (const auto& side : sides) {
        // Zero means no step has been set yet. This has to come before the read, which keeps the
        // step already there when the step box cannot be read.
        if (inputs.step == 0) inputs.step = static_cast<std::int16_t>(program.ephemeris.StepMinutes);
        auto station = ReadStationInputs(boxes, side.box, data, inputs);
        if (!station) {
            side.moon = {"---", "---"};
            // Keeps the earliest failure, the frequency's included. A skipped station always
            // leaves an error here, so the contact below is never computed from a shortened list.
            if (!unread) {
                const ContactInput which =
                    side.box == InputBox::Station1 ? ContactInput::Station1 : ContactInput::Station2;
                unread = ContactError{which, station.error().message};
            }
            continue;
        }
        side.moon = sky.RealTimeMoon(inputs, utc, zoneOffset, present);
        station->extras = ExtrasNamed(program.preferences.stations, side.name);
        stations.push_back(std::move(*station));
    }
    if (withPanel) {
        // The present is tested first because the last branch dereferences it.
        const Expected<ContactSky, ContactError> contact =
            !present
                ? Expected<ContactSky, ContactError>(ContactError{ContactInput::UtcMoment, present.error().message})
            : unread ? Expected<ContactSky, ContactError>(*unread)
                     : ContactSkyIn(*present, stations, frequency, sky);
        texts.panel = EmePanelTextsOf(contact, names.station1, names.station2, frequency);
    }
    return texts;
}

}  // namespace velnori
