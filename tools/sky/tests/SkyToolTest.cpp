/*
 * Runs the tool inside the test process, with a clock set by hand and a temporary folder of
 * example files, and checks its status, output and errors. JSON output is read back by the strict
 * reader below and compared with figures computed straight from the core for the same stations,
 * frequency and moment. The tolerances are mostly half of the last digit printed, so a lost digit
 * shows as well as a wrong figure. Tests change a choice by rewriting a file of the folder before
 * they run the tool again. One test starts the real executable instead, to see how it ends on a
 * signal.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Calendar.h"
#include "ClassicSky.h"
#include "Clock.h"
#include "ContactSky.h"
#include "DataFolderSetup.h"
#include "De405.h"
#include "IsoTime.h"
#include "NumberPattern.h"
#include "PreciseSky.h"
#include "Preferences.h"
#include "PreferencesFile.h"
#include "SkyTool.h"
#include "StationAtSite.h"
#include "TempFolder.h"

// POSIX leaves this declaration to the program; posix_spawn takes the child's environment as an
// argument.
extern char** environ;

using namespace velnori;

namespace {

// A JSON value, read back by a strict parser of RFC 8259 (which has no NaN and no Infinity).
struct Json {
    // The kind says which of the fields below holds the value. It starts as Null, and the reader
    // relies on that: the word null is accepted without setting anything.
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // A key whose value is null counts as present, so a test can tell a figure written as null
    // from one left out. For a value that is no object the answer is false.
    bool Has(const std::string& key) const { return kind == Kind::Object && members.count(key) > 0; }
    // A missing key records a test failure and gives a shared null value, so a chain such as
    // j["pair"]["degradation_db"] runs on and reports each missing name instead of ending the
    // program. The value is static because a reference to it is returned.
    const Json& operator[](const std::string& key) const {
        static const Json none;
        const auto it = members.find(key);
        if (it == members.end()) {
            ADD_FAILURE() << "no \"" << key << "\"";
            return none;
        }
        return it->second;
    }
    // The kind is checked because the field is 0.0 for everything but a number: without the check,
    // a null or a string would pass where 0 is expected. The failure does not stop the test.
    double Number() const {
        EXPECT_EQ(kind, Kind::Number);
        return number;
    }
};

// A recursive descent parser with one position, at_, that moves forward and is not reset. When a
// method gives false, the text is refused as a whole, so nothing has to step back. It holds a
// view, so the text must outlive the reader, and one reader serves for one document.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The text must be one value with nothing but blanks around it. The check against the size
    // refuses leftovers: of "012" the number takes the 0, and the 12 left behind makes the
    // document invalid.
    std::optional<Json> Document() {
        Json value;
        if (!Value(value)) return std::nullopt;
        Blanks();
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void Blanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Blanks are skipped even when the character is not the one wanted; the character itself is
    // consumed only on a match. Callers can therefore try one after another, as Value does with a
    // comma and then a closing bracket.
    bool Take(char c) {
        Blanks();
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    // substr shortens the piece at the end of the text, so a cut word such as "tru" compares
    // unequal instead of being read past the end. What follows the word is left for the caller to
    // judge.
    bool Word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    // Gives false when there is no digit at all, which is how "-", "1." and "1e" are refused. The
    // cast keeps bytes above 0x7F from reaching isdigit as negative values, for which it is
    // undefined.
    bool Digits() {
        const std::size_t from = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        return at_ > from;
    }
    // Follows the JSON grammar by hand and leaves the conversion to stod, since stod alone would
    // also take "nan", "inf", "+1" and ".5". "-0.000000" is valid and gives -0.0, which compares
    // equal to 0.0 in the tests.
    bool Number(Json& v) {
        const std::size_t from = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        // A leading zero stands alone as the integer part, so a point, an exponent or the end of
        // the number must follow it.
        if (at_ < text_.size() && text_[at_] == '0') {
            ++at_;
        } else if (!Digits()) {
            return false;
        }
        // The comma operator steps over the point first and then asks for a digit, so "2." is
        // refused while "2.5" goes on.
        if (at_ < text_.size() && text_[at_] == '.' && (++at_, !Digits())) return false;
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!Digits()) return false;
        }
        v.kind = Json::Kind::Number;
        v.number = std::stod(std::string(text_.substr(from, at_ - from)));
        return true;
    }
    // Skips blanks before the opening quote and appends the decoded text to `out`, which must
    // therefore come in empty. Bytes that are not escaped pass through unchanged, so UTF-8 names
    // compare byte for byte.
    bool String(std::string& out) {
        if (!Take('"')) return false;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            // Control characters must be escaped in JSON, so a raw one refuses the text. Without
            // the cast, the bytes of UTF-8 would be negative where char is signed and would be
            // taken for controls.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return false;
            const char e = text_[at_++];
            // The two strings run in parallel: the letter's place in the first is the place of its
            // meaning in the second. For \n, 'n' stands at index 5 of `simple`, and index 5 of
            // `meant` is the line feed.
            const std::string_view simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
            if (const auto k = simple.find(e); k != std::string_view::npos) {
                out += meant[k];
            } else if (e == 'u' && at_ + 4 <= text_.size()) {
                const unsigned code = static_cast<unsigned>(std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16));
                at_ += 4;
                if (code >= 0x80) return false;  // the tool writes only controls this way
                out += static_cast<char>(code);
            } else {
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    // The first character that is not blank decides the kind. `v` must be fresh, because members
    // and items are added to what it holds and null sets nothing. Objects and arrays call this
    // method again for what they contain.
    bool Value(Json& v) {
        Blanks();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            v.kind = Json::Kind::Object;
            // The empty object is settled before the loop, so inside it a key is required after
            // each comma and {"a":1,} is refused. The array below does the same with its closing
            // bracket.
            if (Take('}')) return true;
            do {
                // Declared inside the loop so that each round starts empty: String appends to the
                // key, and Value expects a fresh member.
                std::string key;
                Json member;
                if (!String(key) || !Take(':') || !Value(member)) return false;
                if (!v.members.emplace(key, std::move(member)).second) return false;  // a key twice
            } while (Take(','));
            return Take('}');
        }
        if (c == '[') {
            ++at_;
            v.kind = Json::Kind::Array;
            if (Take(']')) return true;
            do {
                // The element is added first and then filled in place. The reference stays good
                // during the recursion, because nested arrays grow the element's own list, not
                // this one.
                v.items.emplace_back();
                if (!Value(v.items.back())) return false;
            } while (Take(','));
            return Take(']');
        }
        if (c == '"') {
            v.kind = Json::Kind::String;
            return String(v.text);
        }
        if (Word("true")) return v.kind = Json::Kind::Bool, v.boolean = true, true;
        // Only the kind is set, since `boolean` starts as false.
        if (Word("false")) return v.kind = Json::Kind::Bool, true;
        if (Word("null")) return true;
        // Whatever is left must be a number; anything else, such as NaN, Infinity or a misspelt
        // word, fails there on its first character.
        return Number(v);
    }

    // A view of the caller's text, not a copy.
    std::string_view text_;
    std::size_t at_ = 0;
};

// Each line of the output as JSON; a line that is not fails the test.
std::vector<Json> JsonLines(const std::string& out) {
    std::vector<Json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // A line that does not parse is reported and left out, so the list can be shorter than the
        // output. Tests assert its size before they index it. An empty line counts as not JSON.
        auto json = JsonReader(line).Document();
        EXPECT_TRUE(json) << "not JSON: " << line;
        if (json) lines.push_back(std::move(*json));
    }
    return lines;
}

// Every name the JSON of a moment holds.
const char* const MomentKeys[] = {"utc",        "model",         "frequency_mhz", "ephemeris", "ut1_minus_utc_s",
                                  "ut1_source", "coldest_sky_k", "stations"};
// Expected for each station in the precise model's JSON. The Moon and the Sun are objects of their
// own, whose names are in the two lists that follow.
const char* const StationKeys[] = {"name",
                                   "latitude_deg",
                                   "longitude_deg",
                                   "height_m",
                                   "minimum_elevation_deg",
                                   "receiver_temperature_k",
                                   "beamwidth_deg",
                                   "moon",
                                   "sun"};
// The precise model's set. The classic model leaves out the range rate, the declination and the
// hour angle, so its test does not use this list.
const char* const MoonKeys[] = {"azimuth_deg",        "elevation_deg",
                                "range_km",           "range_rate_m_s",
                                "declination_deg",    "hour_angle_deg",
                                "echo_doppler_hz",    "echo_spread_hz",
                                "echo_delay_s",       "parallactic_angle_deg",
                                "sun_separation_deg", "sky_temperature_k",
                                "noise_rise_db",      "path_loss_above_perigee_db",
                                "degradation_db"};
const char* const SunKeys[] = {"azimuth_deg", "elevation_deg"};
// Present when there are two stations. With one station the moment has no "pair" at all, which is
// why the list of the moment's names above does not hold it.
const char* const PairKeys[] = {"doppler_2_to_1_hz",
                                "doppler_1_to_2_hz",
                                "doppler_2_to_1_uncertainty_hz",
                                "doppler_1_to_2_uncertainty_hz",
                                "spread_2_to_1_hz",
                                "spread_1_to_2_hz",
                                "polarisation_offset_deg",
                                "polarisation_loss_db",
                                "path_loss_db",
                                "path_loss_above_perigee_db",
                                "degradation_db",
                                "both_see_moon",
                                "both_above_minimum_elevations"};

// Every listed name present and exactly N members together mean that no unlisted name is there, so
// a new name in the JSON has to be added to the lists. N comes from the array or the braced list
// passed in. A value that is no object ends this helper, not the test that called it.
template <std::size_t N>
void ExpectKeys(const Json& object, const char* const (&keys)[N], const std::string& where) {
    ASSERT_EQ(object.kind, Json::Kind::Object) << where;
    for (const char* key : keys) EXPECT_TRUE(object.Has(key)) << where << " lacks " << key;
    EXPECT_EQ(object.members.size(), N) << where;
}

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// 2024-06-02 07:00:25 local, nine hours ahead of UTC: 2024-06-01 22:00:25 UTC.
const Moment June2Local = *MomentOfDate(2024, 6, 2) + 7.0 / 24.0 + 25.0 / SecondsPerDay;
// The nine hours must agree with the -9 that WriteExample puts into time-zone.txt; the tests of
// the current moment rest on the two being the same offset.
const Moment June2Utc = June2Local - 9.0 / 24.0;

// A wait for --follow that moves a set clock by what it is asked, or by what the test
// says, and ends the run after a number of waits.
class CountingWait final : public FollowWait {
public:
    // `waits` is how many waits succeed before one is refused; with 0 the first is refused. The
    // clock must be the one given to the tool, or its time would stand still between moments.
    CountingWait(SetClock& clock, int waits) : clock_(clock), left_(waits) {}
    void Begin() override { begun = true; }
    // The request is noted before the decision, so `asked` also holds the refused one: with 3
    // waits allowed it has 4 entries. A refused wait leaves the clock as it was.
    bool Wait(double seconds) override {
        asked.push_back(seconds);
        if (left_-- == 0) return false;
        // The clock counts in days, hence the division. Entries of `moveBy` are used up one per
        // wait; once they run out, the clock moves by exactly what was asked.
        clock_.Advance((moveBy.empty() ? seconds : moveBy.front()) / SecondsPerDay);
        if (!moveBy.empty()) moveBy.erase(moveBy.begin());
        return true;
    }
    bool begun = false;
    std::vector<double> asked;
    std::vector<double> moveBy;  // s, in place of what is asked

private:
    SetClock& clock_;
    int left_;
};

// Runs the tool once at the fixed clock and collects its status and both streams. `folder` is the
// program's own folder; most tests name theirs with --folder in `args` instead. Without a wait
// given, the first wait is refused, so a run that follows the clock would end after its first
// moment.
ToolRun Sky(const std::vector<std::string>& args, const std::string& folder, FollowWait* wait = nullptr) {
    SetClock clock(June2Local, June2Utc - June2Local);
    CountingWait none(clock, 0);
    std::ostringstream out, err;
    const int status = RunSkyTool(args, folder, clock, wait ? *wait : none, out, err);
    return {status, out.str(), err.str()};
}

// The coordinates are degrees and minutes written as a decimal: 35.40 is 35 degrees 40 minutes, or
// 35.6667, and 139.45 is 139.75. One name holds a comma and so needs quotes, and one is Japanese
// in UTF-8.
void WriteExample(const TempFolder& f) {
    f.Write("myqth.txt",
            "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\n\"Sydney, NSW\",-33.52,151.12\r\n"
            "\xE5\xA4\xA7\xE9\x98\xAA,34.41,135.30\r\n");
    // Hours to add to local time to reach UTC: 07:00 with -9 is 22:00 of the day before.
    f.Write("time-zone.txt", "-9\r\n");
    f.Write("freq.txt", "144.1\r\n1296\r\n");
    // The numbers count from 0, so frequency 1 is the second line, 1296 MHz, and stations 0 and 1
    // are Home and Remote. Tests that name no station or frequency get these.
    f.Write("env.txt", "[FREQ]\r\n1\r\n[STN1]\r\n0\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n");
}

// The same places as the first two rows of myqth.txt, in decimal degrees. They are written out
// again so that the comparison does not depend on the tool's own reading of the file, and they
// must change together with it.
const Station Home = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}, 0.0);
const Station Remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, 0.0);

// The core's figures of list stations (known to myqth.txt's minute, as the tool's are).
ContactSky Core(std::vector<Station> stations, double mhz, Moment utc) {
    // A list index marks a station as coming from the list, so its place counts as known to the
    // minute and its Doppler as uncertain. The vector is a copy, so Home and Remote themselves
    // stay unmarked.
    for (Station& s : stations) s.listIndex = 0;
    PreciseSky precise(WithDe405());
    // Callers compare sky temperatures and degradation too, so the sky background is set here. The
    // test of an exact station compares Doppler alone and calls the core without one.
    precise.SetBackground(InstalledSkyBackground());
    auto sky = ContactSkyAt(stations, mhz, precise, utc);
    EXPECT_TRUE(sky) << sky.error().message;
    return sky ? std::move(*sky) : ContactSky{};
}

// The JSON of a moment holds every name, and the core's figures to the digits printed.
TEST(SkyTool, TheJsonOfAMoment) {
    TempFolder f;
    WriteExample(f);
    // No station and no frequency is named, so the run takes the saved ones: Home and Remote at
    // 1296 MHz.
    const ToolRun r = Sky({"--folder", f.path(), "--utc", "2024-06-01T22:00:00Z", "--json"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one line";
    const std::vector<Json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    const Json& j = lines[0];
    // "pair" is expected here because env.txt saves a second station.
    ExpectKeys(j,
               {"utc", "model", "frequency_mhz", "ephemeris", "ut1_minus_utc_s", "ut1_source", "coldest_sky_k",
                "stations", "pair"},
               "the moment");
    EXPECT_NEAR(j["coldest_sky_k"].Number(), 3.564, 0.01) << "the coldest sky of the model at 1296 MHz";
    EXPECT_EQ(j["utc"].text, "2024-06-01T22:00:00Z");
    EXPECT_EQ(j["model"].text, "precise");
    EXPECT_EQ(j["frequency_mhz"].Number(), 1296.0);
    EXPECT_EQ(j["ephemeris"].text, "JPL DE405");
    // The example folder has neither a velnori.ini nor an IERS file, so the setting's default of 0
    // applies and is named as the source.
    EXPECT_EQ(j["ut1_minus_utc_s"].Number(), 0.0);
    EXPECT_EQ(j["ut1_source"].text, "ut1_minus_utc_s");
    ASSERT_EQ(j["stations"].items.size(), 2u);

    const Moment utc = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;
    // Computed for the moment given to --utc. The sky moves on within a second, so the two must be
    // the same moment for tolerances this small to hold.
    const ContactSky core = Core({Home, Remote}, 1296.0, utc);
    for (std::size_t i = 0; i < 2; ++i) {
        const Json& s = j["stations"].items[i];
        const std::string where = "station " + std::to_string(i + 1);
        ExpectKeys(s, StationKeys, where);
        ExpectKeys(s["moon"], MoonKeys, where + "'s Moon");
        ExpectKeys(s["sun"], SunKeys, where + "'s Sun");
        const StationAtMoment& c = core.stations[i];
        EXPECT_EQ(s["name"].text, i == 0 ? "Home" : "Remote");
        // Half of the sixth decimal, the last one printed for degrees. The limits below follow the
        // same rule: 5e-4 for three decimals, 5e-5 for four and 0.005 for two.
        EXPECT_NEAR(s["latitude_deg"].Number(), (i == 0 ? Home : Remote).position.latitudeDeg, 5e-7);
        const Json& m = s["moon"];
        EXPECT_NEAR(m["azimuth_deg"].Number(), c.sky.moon.azimuthDeg, 5e-7);
        EXPECT_NEAR(m["elevation_deg"].Number(), c.sky.moon.elevationDeg, 5e-7);
        EXPECT_NEAR(m["range_km"].Number(), c.sky.moon.rangeKm, 5e-4);
        EXPECT_NEAR(m["range_rate_m_s"].Number(), c.sky.moon.rangeRateMps, 5e-5);
        EXPECT_NEAR(m["declination_deg"].Number(), c.sky.moon.declinationDeg, 5e-7);
        EXPECT_NEAR(m["hour_angle_deg"].Number(), c.sky.moon.hourAngleDeg, 5e-7);
        EXPECT_NEAR(m["echo_doppler_hz"].Number(), c.figures.echoDopplerHz, 0.005);
        EXPECT_NEAR(m["echo_spread_hz"].Number(), c.figures.echoSpreadHz, 0.005);
        EXPECT_NEAR(m["echo_delay_s"].Number(), c.figures.echoDelaySeconds, 5e-7);
        EXPECT_NEAR(m["parallactic_angle_deg"].Number(), c.figures.parallacticAngleDeg, 5e-7);
        EXPECT_NEAR(m["sun_separation_deg"].Number(), c.figures.sunDistanceDeg, 5e-7);
        EXPECT_NEAR(s["sun"]["azimuth_deg"].Number(), c.sky.sun.azimuthDeg, 5e-7);
        EXPECT_NEAR(s["sun"]["elevation_deg"].Number(), c.sky.sun.elevationDeg, 5e-7);
        // The optional figures are dereferenced below, so the test must stop here if the core has
        // none; `missing` then says why.
        ASSERT_TRUE(c.noise.degradationDb) << c.noise.missing;
        // The receiver temperature and beamwidth of a station for which velnori.ini says nothing.
        EXPECT_EQ(s["receiver_temperature_k"].Number(), 50.0);
        EXPECT_EQ(s["beamwidth_deg"].Number(), 0.0);
        EXPECT_NEAR(m["sky_temperature_k"].Number(), *c.noise.skyTemperatureK, 5e-4);
        EXPECT_NEAR(m["noise_rise_db"].Number(), *c.noise.noiseRiseDb, 5e-4);
        EXPECT_NEAR(m["path_loss_above_perigee_db"].Number(), c.noise.pathLossOverPerigeeDb, 5e-4);
        EXPECT_NEAR(m["degradation_db"].Number(), *c.noise.degradationDb, 5e-4);
    }
    const Json& p = j["pair"];
    ExpectKeys(p, PairKeys, "the pair");
    EXPECT_NEAR(p["doppler_2_to_1_hz"].Number(), core.pair->doppler2To1Hz, 0.005);
    EXPECT_NEAR(p["doppler_1_to_2_hz"].Number(), core.pair->doppler1To2Hz, 0.005);
    EXPECT_NEAR(p["doppler_2_to_1_uncertainty_hz"].Number(), core.pair->doppler2To1UncertaintyHz, 0.005);
    EXPECT_NEAR(p["doppler_1_to_2_uncertainty_hz"].Number(), core.pair->doppler1To2UncertaintyHz, 0.005);
    EXPECT_NEAR(p["spread_2_to_1_hz"].Number(), core.pair->spread2To1Hz, 0.005);
    EXPECT_NEAR(p["spread_1_to_2_hz"].Number(), core.pair->spread1To2Hz, 0.005);
    EXPECT_NEAR(p["polarisation_offset_deg"].Number(), core.pair->polarisationOffsetDeg, 5e-7);
    EXPECT_NEAR(p["polarisation_loss_db"].Number(), core.pair->polarisationLossDb, 5e-4);
    EXPECT_NEAR(p["path_loss_db"].Number(), core.pair->pathLossDb, 5e-4);
    EXPECT_NEAR(p["path_loss_above_perigee_db"].Number(), core.pair->pathLossOverPerigeeDb, 5e-4);
    // The degradation of the contact stands beside the core's pair, not in it, while the JSON
    // prints it inside "pair".
    EXPECT_NEAR(p["degradation_db"].Number(), *core.degradationDb, 5e-4);
    EXPECT_TRUE(p["both_see_moon"].boolean);
    EXPECT_TRUE(p["both_above_minimum_elevations"].boolean);
}

// The text for people: the same figures, each row's values and units in the same columns.
TEST(SkyTool, TheTextOfAMoment) {
    TempFolder f;
    WriteExample(f);
    // The seconds may be left out of the time. #3 counts from 0, so it is the fourth row of
    // myqth.txt, the Japanese name.
    const ToolRun r = Sky({"--folder", f.path(), "--utc", "2024-06-01T22:00Z", "--station2", "#3"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    const Station osaka = StationAtSite("\xE5\xA4\xA7\xE9\x98\xAA", {34.0 + 41.0 / 60.0, 135.5, 0.0}, 0.0);
    const ContactSky core = Core({Home, osaka}, 1296.0, *MomentOfDate(2024, 6, 1) + 22.0 / 24.0);
    std::map<std::string, std::string> rows;
    std::istringstream in(r.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        // A row's label ends at the first double blank, so labels with single blanks such as "Moon
        // range rate" stay whole. The line of names starts with blanks and is left out by end > 0.
        const std::size_t end = line.find("  ");
        if (end != std::string::npos && end > 0) rows[line.substr(0, end)] = line;
    }
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "UTC        2024-06-01T22:00:00Z");
    EXPECT_EQ(lines[1], "Model      precise");
    EXPECT_EQ(lines[2], "Frequency  1296 MHz");
    EXPECT_EQ(lines[3], "Ephemeris  JPL DE405");
    EXPECT_EQ(lines[4], "UT1-UTC    0.0000000 s (ut1_minus_utc_s)");
    EXPECT_NE(lines[6].find("Home"), std::string::npos);
    EXPECT_NE(lines[6].find("\xE5\xA4\xA7\xE9\x98\xAA"), std::string::npos);

    // Each value ends where the names above end, at columns 40 and 60, its unit after it.
    const auto expectRow = [&](const std::string& label, double one, double two, int decimals, const char* unit) {
        ASSERT_TRUE(rows.count(label)) << label;
        const std::string& line = rows[label];
        // Formatted by the same function and to the same decimals as the row should show, so the
        // comparison is of text and a rounding difference would be seen.
        const std::string a = FormatFixed(one, decimals);
        const std::string b = FormatFixed(two, decimals);
        // Takes one blank, the value, a blank and the unit, placed so that the value ends at
        // column 40. For "50.0" and "K" that is 7 characters from 35, " 50.0 K". The leading blank
        // proves that no further digit or sign stands before the value.
        EXPECT_EQ(line.substr(40 - a.size() - 1, a.size() + 2 + std::strlen(unit)), " " + a + " " + unit) << line;
        EXPECT_EQ(line.substr(60 - b.size() - 1, b.size() + 2 + std::strlen(unit)), " " + b + " " + unit) << line;
    };
    const StationAtMoment& one = core.stations[0];
    const StationAtMoment& two = core.stations[1];
    expectRow("Moon azimuth", one.sky.moon.azimuthDeg, two.sky.moon.azimuthDeg, 3, "deg");
    expectRow("Moon elevation", one.sky.moon.elevationDeg, two.sky.moon.elevationDeg, 3, "deg");
    expectRow("Moon range", one.sky.moon.rangeKm, two.sky.moon.rangeKm, 1, "km");
    expectRow("Moon range rate", one.sky.moon.rangeRateMps, two.sky.moon.rangeRateMps, 4, "m/s");
    expectRow("Moon hour angle", one.sky.moon.hourAngleDeg, two.sky.moon.hourAngleDeg, 3, "deg");
    expectRow("Echo Doppler", one.figures.echoDopplerHz, two.figures.echoDopplerHz, 2, "Hz");
    expectRow("Echo spread", one.figures.echoSpreadHz, two.figures.echoSpreadHz, 2, "Hz");
    expectRow("Echo delay", one.figures.echoDelaySeconds, two.figures.echoDelaySeconds, 6, "s");
    expectRow("Sun elevation", one.sky.sun.elevationDeg, two.sky.sun.elevationDeg, 3, "deg");
    expectRow("Receiver temperature", 50.0, 50.0, 1, "K");
    expectRow("Sky temperature", *one.noise.skyTemperatureK, *two.noise.skyTemperatureK, 1, "K");
    expectRow("Degradation, own echo", *one.noise.degradationDb, *two.noise.degradationDb, 2, "dB");
    ASSERT_TRUE(rows.count("Polarisation offset"));
    // A figure of the pair belongs to no station's column, so the value and its unit are looked
    // for anywhere in the row.
    EXPECT_NE(rows["Polarisation offset"].find(FormatFixed(core.pair->polarisationOffsetDeg, 2) + " deg"),
              std::string::npos);
    ASSERT_TRUE(rows.count("Degradation"));
    EXPECT_NE(rows["Degradation"].find(FormatFixed(*core.degradationDb, 2) + " dB"), std::string::npos);
    ASSERT_TRUE(rows.count("Both see the Moon"));
    // The names end at columns 40 and 60 on a terminal: Osaka's two characters take two
    // columns each, in six bytes.
    const std::string& header = lines[6];
    // 36 blanks and the four letters of Home make 40 columns. The second name has 16 blanks before
    // its 4 columns, which makes 20 columns in 22 bytes; padding by bytes would put it two columns
    // too far left.
    EXPECT_EQ(header.substr(0, 40), std::string(36, ' ') + "Home");
    EXPECT_EQ(header.substr(40), std::string(16, ' ') + "\xE5\xA4\xA7\xE9\x98\xAA");
}

// The sky behind the Moon with velnori.ini's receiver temperature and beamwidth: the
// degradation from the printed figures by its formula (core/eme/Degradation.h), the pair's
// with both noise rises and the path once; outside the model's 10 MHz to 10 GHz each figure
// of it is null and the text says why.
TEST(SkyTool, TheSkyBehindTheMoonAndWhyItIsMissing) {
    TempFolder f;
    WriteExample(f);
    Preferences preferences;
    // Only Home gets settings. Remote keeps the defaults, so the loop below sees both cases in one
    // run.
    preferences.stations["Home"].receiverTemperatureK = 80.0;
    preferences.stations["Home"].beamwidthDeg = 12.0;
    ASSERT_EQ(SavePreferences(f.path(), preferences), "");
    const std::vector<std::string> at = {"--folder", f.path(), "--utc", "2024-06-01T22:00:00Z"};
    // Puts the common arguments before the test's own, so each run differs only in what is written
    // at the call.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), at.begin(), at.end());
        return Sky(more, "");
    };
    ToolRun r = with({"--json", "--freq", "144"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j = JsonLines(r.out).at(0);
    const double coldest = j["coldest_sky_k"].Number();
    EXPECT_NEAR(coldest, 140.6, 0.5);
    double rises = 0.0;
    for (std::size_t i = 0; i < 2; ++i) {
        const Json& s = j["stations"].items.at(i);
        const Json& m = s["moon"];
        const double receiver = s["receiver_temperature_k"].Number();
        EXPECT_EQ(receiver, i == 0 ? 80.0 : 50.0);
        EXPECT_EQ(s["beamwidth_deg"].Number(), i == 0 ? 12.0 : 0.0);
        const double sky = m["sky_temperature_k"].Number();
        EXPECT_GT(sky, coldest);
        // The rise compares the whole noise, receiver included, with what it would be at the
        // coldest sky. With a coldest sky of 140.6 K, a receiver of 50 K and a sky of 331.2 K, it
        // is 381.2 / 190.6 = 2, or 3.01 dB.
        const double rise = 10.0 * std::log10((sky + receiver) / (coldest + receiver));
        // Wider than half a digit, because the expected value is itself worked out from printed,
        // rounded figures. The sums below add up more rounded terms, hence 3e-3 for the pair.
        EXPECT_NEAR(m["noise_rise_db"].Number(), rise, 2e-3);
        EXPECT_NEAR(m["degradation_db"].Number(), m["path_loss_above_perigee_db"].Number() + rise, 2e-3);
        rises += rise;
    }
    EXPECT_NEAR(j["pair"]["degradation_db"].Number(), j["pair"]["path_loss_above_perigee_db"].Number() + rises, 3e-3);

    // Near 10 GHz the model's sky is thousandths of a kelvin: the JSON keeps its figures,
    // the coldest sky that of the full model (testdata/skynoise/reference.csv, from
    // data/tools/convert_gsm2016.py: 0.000572696 K), the Moon's sky above it.
    r = with({"--json", "--freq", "10000"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = JsonLines(r.out).at(0);
    // Compared as a ratio, since an absolute limit would say little about a figure this small.
    // Three fixed decimals would print 0.001, about 75 percent too much, and fail here.
    EXPECT_NEAR(j["coldest_sky_k"].Number() / 0.000572696, 1.0, 0.01) << j["coldest_sky_k"].Number();
    for (const Json& s : j["stations"].items) {
        EXPECT_GT(s["moon"]["sky_temperature_k"].Number(), j["coldest_sky_k"].Number());
    }

    r = with({"--json", "--freq", "24048"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = JsonLines(r.out).at(0);
    // 24048 MHz lies above the model's range. The run still succeeds and the names stay in the
    // JSON; their values become null.
    EXPECT_EQ(j["coldest_sky_k"].kind, Json::Kind::Null);
    EXPECT_EQ(j["pair"]["degradation_db"].kind, Json::Kind::Null);
    for (const Json& s : j["stations"].items) {
        for (const char* key : {"sky_temperature_k", "noise_rise_db", "degradation_db"}) {
            EXPECT_EQ(s["moon"][key].kind, Json::Kind::Null) << key;
        }
        // The path loss depends on the Moon's distance and not on the sky model, so it remains a
        // number where the degradation cannot be given.
        EXPECT_EQ(s["moon"]["path_loss_above_perigee_db"].kind, Json::Kind::Number);
    }
    r = with({"--freq", "24048"});
    ASSERT_EQ(r.status, 0) << r.err;
    // In the text a missing figure is three dashes with the unit kept, and a line of its own gives
    // the reason.
    EXPECT_NE(r.out.find("\nSky temperature                      --- K               --- K\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n(no sky temperature: the sky model covers 10 MHz to 10 GHz)\n"), std::string::npos)
        << r.out;
}

// The same station twice: no polarisation offset, and the other's signal is one's own echo.
TEST(SkyTool, TheSameStationTwice) {
    TempFolder f;
    WriteExample(f);
    for (const char* utc : {"2024-06-01T22:00:00Z", "2024-06-02T09:30:00Z", "2027-01-05"}) {
        // Home by name and #0 by its place in the list are the same row, so this also checks that
        // both ways of naming a station lead to one place.
        const ToolRun r =
            Sky({"--folder", f.path(), "--utc", utc, "--station1", "Home", "--station2", "#0", "--json"}, "");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Json> lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), 1u);
        const Json& j = lines[0];
        const Json& moon1 = j["stations"].items.at(0)["moon"];
        const Json& moon2 = j["stations"].items.at(1)["moon"];
        // Compared exactly, with no tolerance: equal stations must give equal angles and not just
        // close ones. A printed -0.0 would pass as well.
        EXPECT_EQ(j["pair"]["polarisation_offset_deg"].Number(), 0.0) << utc;
        EXPECT_EQ(j["pair"]["polarisation_loss_db"].Number(), 0.0) << utc;
        // Both are printed to the same number of decimals, so equal figures read back as equal
        // numbers.
        EXPECT_EQ(j["pair"]["doppler_2_to_1_hz"].Number(), moon1["echo_doppler_hz"].Number()) << utc;
        EXPECT_EQ(moon1["azimuth_deg"].Number(), moon2["azimuth_deg"].Number()) << utc;
        // Seeing the Moon means that it stands above the horizon, whatever the minimum elevation
        // is. With one place given twice, one elevation decides for both.
        EXPECT_EQ(j["pair"]["both_see_moon"].boolean, moon1["elevation_deg"].Number() > 0.0) << utc;
    }
}

// Stations given by place (with a height) and by locator, at their centres.
TEST(SkyTool, StationsByPlaceAndLocator) {
    TempFolder f;
    WriteExample(f);
    const ToolRun r = Sky({"--folder", f.path(), "--utc", "2024-06-01T22:00:00Z", "--json", "--station1",
                           "geo:35.6667,139.75,1200", "--station2", "@qf56od", "--freq", "10368"},
                          "");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    const Json& one = lines[0]["stations"].items.at(0);
    const Json& two = lines[0]["stations"].items.at(1);
    EXPECT_EQ(one["name"].text, "geo:35.6667,139.75,1200");
    EXPECT_EQ(one["height_m"].Number(), 1200.0);
    // A locator is named in capitals however it was typed, and without its @. A place keeps the
    // text of the argument as its name.
    EXPECT_EQ(two["name"].text, "QF56OD");
    // QF56od: 150 + 14 * 5' of longitude and -34 + 3 * 2.5' of latitude, then half a square.
    EXPECT_NEAR(two["latitude_deg"].Number(), -34.0 + 3.0 / 24.0 + 1.0 / 48.0, 5e-7);
    // 5 minutes are 1/12 of a degree and half of that is 1/24, so the longitude is 150 + 1.166667
    // + 0.041667 = 151.208333. The latitude is -34 + 0.125 + 0.020833 = -33.854167.
    EXPECT_NEAR(two["longitude_deg"].Number(), 150.0 + 14.0 / 12.0 + 1.0 / 24.0, 5e-7);
    EXPECT_EQ(lines[0]["frequency_mhz"].Number(), 10368.0);

    const Station high = StationAtSite("geo", {35.6667, 139.75, 1200.0}, 0.0);
    const Station square =
        StationAtSite("QF56OD", {-34.0 + 3.0 / 24.0 + 1.0 / 48.0, 150.0 + 14.0 / 12.0 + 1.0 / 24.0, 0.0}, 0.0);
    const ContactSky core = Core({high, square}, 10368.0, *MomentOfDate(2024, 6, 1) + 22.0 / 24.0);
    EXPECT_NEAR(one["moon"]["range_km"].Number(), core.stations[0].sky.moon.rangeKm, 5e-4);
    EXPECT_NEAR(one["moon"]["echo_doppler_hz"].Number(), core.stations[0].figures.echoDopplerHz, 0.05);
    EXPECT_NEAR(two["moon"]["elevation_deg"].Number(), core.stations[1].sky.moon.elevationDeg, 1e-5);
}

// The classic model: the classic formulas' places and range, no range rate, declination or
// hour angle, and the precise model's EME figures.
TEST(SkyTool, TheClassicModel) {
    TempFolder f;
    WriteExample(f);
    const ToolRun r = Sky({"--folder", f.path(), "--utc", "2024-06-01T22:00:40Z", "--json", "--model", "classic"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["model"].text, "classic");
    const Moment utc = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0 + 40.0 / SecondsPerDay;
    const ContactSky precise = Core({Home, Remote}, 1296.0, utc);
    for (std::size_t i = 0; i < 2; ++i) {
        const Station& station = i == 0 ? Home : Remote;
        // The classic formulas take latitude and longitude but no height. They are called here
        // directly, so the tool must pass on their results unchanged for the moment given, seconds
        // included.
        const ClassicSkyAtSite classic = ClassicSkyAt(station.position.latitudeDeg, station.position.longitudeDeg, utc);
        const Json& s = lines[0]["stations"].items.at(i);
        const Json& moon = s["moon"];
        EXPECT_NEAR(moon["azimuth_deg"].Number(), classic.moonAzimuthDeg, 5e-7);
        EXPECT_NEAR(moon["elevation_deg"].Number(), classic.moonElevationDeg, 5e-7);
        EXPECT_NEAR(moon["range_km"].Number(), classic.moonRangeKm, 5e-4);
        EXPECT_NEAR(s["sun"]["azimuth_deg"].Number(), classic.sunAzimuthDeg, 5e-7);
        EXPECT_NEAR(s["sun"]["elevation_deg"].Number(), classic.sunElevationDeg, 5e-7);
        // The names must be absent, not null: Has would be true for a null value.
        for (const char* absent : {"range_rate_m_s", "declination_deg", "hour_angle_deg"}) {
            EXPECT_FALSE(moon.Has(absent)) << absent;
        }
        // The EME figures do not follow the model chosen, so they are compared with the precise
        // core even in this run.
        EXPECT_NEAR(moon["echo_doppler_hz"].Number(), precise.stations[i].figures.echoDopplerHz, 0.05);
    }
    EXPECT_NEAR(lines[0]["pair"]["polarisation_offset_deg"].Number(), precise.pair->polarisationOffsetDeg, 5e-7);

    const ToolRun text = Sky({"--folder", f.path(), "--utc", "2024-06-01T22:00:40Z", "--model", "classic"}, "");
    EXPECT_EQ(text.out.find("Moon range rate"), std::string::npos);
    EXPECT_NE(text.out.find("Model      classic"), std::string::npos);
}

// Station 1 alone, by --alone or because env.txt saves no second station; the saved
// frequency and velnori.ini's minimum elevations.
TEST(SkyTool, OneStationAndTheSavedChoices) {
    TempFolder f;
    WriteExample(f);
    const std::vector<std::string> at = {"--folder", f.path(), "--utc", "2024-06-01T22:00:00Z", "--json"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), at.begin(), at.end());
        return Sky(more, "");
    };
    // env.txt still saves Remote as the second station here, so its absence from the output is due
    // to --alone.
    ToolRun r = with({"--alone"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<Json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    ExpectKeys(lines[0], MomentKeys, "one station");
    ASSERT_EQ(lines[0]["stations"].items.size(), 1u);
    EXPECT_EQ(lines[0]["stations"].items[0]["name"].text, "Home");
    const ContactSky alone = Core({Home}, 1296.0, *MomentOfDate(2024, 6, 1) + 22.0 / 24.0);
    EXPECT_NEAR(lines[0]["stations"].items[0]["moon"]["echo_doppler_hz"].Number(),
                alone.stations[0].figures.echoDopplerHz, 0.05);

    // Now frequency 0 is 144.1 MHz, station 1 is row 2, "Sydney, NSW", and -1 means that no second
    // station is saved.
    f.Write("env.txt", "[FREQ]\r\n0\r\n[STN1]\r\n2\r\n[STN2]\r\n-1\r\n");
    Preferences preferences;
    // Above the Moon's 51 degrees at this moment, so that the two answers about the pair come out
    // different below. The key is the station's name as it is without the quotes of myqth.txt.
    preferences.stations["Sydney, NSW"].minimumElevationDeg = 60.0;
    ASSERT_EQ(SavePreferences(f.path(), preferences), "");
    r = with({});
    ASSERT_EQ(r.status, 0) << r.err;
    lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].Has("pair"));
    EXPECT_EQ(lines[0]["frequency_mhz"].Number(), 144.1);
    const Json& sydney = lines[0]["stations"].items.at(0);
    EXPECT_EQ(sydney["name"].text, "Sydney, NSW");
    EXPECT_EQ(sydney["minimum_elevation_deg"].Number(), 60.0);

    // A station named on the command line wins over env.txt's -1, so there is a pair again.
    r = with({"--station2", "Home"});
    lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]["pair"]["both_see_moon"].boolean);
    EXPECT_FALSE(lines[0]["pair"]["both_above_minimum_elevations"].boolean) << "the Moon stands at 51 degrees";

    // A frequency typed into the window's box: env.txt keeps -1, velnori.ini the text.
    f.Write("env.txt", "[FREQ]\r\n-1\r\n[STN1]\r\n2\r\n[STN2]\r\n-1\r\n");
    // velnori.ini exists by now, from the minimum elevation saved above, but holds no typed
    // frequency. Neither file can give one, and the tool must say so instead of choosing an entry
    // of freq.txt.
    r = with({});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no frequency is saved in env.txt or velnori.ini: give --freq MHZ"), std::string::npos)
        << r.err;
    // The text of the box is stored as typed, and the other preferences are saved with it again.
    preferences.typedFrequency = "10368.1";
    ASSERT_EQ(SavePreferences(f.path(), preferences), "");
    r = with({});
    ASSERT_EQ(r.status, 0) << r.err;
    lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["frequency_mhz"].Number(), 10368.1);
}

// A station's exact place and height in velnori.ini win over myqth.txt's minute for a
// station named on the command line: the figures are those of the exact place, and its
// Doppler is no longer uncertain; the other station, known to the minute, still is.
TEST(SkyTool, AnExactStationFromVelnoriIni) {
    TempFolder f;
    WriteExample(f);
    Preferences preferences;
    // Both the place and the height are set, since the figures compared below depend on both.
    StationExtras exact;
    exact.exactPosition = GeoPoint{35.658123, 139.701679};
    exact.heightM = 38.3;
    preferences.stations["Home"] = exact;
    ASSERT_EQ(SavePreferences(f.path(), preferences), "");
    const ToolRun r = Sky({"--folder", f.path(), "--utc", "2024-06-01T22:00:00Z", "--json", "--freq", "10368.1",
                           "--station1", "Home", "--station2", "Remote"},
                          "");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    const Json& home = lines[0]["stations"].items.at(0);
    // Six decimals are printed and the place has six, so it reads back as the very same number and
    // can be compared exactly.
    EXPECT_EQ(home["latitude_deg"].Number(), 35.658123);
    EXPECT_EQ(home["longitude_deg"].Number(), 139.701679);
    EXPECT_EQ(home["height_m"].Number(), 38.3);

    Station at = StationAtSite("Home", {35.658123, 139.701679, 38.3});
    Station remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0});
    // Only Remote is marked as a list station. Home has an exact place and must stay unmarked, or
    // its minute would count as uncertain here but not in the tool.
    remote.listIndex = 1;
    const Station pair[] = {at, remote};
    // Calls the core directly because the Core helper marks each station as one from the list.
    const auto core = ContactSkyAt(pair, 10368.1, PreciseSky(WithDe405()), *MomentOfDate(2024, 6, 1) + 22.0 / 24.0);
    ASSERT_TRUE(core);
    EXPECT_NEAR(home["moon"]["echo_doppler_hz"].Number(), core->stations[0].figures.echoDopplerHz, 0.005);
    const Json& p = lines[0]["pair"];
    EXPECT_NEAR(p["doppler_2_to_1_hz"].Number(), core->pair->doppler2To1Hz, 0.005);
    EXPECT_NEAR(p["doppler_2_to_1_uncertainty_hz"].Number(), core->pair->doppler2To1UncertaintyHz, 0.005);
    // The comparison above would also pass if both sides were zero; this makes sure that there is
    // an uncertainty left.
    EXPECT_GT(p["doppler_2_to_1_uncertainty_hz"].Number(), 0.5) << "Remote is known to the minute";
}

// Without --utc, and with --now: the clock's local time plus time-zone.txt's hours.
TEST(SkyTool, NowIsTheClockInTheTimeZone) {
    TempFolder f;
    WriteExample(f);
    // No option and --now must mean the same moment.
    for (const auto& now : {std::vector<std::string>{}, std::vector<std::string>{"--now"}}) {
        std::vector<std::string> args = {"--folder", f.path(), "--json"};
        args.insert(args.end(), now.begin(), now.end());
        const ToolRun r = Sky(args, "");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Json> lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), 1u);
        // The set clock reads 07:00:25 on June 2; less nine hours that is the evening of June 1,
        // so the date changes too. The seconds are kept.
        EXPECT_EQ(lines[0]["utc"].text, "2024-06-01T22:00:25Z");
    }
}

// --follow: a moment every N seconds on the clock from now until the wait says to end,
// moments that passed unseen left out; then status 0.
TEST(SkyTool, FollowUntilTold) {
    TempFolder f;
    WriteExample(f);
    {
        SetClock clock(June2Local, June2Utc - June2Local);
        // Three waits succeed and the fourth is refused. The first moment is printed before any
        // wait, so the run gives four lines.
        CountingWait wait(clock, 3);
        std::ostringstream out, err;
        const int status = RunSkyTool({"--folder", f.path(), "--json", "--follow", "10"}, "", clock, wait, out, err);
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_EQ(err.str(), "");
        // The tool must announce the following through Begin, apart from the calls to Wait.
        EXPECT_TRUE(wait.begun);
        const std::vector<Json> lines = JsonLines(out.str());
        ASSERT_EQ(lines.size(), 4u);
        const char* expected[] = {"2024-06-01T22:00:25Z", "2024-06-01T22:00:35Z", "2024-06-01T22:00:45Z",
                                  "2024-06-01T22:00:55Z"};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i]["utc"].text, expected[i]);
        ASSERT_EQ(wait.asked.size(), 4u);
        // Not exactly 10, because the clock is moved in fractions of a day and rounding leaves a
        // trace.
        for (const double s : wait.asked) EXPECT_NEAR(s, 10.0, 1e-4);
    }
    {
        // The clock jumps 35 s during the first wait, and the second wakes 0.25 s early.
        SetClock clock(June2Local, June2Utc - June2Local);
        CountingWait wait(clock, 2);
        // From 22:00:25 the jump leads to 22:01:00, where :35, :45 and :55 are due and only :55 is
        // printed. The next moment is 22:01:05, so 5 s are asked for. After 4.75 s the clock reads
        // 22:01:04.75, yet 22:01:05 is printed, and the wait for 22:01:15 is 10.25 s. That third
        // wait is refused.
        wait.moveBy = {35.0, 4.75};
        std::ostringstream out, err;
        const int status = RunSkyTool({"--folder", f.path(), "--follow", "10"}, "", clock, wait, out, err);
        EXPECT_EQ(status, 0) << err.str();
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // A title, a line of headings and three moments: followed text has one line per moment,
        // with the headings given once.
        ASSERT_EQ(lines.size(), 5u) << out.str();
        EXPECT_EQ(lines[0], "Home / Remote  1296 MHz  precise model");
        EXPECT_EQ(lines[1].rfind("UTC ", 0), 0u);
        EXPECT_EQ(lines[2].rfind("2024-06-01T22:00:25Z", 0), 0u);
        EXPECT_EQ(lines[3].rfind("2024-06-01T22:00:55Z", 0), 0u) << "the latest moment due at 22:01:00";
        EXPECT_EQ(lines[4].rfind("2024-06-01T22:01:05Z", 0), 0u) << "the moment waited for";
        ASSERT_EQ(wait.asked.size(), 3u);
        EXPECT_NEAR(wait.asked[1], 5.0, 1e-4);
        EXPECT_NEAR(wait.asked[2], 10.25, 1e-4);
        // The same length for each moment keeps the columns in place. The three bytes are the
        // fixed difference between a moment's line and the line of headings.
        for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), lines[1].size() + 3) << lines[i];
    }
}

// Each case pairs arguments with a piece of the message they must give. The message has to name
// the trouble itself, so a run that fails for some other reason does not pass.
TEST(SkyTool, BadInputIsOneLineAndStatus2) {
    TempFolder f;
    WriteExample(f);
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--colour"}, "unknown option"},
        {{"--model", "exact"}, "give precise or classic"},
        {{"--utc", "2024-06-01 22:00"}, "not a time of RFC 3339"},
        {{"--utc", "2024-06-01T22:00:00+24:00"}, "not a time of RFC 3339"},
        {{"--utc", "2024-06-01", "--now"}, "do not go together"},
        {{"--utc", "3500-01-01"}, "3500-01-01T00:00:00Z"},
        {{"--follow", "0"}, "1 to 86400"},
        {{"--follow", "2.5"}, "a whole number from 1 to 86400"},
        {{"--follow", "x"}, "--follow"},
        {{"--follow", "10", "--utc", "2024-06-01"}, "follows the clock"},
        {{"--freq", "x"}, "not a plain decimal number"},
        {{"--freq", "0"}, "The frequency 0 MHz"},
        {{"--freq", "-144"}, "-144 MHz"},
        {{"--freq", "2000000"}, "at most 1000000 MHz"},
        {{"--station1", "Mars"}, "no station of that name"},
        {{"--station2", "#9"}, "#0 to #3"},
        {{"--station2", "geo:95,0"}, "geo:LAT,LON"},
        {{"--station1", "@ZZ99"}, "--station1"},
        {{"--station1", "geo:10,20,250000"}, "The height holds 250000"},
        {{"--alone", "--station2", "Home"}, "do not go together"},
        {{"--json=yes"}, "takes no value"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // A complete example folder goes in front, so that the wrong argument is the one thing
        // that can make the run fail.
        args.insert(args.begin(), {"--folder", f.path()});
        const ToolRun r = Sky(args, "");
        EXPECT_EQ(r.status, 2) << c.says;
        // Nothing may reach the output before the arguments are found wrong, or a program reading
        // it would take half a result for a whole one.
        EXPECT_EQ(r.out, "") << c.says;
        // Also shows that the complete folder gives no warnings, since each would be a line of its
        // own.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("velnori-sky: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }

    // What the folder cannot give: no station list for a saved station, no frequency file
    // for the saved frequency; a station by place and a frequency need neither.
    TempFolder empty;
    // With no station given, the saved one is needed, and for that the station list.
    ToolRun r = Sky({"--folder", empty.path()}, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("myqth.txt"), std::string::npos) << r.err;
    // The place needs no list, so the run gets further and now lacks the frequency.
    r = Sky({"--folder", empty.path(), "--station1", "geo:35,139", "--alone"}, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("freq.txt"), std::string::npos) << r.err;
    // With both stations and the frequency given, the files are not needed, and their absence must
    // not even give a warning.
    r = Sky({"--folder", empty.path(), "--station1", "geo:35,139", "--station2", "@PM95", "--freq", "144", "--utc",
             "2024-06-01"},
            "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST(SkyTool, Help) {
    // The folder given does not exist, so the help must come without reading one.
    const ToolRun r = Sky({"--help"}, "/nowhere");
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--folder", "--model", "--utc", "--now", "--station1", "--station2", "--alone", "--freq",
                               "--json", "--follow"}) {
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    }
}

// The executable follows until SIGINT or SIGTERM, then ends with status 0, every line it
// printed a whole JSON object.
TEST(SkyTool, TheExecutableStopsOnASignal) {
    TempFolder f;
    WriteExample(f);
    // A fresh process for each signal, since each one ends its process.
    for (const int signal : {SIGINT, SIGTERM}) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These steps run in the child: its standard output becomes the pipe's write end, and the
        // read end, which is the parent's, is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        const std::string folder = f.path();
        // No --utc: the executable has the real clock, so the test checks the shape of the lines
        // and not their figures. The closing nullptr ends the list, as posix_spawn requires.
        const char* argv[] = {VELNORI_SKY_EXE, "--folder", folder.c_str(), "--json", "--follow", "1", nullptr};
        pid_t pid = 0;
        // posix_spawn gives the error number itself and does not set errno, so 0 is success.
        ASSERT_EQ(posix_spawn(&pid, VELNORI_SKY_EXE, &actions, nullptr, const_cast<char**>(argv), environ), 0);
        // The parent's copy of the write end is closed next. While it stayed open, the read loop
        // after the signal would not reach the end of the pipe and the test would hang.
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);

        // Two moments, then the signal.
        FILE* in = ::fdopen(pipeEnds[0], "r");
        ASSERT_NE(in, nullptr);
        std::string out;
        char buffer[8192];
        // fgets gives a line longer than the buffer in pieces, so a line is counted only when its
        // newline has come. If the child ends early, fgets gives null and the loop stops instead
        // of waiting.
        for (int line = 0; line < 2 && std::fgets(buffer, sizeof buffer, in);) {
            out += buffer;
            if (out.back() == '\n') ++line;
        }
        ::kill(pid, signal);
        while (std::fgets(buffer, sizeof buffer, in)) out += buffer;
        // Closed only after reading to the end, so the child can finish its last line without
        // meeting a closed pipe. This closes the descriptor under the stream too.
        std::fclose(in);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // False if the signal killed the process outright; a normal exit shows that the tool
        // caught it and returned by itself.
        EXPECT_TRUE(WIFEXITED(status)) << "signal " << signal << " killed it";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const std::vector<Json> lines = JsonLines(out);
        // At least two, since more moments may have been printed before the signal took effect. A
        // last line cut short would have failed in JsonLines.
        ASSERT_GE(lines.size(), 2u);
        for (const Json& j : lines)
            ExpectKeys(j,
                       {"utc", "model", "frequency_mhz", "ephemeris", "ut1_minus_utc_s", "ut1_source", "coldest_sky_k",
                        "stations", "pair"},
                       "a moment");
    }
}

// Where the moment's Moon and Sun and UT1 - UTC came from: DE405 within its years, ERFA's
// series beyond them; --ut1-minus-utc over velnori.ini's setting and over an IERS file in
// the folder, the file over the setting where it covers the date; a damaged DE405 table in
// the folder is named in a warning and the series take its place.
TEST(SkyTool, NamesTheEphemerisAndTheSourceOfUt1MinusUtc) {
    TempFolder f;
    WriteExample(f);
    f.Write("velnori.ini", "[sky]\nut1_minus_utc_s=0.25\n");
    // finals2000A.all's columns: the MJD in 8-15, the pole in 19-27 and 38-46, UT1-UTC in 59-68.
    f.Write("finals2000A.all",
            "24 6 1 60462.00 I  0.120000 0.000091  0.380000 0.000082  I-0.0123400 0.0000102\n"
            "24 6 2 60463.00 I  0.120000 0.000091  0.380000 0.000082  I-0.0123400 0.0000102\n");
    // The IERS file covers June 1 and 2 alone, so July falls back to the setting of 0.25 s. Both
    // of its rows hold the same UT1-UTC, so the value at 22:00, between the two dates, is that
    // value too and can be compared exactly.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* ephemeris;
        double ut1MinusUtc;
        const char* source;
    } cases[] = {
        {"the file", {"--utc", "2024-06-01T22:00Z"}, "JPL DE405", -0.01234, "finals2000A.all"},
        {"the option", {"--utc", "2024-06-01T22:00Z", "--ut1-minus-utc", "-0.1"}, "JPL DE405", -0.1, "--ut1-minus-utc"},
        {"the setting", {"--utc", "2024-07-01T22:00Z"}, "JPL DE405", 0.25, "ut1_minus_utc_s"},
        {"beyond DE405", {"--utc", "2070-01-01T00:00Z"}, "ERFA Moon98/Epv00", 0.25, "ut1_minus_utc_s"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--folder", f.path(), "--json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun r = Sky(args, "");
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        const std::vector<Json> lines = JsonLines(r.out);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0]["ephemeris"].text, c.ephemeris) << c.name;
        EXPECT_EQ(lines[0]["ut1_minus_utc_s"].Number(), c.ut1MinusUtc) << c.name;
        EXPECT_EQ(lines[0]["ut1_source"].text, c.source) << c.name;
    }
    // A number with a unit after it is refused as a whole and not read as 0.3.
    const ToolRun refused = Sky({"--folder", f.path(), "--ut1-minus-utc", "0.3s"}, "");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.rfind("velnori-sky: --ut1-minus-utc", 0), 0u) << refused.err;

    // A directory under the table's name: something is there, but it cannot be read as a table.
    std::filesystem::create_directory(f.path() + "/DE405");
    // The moment of the first case above, for which DE405 was used, so the change of ephemeris
    // comes from the damaged table and not from the date.
    const ToolRun damaged = Sky({"--folder", f.path(), "--utc", "2024-06-01T22:00Z", "--json"}, "");
    ASSERT_EQ(damaged.status, 0) << damaged.err;
    EXPECT_NE(damaged.err.find("velnori-sky: warning: The JPL DE405 table \"" + f.path() + "/DE405\" cannot be used"),
              std::string::npos)
        << damaged.err;
    EXPECT_EQ(JsonLines(damaged.out)[0]["ephemeris"].text, "ERFA Moon98/Epv00");
}

}  // namespace
