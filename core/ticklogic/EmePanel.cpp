#include "EmePanel.h"

#include <cmath>

#include "NumberPattern.h"

namespace velnori {
namespace {

const std::string Degree = "\xC2\xB0";

std::string Signed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    if (text[0] != '-') text.insert(0, "+");
    return text;
}

std::string YesNo(bool yes) { return yes ? "yes" : "no"; }

}  // namespace

EmePanelTexts EmePanelTextsOf(const Expected<ContactSky, ContactError>& sky, const std::string& station1,
                              const std::string& station2) {
    EmePanelTexts t;
    if (!sky || !sky->pair || sky->stations.size() != 2) {
        t.dxDoppler = "---";
        t.polarisationOffset = "---";
        t.lines.push_back({"Not computed", sky ? "two stations are needed" : sky.error().message});
        return t;
    }
    const PairFigures& p = *sky->pair;
    const StationFigures& one = sky->stations[0].figures;
    const StationFigures& two = sky->stations[1].figures;
    t.dxDoppler = Signed(p.dxDopplerHz, 0) + " Hz";
    t.polarisationOffset = Signed(p.polarisationOffsetDeg, 1) + Degree;
    t.lines = {
        {"Own echo Doppler", station1 + " " + Signed(one.echoDopplerHz, 0) + " Hz, " + station2 + " " +
                                 Signed(two.echoDopplerHz, 0) + " Hz"},
        {"Echo delay", FormatFixed(one.echoDelaySeconds, 3) + " s, " + FormatFixed(two.echoDelaySeconds, 3) + " s"},
        {"Parallactic angle",
         FormatFixed(one.parallacticAngleDeg, 1) + Degree + ", " + FormatFixed(two.parallacticAngleDeg, 1) + Degree},
        {"Polarisation loss", FormatFixed(p.polarisationLossDb, 1) + " dB"},
        {"Path loss", FormatFixed(p.pathLossDb, 1) + " dB, " + Signed(p.pathLossOverPerigeeDb, 2) + " dB over perigee"},
        {"Sun from the Moon", FormatFixed(one.sunDistanceDeg, 1) + Degree + (one.sunNearMoon ? " (Sun near)" : "")},
        {"Moon dec / GHA",
         FormatFixed(p.moonDeclinationDeg, 2) + Degree + " / " + FormatFixed(p.moonGreenwichHourAngleDeg, 2) + Degree},
        {"Both see the Moon",
         YesNo(p.moonSeenByBoth) +
             (p.moonSeenByBoth && !p.moonSeenByBothAboveMinimums ? " (below a station's own limit)" : "")},
    };
    return t;
}

}  // namespace velnori
