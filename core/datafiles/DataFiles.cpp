/*
 * Holds what loading and saving the data files have in common: station records that convert their
 * coordinate texts once, paths, problem sentences and the choice of UTC offset. SaveFileText turns
 * either finished bytes or the error that prevented them into one outcome. The offset functions
 * read the shared DataFiles, where a zone rule outranks the fixed offset.
 */
#include "DataFiles.h"

#include <algorithm>

#include "DegreesMinutes.h"

namespace velnori {

// Converts from the members because the parameters are already moved from, so both texts must stay
// declared before position_.
StationRecord::StationRecord(std::string stationName, std::string latitudeText, std::string longitudeText)
    : name(std::move(stationName)),
      latitudeText_(std::move(latitudeText)),
      longitudeText_(std::move(longitudeText)),
      position_{DegreesOfListText(latitudeText_), DegreesOfListText(longitudeText_)} {}

std::string FilePath(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') path.push_back('/');
    path += fileName;
    return path;
}

FileProblem MakeFileProblem(std::string_view file, std::string_view folder, const std::string& what, bool unreadable) {
    return {std::string(file), "\"" + std::string(file) + "\" in " + std::string(folder) + ": " + what, unreadable};
}

SaveOutcome SaveFileText(std::string_view folder, std::string_view fileName,
                         const Expected<std::string, TextError>& bytes, std::string_view what, std::string_view kept) {
    SaveOutcome outcome;
    // An empty reason means success; when bytes holds an error, the file is not touched.
    const std::string reason = bytes ? ReplaceFileAtomically(FilePath(folder, fileName), *bytes) : bytes.error().what;
    outcome.saved = reason.empty();
    if (!outcome.saved) {
        outcome.message = std::string(what) + " could not be saved to \"" + std::string(fileName) + "\" in " +
                          std::string(folder) + ": " + reason + ". The file keeps " + std::string(kept) + ".";
    }
    return outcome;
}

bool SettingsLoad::Missing(std::string_view key) const {
    return std::find(missingKeys.begin(), missingKeys.end(), key) != missingKeys.end();
}

double OffsetAtUtc(const DataFiles& data, Moment utc) {
    return data.Zone ? data.Zone->OffsetAtUtc(utc) : data.TimeZoneOffset;
}

double OffsetForLocal(const DataFiles& data, Moment local) {
    return data.Zone ? data.Zone->OffsetForLocal(local) : data.TimeZoneOffset;
}

}  // namespace velnori
