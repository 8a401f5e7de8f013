/*
 * Checks how env.txt is read into the numbered settings slots and how it is written back. The
 * reading tests fill every slot with a marker before loading and often compare the whole array, so
 * a slot written by mistake shows up as well as one left out. The saving tests take the window
 * positions from the slots, and the frequency, stations and step from the boxes; some parse the
 * written text again to check the round trip. Temporary folders serve the cases of a missing,
 * unreadable or unwritable file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataFiles.h"
#include "FailingWrites.h"
#include "TempFolder.h"
#include "TextDecoding.h"

using namespace velnori;

namespace {

const std::string Folder = "/home/ham/velnori";

// Nine keys, each followed by its value on a line of its own. It serves as input for reading and
// as the exact bytes a save must produce, so its order matters for the second use.
const std::string WrittenOrder =
    "[FORM1POSX]\r\n4980\r\n[FORM1POSY]\r\n6465\r\n[FORM2POSX]\r\n6975\r\n[FORM2POSY]\r\n7665\r\n"
    "[FREQ]\r\n1\r\n[STN1]\r\n0\r\n[STN2]\r\n3\r\n[STEP]\r\n10\r\n[REAL]\r\n0\r\n";

// No file in these tests gives 77, so a slot that still holds it was left alone by the loader.
constexpr std::int16_t Before = 77;  // every slot before reading

struct Read {
    SettingsSlots slots;
    SettingsLoad load;
};

// The slots are filled before the load because the loader does not set them all: a top position
// without a readable value keeps what it had.
Read FromText(const std::string& env) {
    Read r;
    r.slots.values.fill(Before);
    FileBytes bytes;
    bytes.ok = true;
    bytes.bytes = env;
    r.load = SettingsFromBytes(Folder, bytes, r.slots);
    return r;
}

// The problems are exactly these, each naming env.txt and the folder before what it says.
void ExpectMessages(const std::vector<FileProblem>& problems, const std::vector<std::string>& said) {
    // Has to stop here on unequal counts, since the loop indexes the problems by the position of
    // the expected texts.
    ASSERT_EQ(problems.size(), said.size()) << (problems.empty() ? "" : problems[0].text);
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_EQ(problems[i].file, "env.txt");
        EXPECT_EQ(problems[i].text.rfind("\"env.txt\" in " + Folder + ": ", 0), 0u) << problems[i].text;
        EXPECT_NE(problems[i].text.find(said[i]), std::string::npos) << problems[i].text << "\nshould say: " << said[i];
    }
}

// Lists only the slots that must change; the others, such as 4 to 7, are expected to keep the
// marker. Values are narrowed to 16 bits, so they must lie within -32768 to 32767.
SettingsSlots Expected(std::initializer_list<std::pair<std::size_t, int>> values) {
    SettingsSlots slots;
    slots.values.fill(Before);
    for (const auto& [slot, value] : values) slots[slot] = static_cast<std::int16_t>(value);
    return slots;
}

TEST(LoadSettings, TheWrittenOrderAndTheReverse) {
    const SettingsSlots expected =
        Expected({{0, 4980}, {1, 6465}, {2, 6975}, {3, 7665}, {8, 1}, {9, 0}, {10, 3}, {11, 10}, {12, 0}});
    const Read r = FromText(WrittenOrder);
    EXPECT_FALSE(r.load.firstStart);
    EXPECT_TRUE(r.load.problems.empty());
    EXPECT_TRUE(r.load.missingKeys.empty());
    EXPECT_EQ(r.slots.values, expected.values);

    const std::string reversed =
        "[REAL]\r\n0\r\n[STEP]\r\n10\r\n[STN2]\r\n3\r\n[STN1]\r\n0\r\n[FREQ]\r\n1\r\n"
        "[FORM2POSY]\r\n7665\r\n[FORM2POSX]\r\n6975\r\n[FORM1POSY]\r\n6465\r\n[FORM1POSX]\r\n4980\r\n";
    // Values are found by key, so the order of the pairs makes no difference.
    EXPECT_EQ(FromText(reversed).slots.values, expected.values);
}

// One env.txt and the value a single slot must hold afterwards, with the problems expected from
// the whole file.
struct SlotCase {
    const char* name;
    std::string env;
    std::size_t slot;
    int value;  // the slot starts at 77
    std::vector<std::string> said;
};

class Slots : public testing::TestWithParam<SlotCase> {};

TEST_P(Slots, Value) {
    const Read r = FromText(GetParam().env);
    EXPECT_EQ(r.slots[GetParam().slot], GetParam().value);
    ExpectMessages(r.load.problems, GetParam().said);
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 7.5 gives 8. A key takes the
// next field as its value, whatever it is: in "[FREQ], [STN1], 5" the text [STN1] is consumed, so
// slot 9 gets its first-start value and not 5. When a value cannot be read, the slot keeps one
// read earlier from the same file, else takes its first-start value; a top has none and keeps what
// it held before the load.
INSTANTIATE_TEST_SUITE_P(
    LoadSettings, Slots,
    testing::Values(SlotCase{"HalfToEvenDown", "[STEP]\r\n2.5\r\n", 11, 2, {}},
                    SlotCase{"HalfToEvenUp", "[STEP]\r\n3.5\r\n", 11, 4, {}},
                    SlotCase{"SevenAndAHalf", "[STEP]\r\n7.5\r\n", 11, 8, {}},
                    SlotCase{"LaterOccurrenceWins", "[STN1]\r\n4\r\n[STN1]\r\n7\r\n", 9, 7, {}},
                    SlotCase{"SmallLettersValueNotAKey", "[stn1]\r\n[STN1]\r\n5\r\n", 9, 5, {}},
                    SlotCase{"BlanksAroundValue", "[FORM1POSX]\r\n  -1  \r\n", 0, -1, {}},
                    SlotCase{"OtherFieldsBetween", "junk,[FREQ],2,more\r\n", 8, 2, {}},
                    SlotCase{"EmptyValueIsZero", "[STEP]\r\n\r\n", 11, 0, {}},
                    SlotCase{"NotANumberKeepsTheSlot",
                             "[STEP]\r\n10\r\n[STEP]\r\nten\r\n",
                             11,
                             10,
                             {"the value of [STEP], \"ten\", is not a number; the setting keeps 10."}},
                    SlotCase{"KeyAsValueKeepsTheSlot",
                             "[FREQ]\r\n2\r\n[FREQ]\r\n[STN1]\r\n5\r\n",
                             8,
                             2,
                             {"the value of [FREQ], \"[STN1]\", is not a number; the setting keeps 2."}},
                    SlotCase{"OutOfRangeKeepsTheSlot",
                             "[FORM1POSX]\r\n100\r\n[FORM1POSX]\r\n40000\r\n",
                             0,
                             100,
                             {"the value of [FORM1POSX], \"40000\", lies outside -32768 to 32767; the setting keeps "
                              "100."}},
                    SlotCase{"KeyIsTheLastField",
                             "[STEP]\r\n10\r\n[STEP]",
                             11,
                             10,
                             {"[STEP] is the last field, without a value; the setting keeps 10."}},
                    SlotCase{"APresentKeyWithoutAReadableValueTakesItsFirstStartValue",
                             "[STEP]\r\nten\r\n",
                             11,
                             10,
                             {"the value of [STEP], \"ten\", is not a number; its first-start value, 10, is used."}},
                    SlotCase{"ATopWithoutAReadableValueKeepsTheSlot",
                             "[FORM1POSY]\r\nhigh\r\n",
                             1,
                             Before,
                             {"the value of [FORM1POSY], \"high\", is not a number; the setting keeps 77."}},
                    // A key the file does not name takes its first-start value.
                    SlotCase{"MissingStepIsTen", "[FREQ]\r\n2\r\n", 11, 10, {}},
                    SlotCase{"MissingRealIsClosed", "[STEP]\r\n10\r\n", 12, 0, {}},
                    SlotCase{"MissingLeftCentres", "[FORM1POSY]\r\n300\r\n", 0, -1, {}},
                    SlotCase{"MissingTopKeepsItsSlot", "[FORM1POSX]\r\n300\r\n", 1, Before, {}},
                    SlotCase{"MissingSecondStationIsOne", "[STN1]\r\n4\r\n", 10, 1, {}},
                    SlotCase{"SmallLettersAreNoKey", "[real]\r\n1\r\n", 12, 0, {}},
                    SlotCase{"KeyAsValueIsNoKey",
                             "[FREQ]\r\n[STN1]\r\n5\r\n",
                             9,
                             0,
                             {"the value of [FREQ], \"[STN1]\", is not a number; its first-start value, 0, is used."}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LoadSettings, MissingKeysAreListedAndUnreadableOnesStartAsAtAFirstStart) {
    // The last two fields are [FREQ] and [REAL], so [REAL] is read as the value of [FREQ]: it
    // counts as missing, while [FREQ] counts as present but unreadable.
    const Read r = FromText("[FORM1POSX]\r\n0\r\n[STN2]\r\n0\r\n[STEP]\r\nten\r\n[FREQ]\r\n[REAL]\r\n");
    EXPECT_EQ(r.load.missingKeys,
              (std::vector<std::string_view>{"[FORM1POSY]", "[FORM2POSX]", "[FORM2POSY]", "[STN1]", "[REAL]"}));
    EXPECT_TRUE(r.load.Missing("[STN1]"));
    EXPECT_FALSE(r.load.Missing("[STEP]")) << "named, though its value cannot be read";
    // Slots 0 and 10 hold the zeros of the file, not their first-start values -1 and 1: a zero is
    // a value like any other.
    EXPECT_EQ(r.slots.values,
              Expected({{0, 0}, {1, Before}, {2, -1}, {3, Before}, {8, 0}, {9, 0}, {10, 0}, {11, 10}, {12, 0}}).values);
}

// Being able to read the file decides firstStart, not what it holds: the slots come out as for a
// missing file, but the flag stays false.
TEST(LoadSettings, AnEmptyFileGivesTheFirstStartValuesButIsNoFirstStart) {
    const Read r = FromText("");
    EXPECT_FALSE(r.load.firstStart);
    EXPECT_TRUE(r.load.problems.empty());
    EXPECT_EQ(r.load.missingKeys.size(), SettingsKeys.size());
    EXPECT_EQ(r.slots.values, Expected({{0, -1}, {2, -1}, {8, 0}, {9, 0}, {10, 1}, {11, 10}, {12, 0}}).values);
}

TEST(LoadSettings, AValueIsQuotedInWholeCharacters) {
    // A value of more than 40 bytes is quoted by its first 40, cut before a character.
    const std::string tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // 東京
    // Seven times 6 bytes are 42. Byte 40 begins the 14th character, so the quote ends after 13
    // characters, or 39 bytes.
    const Read r = FromText("[STEP]\r\n" + tokyo + tokyo + tokyo + tokyo + tokyo + tokyo + tokyo + "\r\n");
    EXPECT_EQ(r.slots[SettingsSlots::Step], 10);
    ExpectMessages(r.load.problems,
                   {"the value of [STEP], \"" + tokyo + tokyo + tokyo + tokyo + tokyo + tokyo + "\xE6\x9D\xB1...\""});
    EXPECT_TRUE(IsValidUtf8(r.load.problems[0].text)) << r.load.problems[0].text;
}

TEST(LoadSettings, MissingFileIsAFirstStart) {
    TempFolder f;
    SettingsSlots slots;
    slots.values.fill(Before);
    const SettingsLoad load = LoadSettings(f.path(), slots);
    EXPECT_TRUE(load.firstStart);
    EXPECT_TRUE(load.problems.empty());
    EXPECT_EQ(load.missingKeys.size(), SettingsKeys.size());
    EXPECT_EQ(slots.values, Expected({{0, -1}, {2, -1}, {8, 0}, {9, 0}, {10, 1}, {11, 10}, {12, 0}}).values);
    // The first-start choice for the second station is index 1, which a list of one station does
    // not have, so it becomes 0.
    AdjustFirstStartStations(slots, 1);
    EXPECT_EQ(slots[SettingsSlots::Station2], 0);
}

// Counts as a first start like a missing file, but is also reported, since settings may exist that
// could not be read.
TEST(LoadSettings, AnUnreadableFileIsNamedAndGivesTheFirstStartValues) {
    TempFolder f;
    std::filesystem::create_directory(f.path() + "/env.txt");
    SettingsSlots slots;
    const SettingsLoad load = LoadSettings(f.path(), slots);
    EXPECT_TRUE(load.firstStart);
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_TRUE(load.problems[0].unreadable);
    EXPECT_EQ(load.problems[0].text, "\"env.txt\" in " + f.path() +
                                         ": the file cannot be read (Is a directory); the first-start settings are "
                                         "used.");
    EXPECT_EQ(slots[SettingsSlots::Step], 10);
}

// Takes the choices for frequency, first station and second station, then the step as typed: 1, 0,
// 3 and " 10" are written as [FREQ] 1, [STN1] 0, [STN2] 3 and [STEP] 10.
SavedBoxes Boxes(int f, int s1, int s2, std::string step) { return SavedBoxes{f, s1, s2, std::move(step)}; }

TEST(SaveSettings, WritesTheEighteenLines) {
    TempFolder f;
    SettingsSlots slots;
    slots[0] = 4980;
    slots[1] = 6465;
    slots[2] = 6975;
    slots[3] = 7665;
    slots[11] = 99;  // not written: the step comes from the box
    slots[12] = 0;
    // A save replaces the file as a whole, so neither the old step nor the extra line may survive.
    f.Write("env.txt", "[STEP]\r\n5\r\nhand-written\r\n");
    const SaveOutcome outcome = SaveSettings(f.path(), slots, Boxes(1, 0, 3, " 10"));
    EXPECT_TRUE(outcome.saved) << outcome.message;
    EXPECT_EQ(f.Read("env.txt"), WrittenOrder);
    // The scratch file beside env.txt has to be gone after a successful save.
    EXPECT_FALSE(f.Exists("env.txt.tmp"));
}

// The file keeps the fraction but the slot holds whole numbers, so 7.5 is written as 7.5 and read
// back as 8. An empty box or one without a number is written as 0.
TEST(SaveSettings, StepInShortestFormAndReadBack) {
    struct {
        const char* box;
        const char* written;
        int readBack;
    } const cases[] = {{"7.5", "7.5", 8}, {" 10", "10", 10}, {"", "0", 0},
                       {"abc", "0", 0},   {"-5", "-5", -5},  {"6.25", "6.25", 6}};
    for (const auto& c : cases) {
        const std::string text = SettingsFileText(SettingsSlots{}, Boxes(0, 0, 0, c.box));
        EXPECT_NE(text.find(std::string("[STEP]\r\n") + c.written + "\r\n"), std::string::npos) << c.box;
        SettingsSlots read;
        ParseSettingsFile(text, read);
        EXPECT_EQ(read[SettingsSlots::Step], c.readBack) << c.box;
    }
}

// A box with nothing chosen is saved as -1 and has to come back as -1, not as the first entry, 0.
TEST(SaveSettings, NoSelectionIsMinusOne) {
    SettingsSlots read;
    ParseSettingsFile(SettingsFileText(SettingsSlots{}, Boxes(-1, -1, 2, "10")), read);
    EXPECT_EQ(read[SettingsSlots::Frequency], -1);
    EXPECT_EQ(read[SettingsSlots::Station1], -1);
    EXPECT_EQ(read[SettingsSlots::Station2], 2);
}

TEST(SaveSettings, AFailedSaveLeavesTheOldFileWhole) {
    TempFolder f;
    f.Write("env.txt", WrittenOrder);
    SettingsSlots slots;
    slots[0] = 1;
    // Declared outside the block so that the result outlives FailingWrites, whose effect must end
    // before the checks.
    SaveOutcome outcome;
    {
        FailingWrites full;  // as on a full disk, also for root
        outcome = SaveSettings(f.path(), slots, Boxes(0, 0, 0, "10"));
    }
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message, "The settings could not be saved to \"env.txt\" in " + f.path() +
                                   ": File too large. The file keeps the settings it had.");
    EXPECT_EQ(f.Read("env.txt"), WrittenOrder);
    // Counts the folder's entries: one means that env.txt is alone there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.path()), {}), 1) << "no scratch file is left";
}

// Saving does not create the folder; the system's reason has to reach the message.
TEST(SaveSettings, AFolderThatDoesNotExistIsReported) {
    TempFolder f;
    SettingsSlots slots;
    const SaveOutcome outcome = SaveSettings(f.path() + "/gone", slots, Boxes(0, 0, 0, "10"));
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.message.find("No such file or directory"), std::string::npos);
}

}  // namespace
