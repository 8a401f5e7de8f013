/*
 * Edits a station list in memory: it converts stations to and from the boxes of a form, changes,
 * moves and imports entries, and gives back what is to be saved. A form is read by ReadStationForm
 * into an entry, which Add or Replace then puts into the list; only those two check its name
 * against the others. An import is first planned without changing anything and then applied. Each
 * entry carries the index it had in the file read, so that File, NewIndexOfSaved and KeptExtras
 * can together describe the list after the edits.
 */
#include "StationListEdit.h"

#include <algorithm>
#include <cmath>

#include "FieldReader.h"
#include "NumberPattern.h"
#include "NumberText.h"
#include "PlainText.h"
#include "StationLookup.h"
#include "StationPosition.h"
#include "TextDecoding.h"
#include "TextQuote.h"

namespace velnori {
namespace {

// KeptExtras leaves out the extras this finds default, so a field missing from this test would be
// lost for a station that sets nothing else.
bool IsDefault(const StationExtras& extras) {
    return extras.locator.empty() && extras.minimumElevationDeg == 0.0 && extras.zone.empty() &&
           !extras.exactPosition && !extras.heightM && extras.receiverTemperatureK == DefaultReceiverTemperatureK &&
           extras.beamwidthDeg == 0.0;
}

// The position the boxes of a form give, in minutes of arc, or the box that cannot be read.
struct FormPosition {
    // Whole minutes, the precision of the station list; finer decimal degrees are kept in `exact`
    // beside them.
    ArcMinutes latitude = 0;
    ArcMinutes longitude = 0;
    std::string locator;            // the given locator, in the Locator form
    std::optional<GeoPoint> exact;  // the decimal degrees typed, in that form
};

// Reads only the boxes of the form in use and stops at the first bad one, latitude before
// longitude, so the error names a single box.
Expected<FormPosition, StationFormError> PositionOf(const StationForm& form) {
    if (form.form == PositionForm::Locator) {
        auto place = ReadLocator(form.locator);
        if (!place) return StationFormError{StationField::Locator, place.error()};
        return FormPosition{place->latitude, place->longitude, place->locator};
    }
    if (form.form == PositionForm::DecimalDegrees) {
        const auto latitude = ReadExactDegrees(form.latitude, Axis::Latitude);
        if (!latitude) return StationFormError{StationField::Latitude, latitude.error()};
        const auto longitude = ReadExactDegrees(form.longitude, Axis::Longitude);
        if (!longitude) return StationFormError{StationField::Longitude, longitude.error()};
        // Both precisions are kept: 40.3583 degrees is 2421.498 minutes, so the list gets 2421
        // (40°21') while the exact point keeps what was typed.
        return FormPosition{
            NearestArcMinutes(*latitude), NearestArcMinutes(*longitude), {}, GeoPoint{*latitude, *longitude}};
    }
    const auto latitude = ReadDegreesMinutes(form.latitude, Axis::Latitude);
    if (!latitude) return StationFormError{StationField::Latitude, latitude.error()};
    const auto longitude = ReadDegreesMinutes(form.longitude, Axis::Longitude);
    if (!longitude) return StationFormError{StationField::Longitude, longitude.error()};
    return FormPosition{*latitude, *longitude, {}, std::nullopt};
}

// The position boxes of the two forms are the same boxes as the original's in that form.
bool SamePosition(const StationForm& a, const StationForm& b) {
    // Texts are compared, not values: "40.5" against "40.50" counts as a change and is read anew,
    // while blanks at the ends do not matter.
    if (a.form != b.form) return false;
    if (a.form == PositionForm::Locator) return TrimmedBlanks(a.locator) == TrimmedBlanks(b.locator);
    return TrimmedBlanks(a.latitude) == TrimmedBlanks(b.latitude) &&
           TrimmedBlanks(a.longitude) == TrimmedBlanks(b.longitude);
}

// Fills only the boxes of form.form, which the caller must have set before.
void SetPosition(StationForm& form, const FormPosition& p) {
    switch (form.form) {
        case PositionForm::Locator:
            form.locator =
                LocatorOfDegrees(static_cast<double>(p.latitude) / 60.0, static_cast<double>(p.longitude) / 60.0);
            break;
        case PositionForm::DegreesMinutes:
            form.latitude = DegreesMinutesText(p.latitude);
            form.longitude = DegreesMinutesText(p.longitude);
            break;
        case PositionForm::DecimalDegrees:
            // Four decimals tell minutes apart, as one minute is about 0.0167 degrees: 2421
            // minutes give 40.3500.
            form.latitude = FormatFixed(static_cast<double>(p.latitude) / 60.0, 4);
            form.longitude = FormatFixed(static_cast<double>(p.longitude) / 60.0, 4);
            if (p.exact) {
                form.latitude = FormatFixed(p.exact->latitudeDeg, 6);
                form.longitude = FormatFixed(p.exact->longitudeDeg, 6);
            }
            break;
    }
}

}  // namespace

// Fills only the boxes of the form asked for. SamePosition compares against this result, so it
// must give the same texts for the same entry each time, or an untouched position would look
// edited.
StationForm PositionIn(const StationEntry& entry, PositionForm to) {
    StationForm form;
    form.form = to;
    const StationRowTexts row = RowTextsOf(entry.record, entry.extras);
    switch (to) {
        case PositionForm::Locator: form.locator = row.locator; break;
        case PositionForm::DegreesMinutes:
            form.latitude = entry.record.LatitudeText();
            form.longitude = entry.record.LongitudeText();
            break;
        case PositionForm::DecimalDegrees:
            form.latitude = row.latitudeDeg;
            form.longitude = row.longitudeDeg;
            break;
    }
    return form;
}

StationForm FormOf(const StationEntry& entry) {
    // A locator goes before an exact position, and that before degrees and minutes, so the form
    // opens on the most specific thing kept for the station.
    const PositionForm shown = !entry.extras.locator.empty() ? PositionForm::Locator
                               : entry.extras.exactPosition  ? PositionForm::DecimalDegrees
                                                             : PositionForm::DegreesMinutes;
    StationForm form = PositionIn(entry, shown);
    form.name = entry.record.name;
    // One decimal matches the rounding in ReadStationForm, so an untouched height reads back the
    // same. An empty box means no height, which differs from "0.0".
    form.height = entry.extras.heightM ? FormatFixed(*entry.extras.heightM, 1) : std::string();
    form.minimumElevationDeg = entry.extras.minimumElevationDeg;
    form.zone = entry.extras.zone;
    form.receiverTemperatureK = entry.extras.receiverTemperatureK;
    form.beamwidthDeg = entry.extras.beamwidthDeg;
    return form;
}

// Switching must not lose precision. An unedited position takes its new boxes from the original
// entry, an edited one is converted through PositionOf, and an unreadable one keeps its boxes.
StationForm SwitchedForm(const StationForm& form, PositionForm to, const StationEntry* original) {
    StationForm switched = form;
    switched.form = to;
    if (form.form == to) return switched;
    StationForm boxes;
    // Converting would go through whole minutes; taking the original's texts lets the user switch
    // to a locator and back and find the same decimals.
    if (original && SamePosition(form, PositionIn(*original, form.form))) {
        boxes = PositionIn(*original, to);
    } else if (const auto position = PositionOf(form)) {
        boxes.form = to;
        SetPosition(boxes, *position);
    } else {
        // The form changes but the typed text stays, so the user can still correct it.
        return switched;
    }
    // Only the boxes of the new form are overwritten. Degrees and minutes share theirs with
    // decimal degrees, so the old text there is replaced.
    if (to == PositionForm::Locator) {
        switched.locator = boxes.locator;
    } else {
        switched.latitude = boxes.latitude;
        switched.longitude = boxes.longitude;
    }
    return switched;
}

// Checks the boxes in turn and returns the first error, naming its field. `original` is the entry
// being edited, or null for a new station. Whether the name is already in the list is not checked
// here.
Expected<StationEntry, StationFormError> ReadStationForm(const StationForm& form, const StationEntry* original,
                                                         TextEncoding encoding, const ZoneFinder& zones) {
    StationEntry entry;
    // Keeps the link to the station's place in the file read; a new station keeps the entry's
    // default.
    if (original) entry.savedIndex = original->savedIndex;
    entry.record.name = TrimmedBlanks(form.name);
    const std::string& name = entry.record.name;
    if (name.empty()) return StationFormError{StationField::Name, "Give the station a name."};
    if (!WrittenField(name)) {
        return StationFormError{StationField::Name,
                                "The name " + QuotedStart(name) +
                                    " holds a double quote, which myqth.txt cannot write in a name that has a comma "
                                    "or begins with a double quote; leave the double quote out."};
    }
    if (!EncodeFileText(name, encoding)) {
        return StationFormError{StationField::Name,
                                "The name " + QuotedStart(name) + " holds a character that " +
                                    std::string(EncodingName(encoding)) + " cannot write, and myqth.txt is kept in " +
                                    std::string(EncodingName(encoding)) +
                                    " so that older tools still read it; write the name without it."};
    }

    // An untouched position is copied, not read again, so that changing only the name or height
    // leaves the coordinate texts, locator and exact point as they were.
    if (original && SamePosition(form, PositionIn(*original, form.form))) {
        entry.record = StationRecord(name, original->record.LatitudeText(), original->record.LongitudeText());
        entry.extras.locator = original->extras.locator;
        entry.extras.exactPosition = original->extras.exactPosition;
    } else {
        const auto position = PositionOf(form);
        if (!position) return position.error();
        entry.record =
            StationRecord(name, DegreesMinutesText(position->latitude), DegreesMinutesText(position->longitude));
        entry.extras.locator = position->locator;
        entry.extras.exactPosition = position->exact;
    }

    const double elevation = form.minimumElevationDeg;
    // Negating the whole range test also refuses NaN, for which each comparison is false; the
    // receiver temperature and beamwidth below are tested the same way.
    if (!(elevation >= LeastMinimumElevationDeg && elevation <= MostMinimumElevationDeg)) {
        return StationFormError{StationField::MinimumElevation,
                                "The minimum elevation " + FormatFixed(elevation, 1) +
                                    " lies outside -5 to 90 degrees; give the elevation the Moon must reach above "
                                    "the station's horizon, 0 for the horizon itself."};
    }
    entry.extras.minimumElevationDeg = elevation;

    const std::string height(TrimmedBlanks(form.height));
    if (!height.empty()) {
        const NumberReading number = ReadNumberText(height);
        // The number must fill the box: "12 m" is refused, as the number ends after 2 of its 4
        // characters.
        if (!number.isNumber || number.outOfRange || number.length != height.size() ||
            !(number.value >= LowestStationHeightM && number.value <= HighestStationHeightM)) {
            return StationFormError{StationField::Height,
                                    "The height " + QuotedStart(height) +
                                        " is not a number of metres from -1000 to 10000; give the station's height "
                                        "above the WGS84 ellipsoid (about its height above sea level), or leave it "
                                        "empty for none."};
        }
        // Kept to a tenth of a metre: 123.46 becomes 1234.6, rounds to 1235 and is stored as
        // 123.5.
        entry.extras.heightM = std::round(number.value * 10.0) / 10.0;
    }

    entry.extras.zone = TrimmedBlanks(form.zone);
    // "system" is refused by name before the lookup, although ZoneOfEntry accepts it for the
    // program's own zone; an empty zone is not looked up.
    if (!entry.extras.zone.empty() && (entry.extras.zone == "system" || !zones(entry.extras.zone))) {
        return StationFormError{StationField::Zone,
                                "The time zone " + QuotedStart(entry.extras.zone) +
                                    " is not one of the zone database; pick one from the list (such as "
                                    "Europe/London or Asia/Tokyo), or leave it empty for none."};
    }

    const double receiver = form.receiverTemperatureK;
    if (!(receiver >= LeastReceiverTemperatureK && receiver <= MostReceiverTemperatureK)) {
        return StationFormError{StationField::ReceiverTemperature,
                                "The receiver temperature " + FormatFixed(receiver, 1) +
                                    " K lies outside 1 to 100000 K; give the noise temperature of the receiving "
                                    "system, 50 K for a good preamplifier at 144 MHz."};
    }
    entry.extras.receiverTemperatureK = receiver;
    const double beam = form.beamwidthDeg;
    if (!(beam >= 0.0 && beam <= MostBeamwidthDeg)) {
        return StationFormError{StationField::Beamwidth,
                                "The beamwidth " + FormatFixed(beam, 1) +
                                    " lies outside 0 to 90 degrees; give the antenna's full width at half power, or "
                                    "0 for none."};
    }
    entry.extras.beamwidthDeg = beam;
    return entry;
}

// read_ keeps the header, encoding and line end but no records, which live in entries_ from here
// on. savedNames_ is filled in the same order, so an entry's savedIndex is also the index of its
// old name there.
StationListEdit::StationListEdit(const StationFile& file, const StationExtrasByName& extras)
    : read_{file.header, {}, file.encoding, file.lineEnd} {
    entries_.reserve(file.records.size());
    for (std::size_t i = 0; i < file.records.size(); ++i) {
        const StationRecord& record = file.records[i];
        // Extras are found by name, so two records of the same name start with equal extras.
        entries_.push_back({record, ExtrasNamed(extras, record.name), static_cast<int>(i)});
        savedNames_.push_back(record.name);
    }
}

std::optional<std::string> StationListEdit::NameTaken(const std::string& name,
                                                      std::optional<std::size_t> except) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // With no `except`, the comparison with an empty optional is true for each index, so the
        // whole list is searched. Names differing only in letter case count as different here.
        if (i != except && entries_[i].record.name == name) {
            return "The list already has a station named " + QuotedStart(name) +
                   "; give this one another name, since the station boxes and velnori.ini find a station by its "
                   "name.";
        }
    }
    return std::nullopt;
}

