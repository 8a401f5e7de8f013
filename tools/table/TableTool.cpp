#include "TableTool.h"

#include <charconv>
#include <cmath>

#include "DataFiles.h"
#include "LoadedProgram.h"
#include "Options.h"
#include "PassTable.h"
#include "PreferencesFile.h"
#include "ReadInputs.h"
#include "StationArgument.h"
#include "TableText.h"

namespace velnori {
namespace {

constexpr const char* Usage =
    "Usage: velnori-table [options]\n"
    "Prints the 144 rows of the moon-bounce pass table for two stations of myqth.txt.\n"
    "\n"
    "  --folder DIR      the folder of myqth.txt, time-zone.txt, freq.txt and env.txt\n"
    "                    (default: the folder that holds velnori-table)\n"
    "  --date DATE       start date, yyyy/mm/dd (default: today)\n"
    "  --time TIME       start time, hh:nn or hh:nn:ss (default: now)\n"
    "  --step MINUTES    minutes between rows (default: the saved step)\n"
    "  --freq MHZ        frequency in MHz (default: the saved entry of freq.txt)\n"
    "  --station1 S      station 1: its name in myqth.txt, #N for the N-th (from 0),\n"
    "                    geo:LAT,LON in decimal degrees, or @LOCATOR (a grid square)\n"
    "  --station2 S      station 2 the same way (defaults: the saved stations)\n"
    "  --header          print the title line and the column header first\n"
    "  --csv             print CSV with a header row instead of the fixed-pitch rows\n"
    "  --help            print this text\n";

// A station given by place joins a copy of the list, after its last record, so the table
// reads it as it reads a picked station: its position as degrees and minutes.
int AddPlace(DataFiles& data, const GivenStation& station) {
    auto degreesMinutes = [](double degrees) {
        const double whole = std::trunc(degrees);
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, whole + (degrees - whole) * 60.0 / 100.0);
        return std::string(buf, r.ptr);
    };
    const int index = data.StationCount;
    if (data.StationTable.size() <= static_cast<std::size_t>(index)) data.StationTable.resize(index + 1);
    data.StationTable[static_cast<std::size_t>(index)] = {station.name, degreesMinutes(station.place.latitudeDeg),
                                                          degreesMinutes(station.place.longitudeDeg)};
    ++data.StationCount;
    return index;
}

std::string SelectedName(int index, const DataFiles& data) {
    if (index < 0 || index >= data.StationCount) return {};
    return data.StationTable[static_cast<std::size_t>(index)].name;
}

}  // namespace

int RunTableTool(const std::vector<std::string>& args, const std::string& programFolder, const Clock& clock,
                 std::ostream& out, std::ostream& err) {
    auto fail = [&](const std::string& text) {
        err << "velnori-table: " << text << "\n";
        return 2;
    };

    const auto options =
        Options::Parse(args, {"--header", "--csv", "--help", "-h"},
                       {"--folder", "--date", "--time", "--step", "--freq", "--station1", "--station2"});
    if (!options) return fail(options.error());
    if (options->Has("--help") || options->Has("-h")) {
        out << Usage;
        return 0;
    }
    const bool header = options->Has("--header");
    const bool csv = options->Has("--csv");
    if (header && csv) return fail("--header and --csv do not go together: the CSV has its own header row");

    const std::string folder = options->Value("--folder").value_or(programFolder);
    const LoadedProgram program = LoadProgram(folder, clock);
    const LoadedFolder& loaded = program.folder;
    DataFiles data = loaded.data;
    for (const FileProblem& p : loaded.problems) {
        const bool dataFile = p.file != SettingsFileName && p.file != PreferencesFileName;
        if (p.unreadable && dataFile) return fail(p.text);
    }
    for (const FileProblem& p : loaded.problems) err << "velnori-table: warning: " << p.text << "\n";

    // The boxes as the main window fills them at start-up, then what the options say.
    InputBoxes boxes = StartupInputBoxes(loaded.boxes, loaded.frequencies);

    for (const auto& [option, box] : {std::pair{"--date", &boxes.date}, std::pair{"--time", &boxes.time},
                                      std::pair{"--step", &boxes.step}, std::pair{"--freq", &boxes.frequency}}) {
        if (const auto value = options->Value(option)) *box = *value;
    }
    for (const auto& [option, index] :
         {std::pair{"--station1", &boxes.station1}, std::pair{"--station2", &boxes.station2}}) {
        const auto given = options->Value(option);
        if (!given) continue;
        const auto station = ResolveStation(option, *given, data);
        if (!station) return fail(station.error());
        *index = station->listIndex >= 0 ? station->listIndex : AddPlace(data, *station);
    }

    EphemerisState state;
    InitConstants(state);
    const auto built = BuildPassTable(boxes, data, state);
    if (!built) return fail(built.error().message);
    const PassTable& table = *built;

    const std::string name1 = SelectedName(boxes.station1, data);
    const std::string name2 = SelectedName(boxes.station2, data);
    if (csv) {
        out << TableCsv(table, name1, name2);
    } else if (header) {
        out << TableWithHeaderText(table, CaptionText(name1, name2));
    } else {
        out << TableRowsText(table);
    }
    return 0;
}

}  // namespace velnori
