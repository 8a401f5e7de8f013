#include "StationListFile.h"

#include "FileAccess.h"
#include "TextDecoding.h"

namespace velnori {
namespace {

const char* LineEndName(LineEnd end) {
    switch (end) {
        case LineEnd::CrLf: return "CR LF";
        case LineEnd::Lf: return "LF";
        case LineEnd::Cr: return "CR";
    }
    return "CR LF";
}

constexpr const char* Bullet = "\n\u2022 ";

}  // namespace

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
    opened.file = std::move(load.file);
    return opened;
}

StationImport ImportStationFile(StationListEdit& list, const std::string& path, ImportMode mode,
                                const StationExtrasByName& extras) {
    StationImport result;
    const FileBytes bytes = ReadWholeFile(path);
    if (!bytes.ok) {
        result.failure = "The stations of \"" + path + "\" could not be imported: " + bytes.reason + ".";
        return result;
    }
    const DecodedText decoded = DecodeFileText(bytes.bytes);
    const StationFileReading reading = ParseStationFile(decoded.text, decoded.encoding);
    const ImportOutcome outcome = list.Import(reading.file.records, mode, extras);
    result.pickedRow = mode == ImportMode::Replace ? 0 : static_cast<int>(list.Entries().size()) - outcome.added;
    result.status = std::to_string(outcome.added) + " stations of \"" + path + "\" are taken into the list";
    if (outcome.alreadyListed > 0) {
        result.status +=
            "; " + std::to_string(outcome.alreadyListed) + " passed over, since the list has stations of their names";
    }
    if (outcome.beyondLimit > 0) {
        result.status +=
            "; " + std::to_string(outcome.beyondLimit) + " passed over, since the list holds no more than 2000";
    }
    result.status += ".";
    if (!reading.problems.empty() || decoded.replacedBytes) {
        result.problems = "\"" + path + "\" could not be read wholly as it stands:\n";
        if (decoded.replacedBytes)
            result.problems += std::string(Bullet) + "some bytes are neither UTF-8 nor Shift_JIS text.";
        for (const std::string& p : reading.problems) result.problems += Bullet + p;
    }
    return result;
}

}  // namespace velnori
