#pragma once

#include <map>
#include <string>

#include "DataFiles.h"
#include "DigitalModeStatus.h"

namespace velnori {

// What the main window does with the DX of a digital-mode program's Status.
enum class DxStep {
    Nothing,     // no DX, the same DX as before, or it is station 2 already
    Offer,       // offer the listed station of the DX callsign as station 2
    Pick,        // make the listed station of the DX callsign station 2 (when the user chose so)
    OfferToAdd,  // offer to add the DX to the station list at its grid, and make it station 2
    Tell,        // say why the DX cannot be followed
};

struct DxDecision {
    DxStep step = DxStep::Nothing;
    std::string call;     // the DX callsign in capital letters
    std::string locator;  // the DX grid as radio amateurs write it ("FN20qi"); empty when none
    int listIndex = -1;   // the station of the list named by the callsign, -1 for none
    std::string text;     // the sentence for the user: the offer, what was done, or why not
};

// How the program follows a digital-mode program's DX.
struct DxFollowChoice {
    bool pickAtOnce = false;  // a listed DX becomes station 2 at once, else it is offered
    bool mayAdd = true;       // the station list may be written (not a folder opened read-only)
};

// Follows the DX call and DX grid of the Status messages, sender by sender (the id): a
// status whose DX call or grid is the same as that sender's last one says nothing new.
class DxFollower {
public:
    // What a status asks of the main window, whose station 2 is the list's `station2Index`
    // (-1 for none):
    // - no DX call, or the DX unchanged since that sender's last status: nothing;
    // - a DX call that is no callsign: told, and not followed;
    // - a callsign the list has (its name exactly, else equal but for the letter case):
    //   nothing when it is station 2 already, else picked at once or offered; when the grid
    //   given does not hold the listed position, the sentence says so;
    // - a callsign the list lacks: with a locator for a grid and a list that may be written,
    //   offered to be added there (never at once: that writes myqth.txt); else told why not.
    DxDecision Take(const DigitalModeStatus& status, const DataFiles& data, int station2Index,
                    const DxFollowChoice& choice);
    // Forgets what each sender gave, so the next status is taken as new (the listener was
    // started anew).
    void Forget() { last_.clear(); }

private:
    std::map<std::string, std::pair<std::string, std::string>> last_;  // by sender: its DX call and grid
};

}  // namespace velnori
