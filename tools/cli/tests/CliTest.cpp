/*
 * Exercises the pieces a command-line tool is built from, each called directly and without
 * starting a tool. Arguments go through Options::Parse against an OptionTable, and the texts it
 * yields are then read by NumberOption, WholeNumberOption, ResolveStation or RunSkyOptions. These
 * hand back either a value or an error text, so a test asserts which of the two it got before
 * reading it. Refusals are checked by their wording as well, since that text is what the user
 * sees. UsageLines and WrapWords, which lay out the help, are compared as complete strings or by
 * their beginning.
 */
#include <gtest/gtest.h>

#include "ExampleStations.h"
#include "Options.h"
#include "SkyArgument.h"
#include "StationArgument.h"

using namespace velnori;

namespace {

// A tool's table: two flags, one with an alias, and two options with a value.
const OptionTable Table{{{"--json", "", "one JSON line"},
                         {"--utc", "TIME", "the moment in UTC:\n2027-01-05T06:00Z"},
                         {"--station1", "S", "station 1"},
                         {"--now", "", "the present moment", "-n"}},
                        16};

// A value may follow "=" or stand as the next argument, and both forms are mixed in one call here.
// Value() gives nullopt for an option that was not given, which keeps it distinct from an option
// given with an empty value.
TEST(Options, FlagsAndValuesInBothForms) {
    const auto o = Options::Parse({"--json", "--utc=2027-01-05", "--station1", "#0"}, Table);
    ASSERT_TRUE(o) << o.error();
    EXPECT_TRUE(o->Has("--json"));
    EXPECT_FALSE(o->Has("--now"));
    EXPECT_EQ(o->Value("--utc"), "2027-01-05");
    EXPECT_EQ(o->Value("--station1"), "#0");
    EXPECT_EQ(o->Value("--now"), std::nullopt);
    EXPECT_TRUE(Options::Parse({"--station1="}, Table)) << "an empty value is a value";

    // An alias is its option; as the value of another option it stays a value.
    const auto aliased = Options::Parse({"-n", "--station1", "-n"}, Table);
    ASSERT_TRUE(aliased) << aliased.error();
    EXPECT_TRUE(aliased->Has("--now"));
    EXPECT_EQ(aliased->Value("--station1"), "-n");
}

// The alias has no "=" form, so "-n=1" is unknown rather than a flag with a value too many, and
// "--n" is not taken as short for "--now". "--version" is refused by its own rule although Table
// does not list it: the parser knows the common options without the table.
TEST(Options, WhatIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c :
         {Case{{"--jsn"}, "unknown option \"--jsn\""}, Case{{"--json=1"}, "--json takes no value"},
          Case{{"--utc"}, "--utc needs a value"}, Case{{"--utc", "a", "--utc=b"}, "--utc is given twice"},
          Case{{"-n=1"}, "unknown option \"-n=1\""}, Case{{"--n"}, "unknown option \"--n\""},
          Case{{"--version=2"}, "--version takes no value"}}) {
        const auto o = Options::Parse(c.args, Table);
        ASSERT_FALSE(o) << c.says;
        // Looks for the phrase anywhere in the message, so wording around it may change without
        // breaking the test.
        EXPECT_NE(o.error().find(c.says), std::string::npos) << o.error();
    }
}

