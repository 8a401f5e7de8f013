/*
 * Tests the way from the files of a data folder to the start-up boxes and the inputs read from
 * them. Some tests set the slots by hand and call StartupBoxValues; others write files into a
 * temporary folder, load it with LoadProgramFolder and look at the boxes, the first-start flag and
 * the problems. The last takes frequencies through FrequencyToKeep and back into the box.
 */
#include <gtest/gtest.h>

#include <string>

#include "Calendar.h"
#include "LoadedFolder.h"
#include "SampleFolder.h"
#include "StartupBoxes.h"

using namespace velnori;

namespace {

// A moment counts in days, so the time of day is added as a fraction: 07:05:40 is 25540 s, or
// 25540 / 86400 of a day. The date must be a valid one, as the result of MomentOfDate is used
// unchecked.
Moment Local(int y, int mo, int d, int h, int mi, int s = 0) {
    return *MomentOfDate(y, mo, d) + (h * 3600 + mi * 60 + s) / 86400.0;
}

TEST(StartupBoxes, TheTextsOfTheStart) {
    SettingsSlots slots;
    slots[SettingsSlots::Step] = 5;
    const StartupBoxes b = StartupBoxValues(slots, 4, 3, Local(2024, 6, 2, 7, 5, 40));
    EXPECT_EQ(b.clockText, "07:05:40");
    EXPECT_EQ(b.dateText, "2024/06/02");
    EXPECT_EQ(b.timeText, "07:05");
    // The step is a blank and then the number in at least two places: 5 gets a second blank, 10
    // fills both places and 100 runs on to three.
    EXPECT_EQ(b.stepText, "  5");
    slots[SettingsSlots::Step] = 10;
    EXPECT_EQ(StartupBoxValues(slots, 4, 3, 0.0).stepText, " 10");
    slots[SettingsSlots::Step] = 100;
    EXPECT_EQ(StartupBoxValues(slots, 4, 3, 0.0).stepText, " 100");
}

// A saved selection selects its entry only while it lies within the list; the same bound
// holds for the frequency and both station boxes.
TEST(StartupBoxes, ASavedIndexSelectsOnlyWithinItsList) {
    struct Case {
        int saved, count, selected;
    };
    // In a list of 3, index 2 is the last one taken and 3 the first refused. In an empty list even
    // 0 selects nothing.
    for (const Case& c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{3, 3, -1}, Case{7, 3, -1}, Case{-1, 3, -1},
                          Case{-2, 3, -1}, Case{0, 0, -1}}) {
        SettingsSlots slots;
        slots[SettingsSlots::Frequency] = static_cast<std::int16_t>(c.saved);
        slots[SettingsSlots::Station1] = static_cast<std::int16_t>(c.saved);
        slots[SettingsSlots::Station2] = static_cast<std::int16_t>(c.saved);
        const StartupBoxes b = StartupBoxValues(slots, c.count, c.count, 0.0);
        SCOPED_TRACE("saved " + std::to_string(c.saved) + " of " + std::to_string(c.count));
        EXPECT_EQ(b.frequencyIndex, c.selected);
        EXPECT_EQ(b.station1Index, c.selected);
        EXPECT_EQ(b.station2Index, c.selected);
    }
}

