/*
 * Turns the computed sky of a two-station contact into the strings of the EME panel.
 * EmePanelTextsOf first decides whether there is a full pair to show. If so, Filled formats its
 * figures; if not, Filled runs on default figures for the labels alone, and the values are
 * replaced by dashes. Both paths thus give the same lines in the same order. The small helpers fix
 * how signs, uncertainties and temperatures are written.
 */
#include "EmePanel.h"

#include <cmath>

#include "NumberPattern.h"

namespace velnori {
namespace {

// The UTF-8 bytes of the degree sign, spelled out so that the text does not depend on the encoding
// the source is read in.
const std::string Degree = "\xC2\xB0";

// The sign is judged on the formatted text, not on the value, so zero gets a plus: "+0.0".
std::string Signed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    if (text[0] != '-') text.insert(0, "+");
    return text;
}

std::string YesNo(bool yes) { return yes ? "yes" : "no"; }

const std::string PlusMinus = "\xC2\xB1";

// A Doppler as heard, whole hertz, with its uncertainty where it exceeds 1 Hz.
std::string Heard(double dopplerHz, double uncertaintyHz) {
    // Rounding up keeps the shown range from being narrower than the computed one: 2.1 Hz shows as
    // ±3 Hz, where plain rounding would say 2. Exactly 1 Hz shows nothing.
    std::string text = Signed(dopplerHz, 0) + " Hz";
    if (uncertaintyHz > 1.0) text += " " + PlusMinus + FormatFixed(std::ceil(uncertaintyHz), 0) + " Hz";
    return text;
}

using PanelLine = std::pair<std::string, std::string>;

// A sky temperature: to a tenth below 100 K, whole kelvin above.
std::string Kelvin(double k) { return FormatFixed(k, k < 100.0 ? 1 : 0) + " K"; }

PanelLine SkyTemperatureLine(const StationNoise& one, const StationNoise& two, const std::string& station1,
                             const std::string& station2) {
    if (!one.skyTemperatureK || !two.skyTemperatureK) return {"Sky temperature", "--- (" + one.missing + ")"};
    return {"Sky temperature",
            station1 + " " + Kelvin(*one.skyTemperatureK) + ", " + station2 + " " + Kelvin(*two.skyTemperatureK)};
}

PanelLine DegradationLine(const ContactSky& sky) {
    const StationNoise& one = sky.stations[0].noise;
    const StationNoise& two = sky.stations[1].noise;
    if (!sky.degradationDb || !one.degradationDb || !two.degradationDb) {
        // Station 1's reason goes first and station 2's is used when station 1 has none. With
        // neither, the dashes stand without brackets.
        const std::string& why = one.missing.empty() ? two.missing : one.missing;
        return {"Degradation", "---" + (why.empty() ? std::string() : " (" + why + ")")};
    }
    return {"Degradation", FormatFixed(*sky.degradationDb, 1) + " dB; own echoes " +
                               FormatFixed(*one.degradationDb, 1) + " dB, " + FormatFixed(*two.degradationDb, 1) +
                               " dB"};
}

// The figures of a contact of two stations.
EmePanelTexts Filled(const ContactSky& sky, const std::string& station1, const std::string& station2) {
    EmePanelTexts t;
    // The caller must have made sure that the pair is there and that there are two stations;
    // neither is checked here.
    const PairFigures& p = *sky.pair;
    const StationFigures& one = sky.stations[0].figures;
    const StationFigures& two = sky.stations[1].figures;
    t.dxDoppler = Heard(p.doppler2To1Hz, p.doppler2To1UncertaintyHz);
    t.polarisationOffset = Signed(p.polarisationOffsetDeg, 1) + Degree;
    // The order here is the order on the panel, and the tests find several lines by index, so a
    // line put in between moves them. The note on a station's own limit appears when both see the
    // Moon but not both above their minimums; when one does not see it, a plain "no" is enough.
    t.lines = {
        {"Own echo Doppler", station1 + " " + Signed(one.echoDopplerHz, 0) + " Hz, " + station2 + " " +
                                 Signed(two.echoDopplerHz, 0) + " Hz"},
        {"Doppler 1 to 2", station2 + " hears " + Heard(p.doppler1To2Hz, p.doppler1To2UncertaintyHz)},
        {"Echo spread", station1 + " " + FormatFixed(one.echoSpreadHz, 1) + " Hz, " + station2 + " " +
                            FormatFixed(two.echoSpreadHz, 1) + " Hz"},
        {"DX spread",
         "2 to 1 " + FormatFixed(p.spread2To1Hz, 1) + " Hz, 1 to 2 " + FormatFixed(p.spread1To2Hz, 1) + " Hz"},
        {"Echo delay", FormatFixed(one.echoDelaySeconds, 3) + " s, " + FormatFixed(two.echoDelaySeconds, 3) + " s"},
        {"Parallactic angle",
         FormatFixed(one.parallacticAngleDeg, 1) + Degree + ", " + FormatFixed(two.parallacticAngleDeg, 1) + Degree},
        {"Polarisation loss", FormatFixed(p.polarisationLossDb, 1) + " dB"},
        {"Path loss", FormatFixed(p.pathLossDb, 1) + " dB, " + Signed(p.pathLossOverPerigeeDb, 2) + " dB over perigee"},
        SkyTemperatureLine(sky.stations[0].noise, sky.stations[1].noise, station1, station2),
        DegradationLine(sky),
        {"Sun from the Moon", FormatFixed(one.sunDistanceDeg, 1) + Degree + ", " + FormatFixed(two.sunDistanceDeg, 1) +
                                  Degree + (one.sunNearMoon || two.sunNearMoon ? " (Sun near)" : "")},
        {"Moon dec / GHA",
         FormatFixed(p.moonDeclinationDeg, 2) + Degree + " / " + FormatFixed(p.moonGreenwichHourAngleDeg, 2) + Degree},
        {"Both see the Moon",
         YesNo(p.moonSeenByBoth) +
             (p.moonSeenByBoth && !p.moonSeenByBothAboveMinimums ? " (below a station's own limit)" : "")},
    };
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        // The line is found by its label, which must stay the same text as in DegradationLine or
        // the alert is lost. A degradation of exactly DegradationAlertDb raises none.
        if (t.lines[i].first == "Degradation" && sky.degradationDb && *sky.degradationDb > DegradationAlertDb) {
            t.alertLines.push_back(i);
        }
    }
    return t;
}

}  // namespace

