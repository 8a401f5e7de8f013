#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "Expected.h"
#include "Station.h"
#include "StationFile.h"
#include "ZoneRule.h"

namespace velnori {

// One station of the list being edited: its record as "myqth.txt" holds it, what
// "velnori.ini" keeps for it, and where it stood in the list as read.
struct StationEntry {
    StationRecord record;
    StationExtras extras;
    int savedIndex = -1;  // its index in the list as read, -1 for a station added or imported
};

// How the position of a station is given in its form.
enum class PositionForm { Locator, DegreesMinutes, DecimalDegrees };

// The boxes of the form of one station, as the user filled them.
struct StationForm {
    std::string name;
    PositionForm form = PositionForm::DegreesMinutes;
    std::string locator;   // read in the Locator form
    std::string latitude;  // read in the other two forms
    std::string longitude;
    double minimumElevationDeg = 0.0;                           // degrees
    std::string zone;                                           // an IANA zone name, empty for none
    double receiverTemperatureK = DefaultReceiverTemperatureK;  // K
    double beamwidthDeg = 0.0;                                  // degrees, 0 for none
    std::string height;                                         // m above the WGS84 ellipsoid, empty for none
};

enum class StationField {
    Name,
    Locator,
    Latitude,
    Longitude,
    MinimumElevation,
    Zone,
    ReceiverTemperature,
    Beamwidth,
    Height
};

// A box of the form that cannot be taken, and a sentence saying the form it expects.
struct StationFormError {
    StationField field;
    std::string message;
};

// The form showing an entry: a station with a given locator in the Locator form, one with
// an exact place in decimal degrees, else in the list's degrees and minutes, its texts as
// they stand; its height to the tenth of a metre.
StationForm FormOf(const StationEntry& entry);

// The position boxes of an entry in a form: in the Locator form the locator given for it,
// else that of the 6-character square of its position; in degrees and minutes the list's
// texts as they stand; in decimal degrees its exact place to six decimals where it has
// one, else the degrees the table computes, four decimals.
StationForm PositionIn(const StationEntry& entry, PositionForm form);

// The form with its position boxes rewritten in another form: boxes left as the original
// entry shows them in the old form give the original's boxes in the new one (so the list's
// texts come back as they stand), other boxes that can be read give their rounded position
// (a locator its square's centre, a position its 6-character square), and boxes that
// cannot be read are kept as they stand, the form changed. The other boxes stay.
StationForm SwitchedForm(const StationForm& form, PositionForm to, const StationEntry* original);

// The station a form gives, before the list's own checks (StationListEdit::Add, Replace).
// - The name is taken without blanks at its ends; it must not be empty, must be writable
//   in the list's format (a double quote may not stand with a comma or at an end) and in
//   the list's encoding.
// - The position comes from the locator (the centre of its square, which is kept as the
//   given locator) or from the latitude and longitude in the chosen form, written as the
//   list's degrees.minutes rounded to the minute (see StationPosition.h). Decimal degrees
//   are also kept as the station's exact place, to a millionth of a degree, for velnori.ini.
//   A text of the original entry that is left as it stands keeps the original's position
//   texts exactly, its locator and its exact place.
// - The height is empty (none) or metres from -1000 to 10000, kept to the tenth.
// - The minimum elevation must lie from -5 to 90 degrees; the zone must be empty or a name
//   the zone database (`zones`) knows ("system" is the program's own zone, not a station's);
//   the receiver temperature from 1 to 100000 K; the beamwidth from 0 (none) to 90 degrees.
// The first box that cannot be taken is refused, with a sentence saying the form expected.
Expected<StationEntry, StationFormError> ReadStationForm(const StationForm& form, const StationEntry* original,
                                                         TextEncoding encoding, const ZoneFinder& zones);

// How an imported list joins the one being edited.
enum class ImportMode { Append, Replace };

// How an imported station meets a listed one of its name in an append.
enum class SameName {
    PassOver,  // the listed station stays as it is (a station list)
    Update,    // the listed station takes the imported position (a callsign list)
};

// A station an imported list offers: its record as the list is to hold it, the locator it
// was given by (empty for none), and the line of the file it begins on.
struct ImportCandidate {
    StationRecord record;
    std::string locator;
    int line = 0;
};

enum class ImportAction {
    Add,
    Update,       // a listed station of its name moves to the imported position
    Unchanged,    // a listed station of its name already stands in the imported square
    PassedOver,   // a listed station of its name stays (SameName::PassOver)
    BeyondLimit,  // the list would hold more than 2000 stations
};

// What an import will do, station by station, before it is done: the preview the user
// confirms, and what StationListEdit::ApplyImport then does.
struct ImportStep {
    ImportAction action = ImportAction::Add;
    ImportCandidate candidate;
    int listIndex = -1;  // Update, Unchanged, PassedOver: the listed station of that name
};
struct ImportPlan {
    ImportMode mode = ImportMode::Append;
    std::vector<ImportStep> steps;
    int Count(ImportAction action) const;
};

struct ImportOutcome {
    int added = 0;
    int updated = 0;
    int unchanged = 0;
    int alreadyListed = 0;  // passed over in an append: a station of that name is in the list
    int beyondLimit = 0;    // passed over: the list would hold more than 2000 stations
};

// The station list being edited: every record of "myqth.txt" as read (also past the
// 2000th), with the extras "velnori.ini" keeps under each name. Names are kept distinct
// from here on (the station boxes and the extras find a station by its name); a list read
// with a name twice keeps both.
class StationListEdit {
public:
    StationListEdit(const StationFile& file, const StationExtrasByName& extras);