TEST(LoadProgramFolder, TheSampleFolder) {
    TempFolder f;
    WriteExampleFiles(f, EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
    // The date and time in the inputs below come from the moment passed here, so the test does not
    // depend on the computer's clock.
    const LoadedFolder l = LoadProgramFolder(f.path(), Local(2024, 6, 2, 7, 0));
    EXPECT_TRUE(l.problems.empty());
    EXPECT_FALSE(l.firstStart);
    EXPECT_EQ(l.data.StationCount, 4);
    EXPECT_EQ(l.frequencies.size(), 4u);
    const InputBoxes in = StartupInputBoxes(l.boxes, l.frequencies);
    EXPECT_EQ(in.date, "2024/06/02");
    EXPECT_EQ(in.time, "07:00");
    EXPECT_EQ(in.step, " 10");
    EXPECT_EQ(in.frequency, "1296");
    EXPECT_EQ(in.station1, 0);
    EXPECT_EQ(in.station2, 1);
}

TEST(LoadProgramFolder, AFirstStartTakesTheFirstEntriesAndOneStationTwice) {
    TempFolder f;
    WriteExampleFiles(f, "");
    // Without any text for env.txt the load reports a first start and fills the boxes itself: the
    // first frequency, the first two stations and a step of 10.
    LoadedFolder l = LoadProgramFolder(f.path(), 0.0);
    EXPECT_TRUE(l.firstStart);
    EXPECT_EQ(l.boxes.frequencyIndex, 0);
    EXPECT_EQ(l.boxes.station1Index, 0);
    EXPECT_EQ(l.boxes.station2Index, 1);
    EXPECT_EQ(l.boxes.stepText, " 10");

    // With one station left in the list, index 1 would lie past its end. The second box is
    // expected to get 0, not the -1 that StartupBoxValues gives for such an index.
    f.Write("myqth.txt", "NAME,LAT,LON\r\nHome,35.40,139.45\r\n");
    l = LoadProgramFolder(f.path(), 0.0);
    EXPECT_EQ(l.boxes.station2Index, 0) << "a list of one station gives it to both boxes";
    // So does an env.txt that names no second station.
    f.Write("env.txt", "[STN1]\r\n0\r\n");
    // This env.txt has content, so the load is no first start, yet the second station is still
    // filled in.
    l = LoadProgramFolder(f.path(), 0.0);
    EXPECT_FALSE(l.firstStart);
    EXPECT_EQ(l.boxes.station2Index, 0);
}

// Only env.txt is written, with a step that is no number. It gives one problem, and so does each
// of the three files that are absent, in the order checked below.
TEST(LoadProgramFolder, ProblemsOfAllFilesInOneList) {
    TempFolder f;
    f.Write("env.txt", "[STEP]\r\nten\r\n");
    const LoadedFolder l = LoadProgramFolder(f.path(), 0.0);
    // An ASSERT, because the lines below index the list and a shorter one must end the test here.
    ASSERT_EQ(l.problems.size(), 4u);
    EXPECT_EQ(l.problems[0].file, "env.txt");
    EXPECT_EQ(l.problems[1].file, "myqth.txt");
    EXPECT_EQ(l.problems[2].file, "time-zone.txt");
    EXPECT_EQ(l.problems[3].file, "freq.txt");
    // No typed text is passed, so with a frequency index of -1 the default empty text is what the
    // box shows.
    const InputBoxes in = StartupInputBoxes(l.boxes, l.frequencies);
    EXPECT_EQ(in.frequency, "") << "no list, no selection";
    EXPECT_EQ(in.station1, -1);
}

// A frequency typed into the box is kept in velnori.ini (env.txt keeps -1 for it) and
// shown again at the next start; a text equal to an entry is that entry.
TEST(KeptFrequency, TheTypedTextWhenNoEntryIsPickedAndBackAtTheNextStart) {
    const std::vector<std::string> entries{"144.1", "1296", "10368.1"};
    const struct {
        int selected;
        const char* text;
        int index;
        const char* typed;
    } cases[] = {
        {1, "1296", 1, ""},             // picked
        {-1, "1296", 1, ""},            // typed as an entry stands
        {1, "1296.05", -1, "1296.05"},  // the index is stale once typed into
        {-1, " 2304 ", -1, " 2304 "},
        {-1, "", -1, ""},
        {-1, "  ", -1, ""},
        {7, "1296", 1, ""},  // an index past the list
    };
    for (const auto& c : cases) {
        // For 1296.05 with entry 1 selected, the text differs from entry 1 and equals no other, so
        // the index becomes -1 and the text is kept. For index 7 the bounds check fails first, and
        // the search by text then finds 1296 at 1.
        const KeptFrequency kept = FrequencyToKeep(entries, c.selected, c.text);
        EXPECT_EQ(kept.index, c.index) << '"' << c.text << '"';
        EXPECT_EQ(kept.typed, c.typed) << '"' << c.text << '"';
        // The next start shows what was kept.
        StartupBoxes boxes;
        // Setting the index alone is enough, as StartupFrequencyText reads nothing else of the
        // boxes.
        boxes.frequencyIndex = kept.index;
        const std::string shown = StartupFrequencyText(boxes, entries, kept.typed);
        EXPECT_EQ(shown, kept.index >= 0 ? entries[static_cast<std::size_t>(kept.index)] : std::string(c.typed));
        EXPECT_EQ(StartupInputBoxes(boxes, entries, kept.typed).frequency, shown);
    }
}

}  // namespace