// "--" ends the options: what follows is an operand, also "--json". A table without
// operands refuses every operand, before "--" or after it, and says which.
TEST(Options, TheEndOfTheOptionsAndOperands) {
    struct Case {
        std::vector<std::string> args;
        const char* says;  // nothing: read
    };
    for (const Case& c : {Case{{"json"}, "\"json\" is not an option, and no operand is taken; see --help"},
                          Case{{"-"}, "\"-\" is not an option"}, Case{{""}, "\"\" is not an option"},
                          Case{{"--json", "--", "--now"}, "\"--now\" is not an option, and no operand is taken after"},
                          Case{{"--", "--"}, "\"--\" is not an option"}, Case{{"--json", "--"}, nullptr},
                          Case{{"--utc", "--", "--now"}, nullptr}}) {
        const auto o = Options::Parse(c.args, Table);
        EXPECT_EQ(bool(o), c.says == nullptr) << c.args.back();
        // A case that parsed against expectation has no error to read; the check above has already
        // reported it.
        if (!o && c.says) {
            EXPECT_NE(o.error().find(c.says), std::string::npos) << o.error();
        }
    }
    // "--utc" takes the next argument even when it is "--". The options therefore have not ended,
    // and "--now" after it is still read as a flag; otherwise it would be refused as an operand.
    EXPECT_EQ(Options::Parse({"--utc", "--", "--now"}, Table)->Value("--utc"), "--") << "a value, whatever it is";

    OptionTable withOperands = Table;
    withOperands.operand = "FILE";
    // An operand does not stop the reading of options: "--json" after "a" is still a flag. The
    // first "--" is dropped as the separator, while the second is kept as an operand like "--now"
    // and "-" before it.
    const auto o = Options::Parse({"a", "--json", "--", "--now", "-", "--"}, withOperands);
    ASSERT_TRUE(o) << o.error();
    EXPECT_EQ(o->Operands(), (std::vector<std::string>{"a", "--now", "-", "--"}));
    EXPECT_TRUE(o->Has("--json"));
    EXPECT_FALSE(o->Has("--now"));
}

// A number option takes one plain decimal number, the whole text; the window's boxes read
// more leniently, the options do not.
TEST(NumberOption, OnePlainDecimalNumber) {
    // A leading zero does not mean octal: "0144" is 144, where octal would give 100. Values are
    // compared exactly, so the text must convert to the same double as the literal.
    const struct {
        const char* text;
        double value;
    } good[] = {{"1296", 1296}, {"144.1", 144.1}, {"-2.5", -2.5}, {"+3", 3}, {".5", 0.5}, {"5.", 5}, {"0144", 144}};
    for (const auto& c : good) {
        const auto n = NumberOption("--freq", c.text);
        ASSERT_TRUE(n) << c.text << ": " << n.error();
        EXPECT_EQ(*n, c.value) << c.text;
    }
    for (const char* bad :
         {"144,1", "144x", "1e3", "1E3", " 144",  "144 ", "\t144", "nan", "inf",   "-inf",        "0x10",
          "",      "-",    "+",   ".",   "1.2.3", "+-1",  "--1",   "1 2", "1_000", "\xef\xbc\x91"}) {
        const auto n = NumberOption("--freq", bad);
        ASSERT_FALSE(n) << bad;
        EXPECT_EQ(n.error(), "--freq \"" + std::string(bad) +
                                 "\": not a plain decimal number (write digits with at most one \".\" and an "
                                 "optional sign, as 1296.5)");
    }
    // Well formed, but 1 followed by 400 zeros is beyond the largest double (about 1.8e308), so it
    // gets a message of its own instead of the one about form.
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(NumberOption("--freq", huge).error(), "--freq \"" + huge + "\": too large a number");
}

// Both ends of the range belong to it: 1 and 60 are read, 0 and 61 refused. "010" is ten, not
// octal eight.
TEST(NumberOption, AWholeNumberWithinItsRange) {
    const struct {
        const char* text;
        long long value;
    } good[] = {{"1", 1}, {"60", 60}, {"+10", 10}, {"010", 10}};
    for (const auto& c : good) {
        const auto n = WholeNumberOption("--step", c.text, 1, 60, "the minutes between rows");
        ASSERT_TRUE(n) << c.text << ": " << n.error();
        EXPECT_EQ(*n, c.value);
    }
    // The form counts, not just the value: "10.0" and "10." are refused although they equal 10. A
    // number too long for a long long gets the same range message as the others, unlike the
    // separate one of NumberOption.
    for (const char* bad : {"0", "61", "-1", "10.0", "10.", "10.5", "1e1", "ten", " 10", "99999999999999999999999"}) {
        const auto n = WholeNumberOption("--step", bad, 1, 60, "the minutes between rows");
        ASSERT_FALSE(n) << bad;
        EXPECT_EQ(n.error(),
                  "--step \"" + std::string(bad) + "\": give the minutes between rows, a whole number from 1 to 60");
    }
}

