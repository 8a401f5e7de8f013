// The main window follows a digital-mode program's DX: its UDP Status messages, and the
// station they name made station 2, offered, or offered to be added to the list.
#include <QComboBox>
#include <QLineEdit>

#include "BoxText.h"
#include "CallsignList.h"
#include "DxFollowDialog.h"
#include "DxStatusListener.h"
#include "Form1.h"
#include "Notifier.h"
#include "OfferBar.h"
#include "PreferencesFile.h"
#include "StationListFile.h"
#include "StationLookup.h"

namespace velnori {

// Keeps a UDP listener in step with the saved settings and turns its Status messages into changes
// of station 2. Each message goes through TakeDxStatus to the follower, whose decision either
// picks a station at once or puts text and buttons into the strip under the table. Both a pick and
// an accepted offer end in PickStation2, which recomputes the table; an accepted addition first
// writes the station to the list. A failure to start listening at this point is shown in the same
// strip.
void Form1::ListenForDx() {
    const std::string failure = StartDxListener();
    if (!failure.empty()) dxOffer_->Offer(Q(failure), {{"DxDismiss", "OK", {}}});
}

std::string Form1::StartDxListener() {
    const DxFollowSettings& s = program_.preferences.dxFollow;
    if (!s.listen) {
        // Destroying the listener is what stops the listening; an empty result then means that the
        // settings are in force, not that something listens.
        dxListener_.reset();
        return {};
    }
    // An existing listener is kept and only told to listen again, with the address and port of the
    // present settings.
    if (!dxListener_) {
        dxListener_ =
            std::make_unique<DxStatusListener>([this](const DigitalModeStatus& status) { TakeDxStatus(status); });
    }
    dxFollower_.Forget();
    return dxListener_->Listen(s.address, static_cast<std::uint16_t>(s.port));
}

std::string Form1::ApplyDxFollow(const DxFollowSettings& settings) {
    // Stored before the start is tried, so the settings stay even when listening fails. The
    // failure goes back to the caller, and only a success clears the strip.
    program_.preferences.dxFollow = settings;
    const std::string failure = StartDxListener();
    if (failure.empty()) dxOffer_->Withdraw();
    return failure;
}

void Form1::TakeDxStatus(const DigitalModeStatus& status) {
    // The second value tells the follower whether the program may write, which adding a station
    // needs.
    const DxFollowChoice choice{program_.preferences.dxFollow.pickAtOnce, !program_.readOnly};
    const DxDecision d = dxFollower_.Take(status, program_.data, SelectedIndex(stationBox2_), choice);
    // The offer names the station, which is looked up again when it is taken: the list may
    // have changed in between.
    const std::string listed =
        d.listIndex >= 0 ? program_.data.StationTable[static_cast<std::size_t>(d.listIndex)].name : std::string();
    switch (d.step) {
        case DxStep::Nothing: return;
        case DxStep::Pick:
            PickStation2(listed);
            dxOffer_->Offer(Q(d.text), {{"DxDismiss", "OK", {}}});
            return;
        case DxStep::Offer:
            dxOffer_->Offer(Q(d.text),
                            {{"DxPick", Q("Make " + listed + " station 2"), [this, listed] { PickStation2(listed); }},
                             {"DxDismiss", "Not now", {}}});
            return;
        case DxStep::OfferToAdd:
            // Call and locator are copied into the button's action, since the decision is gone by
            // the time the button is pressed.
            dxOffer_->Offer(Q(d.text), {{"DxAdd", Q("Add " + d.call + " at " + d.locator + " and make it station 2"),
                                         [this, call = d.call, locator = d.locator] { AddDxStation(call, locator); }},
                                        {"DxDismiss", "Not now", {}}});
            return;
        case DxStep::Tell: dxOffer_->Offer(Q(d.text), {{"DxDismiss", "OK", {}}}); return;
    }
}

void Form1::PickStation2(const std::string& name) {
    const int index = ListIndexOfName(program_.data, name);
    // The index must exist in the box as well as in the list, as it is used on the box next. A
    // name removed since the offer was made ends here, with station 2 unchanged.
    if (index < 0 || index >= stationBox2_->count()) {
        notifier_.Warn(this, MessageTitle, Q("\"" + name + "\" is no longer in the station list."));
        return;
    }
    // As a pick in the box: the live window, the outlook and tracking follow it.
    stationBox2_->setCurrentIndex(index);
    // Sets the edit text too, so that the box shows the list's own spelling whatever had been
    // typed.
    stationBox2_->setEditText(stationBox2_->itemText(index));
    // The table too; a box that cannot be read leaves it as it was, unasked.
    CalculateTable();
}

void Form1::AddDxStation(const std::string& call, const std::string& locator) {
    const auto station = CallsignStation(call, locator);
    if (!station) return;
    // The station file is written first: if that fails, the preferences, the boxes and the table
    // are still untouched.
    const StationAdded added = AddStationToFile(program_.folder, *station, program_.preferences.stations);
    if (!added.failure.empty()) {
        notifier_.Warn(this, MessageTitle, Q(added.failure) + "\n\n" + Q(call) + " is not added.");
        return;
    }
    program_.preferences.stations = added.extras;
    // A failure here only warns and goes on, because the station is already in the file and must
    // still reach the boxes.
    const std::string failure = SavePreferences(program_.folder, program_.preferences);
    if (!failure.empty()) {
        notifier_.Warn(this, MessageTitle,
                       Q(call) + " is added to the station list. " + Q(failure) +
                           " Its locator is kept until the program ends, which writes velnori.ini again.");
    }
    // The new list has to be taken before the pick, which looks the name up in it.
    TakeStationList(added.records, added.newIndexOfSaved);
    PickStation2(added.records[static_cast<std::size_t>(added.index)].name);
}

void Form1::OpenDxFollowDialog() {
    std::string state = "Not listening.";
    if (dxListener_ && dxListener_->Listening()) {
        state = "Listening on " + program_.preferences.dxFollow.address + " port " +
                std::to_string(dxListener_->Port()) + ".";
        if (dxListener_->Refused() > 0) {
            state += " " + std::to_string(dxListener_->Refused()) +
                     " datagrams were refused, the last: " + dxListener_->LastRefusal() + ".";
        }
    }
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed. The
    // state text is a snapshot from the moment of opening.
    auto* dialog = new DxFollowDialog(this, program_.preferences.dxFollow, state,
                                      [this](const DxFollowSettings& s) { return ApplyDxFollow(s); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

}  // namespace velnori
