/*
 * Runs one command-line request from options to printed table. The option list drives both the
 * usage text and the parsing; the options then choose a sky model, a folder is loaded, and its
 * saved values fill a set of input boxes that the options overwrite. Those boxes, with a private
 * copy of the station list, become one table request, which is computed against one sky and
 * printed as rows or CSV. Stations must be resolved before the request is read, because a station
 * given by place is appended to that copy and then referred to by index. Errors and warnings go to
 * `err`.
 */
#include "TableTool.h"
#include "SkyArgument.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>

#include "Adjusters.h"
#include "DataFiles.h"
#include "DataFolder.h"
#include "DatabaseZone.h"
#include "EmeTable.h"
#include "LoadedProgram.h"
#include "Options.h"
#include "PassTable.h"
#include "PreferencesFile.h"
#include "ReadInputs.h"
#include "Sky.h"
#include "SkyModels.h"
#include "StationArgument.h"
#include "StationLookup.h"
#include "TableRequest.h"
#include "TableText.h"

namespace velnori {
namespace {

// The options: the usage text and the command line are made from this one list.
const OptionTable& TableToolOptions() {
    // Built once, on the first call, and shared by reference afterwards. An entry with an empty
    // argument text, such as --eme or --csv, is a plain switch that the code tests with Has; the
    // others carry a value read with Value.
    static const OptionTable table{
        {
            {"--folder", "DIR",
             "the folder of myqth.txt, time-zone.txt, freq.txt and env.txt\n"
             "(default: see below)"},
            {"--date", "DATE", "start date, yyyy/mm/dd (default: today)"},
            {"--time", "TIME", "start time, hh:nn or hh:nn:ss (default: now)"},
            {"--step", "MINUTES", "minutes between rows, 1 to 60 (default: the saved step)"},
            {"--freq", "MHZ", "frequency in MHz (default: the saved entry of freq.txt, or the one typed)"},
            {"--station1", "S",
             "station 1: its name in myqth.txt, #N for the N-th (from 0),\n"
             "geo:LAT,LON in decimal degrees, or @LOCATOR (a grid square)"},
            {"--station2", "S", "station 2 the same way (defaults: the saved stations)"},
            {"--model", "MODEL",
             "classic (the default: the table exact to the character) or\n"
             "precise (the same columns from the precise sky model)"},
            {"--eme", "",
             "the EME table instead: both Moon elevations, station 1's echo\n"
             "Doppler, the DX Doppler, the polarisation offset, the path loss\n"
             "above perigee, the Sun's distance from the Moon, the spreads, the\n"
             "sky temperature behind the Moon at both stations and the pair's\n"
             "degradation (precise model)"},
            Ut1MinusUtcOption(),
            {"--header", "", "print the title line and the column header first"},
            {"--csv", "", "print CSV with a header row instead of the fixed-pitch rows"},
        },
        20};
    return table;
}

std::string Usage() {
    return "Usage: velnori-table [options]\n"
           "Prints the 144 rows of the moon-bounce pass table for two stations of myqth.txt,\n"
           "or the EME figures of the contact at the same moments.\n"
           "\n" +
           UsageLines(TableToolOptions());
}

// A station given by place joins a copy of the list, after its last record, so the table
// reads it as it reads a picked station: its position as degrees and minutes.
int AddPlace(DataFiles& data, const Station& station) {
    // Packs minutes into the two decimals after the degrees: 47.5 gives 47 + 0.5 * 60 / 100 =
    // 47.3, meaning 47 degrees 30 minutes. Truncating toward zero keeps whole part and fraction on
    // the same side, so -8.25 gives -8.15 and not a value counted up from -9. to_chars writes no
    // terminating zero, hence the string is cut at r.ptr.
    auto degreesMinutes = [](double degrees) {
        const double whole = std::trunc(degrees);
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, whole + (degrees - whole) * 60.0 / 100.0);
        return std::string(buf, r.ptr);
    };
    // The new record goes at StationCount, not at the end of the vector, which may hold more slots
    // than there are stations. With 5 stations the first place gets index 5 and a second one index
    // 6.
    const int index = data.StationCount;
    if (data.StationTable.size() <= static_cast<std::size_t>(index)) data.StationTable.resize(index + 1);
    data.StationTable[static_cast<std::size_t>(index)] = {station.name, degreesMinutes(station.position.latitudeDeg),
                                                          degreesMinutes(station.position.longitudeDeg)};
    ++data.StationCount;
    return index;
}

// What the precise model takes of a station beyond the boxes: the extras velnori.ini keeps under
// its name (an exact place and height, a locator, the minimum elevation); a place the
// options gave is where it stands, with its height, exactly (geo:) or in its square
// (@LOCATOR).
StationExtras EmeExtras(const std::optional<Station>& given, const std::string& name, const Preferences& preferences) {
    // The saved extras come first and a given place is merged into them: its height replaces a
    // saved height, while its position and locator only fill what the saved extras leave empty. A
    // negative listIndex marks a station given by place; one picked from the list keeps its saved
    // extras unchanged.
    StationExtras extras = ExtrasNamed(preferences.stations, name);
    if (given && given->listIndex < 0) {
        if (given->extras.heightM) extras.heightM = given->extras.heightM;
        if (!extras.exactPosition && given->extras.locator.empty()) extras.exactPosition = given->position;
        if (extras.locator.empty()) extras.locator = given->extras.locator;
    }
    return extras;
}

// Gives an empty name when the index matches no record, so callers need no check of their own.
std::string SelectedName(int index, const DataFiles& data) {
    const auto station = StationOfList(data, index);
    return station ? station->name : std::string();
}

}  // namespace