// The usage text's lines, the common options last: the help at its column, its further
// lines under it, a name too long for the column one blank before its help; the alias is
// not shown.
TEST(UsageLines, TheHelpStandsAtItsColumn) {
    EXPECT_EQ(UsageLines(Table),
              "  --json        one JSON line\n"
              "  --utc TIME    the moment in UTC:\n"
              "                2027-01-05T06:00Z\n"
              "  --station1 S  station 1\n"
              "  --now         the present moment\n"
              "  --help        print this text\n"
              "  --version     print the program's name and version\n");
    // "  --rotator-model N" is 19 characters, well past column 8, so the help follows after one
    // blank. Searching from position 0 checks the beginning alone, because the common options'
    // lines come after it.
    const OptionTable narrow{{{"--rotator-model", "N", "a model"}}, 8};
    EXPECT_EQ(UsageLines(narrow).rfind("  --rotator-model N a model\n", 0), 0u);
}

TEST(WrapWords, BreaksAtBlanksWithinTheWidth) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* wrapped;
    };
    // In the first case "echo: receive" is 13 characters and the next word would make 19, over the
    // width of 14, so the line breaks there. Runs of blanks shrink to one, and a word longer than
    // the width is left whole on its own line.
    const Case cases[] = {
        {"echo: receive one's own echoes", 14, "echo: receive\none's own\nechoes"},
        {"exactly ten", 11, "exactly ten"},  // a line as long as the width stays whole
        {"exactly ten", 10, "exactly\nten"},
        {"a  doubled   blank", 40, "a doubled blank"},
        {"unbreakable-word here", 5, "unbreakable-word\nhere"},
        {"", 10, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapWords(c.text, c.width), c.wrapped) << c.text;
}