// Returns the reason for a refusal, or nothing when the entry was added; a refusal leaves the list
// as it was.
std::optional<std::string> StationListEdit::Add(StationEntry entry) {
    if (auto taken = NameTaken(entry.record.name, std::nullopt)) return taken;
    if (entries_.size() >= static_cast<std::size_t>(MaxStations)) {
        return "The list holds " + std::to_string(entries_.size()) +
               " stations, and the program lists no more than 2000; remove a station first.";
    }
    // An entry made from another station's form may carry that station's index; clearing it keeps
    // NewIndexOfSaved from pointing the old station at this one.
    entry.savedIndex = -1;
    entries_.push_back(std::move(entry));
    return std::nullopt;
}

std::optional<std::string> StationListEdit::Replace(std::size_t index, StationEntry entry) {
    if (index >= entries_.size()) return "No station is picked to change.";
    // An unchanged name is not checked, because a list as read may hold the same name twice and
    // such an entry must stay editable.
    if (entry.record.name != entries_[index].record.name) {
        if (auto taken = NameTaken(entry.record.name, index)) return taken;
    }
    // The place in the list decides the saved index, whatever the new entry carries, so a renamed
    // station is still followed.
    entry.savedIndex = entries_[index].savedIndex;
    // Extras are saved by name, so stations sharing one must share them. KeptExtras takes the
    // first entry of a name, and without this loop an edit of the second would be lost.
    for (StationEntry& other : entries_) {
        if (other.record.name == entry.record.name) other.extras = entry.extras;
    }
    entries_[index] = std::move(entry);
    return std::nullopt;
}

