#include "TableTool.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "DataFiles.h"
#include "LoadedProgram.h"
#include "PassTable.h"
#include "PreferencesFile.h"
#include "ReadInputs.h"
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
    "  --station1 NAME   station 1 by its name in myqth.txt, or #N for the N-th (from 0)\n"
    "  --station2 NAME   station 2 the same way (defaults: the saved stations)\n"
    "  --header          print the title line and the column header first\n"
    "  --csv             print CSV with a header row instead of the fixed-pitch rows\n"
    "  --help            print this text\n";

struct ToolError {
    std::string text;
};

// The list index of a station given by name or as #N, or an error.
std::optional<ToolError> FindStation(const std::string& option, const std::string& given, const DataFiles& data,
                                     int& index) {
    if (given.size() > 1 && given[0] == '#') {
        const std::string digits = given.substr(1);
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 6) {
            index = std::stoi(digits);
            if (index < data.StationCount) return std::nullopt;
        }
        return ToolError{option + " " + given + ": myqth.txt lists stations #0 to #" +
                         std::to_string(data.StationCount - 1)};
    }
    for (int i = 0; i < data.StationCount; ++i) {
        if (data.StationTable[static_cast<std::size_t>(i)].name == given) {
            index = i;
            return std::nullopt;
        }
    }
    return ToolError{option + " \"" + given + "\": no station of that name in myqth.txt"};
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

    static const std::vector<std::string> valued = {"--folder", "--date",     "--time",    "--step",
                                                    "--freq",   "--station1", "--station2"};
    std::map<std::string, std::string> given;
    bool header = false;
    bool csv = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << Usage;
            return 0;
        }
        if (arg == "--header") {
            header = true;
            continue;
        }
        if (arg == "--csv") {
            csv = true;
            continue;
        }
        std::string value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        if (std::find(valued.begin(), valued.end(), arg) == valued.end()) {
            return fail("unknown option \"" + args[i] + "\"; see --help");
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) return fail(arg + " needs a value; see --help");
            value = args[++i];
        }
        given[arg] = value;
    }
    if (header && csv) return fail("--header and --csv do not go together: the CSV has its own header row");

    const std::string folder = given.count("--folder") ? given["--folder"] : programFolder;
    const LoadedProgram program = LoadProgram(folder, clock.LocalNow());
    const LoadedFolder& loaded = program.folder;
    const DataFiles& data = loaded.data;
    for (const FileProblem& p : loaded.problems) {
        const bool dataFile = p.file != SettingsFileName && p.file != PreferencesFileName;
        if (p.unreadable && dataFile) return fail(p.text);
    }
    for (const FileProblem& p : loaded.problems) err << "velnori-table: warning: " << p.text << "\n";

    // The boxes as the main window fills them at start-up, then what the options say.
    InputBoxes boxes = StartupInputBoxes(loaded.boxes, loaded.frequencies);

    if (given.count("--date")) boxes.date = given["--date"];
    if (given.count("--time")) boxes.time = given["--time"];
    if (given.count("--step")) boxes.step = given["--step"];
    if (given.count("--freq")) boxes.frequency = given["--freq"];
    for (const auto& [option, index] :
         {std::pair{"--station1", &boxes.station1}, std::pair{"--station2", &boxes.station2}}) {
        if (!given.count(option)) continue;
        if (auto error = FindStation(option, given[option], data, *index)) return fail(error->text);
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