TEST(ResolveStation, ByNameNumberPlaceOrLocator) {
    const DataFiles data = ExampleStations();
    struct Case {
        const char* given;
        const char* name;
        double latitude, longitude, height;
        int index;
    };
    // An index of -1 marks a station that is not from the list. For JO65MR, latitude is 50 + 5
    // degrees, plus 17 steps of 2.5 minutes for R and half a step to the centre: 55 degrees 43.75
    // minutes. Longitude is 0 + 12 degrees, plus 12 steps of 5 minutes for M and half a step: 13
    // degrees 2.5 minutes.
    const Case cases[] = {
        {"Home", "Home", 35.0 + 40 / 60.0, 139.75, 0, 0},
        {"#1", "Remote", -(33.0 + 52 / 60.0), 151.2, 0, 1},
        {"geo:-33.87,151.21", "geo:-33.87,151.21", -33.87, 151.21, 0, -1},
        {"geo:64.1,-21.9,37;u=10", "geo:64.1,-21.9,37;u=10", 64.1, -21.9, 37, -1},
        {"@jo65mr", "JO65MR", 55.0 + 43.75 / 60.0, 13.0 + 2.5 / 60.0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const auto s = ResolveStation("--station1", c.given, data);
        ASSERT_TRUE(s) << s.error();
        EXPECT_EQ(s->name, c.name);
        // The tolerance allows for rounding when minutes are turned into degrees; the height needs
        // no such conversion and is compared exactly.
        EXPECT_NEAR(s->position.latitudeDeg, c.latitude, 1e-9);
        EXPECT_NEAR(s->position.longitudeDeg, c.longitude, 1e-9);
        EXPECT_EQ(HeightM(*s), c.height);
        EXPECT_EQ(s->listIndex, c.index);
    }
}

// The extras are looked up by the resolved name, not by the text given: "#1" finds those of
// "Remote" and "@jo65mr" those of "JO65MR". Home has no entry and keeps a minimum of 0. For the
// geo place the kept minimum of 2 applies, but the altitude 37 in the URI wins over the kept
// height of 500.
TEST(ResolveStation, TakesTheExtrasKeptUnderTheName) {
    const DataFiles data = ExampleStations();
    StationExtrasByName extras;
    extras["Remote"].minimumElevationDeg = 5.0;
    extras["JO65MR"].minimumElevationDeg = 3.0;
    extras["geo:64.1,-21.9,37"].minimumElevationDeg = 2.0;
    extras["geo:64.1,-21.9,37"].heightM = 500.0;
    const struct {
        const char* given;
        double minimum, height;
    } cases[] = {{"#1", 5.0, 0.0}, {"Home", 0.0, 0.0}, {"@jo65mr", 3.0, 0.0}, {"geo:64.1,-21.9,37", 2.0, 37.0}};
    for (const auto& c : cases) {
        const auto s = ResolveStation("--station1", c.given, data, extras);
        ASSERT_TRUE(s) << c.given;
        EXPECT_EQ(s->extras.minimumElevationDeg, c.minimum) << c.given;
        EXPECT_EQ(HeightM(*s), c.height) << c.given << ": the URI's altitude is the height";
    }
}

TEST(ResolveStation, WhatIsRefused) {
    const DataFiles data = ExampleStations();
    struct Case {
        const char* given;
        const char* says;
    };
    // Names are matched with their case, so "home" does not find "Home". A latitude of 91 is a
    // readable number but out of range, and gets the same hint as a malformed place.
    for (const Case& c :
         {Case{"Nowhere", "no station of that name"}, Case{"home", "no station of that name"},
          Case{"#3", "stations #0 to #2"}, Case{"#-1", "stations #0 to #2"}, Case{"geo:91,0", "geo:LAT,LON"},
          Case{"geo:35", "geo:LAT,LON"}, Case{"geo:a,b", "geo:LAT,LON"}, Case{"@JO6", "4, 6 or 8 characters"}}) {
        const auto s = ResolveStation("--station2", c.given, data);
        ASSERT_FALSE(s) << c.given;
        // The option passed here is "--station2", unlike in the tests above, which shows that the
        // message names the caller's option and not a fixed one.
        EXPECT_NE(s.error().find("--station2"), std::string::npos) << s.error();
        EXPECT_NE(s.error().find(c.says), std::string::npos) << s.error();
    }
}

}  // namespace

// --ut1-minus-utc over the preferences' setting, which it marks as given so that it holds
// over an IERS file too; the sources stay; a value that is not a plain number or beyond
// the model's hour is refused naming the option.
TEST(RunSkyOptions, TheOptionOverTheSetting) {
    // The braces fill the first member, which has to remain ut1MinusUtcSeconds for this test to
    // set what it checks.
    SkyOptions preferences{0.25};
    const OptionTable table{{Ut1MinusUtcOption()}, 20};
    const auto plain = RunSkyOptions(*Options::Parse({}, table), preferences);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->ut1MinusUtcSeconds, 0.25);
    EXPECT_FALSE(plain->ut1FromOption);
    const auto given = RunSkyOptions(*Options::Parse({"--ut1-minus-utc", "-0.0123"}, table), preferences);
    ASSERT_TRUE(given) << given.error();
    EXPECT_EQ(given->ut1MinusUtcSeconds, -0.0123);
    EXPECT_TRUE(given->ut1FromOption);
    // Parse accepts each of these as a value, the empty one included; the refusal comes from
    // RunSkyOptions. "3600.5" is a plain number, but half a second over the hour.
    for (const char* text : {"0,3", "1e-2", "3600.5", "nan", ""}) {
        const auto refused = RunSkyOptions(*Options::Parse({"--ut1-minus-utc", text}, table), preferences);
        ASSERT_FALSE(refused) << text;
        EXPECT_EQ(refused.error().rfind("--ut1-minus-utc", 0), 0u) << refused.error();
    }
}