    const std::vector<StationEntry>& Entries() const { return entries_; }
    // The encoding the list was read in and is written in.
    TextEncoding Encoding() const { return read_.encoding; }

    // A new station at the end. Refused, with a sentence saying why: a name another station
    // of the list has, or a list that already holds 2000 stations.
    std::optional<std::string> Add(StationEntry entry);
    // The station at the index becomes the entry, keeping its place in the list as read;
    // refused for a name another station has. Stations of the same name (a list read so)
    // take its extras too, since the extras are kept by name.
    std::optional<std::string> Replace(std::size_t index, StationEntry entry);
    void Remove(std::size_t index);
    // Swaps the station with its neighbour one place up (by -1) or down (+1); false, and
    // nothing changed, at the list's ends or for an index past it.
    bool Move(std::size_t index, int by);
    // The records of another station list: in an append after the last station, passing
    // over a name the list has; in a replace instead of every station. Each takes the
    // extras kept for its name. No more than 2000 stations are taken into the list.
    ImportOutcome Import(const std::vector<StationRecord>& records, ImportMode mode, const StationExtrasByName& extras);

    // What importing the candidates would do, nothing changed yet. In a replace every
    // candidate is added in place of the list. In an append a candidate whose name a
    // station of the list has (exactly, else the one name equal but for the letter case of
    // A to Z, as callsigns are) is passed over, or with SameName::Update updates it: to the
    // candidate's position and locator, unless the listed position already lies in the
    // candidate's square (a finer position than a square's centre is kept), then it is
    // unchanged. A name given twice in the candidates: the later is passed over, or with
    // SameName::Update takes the earlier's place. Stations past 2000 are beyond the limit.
    ImportPlan PlanImport(const std::vector<ImportCandidate>& candidates, ImportMode mode, SameName same) const;
    // Does what the plan of this list, unchanged since, says: a station added takes the
    // extras kept under its name and the candidate's locator; one updated keeps its other
    // extras.
    ImportOutcome ApplyImport(const ImportPlan& plan, const StationExtrasByName& extras);

    // The list as "myqth.txt" is to be written: the header, encoding and line ends as read,
    // the records in their present order.
    StationFile File() const;
    // For every index of the list as read, the station's index now, -1 for one removed.
    std::vector<int> NewIndexOfSaved() const;
    // The extras "velnori.ini" is to keep: those of names the list never held stay, those
    // of the names it held as read go, and every station's extras are kept under its name
    // now (the first station of a name decides), unless they are the defaults.
    StationExtrasByName KeptExtras(const StationExtrasByName& before) const;

private:
    std::optional<std::string> NameTaken(const std::string& name, std::optional<std::size_t> except) const;

    StationFile read_;  // header, encoding and line ends; no records
    std::vector<StationEntry> entries_;
    std::vector<std::string> savedNames_;
};

}  // namespace velnori
