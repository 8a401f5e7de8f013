// The main window's offers: the zone database's zone or "system" in place of hours in
// time-zone.txt that the computer's clock contradicts.
#include "BoxText.h"
#include "DatabaseZone.h"
#include "EntryChecks.h"
#include "Form1.h"
#include "Notifier.h"
#include "OfferBar.h"
#include "TimeZoneFile.h"
#include "ZoneHoursCheck.h"

namespace velnori {

// Compares the program's zone with the computer's clock and either withdraws the offer bar or
// fills it with choices. A zone choice runs through UseZoneEntry to TakeTimeZone, which calls back
// here, so the bar is brought up to date by the same check. Keeping the hours only notes them in
// the preferences, which are written when the program ends.
void Form1::OfferZoneChoice() {
    const auto mismatch = ProgramZoneAgainstComputer(program_.data, systemClock_);
    if (!mismatch || IsKept(*mismatch, program_.preferences.keptZoneHours)) {
        zoneOffer_->Withdraw();
        return;
    }
    const std::string hours = HoursText(mismatch->fileHours);
    std::vector<OfferBar::Choice> choices;
    QString remedy;
    // Read-only leaves just the Keep choice, as the others write time-zone.txt.
    if (program_.readOnly) {
        remedy = " The folder is open read-only, so time-zone.txt stays as it is.";
    } else {
        remedy =
            " A zone of the zone database, or system (the computer's own), takes UTC from the computer's clock, "
            "daylight saving included; Settings \u2192 Time zone... picks another.";
        const std::string computers = ComputerZoneName();
        // Without a name for the computer's zone, "system" is still offered.
        if (!computers.empty()) {
            choices.push_back(
                {"UseComputerZone", Q("Use " + computers), [this, computers] { UseZoneEntry(computers); }});
        }
        choices.push_back({"UseSystemZone", "Use system", [this] { UseZoneEntry("system"); }});
    }
    // Kept, it is said no more while the file and the computer stand as they are.
    choices.push_back({"KeepHours", Q("Keep " + hours),
                       [this, kept = KeptOf(*mismatch)] { program_.preferences.keptZoneHours = kept; }});
    zoneOffer_->Offer(Q(mismatch->text) + remedy, std::move(choices));
}

// Looks the entry up, saves it, then takes it into use. An entry that fails the lookup never
// reaches the file, and a failed save leaves the running zone unchanged.
void Form1::UseZoneEntry(const std::string& entry) {
    const auto zone = ZoneOfEntry(entry, ZoneNamed);
    if (!zone) {
        notifier_.Warn(this, MessageTitle, Q(zone.error().message));
        return;
    }
    const SaveOutcome outcome = SaveTimeZoneFile(program_.folder, entry);
    if (!outcome.saved) {
        notifier_.Warn(this, MessageTitle, Q(outcome.message) + "\n\nThe zone in use stays as it was.");
        return;
    }
    TakeTimeZone(*zone);
}

}  // namespace velnori