int RunTableTool(const std::vector<std::string>& args, const DefaultFolder& programFolder, const Clock& clock,
                 std::ostream& out, std::ostream& err) {
    // Lets every refusal below be a single return statement: one line on `err` and exit status 2.
    auto fail = [&](const std::string& text) {
        err << "velnori-table: " << text << "\n";
        return 2;
    };

    // The help names the folder this run would use, so a --folder given beside it shows up in the
    // text.
    const CommandLine commandLine = ReadCommandLine(
        "velnori-table", args, TableToolOptions(),
        [&](const Options& o) { return Usage() + DataFolderHelp(o.Value("--folder").value_or(programFolder.Path())); },
        out, err);
    if (!commandLine.options) return commandLine.status;
    const Options& options = *commandLine.options;
    const bool header = options.Has("--header");
    const bool csv = options.Has("--csv");
    if (header && csv) return fail("--header and --csv do not go together: the CSV has its own header row");
    const bool eme = options.Has("--eme");
    // The default depends on --eme, so the switch must be read before the model is settled.
    const std::string modelName = options.Value("--model").value_or(
        std::string(SkyModelEntryOf(eme ? DefaultFiguresModel : DefaultTableModel).name));
    const auto model = SkyModelNamed(modelName);
    if (!model) return fail("--model \"" + modelName + "\": give classic or precise");
    if (eme && !SkyModelEntryOf(*model).ownFigures) {
        return fail("--eme and --model " + modelName + " do not go together: the EME table is the precise model's");
    }

    // The user's folder is made ready only now, when it is used.
    const StartedFolder started = programFolder.Use(options.Value("--folder"));
    for (const std::string& line : started.warnings) err << "velnori-table: warning: " << line << "\n";
    const std::string& folder = started.folder.path;
    const LoadedProgram program = LoadProgram(folder, clock);
    const LoadedFolder& loaded = program.folder;
    // A copy, because AddPlace may append stations to it while the loaded folder stays as it was
    // read.
    DataFiles data = loaded.data;
    for (const FileProblem& p : loaded.problems) {
        // An unreadable data file ends the run, while trouble with the settings or preferences
        // file only earns a warning. This loop runs before the one that prints, so a fatal file is
        // reported without the other load problems around it.
        const bool dataFile = p.file != SettingsFileName && p.file != PreferencesFileName;
        if (p.unreadable && dataFile) return fail(p.text);
    }
    for (const FileProblem& p : loaded.problems) err << "velnori-table: warning: " << p.text << "\n";
    if (program.zoneHours) {
        err << "velnori-table: warning: " << ToolHoursWarning(*program.zoneHours, ComputerZoneName()) << "\n";
    }

    // The boxes as the main window fills them at start-up, then what the options say.
    InputBoxes boxes = StartupInputBoxes(loaded.boxes, loaded.frequencies, program.preferences.typedFrequency);

    // The boxes read numbers leniently, as typed; the options' numbers are read strictly
    // before they go into them.
    for (const auto& [option, box] : {std::pair{"--date", &boxes.date}, std::pair{"--time", &boxes.time}}) {
        if (const auto value = options.Value(option)) *box = *value;
    }
    if (const auto text = options.Value("--step")) {
        const auto minutes =
            WholeNumberOption("--step", *text, LeastStepMinutes, MostStepMinutes, "the minutes between rows");
        if (!minutes) return fail(minutes.error());
        boxes.step = std::to_string(*minutes);
    }
    if (const auto text = options.Value("--freq")) {
        // The number is parsed only to check it; the box receives the text as typed, and
        // ReadTableRequest reads it from there.
        if (const auto mhz = NumberOption("--freq", *text); !mhz) return fail(mhz.error());
        boxes.frequency = *text;
    }
    // Remembers the stations named by options, for EmeExtras further down. An entry stays empty
    // when its option is absent and the saved station stands.
    std::optional<Station> given[2];
    for (const auto& [option, index, slot] :
         {std::tuple{"--station1", &boxes.station1, &given[0]}, std::tuple{"--station2", &boxes.station2, &given[1]}}) {
        const auto text = options.Value(option);
        if (!text) continue;
        // AddPlace needs the resolved station intact, so the move into its slot comes last.
        auto station = ResolveStation(option, *text, data, program.preferences.stations);
        if (!station) return fail(station.error());
        *index = station->listIndex >= 0 ? station->listIndex : AddPlace(data, *station);
        *slot = std::move(*station);
    }
    // Looked up only after both stations are settled, so that the index of an added place finds
    // its new record.
    const std::string name1 = SelectedName(boxes.station1, data);
    const std::string name2 = SelectedName(boxes.station2, data);
    const Preferences& preferences = program.preferences;

    auto request = ReadTableRequest(boxes, data);
    if (!request) return fail(request.error().message);
    // The boxes carry a station only as a list index, so its extras are attached to the request
    // separately.
    request->station1.extras = EmeExtras(given[0], name1, preferences);
    request->station2.extras = EmeExtras(given[1], name2, preferences);
    // The constants must be in place before RunSky receives the state.
    EphemerisState state;
    InitConstants(state);
    const auto made = RunSky(options, *model, state, preferences.sky, program.background);
    if (!made) return fail(made.error());
    const std::shared_ptr<Sky> sky = *made;

    if (eme) {
        const auto built = BuildEmeTable(*request, *sky);
        if (!built) return fail(built.error().message);
        // Missing noise figures do not stop the run: the table is still printed and the status is
        // still 0.
        if (!built->noNoise.empty())
            err << "velnori-table: warning: no sky temperature or degradation: " << built->noNoise << "\n";
        if (csv) {
            out << EmeTableCsv(*built, name1, name2);
        } else {
            if (header) {
                // The ephemeris is named for the span from first to last row; a table without rows
                // has no front or back to ask for, so the title then leaves it out.
                const std::string ephemeris =
                    built->rows.empty() ? std::string()
                                        : ", " + sky->EphemerisOver(built->rows.front().utc, built->rows.back().utc);
                out << CaptionText(name1, name2) << "  (EME figures, precise model" << ephemeris << ")\n";
            }
            out << EmeTableText(*built);
        }
        return 0;
    }

    const auto built = BuildPassTable(*request, *sky);
    if (!built) return fail(built.error().message);
    const PassTable& table = *built;

    // --csv and --header were refused together earlier, so the order of these branches hides
    // neither option.
    if (csv) {
        out << TableCsv(table, name1, name2);
    } else if (header) {
        // With rows, the mark is made for the time span they cover; without them the form that
        // takes no times is used, since front and back need at least one row.
        const std::string mark =
            table.rows.empty() ? sky->HeaderMark() : sky->HeaderMark(table.rows.front().utc, table.rows.back().utc);
        out << TableWithHeaderText(table, CaptionText(name1, name2) + mark);
    } else {
        out << TableRowsText(table);
    }
    return 0;
}

}  // namespace velnori