void StationListEdit::Remove(std::size_t index) {
    // An index past the end is ignored. The name stays in savedNames_, which is how KeptExtras
    // knows to drop the removed station's extras.
    if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool StationListEdit::Move(std::size_t index, int by) {
    if (by != -1 && by != 1) return false;
    // The first entry cannot go up nor the last one down: with 3 entries, index 2 and by = 1 give
    // false.
    if (index >= entries_.size() || (by < 0 && index == 0) || (by > 0 && index + 1 >= entries_.size())) return false;
    std::swap(entries_[index], entries_[by < 0 ? index - 1 : index + 1]);
    return true;
}

int ImportPlan::Count(ImportAction action) const {
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [action](const ImportStep& s) { return s.action == action; }));
}

// Plain records have no locator or line number. PassOver leaves stations already listed as they
// are.
ImportOutcome StationListEdit::Import(const std::vector<StationRecord>& records, ImportMode mode,
                                      const StationExtrasByName& extras) {
    std::vector<ImportCandidate> candidates;
    candidates.reserve(records.size());
    for (const StationRecord& record : records) candidates.push_back({record, {}, 0});
    return ApplyImport(PlanImport(candidates, mode, SameName::PassOver), extras);
}

namespace {

// Whether a listed station already stands in the square of a locator: its exact position
// when velnori.ini keeps one, else the list's.
bool StandsIn(const StationEntry& entry, const std::string& locator) {
    // Without a locator there is no square to compare, so the candidate counts as a change.
    if (locator.empty()) return false;
    const GeoPoint at = entry.extras.exactPosition.value_or(entry.record.Position());
    // The position is turned into a locator as long as the given one, so a coarse square still
    // matches: K1JT at 40.21, -74.38 stands in both FN20 and FN20qi, but not in FN31.
    return EqualButForCase(LocatorOfDegrees(at.latitudeDeg, at.longitudeDeg, static_cast<int>(locator.size())),
                           locator);
}

}  // namespace

