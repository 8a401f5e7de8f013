/*
 * Checks the station form and the list it edits, from the texts in the boxes to the file and
 * extras to be saved. ReadStationForm turns a StationForm into a StationEntry or an error naming
 * one box; FormOf turns an entry back into a form, and SwitchedForm converts between position
 * forms. StationListEdit starts from a StationFile and the extras kept by name, takes edits and
 * imports, then gives back the file, the extras to keep and the row where each station as read now
 * stands. Add and Replace return the refusal as text, so std::nullopt means the edit was made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DatabaseZone.h"
#include "StationListEdit.h"

using namespace velnori;

namespace {

// A list as read: Home, Remote and Reykjavik, in Shift_JIS with LF line ends, with extras
// kept for Remote and for a station of another list.
class StationListEditing : public testing::Test {
protected:
    StationFile file{{"NAME", "LAT", "LON"},
                     {{"Home", "35.40", "139.45"}, {"Remote", "-33.52", "151.12"}, {"Reykjavik", "64.09", "-21.56"}},
                     TextEncoding::ShiftJis,
                     LineEnd::Lf};
    // Keyed by station name, which is how an entry finds its extras: "Remote" matches a record of
    // the file above, "Elsewhere" matches none.
    StationExtrasByName extras;

    // The values stand in the order locator, minimum elevation, zone. GoogleTest builds a new
    // fixture for each test, so a test may change file or extras without touching the next one.
    void SetUp() override {
        extras["Remote"] = {"QF56od", 5.0, "Australia/Sydney"};
        extras["Elsewhere"] = {"", 10.0, ""};
    }

    // The names in row order, so that one comparison checks both the order and the number of
    // stations.
    static std::vector<std::string> Names(const StationListEdit& list) {
        std::vector<std::string> names;
        for (const StationEntry& e : list.Entries()) names.push_back(e.record.name);
        return names;
    }

    // Reads with the encoding of the fixture's list, so names must be writable in Shift_JIS.
    // ASSERT_TRUE cannot be used in a function that returns a value; a refusal is therefore
    // recorded as a failure and an empty entry lets the test go on.
    StationEntry Read(const StationForm& form, const StationEntry* original = nullptr) const {
        auto entry = ReadStationForm(form, original, file.encoding, ZoneNamed);
        EXPECT_TRUE(entry) << (entry ? "" : entry.error().message);
        return entry ? *entry : StationEntry{};
    }
};

// The zone check is the database the form is handed: a zone it alone knows is taken, one
// it does not know is refused, whatever the computer's own database holds.
TEST(ReadStationForm, AsksTheZoneDatabaseItIsHanded) {
    // A finder answers with a rule for a zone it knows and with null for one it does not.
    const ZoneFinder moonOnly = [](std::string_view name) -> std::shared_ptr<const ZoneRule> {
        if (name == "Moon/Base") return std::make_shared<FixedZone>(0.0);
        return nullptr;
    };
    // The values stand in the order name, position form, locator, latitude, longitude, minimum
    // elevation, zone. Only the zone changes between the two reads, so it alone decides the
    // outcome.
    StationForm form{"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "Moon/Base"};
    const auto taken = ReadStationForm(form, nullptr, TextEncoding::Utf8, moonOnly);
    ASSERT_TRUE(taken) << taken.error().message;
    EXPECT_EQ(taken->extras.zone, "Moon/Base");
    // A real zone, yet unknown to moonOnly: it would be taken if the form asked any other
    // database.
    form.zone = "Europe/London";
    const auto refused = ReadStationForm(form, nullptr, TextEncoding::Utf8, moonOnly);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().field, StationField::Zone);
}

TEST_F(StationListEditing, AStationByLocatorLandsAtTheSquaresCentreInDegreesAndMinutes) {
    StationForm form;
    // The spaces around the name are to be trimmed, and the locator below is to come back in its
    // usual mix of capitals and small letters.
    form.name = "  Malmo ";
    form.form = PositionForm::Locator;
    form.locator = "jo65mr";
    const StationEntry entry = Read(form);
    EXPECT_EQ(entry.record.name, "Malmo");
    // 55 43.75' N, 13 02.5' E, the centre of JO65mr, rounded to the minute.
    EXPECT_EQ(entry.record.LatitudeText(), "55.44");
    // 13 02.5' lies halfway between two minutes and goes away from zero, to 13 03'.
    EXPECT_EQ(entry.record.LongitudeText(), "13.03");
    EXPECT_EQ(entry.extras.locator, "JO65mr");

    // The locator box still holds "jo65mr" here, but only the boxes of the chosen position form
    // count, so the entry read has no locator.
    form.form = PositionForm::DecimalDegrees;
    form.latitude = "35.6667";
    form.longitude = "-139.75";
    const StationEntry byDegrees = Read(form);
    // 0.6667 of a degree is 40.002 minutes, which gives 35.40, and 0.75 is 45 minutes, which gives
    // 139.45; the sign is carried over.
    EXPECT_EQ(byDegrees.record.LatitudeText(), "35.40");
    EXPECT_EQ(byDegrees.record.LongitudeText(), "-139.45");
    EXPECT_EQ(byDegrees.extras.locator, "") << "no locator was given";
}

// Decimal degrees are kept exactly, to six places, for velnori.ini while myqth.txt gets the
// minute; an entry with an exact place opens in decimal degrees and keeps it while its
// boxes stand; the height is kept to the tenth of a metre, or refused naming its box.
TEST_F(StationListEditing, DecimalDegreesAndTheHeightAreKeptExactly) {
    StationForm form;
    form.name = "Shibuya";
    form.form = PositionForm::DecimalDegrees;
    // One digit more than the six places kept, so the rounding shows: 35.6581234 becomes 35.658123
    // and 139.7016789 becomes 139.701679.
    form.latitude = "35.6581234";
    form.longitude = "139.7016789";
    form.height = " 38.26 ";
    const StationEntry entry = Read(form);
    // 0.658123 of a degree is 39.49 minutes, so the list gets 39; 0.701679 is 42.10 minutes, so it
    // gets 42.
    EXPECT_EQ(entry.record.LatitudeText(), "35.39");
    EXPECT_EQ(entry.record.LongitudeText(), "139.42");
    // Both are optional, and reading an empty one below would be undefined, so the test stops here
    // if either is missing.
    ASSERT_TRUE(entry.extras.exactPosition && entry.extras.heightM);
    // Compared exactly, not nearly: the value kept must be the very double that the six-place text
    // stands for, or it would drift on each save.
    EXPECT_EQ(entry.extras.exactPosition->latitudeDeg, 35.658123);
    EXPECT_EQ(entry.extras.exactPosition->longitudeDeg, 139.701679);
    EXPECT_EQ(*entry.extras.heightM, 38.3);

    StationForm back = FormOf(entry);
    EXPECT_EQ(back.form, PositionForm::DecimalDegrees);
    EXPECT_EQ(back.latitude, "35.658123");
    EXPECT_EQ(back.longitude, "139.701679");
    EXPECT_EQ(back.height, "38.3");
    // A change outside the position boxes, which must not cost the entry its exact place.
    back.minimumElevationDeg = 2.0;
    const StationEntry again = Read(back, &entry);
    EXPECT_EQ(again.extras.exactPosition->longitudeDeg, 139.701679);
    EXPECT_EQ(again.record.LongitudeText(), "139.42");

    // In the list's degrees and minutes, a position typed anew has no exact place.
    form.form = PositionForm::DegreesMinutes;
    form.latitude = "35.39";
    form.longitude = "139.42";
    // An empty box means that no height is given, which is not the same as a height of 0.
    form.height = "";
    const StationEntry minute = Read(form);
    EXPECT_FALSE(minute.extras.exactPosition);
    EXPECT_FALSE(minute.extras.heightM);

    // One height above the range, one below it, one that is no number and one with text after the
    // number; all four get the same message with the range in it.
    for (const char* height : {"12000", "-1500", "high", "12 m"}) {
        form.height = height;
        const auto refused = ReadStationForm(form, nullptr, file.encoding, ZoneNamed);
        ASSERT_FALSE(refused) << height;
        EXPECT_EQ(refused.error().field, StationField::Height) << height;
        EXPECT_NE(refused.error().message.find("-1000 to 10000"), std::string::npos) << refused.error().message;
    }
}

TEST_F(StationListEditing, AFormLeftAsItStandsKeepsTheListsTexts) {
    // Texts the editor would not write itself: minutes past 59 and a fraction of a minute.
    const StationEntry odd{{"Odd", "35.75", "139.455"}, {"", 0.0, ""}, 4};
    // FormOf puts the texts of the list into the boxes unchanged, so a later read can tell that
    // they were not edited.
    StationForm form = FormOf(odd);
    EXPECT_EQ(form.form, PositionForm::DegreesMinutes);
    form.name = "Odd one";
    form.minimumElevationDeg = 3.0;
    // Without the original, "35.75" would be refused for its 75 minutes. It passes because the box
    // still holds what FormOf wrote for odd.
    StationEntry entry = Read(form, &odd);
    EXPECT_EQ(entry.record.LatitudeText(), "35.75");
    EXPECT_EQ(entry.record.LongitudeText(), "139.455");
    // The index says which station as read this entry stands for, so it has to survive an edit.
    EXPECT_EQ(entry.savedIndex, 4);
    EXPECT_EQ(entry.extras.minimumElevationDeg, 3.0);

    // In decimal degrees and back, the texts come back as they stand.
    StationForm decimal = SwitchedForm(form, PositionForm::DecimalDegrees, &odd);
    // 35 degrees and 75 minutes make 36.25 degrees; 139 degrees and 45.5 minutes make 139.7583.
    EXPECT_EQ(decimal.latitude, "36.2500");
    EXPECT_EQ(decimal.longitude, "139.7583");
    // Computing back from the four places shown would give whole minutes and lose the half. The
    // boxes still match the original's degrees, so its own text returns.
    EXPECT_EQ(Read(decimal, &odd).record.LongitudeText(), "139.455");
    EXPECT_EQ(SwitchedForm(decimal, PositionForm::DegreesMinutes, &odd).latitude, "35.75");

    // A station given by locator opens in that form and keeps its locator.
    const StationEntry byLocator{{"Malmo", "55.44", "13.03"}, {"JO65mr", 0.0, ""}, 0};
    form = FormOf(byLocator);
    EXPECT_EQ(form.form, PositionForm::Locator);
    EXPECT_EQ(form.locator, "JO65mr");
    EXPECT_EQ(Read(form, &byLocator).extras.locator, "JO65mr");
    // A position typed anew drops it.
    form = SwitchedForm(form, PositionForm::DegreesMinutes, &byLocator);
    // The switch shows the minute stored in the list, and as long as that text stands the position
    // counts as unedited.
    EXPECT_EQ(form.latitude, "55.44");
    form.latitude = "55.45";
    entry = Read(form, &byLocator);
    EXPECT_EQ(entry.record.LatitudeText(), "55.45");
    // 55.45 is no longer the centre of JO65mr, so keeping the locator would leave two positions
    // that disagree.
    EXPECT_EQ(entry.extras.locator, "");
}

// Most calls here pass no original, so SwitchedForm has only the boxes to work from and no list
// texts to restore.
TEST_F(StationListEditing, SwitchingTheFormConvertsWhatCanBeRead) {
    StationForm form;
    form.form = PositionForm::DecimalDegrees;
    form.latitude = "55.7292";
    form.longitude = "13.0417";
    StationForm dm = SwitchedForm(form, PositionForm::DegreesMinutes, nullptr);
    // 0.7292 of a degree is 43.75 minutes and 0.0417 is 2.5 minutes, which round to 44 and 3.
    EXPECT_EQ(dm.latitude, "55.44");
    EXPECT_EQ(dm.longitude, "13.03");
    // The rounded place, 55 44' N and 13 03' E, still lies inside JO65mr, which spans 55 42.5' to
    // 55 45' and 13 00' to 13 05'.
    EXPECT_EQ(SwitchedForm(dm, PositionForm::Locator, nullptr).locator, "JO65mr");
    form.form = PositionForm::Locator;
    form.locator = "FN31pr";
    const StationForm decimal = SwitchedForm(form, PositionForm::DecimalDegrees, nullptr);
    // The degrees come from the centre after rounding to the minute: 41 43.75' becomes 41 44', or
    // 41.7333, where the centre itself would show 41.7292.
    EXPECT_EQ(decimal.latitude, "41.7333");
    EXPECT_EQ(decimal.longitude, "-72.7167");
    // What cannot be read stays as typed.
    form.form = PositionForm::DegreesMinutes;
    form.latitude = "north";
    const StationForm kept = SwitchedForm(form, PositionForm::DecimalDegrees, nullptr);
    // The form changes even so, and the text is left for the user to correct in the new form.
    EXPECT_EQ(kept.form, PositionForm::DecimalDegrees);
    EXPECT_EQ(kept.latitude, "north");
}

TEST_F(StationListEditing, AFormThatCannotBeTakenNamesItsBox) {
    // Each row spoils one box and leaves the others acceptable, so the field reported can only
    // come from that box. The name with bytes outside ASCII is split before its "d" because d is a
    // hexadecimal digit and would otherwise be read as part of the escape.
    const struct {
        const char* name;
        PositionForm form;
        const char* locator;
        const char* latitude;
        const char* longitude;
        double elevation;
        const char* zone;
        StationField field;
        const char* says;
        // These two come last with acceptable defaults, so that only the rows testing them need to
        // give them.
        double receiver = 50.0;  // K
        double beamwidth = 0.0;  // degrees
    } cases[] = {
        {"  ", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "", StationField::Name, "a name"},
        {"Say \"hi\", there", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "", StationField::Name,
         "double quote"},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "", StationField::Name, "Shift_JIS cannot write"},
        {"X", PositionForm::Locator, "JO65M", "", "", 0, "", StationField::Locator, "4, 6 or 8 characters"},
        {"X", PositionForm::DegreesMinutes, "", "35.75", "139.45", 0, "", StationField::Latitude, "75 minutes"},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "200", 0, "", StationField::Longitude, "beyond 180"},
        {"X", PositionForm::DecimalDegrees, "", "35.6667", "east", 0, "", StationField::Longitude,
         "not decimal degrees"},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", -5.5, "", StationField::MinimumElevation,
         "-5 to 90"},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", 90.5, "", StationField::MinimumElevation,
         "-5 to 90"},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", NAN, "", StationField::MinimumElevation, "-5 to 90"},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "Mars/Base", StationField::Zone, "zone database"},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "system", StationField::Zone, "zone database"},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "", StationField::ReceiverTemperature,
         "The receiver temperature 0.5 K lies outside 1 to 100000 K", 0.5},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "", StationField::ReceiverTemperature,
         "1 to 100000 K", NAN},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "", StationField::Beamwidth,
         "The beamwidth 90.5 lies outside 0 to 90 degrees", 50.0, 90.5},
        {"X", PositionForm::DegreesMinutes, "", "35.40", "139.45", 0, "", StationField::Beamwidth, "0 to 90 degrees",
         50.0, -0.1},
    };
    // The NAN rows matter because every ordered comparison with NaN is false: a check asking only
    // whether a value lies below or above the range would let it through.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        StationForm form{c.name, c.form, c.locator, c.latitude, c.longitude, c.elevation, c.zone};
        // Set by name, since the initialiser above ends at the zone and leaves the later members
        // at their defaults.
        form.receiverTemperatureK = c.receiver;
        form.beamwidthDeg = c.beamwidth;
        const auto entry = ReadStationForm(form, nullptr, TextEncoding::ShiftJis, ZoneNamed);
        ASSERT_FALSE(entry);
        EXPECT_EQ(entry.error().field, c.field);
        EXPECT_NE(entry.error().message.find(c.says), std::string::npos) << entry.error().message;
    }
    // The same name is fine in a list kept in UTF-8, and a known zone is taken.
    const StationForm polish{
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA",
        PositionForm::DegreesMinutes,
        "",
        "51.46",
        "19.27",
        -5,
        "Europe/Warsaw"};
    const auto entry = ReadStationForm(polish, nullptr, TextEncoding::Utf8, ZoneNamed);
    ASSERT_TRUE(entry) << entry.error().message;
    EXPECT_EQ(entry->extras.zone, "Europe/Warsaw");
    // The lower end of the range belongs to it: -5 is taken, while -5.5 was refused above.
    EXPECT_EQ(entry->extras.minimumElevationDeg, -5.0);
}

TEST_F(StationListEditing, SavedIndexesFollowMovesRemovalsAndAdditions) {
    StationListEdit list(file, extras);
    EXPECT_EQ(list.Entries()[1].extras.zone, "Australia/Sydney") << "extras found by name";
    // Move takes a row and a step, and returns whether the station moved; a row outside the list,
    // such as 7 below, is refused as well.
    EXPECT_TRUE(list.Move(0, 1));
    EXPECT_FALSE(list.Move(2, 1)) << "the last cannot go down";
    EXPECT_FALSE(list.Move(0, -1)) << "the first cannot go up";
    EXPECT_FALSE(list.Move(7, -1));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Remote", "Home", "Reykjavik"}));
    // Indexed by the place in the list as read, with the row now as the value: Home was 0 and is
    // at 1, Remote was 1 and is at 0.
    EXPECT_EQ(list.NewIndexOfSaved(), (std::vector<int>{1, 0, 2}));
    list.Remove(2);
    EXPECT_TRUE(list.Add({{"Home", "1.00", "2.00"}, {}, -1})) << "refused: a name the list has";
    // The entry claims saved index 0, which is Home's. Add must not believe it, or two rows would
    // stand for the same saved station.
    EXPECT_EQ(list.Add({{"Oslo", "59.55", "10.45"}, {}, 0}), std::nullopt);
    EXPECT_TRUE(list.Move(2, -1));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Remote", "Oslo", "Home"}));
    // Home is at row 2, Remote at row 0, and the removed Reykjavik gives -1. The array keeps the
    // length of the list as read, so Oslo has no place in it.
    EXPECT_EQ(list.NewIndexOfSaved(), (std::vector<int>{2, 0, -1})) << "an added station stands for none";

    // Renamed, a station keeps its place in the list as read.
    StationEntry renamed = list.Entries()[0];
    renamed.record.name = "Sydney";
    EXPECT_EQ(list.Replace(0, renamed), std::nullopt);
    renamed.record.name = "Home";
    EXPECT_TRUE(list.Replace(0, renamed)) << "refused: a name another station has";
    // The refused Replace has changed nothing, and row 0 still stands for the station read as
    // Remote.
    EXPECT_EQ(list.NewIndexOfSaved(), (std::vector<int>{2, 0, -1}));

    const StationFile out = list.File();
    EXPECT_EQ(out.header, file.header);
    EXPECT_EQ(out.encoding, TextEncoding::ShiftJis);
    EXPECT_EQ(out.lineEnd, LineEnd::Lf);
    ASSERT_EQ(out.records.size(), 3u);
    EXPECT_EQ(out.records[0].name, "Sydney");
    EXPECT_EQ(out.records[0].LatitudeText(), "-33.52");
}

TEST_F(StationListEditing, TheExtrasGoWithTheStationUnderItsNameNow) {
    StationListEdit list(file, extras);
    StationEntry remote = list.Entries()[1];
    remote.record.name = "Sydney";
    ASSERT_EQ(list.Replace(1, remote), std::nullopt);
    StationEntry home = list.Entries()[0];
    home.extras.minimumElevationDeg = 15.0;
    ASSERT_EQ(list.Replace(0, home), std::nullopt);
    // Removing a station and adding one of the same name with default extras must leave no extras
    // behind for it.
    list.Remove(2);
    ASSERT_EQ(list.Add({{"Reykjavik", "64.09", "-21.56"}, {}, -1}), std::nullopt);
    // KeptExtras is handed the map as it was before the edits, since the list itself knows nothing
    // of stations in other lists.
    const auto kept = list.KeptExtras(extras);
    // Sydney, Home and Elsewhere.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.count("Remote"), 0u) << "the old name goes";
    EXPECT_EQ(kept.at("Sydney").locator, "QF56od") << "a rename carries the extras over";
    EXPECT_EQ(kept.at("Sydney").zone, "Australia/Sydney");
    EXPECT_EQ(kept.at("Home").minimumElevationDeg, 15.0);
    EXPECT_EQ(kept.at("Elsewhere").minimumElevationDeg, 10.0) << "a station of another list keeps its extras";
    EXPECT_EQ(kept.count("Reykjavik"), 0u) << "the defaults are not kept";

    // Extras set back to the defaults are dropped.
    home.extras = {};
    ASSERT_EQ(list.Replace(0, home), std::nullopt);
    EXPECT_EQ(list.KeptExtras(extras).count("Home"), 0u);

    // A receiver temperature or a beamwidth alone is kept, and goes through the form and back.
    for (const auto& [receiver, beam] : {std::pair{30.0, 0.0}, std::pair{50.0, 12.5}}) {
        home.extras = {};
        home.extras.receiverTemperatureK = receiver;
        home.extras.beamwidthDeg = beam;
        const StationEntry read = Read(FormOf(home), &list.Entries()[0]);
        EXPECT_EQ(read.extras.receiverTemperatureK, receiver);
        EXPECT_EQ(read.extras.beamwidthDeg, beam);
        ASSERT_EQ(list.Replace(0, read), std::nullopt);
        // Checked first because at() throws when the name is missing.
        ASSERT_EQ(list.KeptExtras(extras).count("Home"), 1u) << receiver << " " << beam;
        EXPECT_EQ(list.KeptExtras(extras).at("Home").receiverTemperatureK, receiver);
        EXPECT_EQ(list.KeptExtras(extras).at("Home").beamwidthDeg, beam);
    }
}

TEST_F(StationListEditing, StationsOfOneNameShareTheirExtras) {
    // A list as read may hold a name twice although Add refuses one, so the record is put into the
    // file before the list is made.
    file.records.push_back({"Home", "35.41", "139.46"});
    StationListEdit list(file, extras);
    StationEntry second = list.Entries()[3];
    second.extras.minimumElevationDeg = 20.0;
    EXPECT_EQ(list.Replace(3, second), std::nullopt) << "its own name is no other station's";
    // Extras are kept by name, with room for one set per name, so changing row 3 has to change row
    // 0 too.
    EXPECT_EQ(list.Entries()[0].extras.minimumElevationDeg, 20.0);
    EXPECT_EQ(list.KeptExtras(extras).at("Home").minimumElevationDeg, 20.0);
}

TEST_F(StationListEditing, AnImportAppendsNewNamesOrReplacesTheList) {
    const std::vector<StationRecord> other = {
        {"Remote", "-33.50", "151.10"}, {"Elsewhere", "10.00", "20.00"}, {"Oslo", "59.55", "10.45"}};
    StationListEdit list(file, extras);
    // Remote is listed already and passed over; Elsewhere and Oslo go to the end, so the rows of
    // the stations as read do not shift.
    ImportOutcome outcome = list.Import(other, ImportMode::Append, extras);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.alreadyListed, 1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Home", "Remote", "Reykjavik", "Elsewhere", "Oslo"}));
    EXPECT_EQ(list.Entries()[1].record.LatitudeText(), "-33.52") << "the listed station stays as it was";
    EXPECT_EQ(list.Entries()[3].extras.minimumElevationDeg, 10.0) << "the extras kept for its name";
    EXPECT_EQ(list.NewIndexOfSaved(), (std::vector<int>{0, 1, 2}));

    outcome = list.Import(other, ImportMode::Replace, extras);
    EXPECT_EQ(outcome.added, 3);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Remote", "Elsewhere", "Oslo"}));
    EXPECT_EQ(list.Entries()[0].record.LatitudeText(), "-33.50");
    EXPECT_EQ(list.Entries()[0].extras.locator, "QF56od");
    // Remote is in the new list too, but as an imported station: an equal name does not tie it to
    // the one read before.
    EXPECT_EQ(list.NewIndexOfSaved(), (std::vector<int>{-1, -1, -1})) << "the stations as read are gone";
}

TEST_F(StationListEditing, TheListTakesNoMoreThan2000Stations) {
    std::vector<StationRecord> many;
    for (int i = 0; i < 2003; ++i) many.push_back({"S" + std::to_string(i), "1.00", "2.00"});
    StationListEdit list(file, extras);
    const ImportOutcome outcome = list.Import(many, ImportMode::Append, extras);
    // Three stations are listed already, so 1997 of the 2003 fit and 6 are left over.
    EXPECT_EQ(outcome.added, 1997);
    EXPECT_EQ(outcome.beyondLimit, 6);
    EXPECT_EQ(list.Entries().size(), 2000u);
    const auto refused = list.Add({{"One more", "1.00", "2.00"}, {}, -1});
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("2000"), std::string::npos) << *refused;

    // A list read with more keeps them all, and the records past the 2000th are written.
    StationFile big = file;
    big.records = many;
    // The limit holds for adding and importing, not for making the list from a file; otherwise
    // saving a long list would cut it short.
    StationListEdit read(big, extras);
    EXPECT_EQ(read.File().records.size(), 2003u);
    EXPECT_EQ(read.NewIndexOfSaved().size(), 2003u);
}

}  // namespace