std::string FrequencyText(double frequencyMHz) {
    // Written as a negated comparison because NaN compares false with everything and so ends up
    // here too; infinity passes that test and needs the second one.
    if (!(frequencyMHz > 0.0) || !std::isfinite(frequencyMHz)) return "---";
    std::string number = FormatFixed(frequencyMHz, 6);
    // Stops at the decimal point at the latest, so zeros of the whole part stay: 1290 goes from
    // "1290.000000" to "1290." and, with the point dropped, to "1290".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number + " MHz";
}

EmePanelTexts EmePanelTextsOf(const Expected<ContactSky, ContactError>& sky, const std::string& station1,
                              const std::string& station2, double frequencyMHz) {
    EmePanelTexts t;
    // The order matters: the sky must be known to hold a value before its pair and stations are
    // looked at.
    if (!sky || !sky->pair || sky->stations.size() != 2) {
        // The lines of a computed panel, every value a dash.
        ContactSky none;
        none.stations.resize(2);
        none.pair = PairFigures{};
        t = Filled(none, station1, station2);
        t.dxDoppler = "---";
        t.polarisationOffset = "---";
        for (auto& line : t.lines) line.second = "---";
        t.alertLines.clear();
        // A sky that was computed but lacks a pair or has not exactly two stations carries no
        // error of its own, so it gets this sentence.
        t.problem = sky ? "two stations are needed" : sky.error().message;
    } else {
        t = Filled(*sky, station1, station2);
    }
    // Set after both branches, since Filled does not know the frequency: a panel of dashes still
    // names the one it was asked for.
    t.frequency = FrequencyText(frequencyMHz);
    return t;
}

}  // namespace velnori
