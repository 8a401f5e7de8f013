/*
 * Reads a folder's station list for editing and brings stations from other files into a list in
 * two stages. First a file is decoded, its records are sorted into candidates and refused lines,
 * and the list being edited works out a plan without changing; that plan can be worded as a
 * preview. Then the plan is applied and the outcome told in one sentence. Plan steps hold indexes
 * into the list, so the list must not change between planning and applying. Adding one station to
 * the file goes the same way on a freshly read list, then saves it.
 */
#include "StationListFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "CallsignList.h"
#include "FileAccess.h"
#include "NumberText.h"
#include "StationPosition.h"
#include "TextDecoding.h"
#include "TextQuote.h"

namespace velnori {
namespace {

const char* LineEndName(LineEnd end) {
    switch (end) {
        case LineEnd::CrLf: return "CR LF";
        case LineEnd::Lf: return "LF";
        case LineEnd::Cr: return "CR";
    }
    // Reached only for a value outside the enumerators.
    return "CR LF";
}

// Starts with the line break, so headings and earlier items must not end with one.
constexpr const char* Bullet = "\n\u2022 ";

}  // namespace

// A missing file counts as writable, since saving then creates it; a file that is there but could
// not be read does not, so it is not replaced by an empty list. Problems found while reading are
// added to the note even when the list was read.
OpenedStationList OpenStationList(std::string_view folder) {
    const std::string path = FilePath(folder, StationFileName);
    const FileBytes bytes = ReadWholeFile(path);
    StationFileLoad load = StationFileFromBytes(folder, bytes);
    OpenedStationList opened;
    if (load.read) {
        opened.note = "The list of " + path + ", read in " + std::string(EncodingName(load.file.encoding)) + " with " +
                      LineEndName(load.file.lineEnd) + " line ends, and saved the same way.";
    } else if (bytes.missing) {
        opened.note = path + " is not there yet; Save writes a new list.";
    }
    for (const FileProblem& problem : load.problems) opened.note += Bullet + problem.text;
    opened.writable = load.read || bytes.missing;
    // Moved out last, because the note above still takes the encoding and line ends from it.
    opened.file = std::move(load.file);
    return opened;
}

namespace {

// Why a record of a station list is no station to import, or nothing.
std::optional<std::string> RecordFault(const StationRecord& record, int line) {
    const std::string at = "line " + std::to_string(line) + ": ";
    // A name of only spaces and tabs counts as none, just like an empty one.
    if (record.name.find_first_not_of(" \t") == std::string::npos) return at + "a station without a name.";
    // Each row pairs the text as written with the degrees computed from it: the text is checked
    // for its form, the degrees for their range.
    const struct {
        const std::string& text;
        double degrees;
        double most;
        const char* axis;
    } coordinates[] = {{record.LatitudeText(), record.Position().latitudeDeg, 90.0, "latitude"},
                       {record.LongitudeText(), record.Position().longitudeDeg, 180.0, "longitude"}};
    for (const auto& c : coordinates) {
        const NumberReading number = ReadNumberText(c.text);
        // Only blanks may follow the number, so "35.40 " passes while "35.40N" is refused for the
        // letter left over.
        const bool whole = number.isNumber && c.text.find_first_not_of(" \t", number.length) == std::string::npos;
        // The finite check is needed besides the range check, since a NaN compares false with the
        // limit and would pass. The limits themselves, 90 and 180, are accepted.
        if (!whole || !std::isfinite(c.degrees) || std::fabs(c.degrees) > c.most) {
            return at + "the " + c.axis + " of " + QuotedStart(record.name) + ", " + QuotedStart(c.text) +
                   ", is not degrees.minutes within " + (c.most == 90.0 ? "90" : "180") + " degrees (such as " +
                   (c.most == 90.0 ? "35.40" : "139.45") + ").";
        }
    }
    return std::nullopt;
}

// The names of the steps of one action, up to `most`, then how many more.
std::string NamesOf(const ImportPlan& plan, ImportAction action, const StationListEdit& list, std::size_t most = 30) {
    std::string text;
    std::size_t shown = 0;
    std::size_t more = 0;
    for (const ImportStep& step : plan.steps) {
        if (step.action != action) continue;
        // Past the limit the loop goes on only to count: with 35 steps of the action and a limit
        // of 30, 30 are named and "and 5 more" follows.
        if (shown == most) {
            ++more;
            continue;
        }
        const ImportCandidate& c = step.candidate;
        text += Bullet + c.record.name;
        if (!c.locator.empty()) text += " (" + c.locator + ")";
        if (action == ImportAction::Update) {
            // Only steps that meet a listed station have an index here, so this lookup stays
            // inside the Update case. The list must still be as it was before the plan is applied,
            // or the "from" position would already be the new one.
            const StationEntry& listed = list.Entries()[static_cast<std::size_t>(step.listIndex)];
            text += ", from " + listed.record.LatitudeText() + ", " + listed.record.LongitudeText() + " to " +
                    c.record.LatitudeText() + ", " + c.record.LongitudeText();
        }
        ++shown;
    }
    // Bullet is a plain pointer, so one side has to be a std::string for + to join the texts.
    if (more > 0) text += Bullet + std::string("and ") + std::to_string(more) + " more";
    return text;
}

std::string Stations(int n) { return std::to_string(n) + (n == 1 ? " station" : " stations"); }

}  // namespace

// When the file cannot be read, only the path and the failure are set and the plan keeps no steps.
// Otherwise refused lines do not stop the import: the remaining candidates are still planned.
PlannedImport PlanImportFile(const StationListEdit& list, const std::string& path, ImportFormat format,
                             ImportMode mode) {
    PlannedImport planned;
    planned.path = path;
    const FileBytes bytes = ReadWholeFile(path);
    if (!bytes.ok) {
        planned.failure = "The stations of \"" + path + "\" could not be imported: " + bytes.reason + ".";
        return planned;
    }
    const DecodedText decoded = DecodeFileText(bytes.bytes);
    std::vector<ImportCandidate> candidates;
    std::vector<std::string> problems;
    if (format == ImportFormat::CallsignList) {
        CallsignListReading reading = ParseCallsignList(decoded.text);
        for (const CallsignEntry& e : reading.entries) {
            // The locator read once already reads again.
            if (auto station = CallsignStation(e.call, e.locator, e.line)) candidates.push_back(std::move(*station));
        }
        planned.refused = std::move(reading.refused);
        // Overrides the mode asked for: a callsign list adds and updates, and does not replace the
        // whole list.
        mode = ImportMode::Append;
    } else {
        const StationFileReading reading = ParseStationFile(decoded.text, decoded.encoding, false);
        // The line numbers run parallel to the records, so both are read with the same index.
        for (std::size_t i = 0; i < reading.file.records.size(); ++i) {
            const StationRecord& record = reading.file.records[i];
            const int line = reading.recordLines[i];
            if (auto fault = RecordFault(record, line)) {
                planned.refused.push_back(std::move(*fault));
            } else {
                // The locator stays empty, as this format gives a position only; the preview then
                // shows the name without brackets.
                candidates.push_back({record, {}, line});
            }
        }
        problems = reading.problems;
        // The other format is suggested only when some record was refused, so a list that reads
        // without refusals brings no hint.
        if (!planned.refused.empty() && LooksLikeCallsignList(decoded.text)) {
            planned.hint = "\"" + path +
                           "\" looks like an EME callsign list (CALL,GRID on each line): import it with Import... "
                           "\u2192 EME callsign list.";
        }
    }
    planned.plan =
        list.PlanImport(candidates, mode, format == ImportFormat::CallsignList ? SameName::Update : SameName::PassOver);
    // Unlike a failure, these problems leave the plan in force and are only reported with it.
    if (!problems.empty() || decoded.replacedBytes) {
        planned.problems = "\"" + path + "\" could not be read wholly as it stands:\n";
        if (decoded.replacedBytes)
            planned.problems += std::string(Bullet) + "some bytes are neither UTF-8 nor Shift_JIS text.";
        for (const std::string& p : problems) planned.problems += Bullet + p;
    }
    return planned;
}

ImportPreview PreviewOf(const PlannedImport& planned, const StationListEdit& list) {
    ImportPreview preview;
    const ImportPlan& plan = planned.plan;
    const int added = plan.Count(ImportAction::Add);
    const int updated = plan.Count(ImportAction::Update);
    // A replace counts as a change even with nothing to add, because it still removes the stations
    // now listed.
    preview.changesList = added > 0 || updated > 0 || plan.mode == ImportMode::Replace;
    preview.summary = "From \"" + planned.path + "\": " + Stations(added) + " to add";
    if (plan.mode == ImportMode::Replace) preview.summary += " in place of the whole list";
    if (updated > 0) preview.summary += ", " + Stations(updated) + " to update";
    // Three outcomes are summed here and told apart only in the details: 3 passed over, 1 beyond
    // the limit and 2 unchanged give "6 left as they are".
    const int passed = plan.Count(ImportAction::PassedOver) + plan.Count(ImportAction::BeyondLimit) +
                       plan.Count(ImportAction::Unchanged);
    if (passed > 0) preview.summary += ", " + std::to_string(passed) + " left as they are";
    if (!planned.refused.empty()) {
        preview.summary += "; " + std::to_string(planned.refused.size()) +
                           (planned.refused.size() == 1 ? " line gives no station and is refused"
                                                        : " lines give no station and are refused");
    }
    preview.summary += ".";
    if (!planned.hint.empty()) preview.summary += " " + planned.hint;

    // The order of the rows is the order of the sections in the details; an action without steps
    // gets no heading.
    const struct {
        ImportAction action;
        const char* heading;
    } kinds[] = {
        {ImportAction::Add, "To add:"},
        {ImportAction::Update, "To update, to the centre of the square given (a callsign the list has):"},
        {ImportAction::Unchanged, "Already in the square given, so kept where they are:"},
        {ImportAction::PassedOver, "Passed over, since the list has stations of their names:"},
        {ImportAction::BeyondLimit, "Passed over, since the list holds no more than 2000:"},
    };
    for (const auto& k : kinds) {
        if (plan.Count(k.action) == 0) continue;
        if (!preview.details.empty()) preview.details += "\n\n";
        preview.details += std::string(k.heading) + NamesOf(plan, k.action, list);
    }
    if (!planned.refused.empty()) {
        if (!preview.details.empty()) preview.details += "\n\n";
        preview.details += "Refused:";
        // The same limit as NamesOf uses by default: 32 refused lines give 30 and "and 2 more".
        // The type is spelled out for std::min because the size and the literal 30 differ in type.
        const std::size_t shown = std::min<std::size_t>(planned.refused.size(), 30);
        for (std::size_t i = 0; i < shown; ++i) preview.details += Bullet + planned.refused[i];
        if (planned.refused.size() > shown)
            preview.details += Bullet + std::string("and ") + std::to_string(planned.refused.size() - shown) + " more";
    }
    return preview;
}

// A plan that failed returns before the list is touched, with the failure as its result.
StationImport ApplyPlannedImport(StationListEdit& list, const PlannedImport& planned,
                                 const StationExtrasByName& extras) {
    StationImport result;
    if (!planned.failure.empty()) {
        result.failure = planned.failure;
        return result;
    }
    const ImportOutcome outcome = list.ApplyImport(planned.plan, extras);
    const bool replace = planned.plan.mode == ImportMode::Replace;
    // Added stations stand at the end, so the first of them is at the new size less their number:
    // 12 entries after adding 3 gives row 9. With none added this would be one past the last row,
    // which the next block corrects.
    result.pickedRow = replace ? 0 : static_cast<int>(list.Entries().size()) - outcome.added;
    if (!replace && outcome.added == 0) {
        // Nothing added: the first station updated, else the list's first.
        result.pickedRow = 0;
        for (const ImportStep& step : planned.plan.steps) {
            if (step.action == ImportAction::Update) {
                // The planned index still holds after applying, since an append puts stations
                // behind the others and an update keeps its place.
                result.pickedRow = step.listIndex;
                break;
            }
        }
    }
    const std::string& path = planned.path;
    result.status = std::to_string(outcome.added) + " stations of \"" + path + "\" are taken into the list";
    if (outcome.updated > 0) result.status += "; " + std::to_string(outcome.updated) + " updated";
    if (outcome.unchanged > 0) {
        result.status += "; " + std::to_string(outcome.unchanged) + " already in the square given";
    }
    if (outcome.alreadyListed > 0) {
        result.status +=
            "; " + std::to_string(outcome.alreadyListed) + " passed over, since the list has stations of their names";
    }
    if (outcome.beyondLimit > 0) {
        result.status +=
            "; " + std::to_string(outcome.beyondLimit) + " passed over, since the list holds no more than 2000";
    }
    // Refused lines never became candidates, so the outcome does not count them and their number
    // comes from the planning stage.
    if (!planned.refused.empty()) {
        result.status += "; " + std::to_string(planned.refused.size()) +
                         (planned.refused.size() == 1 ? " line refused" : " lines refused");
    }
    result.status += ".";
    result.problems = planned.problems;
    return result;
}

// Works on the list as it stands on disk now, so the indexes returned refer to that reading. The
// extras to keep are handed back in the result, not written here.
StationAdded AddStationToFile(std::string_view folder, const ImportCandidate& station,
                              const StationExtrasByName& extras) {
    StationAdded added;
    const OpenedStationList opened = OpenStationList(folder);
    if (!opened.writable) {
        added.failure = FilePath(folder, StationFileName) + " cannot be read, so it is not written over.";
        return added;
    }
    StationListEdit list(opened.file, extras);
    const ImportPlan plan = list.PlanImport({station}, ImportMode::Append, SameName::Update);
    // One candidate gives one step, so the front step tells the whole result. The reference stays
    // valid because the plan outlives its use and is applied as const.
    const ImportStep& step = plan.steps.front();
    if (step.action == ImportAction::BeyondLimit) {
        added.failure =
            "The station list holds 2000 stations, the most it can; remove one to add " + station.record.name + ".";
        return added;
    }
    list.ApplyImport(plan, extras);
    const StationFile file = list.File();
    const SaveOutcome outcome = SaveStationFile(folder, file);
    if (!outcome.saved) {
        added.failure = outcome.message;
        return added;
    }
    // Filled in only once the save has succeeded; after a failed save the result carries just the
    // message.
    added.records = file.records;
    added.newIndexOfSaved = list.NewIndexOfSaved();
    // An added station is the last record, so index 11 of 12; otherwise it is the listed station
    // the plan matched, whether updated or unchanged.
    added.index = step.action == ImportAction::Add ? static_cast<int>(file.records.size()) - 1 : step.listIndex;
    added.extras = list.KeptExtras(extras);
    return added;
}

// Plans and applies in one call, without a preview between. A file that cannot be read leaves the
// list as it was and comes back as a failure.
StationImport ImportStationFile(StationListEdit& list, const std::string& path, ImportMode mode,
                                const StationExtrasByName& extras) {
    return ApplyPlannedImport(list, PlanImportFile(list, path, ImportFormat::StationList, mode), extras);
}

}  // namespace velnori