// Changes nothing in the list. The steps refer to listed stations by index, so the plan holds only
// as long as the list is not edited before ApplyImport.
ImportPlan StationListEdit::PlanImport(const std::vector<ImportCandidate>& candidates, ImportMode mode,
                                       SameName same) const {
    ImportPlan plan;
    plan.mode = mode;
    const bool replace = mode == ImportMode::Replace;
    // The names the list will hold, each with the step that brings or changes it (-1 for a
    // listed station no step has touched yet).
    struct Held {
        std::string name;
        int step;
    };
    std::vector<Held> held;
    if (!replace) {
        // Listed names come first and in list order, so for a name with step -1 its index in
        // `held` is also its index in entries_; the lookups below depend on it.
        for (const StationEntry& e : entries_) held.push_back({e.record.name, -1});
    }
    // The held name a candidate meets: exactly, else for callsigns the one name equal but
    // for the letter case; -1 for none.
    auto meets = [&](const std::string& name) {
        // Equality but for the letter case is allowed only for SameName::Update; PassOver needs
        // the exact name.
        return IndexOfName(
            held.size(), [&](std::size_t i) -> const std::string& { return held[i].name; }, name,
            same == SameName::Update);
    };
    for (const ImportCandidate& candidate : candidates) {
        // A replace of a station list takes every record, as the list was read.
        const int at = replace && same == SameName::PassOver ? -1 : meets(candidate.record.name);
        if (at < 0) {
            // The limit counts names already planned as well as listed ones: with one place left,
            // two new names give an Add and a BeyondLimit.
            const bool room = held.size() < static_cast<std::size_t>(MaxStations);
            // The size before the push_back below is the index the new step will have. A name
            // beyond the limit is not held, so it cannot be met later.
            if (room) held.push_back({candidate.record.name, static_cast<int>(plan.steps.size())});
            plan.steps.push_back({room ? ImportAction::Add : ImportAction::BeyondLimit, candidate, -1});
            continue;
        }
        Held& name = held[static_cast<std::size_t>(at)];
        if (same == SameName::PassOver) {
            // The list index is given only when the name met is a listed station; for one brought
            // by an earlier candidate it is -1.
            plan.steps.push_back({ImportAction::PassedOver, candidate, name.step < 0 ? at : -1});
            continue;
        }
        if (name.step >= 0) {
            // Given twice in the file: the later takes the earlier's place.
            ImportStep& earlier = plan.steps[static_cast<std::size_t>(name.step)];
            earlier.candidate = candidate;
            // An Add stays an Add with the later data. A listed station is judged again: K1JT
            // given in FN20 and then in FN31 turns from Unchanged to Update, still as one step.
            if (earlier.action != ImportAction::Add) {
                earlier.action = StandsIn(entries_[static_cast<std::size_t>(earlier.listIndex)], candidate.locator)
                                     ? ImportAction::Unchanged
                                     : ImportAction::Update;
            }
            continue;
        }
        // Recorded before the push_back, so that it is the index of the step about to be added.
        name.step = static_cast<int>(plan.steps.size());
        plan.steps.push_back({StandsIn(entries_[static_cast<std::size_t>(at)], candidate.locator)
                                  ? ImportAction::Unchanged
                                  : ImportAction::Update,
                              candidate, at});
    }
    return plan;
}

