#include "StationFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "NumberText.h"
#include "ProblemList.h"
#include "TextQuote.h"

namespace velnori {
namespace {

bool OnlyBlanks(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// True for a short number and nothing else, as positions are written ("-33.52"): one the
// table reads whole, with no need to convert it.
bool PlainNumber(std::string_view text) {
    if (text.size() > 30) return false;
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// What is wrong with a latitude or longitude text, as the end of a sentence naming it, or
// nothing. The table reads the number at the start of the text and 0 when there is none.
std::optional<std::string> PositionFault(std::string_view text) {
    if (PlainNumber(text)) return std::nullopt;
    if (text.empty()) return std::string(" is empty; it computes as 0.");
    const NumberReading number = ReadNumberText(text);
    if (number.isNumber && !number.outOfRange && OnlyBlanks(text.substr(number.length))) return std::nullopt;
    const std::string quoted = ", " + QuotedStart(text) + ",";
    if (!number.isNumber) return quoted + " is not a number; it computes as 0.";
    if (number.outOfRange) return quoted + " is too large to be degrees and minutes; the station cannot be computed.";
    const std::string_view read = text.substr(0, number.length);
    return quoted + " has more after its number; it computes as " +
           std::string(read.substr(read.find_first_not_of(" \t"))) + ".";
}

// How an error names a field of the file.
std::string HeaderFieldName(std::size_t index, std::string_view text) {
    return "header field " + std::to_string(index + 1) + ", " + QuotedStart(text) + ",";
}

std::string RecordFieldName(std::size_t index, const StationRecord& record, int field) {
    const std::string station = "station " + std::to_string(index + 1);
    if (field == 0) return "the name of " + station + ", " + QuotedStart(record.name) + ",";
    const std::string& text = field == 1 ? record.LatitudeText() : record.LongitudeText();
    return std::string(field == 1 ? "the latitude" : "the longitude") + " of " + station + " (" +
           QuotedStart(record.name) + "), " + QuotedStart(text) + ",";
}

}  // namespace

StationFileReading ParseStationFile(std::string_view text, TextEncoding encoding, bool namePositions) {
    StationFileReading r;
    r.file.encoding = encoding;
    FieldReader reader(text);
    ProblemList emptyLines(r.problems);
    ProblemList positions(r.problems);

    // The fields go one at a time into `fields`, which make a record once they are three;
    // `lines` are the lines they began on.
    std::vector<StationRecord>& records = r.file.records;
    std::array<std::string, 3> fields;
    std::array<int, 3> lines{};
    std::size_t held = 0;
    auto take = [&](std::string&& field, int line) {
        fields[held] = std::move(field);
        lines[held] = line;
        if (++held < 3) return;
        held = 0;
        records.emplace_back(std::move(fields[0]), std::move(fields[1]), std::move(fields[2]));
        r.recordLines.push_back(lines[0]);
        if (records.size() > static_cast<std::size_t>(MaxStations) || !namePositions) return;
        const StationRecord& record = records.back();
        const std::string* const texts[] = {&record.LatitudeText(), &record.LongitudeText()};
        for (std::size_t p = 0; p < 2; ++p) {
            if (const auto fault = PositionFault(*texts[p])) {
                positions.Add(std::string(p == 0 ? "the latitude" : "the longitude") + " of " +
                              QuotedStart(record.name) + " on line " + std::to_string(lines[p + 1]) + *fault);
            }
        }
    };
    // Empty lines wait for a field after them: at the end of the file they make no record,
    // before a field each takes a field's place (in the header as well).
    struct EmptyLine {
        int line;
        bool inRecords;
    };
    std::vector<EmptyLine> waiting;
    auto fieldFollows = [&] {
        for (const EmptyLine& e : waiting) {
            emptyLines.Add("line " + std::to_string(e.line) +
                           " is empty: it counts as one field, so every record after it is read one field out of "
                           "place.");
            if (e.inRecords) take(std::string(), e.line);
        }
        waiting.clear();
    };

    for (std::string& field : r.file.header) {
        field = reader.NextField();
        if (reader.LastFieldWasBlankLine()) {
            waiting.push_back({reader.LastFieldLine(), false});
        } else {
            fieldFollows();
        }
    }
    if (reader.ReadPastEnd()) {
        r.file.lineEnd = reader.FirstLineEnd().value_or(LineEnd::CrLf);
        r.problems.push_back("the file ends before its three header fields; no station is listed.");
        return r;
    }
    // Room for the records the table lists and its empty record 2000; a longer file grows
    // the list as its records come, so no allocation is sized by the line ends alone.
    records.reserve(std::min(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
                             static_cast<std::size_t>(StationTableSize)));
    while (reader.HasDataLeft()) {
        std::string field = reader.NextField();
        if (reader.LastFieldWasBlankLine()) {
            waiting.push_back({reader.LastFieldLine(), true});
        } else {
            fieldFollows();
            take(std::move(field), reader.LastFieldLine());
        }
    }
    r.file.lineEnd = reader.FirstLineEnd().value_or(LineEnd::CrLf);
    emptyLines.Close("empty lines");
    positions.Close("latitudes or longitudes that the table cannot read as they stand");

    if (held > 0) {
        r.problems.push_back("the file ends inside the record " + QuotedStart(fields[0]) + " on line " +
                             std::to_string(lines[0]) + ", which is left out; the records before it are listed.");
    }
    if (records.size() > static_cast<std::size_t>(MaxStations)) {
        r.problems.push_back("the file holds " + std::to_string(records.size()) + " records; only the first " +
                             std::to_string(MaxStations) + " are listed.");
    }
    return r;
}

Expected<std::string, TextError> StationFileText(const StationFile& file) {
    const std::string_view lineEnd = LineEndText(file.lineEnd);
    const std::string needsQuotes = " has a double quote where it needs quotes, which the file cannot write";
    const std::string lacks = " holds a character that " + std::string(EncodingName(file.encoding)) + " cannot write";
    TextEncoder encoder(file.encoding);
    if (!encoder.Ready()) {
        return TextError{"the C library has no converter to " + std::string(EncodingName(file.encoding))};
    }
    std::string bytes(encoder.Mark());
    // Each field in the encoding, a field that cannot be written named by `name`; the
    // separators are ASCII, which every encoding writes.
    auto put = [&](std::string_view text, bool opensText, auto&& name) -> std::optional<TextError> {
        const auto field = WrittenField(text, opensText);
        if (!field) return TextError{name() + needsQuotes};
        if (!encoder.Append(*field, bytes)) return TextError{name() + lacks};
        return std::nullopt;
    };
    for (std::size_t i = 0; i < file.header.size(); ++i) {
        if (i > 0) encoder.Append(",", bytes);
        const bool opensText = i == 0 && file.encoding == TextEncoding::Utf8;
        if (auto error = put(file.header[i], opensText, [&] { return HeaderFieldName(i, file.header[i]); })) {
            return std::move(*error);
        }
    }
    encoder.Append(lineEnd, bytes);
    for (std::size_t k = 0; k < file.records.size(); ++k) {
        const StationRecord& record = file.records[k];
        const std::string* parts[] = {&record.name, &record.LatitudeText(), &record.LongitudeText()};
        for (int p = 0; p < 3; ++p) {
            if (p > 0) encoder.Append(",", bytes);
            if (auto error = put(*parts[p], false, [&] { return RecordFieldName(k, record, p); })) {
                return std::move(*error);
            }
        }
        encoder.Append(lineEnd, bytes);
    }
    return bytes;
}

StationFileLoad LoadStationFile(std::string_view folder) {
    return StationFileFromBytes(folder, ReadWholeFile(FilePath(folder, StationFileName)));
}

SaveOutcome SaveStationFile(std::string_view folder, const StationFile& file) {
    return SaveFileText(folder, StationFileName, StationFileText(file), "The station list", "the stations it had");
}

}  // namespace velnori
