/*
 * Turns what the main window's boxes hold into the settings, the Moon and the target a tracking
 * session starts from. The Moon and the target each look station 1 up in the same way, so both are
 * seen from one place. Nothing is kept between calls, and a refusal comes back as a finished
 * sentence ready to show.
 */
#include "TrackingStart.h"

#include <optional>
#include <utility>

#include "FrequencyText.h"
#include "NumberText.h"
#include "SkyMoonSource.h"
#include "StationLookup.h"
#include "StationSite.h"

namespace velnori {

TrackingSettings TrackingSettingsShownFirst(const TrackingSettings& saved, const InputBoxes& boxes) {
    TrackingSettings settings = saved;
    // Zero marks that no frequency was saved; any other saved value wins over the box.
    if (settings.radio.frequencyHz != 0) return settings;
    const NumberReading mhz = ReadNumberText(boxes.frequency);
    // The range is checked while the value is still a double, so a huge number never reaches the
    // conversion to whole hertz. 144.3 in the box becomes 144300000.
    if (mhz.isNumber && !mhz.outOfRange && mhz.value > 0.0 &&
        mhz.value * HertzPerMegahertz <= static_cast<double>(HighestTrackingFrequencyHz)) {
        settings.radio.frequencyHz = HertzOfMegahertz(mhz.value);
    }
    return settings;
}

Expected<MoonSource, std::string> TrackingMoonOfBoxes(const InputBoxes& boxes, const DataFiles& data, DopplerMode mode,
                                                      std::shared_ptr<const Sky> sky,
                                                      const StationExtrasByName& extras) {
    auto one = StationOfBox(data, boxes.station1, boxes.station1Text, InputBox::Station1);
    if (!one) return "Tracking could not start. " + one.error().message;
    // The extras must be in place before SiteOf turns the station into a Site.
    one->extras = ExtrasNamed(extras, one->name);
    std::optional<Site> station2;
    auto two = StationOfBox(data, boxes.station2, boxes.station2Text, InputBox::Station2);
    // An unreadable station 2 refuses the session only in a mode that needs it; otherwise its
    // error is dropped and station2 stays empty.
    if (two) {
        two->extras = ExtrasNamed(extras, two->name);
        station2 = SiteOf(*two);
    } else if (DopplerModeOf(mode).needsStation2) {
        return "Tracking could not start: the Doppler mode " + std::string(DopplerModeName(mode)) +
               " needs station 2. " + two.error().message;
    }
    auto moon = SkyMoonSource(std::move(sky), SiteOf(*one), station2);
    if (!moon) return "Tracking could not start: " + moon.error() + ".";
    return std::move(*moon);
}

Expected<PreparedTarget, std::string> TrackingTargetOfBoxes(const InputBoxes& boxes, const DataFiles& data,
                                                            const TrackingSettings& settings,
                                                            std::shared_ptr<const Sky> sky, Moment startUtc,
                                                            const StationExtrasByName& extras) {
    // The empty result stands for the Moon, so station 1 is not read here.
    if (settings.target.kind == TargetKind::Moon) return PreparedTarget{};
    auto one = StationOfBox(data, boxes.station1, boxes.station1Text, InputBox::Station1);
    if (!one) return "Tracking could not start. " + one.error().message;
    one->extras = ExtrasNamed(extras, one->name);
    auto target = PrepareTarget(std::move(sky), SiteOf(*one), settings, startUtc);
    if (!target) return "Tracking could not start: " + target.error() + ".";
    return std::move(*target);
}

}  // namespace velnori
