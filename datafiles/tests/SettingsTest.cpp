/*
 * Exercises reading and saving of "env.txt" against real files in a temporary folder that each
 * test makes for itself. Text goes in as bytes and is checked as numbers in the settings slots,
 * together with the first-start flag and the list of problems. Saving is checked the other way, by
 * the exact bytes left on disk or by loading them back. One constant text serves both directions,
 * so the reader and the writer are held to the same layout.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "DataFiles.h"
#include "TempFolder.h"
#include "TextDecoding.h"

using namespace velnori;

namespace {

// Each key stands on a line of its own with its value on the next, so nine settings make eighteen
// lines, all ended by CR LF. It is compared byte for byte after a save, so a change of order or
// line end here changes what the writer must produce.
const std::string WrittenOrder =
    "[FORM1POSX]\r\n4980\r\n[FORM1POSY]\r\n6465\r\n[FORM2POSX]\r\n6975\r\n[FORM2POSY]\r\n7665\r\n"
    "[FREQ]\r\n1\r\n[STN1]\r\n0\r\n[STN2]\r\n3\r\n[STEP]\r\n10\r\n[REAL]\r\n0\r\n";

// Every call starts from new slots, so nothing carries over from an earlier load in the same
// folder. The report is handed out only when the caller passes a pointer for it.
SettingsSlots Load(const TempFolder& f, const std::string& env, SettingsLoad* load = nullptr) {
    f.Write("env.txt", env);
    SettingsSlots slots;
    SettingsLoad l = LoadSettings(f.path(), slots);
    if (load) *load = l;
    return slots;
}

TEST(LoadSettings, TheWrittenOrderAndTheReverse) {
    TempFolder f;
    SettingsLoad load;
    const SettingsSlots slots = Load(f, WrittenOrder, &load);
    EXPECT_FALSE(load.firstStart);
    EXPECT_TRUE(load.problems.empty());
    // The whole array is compared, so the slots not set here must also come through the load
    // unchanged.
    SettingsSlots expected;
    expected[0] = 4980;
    expected[1] = 6465;
    expected[2] = 6975;
    expected[3] = 7665;
    expected[8] = 1;
    expected[9] = 0;
    expected[10] = 3;
    expected[11] = 10;
    expected[12] = 0;
    EXPECT_EQ(slots.values, expected.values);

    const std::string reversed =
        "[REAL]\r\n0\r\n[STEP]\r\n10\r\n[STN2]\r\n3\r\n[STN1]\r\n0\r\n[FREQ]\r\n1\r\n"
        "[FORM2POSY]\r\n7665\r\n[FORM2POSX]\r\n6975\r\n[FORM1POSY]\r\n6465\r\n[FORM1POSX]\r\n4980\r\n";
    EXPECT_EQ(Load(f, reversed).values, expected.values);
}

struct SlotCase {
    const char* name;
    std::string env;
    std::size_t slot;
    int value;  // the slot starts at 0
    // True when the load must name at least one problem; the wording is not checked.
    bool reported;
};

class Slots : public testing::TestWithParam<SlotCase> {};

TEST_P(Slots, Value) {
    TempFolder f;
    SettingsLoad load;
    const SettingsSlots slots = Load(f, GetParam().env, &load);
    EXPECT_EQ(slots[GetParam().slot], GetParam().value);
    EXPECT_EQ(!load.problems.empty(), GetParam().reported);
}

// Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4. The field after a key is taken as
// its value even when it looks like a key: in "[FREQ] [STN1] 5" the text "[STN1]" is used up as a
// bad frequency, so the 5 never reaches slot 9. A value that cannot be used leaves what an earlier
// occurrence gave: 40000 is past the 16-bit limit of 32767, so 100 stays.
INSTANTIATE_TEST_SUITE_P(
    LoadSettings, Slots,
    testing::Values(SlotCase{"HalfToEvenDown", "[STEP]\r\n2.5\r\n", 11, 2, false},
                    SlotCase{"HalfToEvenUp", "[STEP]\r\n3.5\r\n", 11, 4, false},
                    SlotCase{"SevenAndAHalf", "[STEP]\r\n7.5\r\n", 11, 8, false},
                    SlotCase{"LaterOccurrenceWins", "[STN1]\r\n4\r\n[STN1]\r\n7\r\n", 9, 7, false},
                    SlotCase{"SmallLettersPassedOver", "[real]\r\n1\r\n", 12, 0, false},
                    SlotCase{"SmallLettersValueNotAKey", "[stn1]\r\n[STN1]\r\n5\r\n", 9, 5, false},
                    SlotCase{"BlanksAroundValue", "[FORM1POSX]\r\n  -1  \r\n", 0, -1, false},
                    SlotCase{"OtherFieldsBetween", "junk,[FREQ],2,more\r\n", 8, 2, false},
                    SlotCase{"NoRealLeavesZero", "[STEP]\r\n10\r\n", 12, 0, false},
                    SlotCase{"EmptyValueIsZero", "[STEP]\r\n\r\n", 11, 0, false},
                    SlotCase{"NotANumberKeepsTheSlot", "[STEP]\r\n10\r\n[STEP]\r\nten\r\n", 11, 10, true},
                    SlotCase{"KeyAsValueKeepsTheSlot", "[FREQ]\r\n2\r\n[FREQ]\r\n[STN1]\r\n5\r\n", 8, 2, true},
                    SlotCase{"KeyAsValueIsNoKey", "[FREQ]\r\n[STN1]\r\n5\r\n", 9, 0, true},
                    SlotCase{"OutOfRangeKeepsTheSlot", "[FORM1POSX]\r\n100\r\n[FORM1POSX]\r\n40000\r\n", 0, 100, true},
                    SlotCase{"KeyIsTheLastField", "[STEP]\r\n10\r\n[STEP]", 11, 10, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LoadSettings, AValueIsQuotedInWholeCharacters) {
    // A value of more than 40 bytes is quoted by its first 40, cut before a character.
    const std::string tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // 東京
    TempFolder f;
    SettingsLoad load;
    const SettingsSlots slots =
        Load(f, "[STEP]\r\n" + tokyo + tokyo + tokyo + tokyo + tokyo + tokyo + tokyo + "\r\n", &load);
    EXPECT_EQ(slots[SettingsSlots::Step], 0);
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_TRUE(IsValidUtf8(load.problems[0].text)) << load.problems[0].text;
    // Seven times 6 bytes is 42, over the limit. Byte 40 would be the first of the fourteenth
    // character, so the quote ends after thirteen characters, 39 bytes: six whole pairs and one
    // character more.
    EXPECT_NE(load.problems[0].text.find("\"" + tokyo + tokyo + tokyo + tokyo + tokyo + tokyo + "\xE6\x9D\xB1...\""),
              std::string::npos)
        << load.problems[0].text;
}

TEST(LoadSettings, EmptyFileChangesNoSlot) {
    TempFolder f;
    SettingsSlots slots;
    // 25 is neither the initial 0 nor the first-start step of 10, so a reset to either would show.
    slots[11] = 25;
    f.Write("env.txt", "");
    const SettingsLoad load = LoadSettings(f.path(), slots);
    EXPECT_FALSE(load.firstStart);
    EXPECT_EQ(slots[11], 25);
    EXPECT_EQ(slots[0], 0);
}

TEST(LoadSettings, MissingFileIsAFirstStart) {
    TempFolder f;
    SettingsSlots slots;
    const SettingsLoad load = LoadSettings(f.path(), slots);
    EXPECT_TRUE(load.firstStart);
    EXPECT_TRUE(load.problems.empty());
    EXPECT_EQ(slots[SettingsSlots::Form1Left], -1);
    EXPECT_EQ(slots[SettingsSlots::Form3Left], -1);
    EXPECT_EQ(slots[SettingsSlots::Frequency], 0);
    EXPECT_EQ(slots[SettingsSlots::Station1], 0);
    EXPECT_EQ(slots[SettingsSlots::Station2], 1);
    EXPECT_EQ(slots[SettingsSlots::Step], 10);
    EXPECT_EQ(slots[SettingsSlots::RealTime], 0);
    // This works on the slots the load has just filled: the second station goes from 1 to 0 when
    // the argument is 1.
    AdjustFirstStartStations(slots, 1);
    EXPECT_EQ(slots[SettingsSlots::Station2], 0);
}

// The arguments are the frequency, first station and second station selections, then the step as
// the text of its box.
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
    // The old content has a line that is no setting; it must be gone afterwards, since a save
    // replaces the file and does not merge into it.
    f.Write("env.txt", "[STEP]\r\n5\r\nhand-written\r\n");
    const SaveOutcome outcome = SaveSettings(f.path(), slots, Boxes(1, 0, 3, " 10"));
    EXPECT_TRUE(outcome.saved) << outcome.message;
    EXPECT_EQ(f.Read("env.txt"), WrittenOrder);
    EXPECT_FALSE(f.Exists("env.txt.tmp"));
}

// The file keeps the fraction and only the slot is rounded: 7.5 is written as "7.5" and read back
// as 8. Empty text and text that is no number are both written as 0.
TEST(SaveSettings, StepInShortestFormAndReadBack) {
    struct {
        const char* box;
        const char* written;
        int readBack;
    } const cases[] = {{"7.5", "7.5", 8}, {" 10", "10", 10}, {"", "0", 0},
                       {"abc", "0", 0},   {"-5", "-5", -5},  {"6.25", "6.25", 6}};
    for (const auto& c : cases) {
        TempFolder f;
        SettingsSlots slots;
        ASSERT_TRUE(SaveSettings(f.path(), slots, Boxes(0, 0, 0, c.box)).saved);
        // The line end is part of the search, so "10.0" would not pass for "10".
        EXPECT_NE(f.Read("env.txt").find(std::string("[STEP]\r\n") + c.written + "\r\n"), std::string::npos) << c.box;
        SettingsSlots read;
        LoadSettings(f.path(), read);
        EXPECT_EQ(read[SettingsSlots::Step], c.readBack) << c.box;
    }
}

// A selection of -1 must survive the round trip and not turn into 0, which is a valid selection.
TEST(SaveSettings, NoSelectionIsMinusOne) {
    TempFolder f;
    SettingsSlots slots;
    ASSERT_TRUE(SaveSettings(f.path(), slots, Boxes(-1, -1, 2, "10")).saved);
    SettingsSlots read;
    LoadSettings(f.path(), read);
    EXPECT_EQ(read[SettingsSlots::Frequency], -1);
    EXPECT_EQ(read[SettingsSlots::Station1], -1);
    EXPECT_EQ(read[SettingsSlots::Station2], 2);
}

TEST(SaveSettings, AFailedSaveLeavesTheOldFileWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    TempFolder f;
    f.Write("env.txt", WrittenOrder);
    // Without write permission on the folder no new file can be made in it, though the mode of
    // "env.txt" itself is unchanged.
    ASSERT_EQ(::chmod(f.path().c_str(), 0555), 0);
    SettingsSlots slots;
    // This differs from the 4980 in the old file, so new content reaching it would fail the last
    // comparison.
    slots[0] = 1;
    const SaveOutcome outcome = SaveSettings(f.path(), slots, Boxes(0, 0, 0, "10"));
    ::chmod(f.path().c_str(), 0755);
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.message.find("env.txt"), std::string::npos);
    EXPECT_NE(outcome.message.find(f.path()), std::string::npos);
    EXPECT_NE(outcome.message.find("Permission denied"), std::string::npos);
    EXPECT_EQ(f.Read("env.txt"), WrittenOrder);
}

TEST(SaveSettings, AFolderThatDoesNotExistIsReported) {
    TempFolder f;
    SettingsSlots slots;
    const SaveOutcome outcome = SaveSettings(f.path() + "/gone", slots, Boxes(0, 0, 0, "10"));
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.message.find("No such file or directory"), std::string::npos);
}

}  // namespace
