/*
 * Decides what to do when a digital-mode program's DX call or grid changes: nothing, tell the
 * user, offer or pick a listed station, or offer to add a new one. Each sender's last pair of call
 * and grid is remembered, so repeated statuses lead to one decision. The result is a DxDecision
 * with its text; the station list is only read here, and acting on the decision is left to the
 * caller.
 */
#include "DxFollow.h"

#include "CallsignList.h"
#include "Locator.h"
#include "PlainText.h"
#include "StationPosition.h"
#include "TextQuote.h"

namespace velnori {
namespace {

// The most senders kept apart: more are forgotten, all at once.
constexpr std::size_t MostSenders = 16;

// The station of the list the callsign names: exactly, else the one equal but for the
// letter case; -1 for none.
int ListedStation(const DataFiles& data, const std::string& call) {
    // The count is held to the table's size and to zero or more, since a negative one would become
    // a huge size_t.
    const int count = std::min<int>(data.StationCount, static_cast<int>(data.StationTable.size()));
    return IndexOfName(
        static_cast<std::size_t>(std::max(count, 0)),
        [&](std::size_t i) -> const std::string& { return data.StationTable[i].name; }, call, true);
}

}  // namespace

DxDecision DxFollower::Take(const DigitalModeStatus& status, const DataFiles& data, int station2Index,
                            const DxFollowChoice& choice) {
    // Only a sender not yet known can trigger the clearing. Afterwards the known senders count as
    // new, so an unchanged DX may be decided on again.
    if (last_.size() >= MostSenders && last_.find(status.id) == last_.end()) last_.clear();
    // A new sender starts with an empty pair, so a first status with neither call nor grid already
    // counts as unchanged.
    auto& last = last_[status.id];
    const std::pair<std::string, std::string> now{status.dxCall, status.dxGrid};
    DxDecision d;
    if (last == now) return d;
    // Stored before the call is examined, so a text that is no callsign is reported once and not
    // with each status. An emptied call box is stored too, so the same call entered again
    // afterwards is treated as new.
    last = now;
    if (status.dxCall.find_first_not_of(' ') == std::string::npos) return d;

    const std::string from = "The digital-mode program's DX";
    const auto call = CallsignOf(status.dxCall);
    if (!call) {
        d.step = DxStep::Tell;
        d.text = from + " call " + QuotedStart(status.dxCall) + " is no callsign, so it is not followed.";
        return d;
    }
    d.call = *call;
    // A grid that cannot be read leaves the locator empty, which matters below only if the list
    // lacks the call.
    if (const auto place = ReadLocator(status.dxGrid)) d.locator = place->locator;
    const std::string named = d.call + (d.locator.empty() ? "" : " (" + d.locator + ")");
    d.listIndex = ListedStation(data, d.call);
    if (d.listIndex >= 0) {
        // Already station 2: a fresh decision is returned, without the call and locator filled in
        // above.
        if (d.listIndex == station2Index) return {};
        const StationRecord& listed = data.StationTable[static_cast<std::size_t>(d.listIndex)];
        std::string elsewhere;
        if (!d.locator.empty()) {
            const GeoPoint at = listed.Position();
            // The listed position is expressed with as many characters as the grid received, so a
            // grid of four is compared with a square of four and not with a finer one.
            const std::string square =
                LocatorOfDegrees(at.latitudeDeg, at.longitudeDeg, static_cast<int>(d.locator.size()));
            if (!EqualButForCase(square, d.locator)) {
                elsewhere = " The list has it at " + listed.LatitudeText() + ", " + listed.LongitudeText() + " (" +
                            square + "), not in " + d.locator + "; the list's place is used.";
            }
        }
        d.step = choice.pickAtOnce ? DxStep::Pick : DxStep::Offer;
        d.text = choice.pickAtOnce ? "Station 2 is now " + listed.name + ", the digital-mode program's DX." + elsewhere
                                   : from + " is " + named + ", station " + listed.name + " of the list." + elsewhere;
        return d;
    }
    // An unlisted call is merely told of unless every obstacle below is absent: no locator, no
    // permission to add, a full list.
    d.step = DxStep::Tell;
    if (d.locator.empty()) {
        d.text = from + " is " + d.call + ", which the station list lacks, and " +
                 (status.dxGrid.empty() ? std::string("no grid is given")
                                        : "its grid " + QuotedStart(status.dxGrid) + " is no locator") +
                 " to place it by.";
    } else if (!choice.mayAdd) {
        d.text = from + " is " + named +
                 ", which the station list lacks; the folder is open read-only, so it "
                 "cannot be added.";
    } else if (data.StationCount >= MaxStations) {
        d.text = from + " is " + named +
                 ", which the station list lacks; the list holds 2000 stations, the most "
                 "it can.";
    } else {
        d.step = DxStep::OfferToAdd;
        d.text = from + " is " + named + ", which the station list lacks.";
    }
    return d;
}

}  // namespace velnori
