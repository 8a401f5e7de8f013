#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FailingWrites.h"
#include "FrequencyFile.h"
#include "TempFolder.h"
#include "TextDecoding.h"
#include "TimeZoneFile.h"

using namespace velnori;

namespace {

TEST(SaveFrequencyFile, OneEntryALineReadBackAsWritten) {
    TempFolder f;
    const std::vector<std::string> entries = {"50.1", "144.1", "", "1296, EME", " 2304"};
    const SaveOutcome outcome = SaveFrequencyFile(f.path(), entries);
    ASSERT_TRUE(outcome.saved) << outcome.message;
    EXPECT_EQ(f.Read("freq.txt"), "50.1\r\n144.1\r\n\r\n\"1296, EME\"\r\n\" 2304\"\r\n");
    EXPECT_EQ(ParseFrequencyFile(f.Read("freq.txt")).entries, entries);

    // The sample list, as the build puts it beside the program, comes back byte for byte.
    const std::string sample = "50.1\r\n144.1\r\n432.1\r\n1296\r\n2304.1\r\n5760.1\r\n10368.1\r\n";
    const auto text = FrequencyFileText(ParseFrequencyFile(sample).entries);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, sample);

    // A list that began with two byte-order marks: the first entry keeps the second behind
    // a mark of the file's own (a fuzzing finding: bare, its quote could not be written).
    const std::string twoMarks = "\xEF\xBB\xBF\xEF\xBB\xBF-\x19\"\r\n1296\r\n";
    const std::vector<std::string> read = ParseFrequencyFile(DecodeFileText(twoMarks).text).entries;
    ASSERT_EQ(read.size(), 2u);
    const auto back = FrequencyFileText(read);
    ASSERT_TRUE(back) << back.error().what;
    EXPECT_EQ(*back, twoMarks);
}

TEST(SaveFrequencyFile, AnEntryThatCannotBeWrittenLeavesTheFileAsItWas) {
    TempFolder f;
    f.Write("freq.txt", "1296\r\n");
    const SaveOutcome outcome = SaveFrequencyFile(f.path(), {"144.1", "\"fast\", really"});
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message, "The frequency list could not be saved to \"freq.txt\" in " + f.path() +
                                   ": entry 2, \"\"fast\", really\", has a double quote where it needs quotes, which "
                                   "the file cannot write. The file keeps the frequencies it had.");
    EXPECT_EQ(f.Read("freq.txt"), "1296\r\n");

    {
        FailingWrites full;
        EXPECT_FALSE(SaveFrequencyFile(f.path(), {"144.1"}).saved);
    }
    EXPECT_EQ(f.Read("freq.txt"), "1296\r\n");
}

TEST(SaveTimeZoneFile, HoursOrAZoneNameReadBackAsWritten) {
    const struct {
        std::string entry;
        std::string bytes;
        double offset;
    } cases[] = {
        {"-9", "-9\r\n", -0.375},
        {"5.5", "5.5\r\n", 5.5 / 24.0},
        {"Asia/Tokyo", "Asia/Tokyo\r\n", -0.375},  // no number: read as 0, so -9
        {"UTC+9, Japan", "\"UTC+9, Japan\"\r\n", -0.375},
        {"", "\r\n", -0.375},
        // A file that began with two byte-order marks: the second is the entry's, which a
        // mark of the file's own keeps; bare, a quote in it could not be written at all.
        {"\xEF\xBB\xBF-9\"", "\xEF\xBB\xBF\xEF\xBB\xBF-9\"\r\n", -0.375},
        {"\xEF\xBB\xBF"
         "5, more",
         "\xEF\xBB\xBF\"\xEF\xBB\xBF"
         "5, more\"\r\n",
         -0.375},
    };
    for (const auto& c : cases) {
        TempFolder f;
        f.Write("time-zone.txt", "3\r\n");
        const SaveOutcome outcome = SaveTimeZoneFile(f.path(), c.entry);
        ASSERT_TRUE(outcome.saved) << outcome.message;
        EXPECT_EQ(f.Read("time-zone.txt"), c.bytes);
        const TimeZoneReading r = ParseTimeZoneFile(DecodeFileText(c.bytes).text);
        EXPECT_EQ(r.entry, c.entry);
        EXPECT_EQ(r.offset, c.offset) << c.entry;
    }
}

TEST(SaveTimeZoneFile, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder f;
    f.Write("time-zone.txt", "-9\r\n");
    SaveOutcome outcome;
    {
        FailingWrites full;
        outcome = SaveTimeZoneFile(f.path(), "5");
    }
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message, "The time zone could not be saved to \"time-zone.txt\" in " + f.path() +
                                   ": File too large. The file keeps the time zone it had.");
    EXPECT_EQ(f.Read("time-zone.txt"), "-9\r\n");
    EXPECT_FALSE(TimeZoneFileText("\"JST\", Tokyo"));
}

}  // namespace