ImportOutcome StationListEdit::ApplyImport(const ImportPlan& plan, const StationExtrasByName& extras) {
    ImportOutcome outcome;
    // Clearing first leaves no step with a dangling index: a replacing plan starts with no held
    // names, so its steps are only Add and BeyondLimit.
    if (plan.mode == ImportMode::Replace) entries_.clear();
    for (const ImportStep& step : plan.steps) {
        const ImportCandidate& c = step.candidate;
        switch (step.action) {
            case ImportAction::Add: {
                // Extras stored earlier under this name come back with the station, and only a
                // locator from the import replaces theirs.
                StationExtras kept = ExtrasNamed(extras, c.record.name);
                if (!c.locator.empty()) kept.locator = c.locator;
                // Adding at the end does not shift the listed stations, so the indices of later
                // Update steps stay valid.
                entries_.push_back({c.record, std::move(kept), -1});
                ++outcome.added;
                break;
            }
            case ImportAction::Update: {
                StationEntry& listed = entries_[static_cast<std::size_t>(step.listIndex)];
                // The listed name stays as the list writes it; the position is the square's.
                listed.record = StationRecord(listed.record.name, c.record.LatitudeText(), c.record.LongitudeText());
                listed.extras.locator = c.locator;
                // The old exact point must go, since StandsIn prefers it to the record and would
                // judge the next import by the former place. The other extras stay.
                listed.extras.exactPosition.reset();
                ++outcome.updated;
                break;
            }
            case ImportAction::Unchanged: ++outcome.unchanged; break;
            case ImportAction::PassedOver: ++outcome.alreadyListed; break;
            case ImportAction::BeyondLimit: ++outcome.beyondLimit; break;
        }
    }
    return outcome;
}

// The header, encoding and line end are those of the file read; the extras are not part of this
// and come from KeptExtras.
StationFile StationListEdit::File() const {
    StationFile file = read_;
    file.records.reserve(entries_.size());
    for (const StationEntry& entry : entries_) file.records.push_back(entry.record);
    return file;
}

// Tells where each station of the file read stands now, -1 when it is gone. With A, B, C read, A
// removed and C moved up, the list is C, B and the result is -1, 1, 0. Added and imported stations
// have no saved index and are skipped.
std::vector<int> StationListEdit::NewIndexOfSaved() const {
    std::vector<int> index(savedNames_.size(), -1);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].savedIndex >= 0) index[static_cast<std::size_t>(entries_[i].savedIndex)] = static_cast<int>(i);
    }
    return index;
}

StationExtrasByName StationListEdit::KeptExtras(const StationExtrasByName& before) const {
    StationExtrasByName kept = before;
    // Drops the extras of stations removed or renamed; names that are in neither the file read nor
    // the present list keep theirs.
    for (const std::string& name : savedNames_) kept.erase(name);
    // The present names are cleared too, because emplace does not overwrite: an older value under
    // a new station's name would otherwise win, or remain when the station's extras are default.
    for (const StationEntry& entry : entries_) kept.erase(entry.record.name);
    for (const StationEntry& entry : entries_) {
        if (!IsDefault(entry.extras)) kept.emplace(entry.record.name, entry.extras);
    }
    return kept;
}

}  // namespace velnori
