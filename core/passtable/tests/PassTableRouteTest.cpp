// The table computed per moment in the classic sky (the sky once, then each station's view
// of it) against the table computed station by station with whole ephemeris steps, on
// random inputs: the rows, the marks, the moments and the ephemeris state left behind must
// agree to the bit.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "Calendar.h"
#include "ExampleStations.h"
#include "Fixtures.h"
#include "Int16.h"
#include "NumberText.h"
#include "PassTable.h"

using namespace velnori;

namespace {

// The table station by station: station 2's pass (a priming step, then 144 whole steps
// keeping its Moon texts), station 1's pass the same way building the rows, then the marks
// from the two elevation texts. Every step is a whole EphemerisStep on the one state.
Expected<PassTable, InputError> StationByStationTable(const InputBoxes& boxes, const DataFiles& data,
                                                      EphemerisState& state) {
    CalcInputs station1;
    CalcInputs station2;
    // Both stations are read before the first step, so a failed read returns with the state
    // untouched.
    if (auto error = ReadInputs(boxes, InputBox::Station1, data, station1)) return *error;
    if (auto error = ReadInputs(boxes, InputBox::Station2, data, station2)) return *error;

    const double tz = data.TimeZoneOffset;
    // The index of the last row: a RowCount of 144 gives 143. A RowCount of 0 gives -1, as does a
    // value that does not convert, and then the loops below do not run and the table stays empty.
    const int last = ToInt16(state.RowCount - 1.0).value_or(-1);
    // Each array has slots 0 to 200, so RowCount may be at most 201. Station 2's texts have to be
    // kept here because station 1's steps overwrite state.Texts.
    struct StoredMoonTexts {
        std::array<std::string, 201> station2Azimuth;
        std::array<std::string, 201> station2Elevation;
        std::array<std::string, 201> station1Elevation;
    };
    const auto storedTexts = std::make_unique<StoredMoonTexts>();
    StoredMoonTexts& stored = *storedTexts;
    PassTable table;
    CalcInputs windowInputs;

    // Station 2 goes first and station 1 last, so the state left behind is that of station 1's
    // final step. Swapping the passes would change the state that the tests compare afterwards.
    windowInputs = station2;
    SetObserver(state, windowInputs);
    double d = windowInputs.step / 1440.0;
    // The priming step runs one step before the start, so row 0 already has a predecessor in the
    // state. Going back by d and forward again may round to a neighbour of the start, so the pair
    // must stay as two separate operations for the moments to agree to the bit.
    windowInputs.moment = windowInputs.moment - d;
    EphemerisStep(state, windowInputs.moment, tz);
    windowInputs.moment = windowInputs.moment + d;
    // The moment is advanced by repeated addition, and its rounding builds up from row to row.
    // Computing start + i * d instead could give other last bits.
    for (int i = 0; i <= last; ++i) {
        EphemerisStep(state, windowInputs.moment, tz);
        stored.station2Azimuth[static_cast<std::size_t>(i)] = state.Texts.MoonAzimuthText;
        stored.station2Elevation[static_cast<std::size_t>(i)] = state.Texts.MoonElevationText;
        windowInputs.moment = windowInputs.moment + d;
    }

    windowInputs = station1;
    // The state holds one observer at a time, so station 1 has to be set before its own priming
    // step, or its rows would be computed for station 2.
    SetObserver(state, windowInputs);
    d = windowInputs.step / 1440.0;
    windowInputs.moment = windowInputs.moment - d;
    EphemerisStep(state, windowInputs.moment, tz);
    windowInputs.moment = windowInputs.moment + d;
    table.rows.resize(static_cast<std::size_t>(last + 1));
    for (int i = 0; i <= last; ++i) {
        EphemerisStep(state, windowInputs.moment, tz);
        const RowTexts& t = state.Texts;
        const auto n = static_cast<std::size_t>(i);
        PassRow& row = table.rows[n];
        row.utc = windowInputs.moment;
        // The order here is the column order: starts is indexed by the same position, and Field is
        // later asked for cells by Column. Only the two station 2 entries come from the stored
        // texts; the others point into state.Texts and must be copied before the next step
        // replaces them.
        const std::string* parts[ColumnCount] = {&t.LocalText,
                                                 &t.UtcText,
                                                 &t.SunAzimuthText,
                                                 &t.SunElevationText,
                                                 &t.MoonAzimuthText,
                                                 &t.MoonElevationText,
                                                 &stored.station2Azimuth[n],
                                                 &stored.station2Elevation[n],
                                                 &t.RangeText,
                                                 &t.FluxText,
                                                 &t.DopplerText};
        // Each start is the text length before its cell is appended. Cells of 15 and 11 characters
        // would give the starts 0, 15 and 26.
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            row.starts[c] = static_cast<std::uint16_t>(row.text.size());
            row.text += *parts[c];
        }
        // One extra entry holds the end of the text, so the last column is bounded like the
        // others, from starts[c] to starts[c + 1].
        row.starts[ColumnCount] = static_cast<std::uint16_t>(row.text.size());
        stored.station1Elevation[n] = t.MoonElevationText;
        windowInputs.moment = windowInputs.moment + d;
    }

    for (int i = 0; i <= last; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // The decision rests on the elevation texts, not on the unrounded elevations in the state.
        // The star replaces the first character instead of being inserted, so the starts recorded
        // above stay right.
        if (BothAboveHorizon(stored.station1Elevation[n], stored.station2Elevation[n])) {
            table.rows[n].text[0] = '*';
            table.rows[n].marked = true;
        }
    }
    return table;
}

// The first number of a row that is not to the bit what the reference row's text reads
// as (NaN where the text shows "---"), empty when all are.
std::string NumbersNotShown(const PassRow& row, const PassRow& reference) {
    // The reference rows never fill their values, so the numbers are held against the reference
    // text instead.
    const RowValues& v = row.values;
    const std::pair<Column, double> numbers[] = {{Column::SunAzimuth, v.sunAzimuthDeg},
                                                 {Column::SunElevation, v.sunElevationDeg},
                                                 {Column::Moon1Azimuth, v.moon1AzimuthDeg},
                                                 {Column::Moon1Elevation, v.moon1ElevationDeg},
                                                 {Column::Moon2Azimuth, v.moon2AzimuthDeg},
                                                 {Column::Moon2Elevation, v.moon2ElevationDeg},
                                                 {Column::Range, v.rangeKm},
                                                 {Column::Flux, v.flux},
                                                 {Column::Doppler, v.dopplerKhz}};
    for (const auto& [column, value] : numbers) {
        const std::string_view text = reference.Field(column);
        // The value must be the number as shown, not the unrounded one: for a cell reading 56.7 it
        // has to be exactly what NumberValue makes of that text. NaN is tested with isnan, as NaNs
        // can differ in their bits.
        const bool same = text == "---"
                              ? std::isnan(value)
                              : std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(NumberValue(text));
        if (!same) return "column " + std::to_string(static_cast<int>(column)) + " \"" + std::string(text) + "\"";
    }
    return {};
}

// Hexadecimal floating point shows a double without decimal rounding, and the raw bits beside it
// tell apart NaNs that would print alike.
std::string Bits(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%a (%016llx)", x,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)));
    return text;
}

// Every field of two states, doubles compared bit for bit (so -0.0 and 0.0, and two NaNs
// of different bits, differ); the name of the first field that differs, empty when none.
std::string FirstDifference(const EphemerisState& a, const EphemerisState& b) {
    // The fields are listed by hand, so a field added to EphemerisState needs an entry here, or in
    // the texts below, before a difference in it can be noticed.
    const struct {
        const char* name;
        double a, b;
    } numbers[] = {
        {"PI", a.PI, b.PI},
        {"DEG", a.DEG, b.DEG},
        {"SiderealRatio", a.SiderealRatio, b.SiderealRatio},
        {"RowCount", a.RowCount, b.RowCount},
        {"LatitudeDeg", a.LatitudeDeg, b.LatitudeDeg},
        {"LongitudeDeg", a.LongitudeDeg, b.LongitudeDeg},
        {"FrequencyMHz", a.FrequencyMHz, b.FrequencyMHz},
        {"StepMinutes", a.StepMinutes, b.StepMinutes},
        {"Wavelength", a.Wavelength, b.Wavelength},
        {"LatitudeRad", a.LatitudeRad, b.LatitudeRad},
        {"LatitudeSin", a.LatitudeSin, b.LatitudeSin},
        {"LatitudeCos", a.LatitudeCos, b.LatitudeCos},
        {"LongitudeRad", a.LongitudeRad, b.LongitudeRad},
        {"GeocentricLatitude", a.GeocentricLatitude, b.GeocentricLatitude},
        {"Rho", a.Rho, b.Rho},
        {"ObserverX", a.ObserverX, b.ObserverX},
        {"ObserverY", a.ObserverY, b.ObserverY},
        {"ObserverZ", a.ObserverZ, b.ObserverZ},
        {"CurrentMoment", a.CurrentMoment, b.CurrentMoment},
        {"PreviousRange", a.PreviousRange, b.PreviousRange},
        {"SunAzimuth", a.SunAzimuth, b.SunAzimuth},
        {"SunElevation", a.SunElevation, b.SunElevation},
        {"MoonAzimuth", a.MoonAzimuth, b.MoonAzimuth},
        {"MoonElevation", a.MoonElevation, b.MoonElevation},
        {"Range", a.Range, b.Range},
        {"Flux", a.Flux, b.Flux},
        {"Doppler", a.Doppler, b.Doppler},
    };
    for (const auto& n : numbers) {
        if (std::bit_cast<std::uint64_t>(n.a) != std::bit_cast<std::uint64_t>(n.b)) {
            return std::string(n.name) + ": " + Bits(n.a) + " against " + Bits(n.b);
        }
    }
    if (a.MonthStartDays != b.MonthStartDays) return "MonthStartDays";
    const struct {
        const char* name;
        // These are references into the two states, so nothing is copied; the table must not
        // outlive a and b.
        const std::string &a, &b;
    } texts[] = {
        {"LocalText", a.Texts.LocalText, b.Texts.LocalText},
        {"UtcText", a.Texts.UtcText, b.Texts.UtcText},
        {"SunAzimuthText", a.Texts.SunAzimuthText, b.Texts.SunAzimuthText},
        {"SunElevationText", a.Texts.SunElevationText, b.Texts.SunElevationText},
        {"MoonAzimuthText", a.Texts.MoonAzimuthText, b.Texts.MoonAzimuthText},
        {"MoonElevationText", a.Texts.MoonElevationText, b.Texts.MoonElevationText},
        {"RangeText", a.Texts.RangeText, b.Texts.RangeText},
        {"FluxText", a.Texts.FluxText, b.Texts.FluxText},
        {"DopplerText", a.Texts.DopplerText, b.Texts.DopplerText},
    };
    for (const auto& t : texts) {
        if (t.a != t.b) return std::string(t.name) + ": \"" + t.a + "\" against \"" + t.b + "\"";
    }
    return {};
}

// Random boxes and station files: stations anywhere, the poles and places past them among
// them, now and then the same station twice; steps of either sign up to the 16-bit bounds;
// dates from the year 1 to 9999, mostly within the day count's exact years, some where the
// moments cross a power of two of days; time zones of whole and half hours and odd
// fractions of a day.
class RandomInputs {
public:
    // Only the station count and station 1, which stays record 0 throughout, are set here. Next
    // has to run before the boxes and data describe a whole input.
    explicit RandomInputs(std::uint64_t seed) : random_(seed) {
        data_.StationCount = 3;
        boxes_.station1 = 0;
    }

    void Next() {
        for (int i = 0; i < data_.StationCount; ++i) {
            // Separate statements fix the order of the two draws; as arguments of one call, their
            // order would be left to the compiler.
            std::string latitude = Latitude();
            std::string longitude = DegreesMinutes(Uniform(-180.0, 180.0));
            data_.StationTable[static_cast<std::size_t>(i)] =
                StationRecord("S" + std::to_string(i), std::move(latitude), std::move(longitude));
        }
        const int pick = Whole(0, 9);
        // Two picks in ten make station 2 the same record as station 1; the others choose record 1
        // or 2.
        boxes_.station2 = pick < 2 ? 0 : Whole(1, data_.StationCount - 1);

        char text[48];
        // Of the 16 values, 0 and 1 give a date near a power of two, 2 to 13 a year from 1901 to
        // 2099, and 14 and 15 a year from 1 to 9999.
        const int when = Whole(0, 15);
        if (when < 2) {
            // Near a power of two of the day count, where the start less a step and plus a
            // step again is not always the start.
            static constexpr int Binades[] = {16384, 32768, 65536};
            // For 32768 the day lies between 32738 and 32798. From 32768 up, neighbouring doubles
            // are twice as far apart as just below it, so sums that cross it round differently.
            const CalendarFields f = FieldsOf(Binades[Whole(0, 2)] + Whole(-30, 30));
            std::snprintf(text, sizeof text, "%04d/%02d/%02d", static_cast<int>(f.year), f.month, f.day);
        } else {
            const int year = when < 14 ? Whole(1901, 2099) : Whole(1, 9999);
            // The day stops at 28, so it exists in every month, February included.
            std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, Whole(1, 12), Whole(1, 28));
        }
        boxes_.date = text;
        if (Whole(0, 3) == 0) {
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", Whole(0, 23), Whole(0, 59), Whole(0, 59));
        } else {
            std::snprintf(text, sizeof text, "%02d:%02d", Whole(0, 23), Whole(0, 59));
        }
        boxes_.time = text;

        // Half the draws take a step from this list and half a value from -500 to 500. With 32767
        // minutes, d is about 22.75 days, and 144 rows span almost nine years.
        static constexpr int Steps[] = {1, 10, -10, 60, -1, 1440, 32767, -32767, -32768, 7};
        const int s = Whole(0, 19);
        int step = s < 10 ? Steps[s] : Whole(-500, 500);
        // A drawn 0 becomes 3, since with a step of 0 all rows would fall on one moment.
        if (step == 0) step = 3;
        boxes_.step = std::to_string(step);

        static constexpr const char* Frequencies[] = {"1296", "144.1", "432", "10368", "0.0001", "-50.5", "5760"};
        boxes_.frequency = Frequencies[Whole(0, 6)];

        static constexpr double Zones[] = {-9.0 / 24.0, 5.0 / 24.0, -5.5 / 24.0, 12.0 / 24.0, -13.0 / 24.0, 0.1234};
        data_.TimeZoneOffset = Zones[Whole(0, 5)];
    }

    const InputBoxes& boxes() const { return boxes_; }
    const DataFiles& data() const { return data_; }

    // A state as the program may hand it over: fresh, or after a real-time step for some
    // other station with its PreviousRange.
    EphemerisState State() {
        // This draws from the same generator as Next, so adding or moving a call changes the
        // inputs of later rounds.
        EphemerisState state;
        InitConstants(state);
        if (Whole(0, 1) == 0) {
            // Only what the observer needs is filled in; the moment and the time zone go to
            // EphemerisStep directly. That zone, -0.375, is independent of the one drawn for the
            // table.
            CalcInputs other;
            other.latitude = Uniform(-90.0, 90.0);
            other.longitude = Uniform(-180.0, 180.0);
            other.frequency = 144.0;
            other.step = 10;
            SetObserver(state, other);
            EphemerisStep(state, Uniform(30000.0, 60000.0), -0.375);
        }
        return state;
    }

    // Names the input of a failing round, with the time zone to the bit. The starting state is not
    // part of it.
    std::string Describe() const {
        std::string d = "date " + boxes_.date + ", time " + boxes_.time + ", step " + boxes_.step + ", frequency " +
                        boxes_.frequency + ", time zone " + Bits(data_.TimeZoneOffset) + ", stations";
        for (int i : {boxes_.station1, boxes_.station2}) {
            const StationRecord& s = data_.StationTable[static_cast<std::size_t>(i)];
            d += " (" + s.LatitudeText() + ", " + s.LongitudeText() + ")";
        }
        return d;
    }

private:
    // Both bounds can be drawn here, while Uniform leaves out its upper one.
    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

    // Plain rounding to two decimals: 45.678 becomes "45.68". The digits after the point can
    // therefore run up to 99, not just 59.
    static std::string DegreesMinutes(double degrees) {
        char text[48];
        std::snprintf(text, sizeof text, "%.2f", degrees);
        return text;
    }

    std::string Latitude() {
        // Cases 0 to 4 come up once in twenty draws each, and case 4 can pass the poles by far, up
        // to 400 either way. The remaining fifteen stay between -90 and 90.
        switch (Whole(0, 19)) {
            case 0: return "90";
            case 1: return "-90";
            case 2: return "89.59";
            case 3: return "0";
            case 4: return DegreesMinutes(Uniform(-400.0, 400.0));
            default: return DegreesMinutes(Uniform(-90.0, 90.0));
        }
    }

    std::mt19937_64 random_;
    DataFiles data_;
    InputBoxes boxes_;
};

#if defined(__SANITIZE_ADDRESS__)
// The seed is the same in both builds, so the shorter run covers the first 300 rounds of the
// longer one.
constexpr int TableCount = 300;
#else
constexpr int TableCount = 2000;
#endif

TEST(BuildPassTable, GivesToTheBitWhatStationByStationStepsGive) {
    RandomInputs inputs(20240602);
    for (int k = 0; k < TableCount; ++k) {
        inputs.Next();
        EphemerisState perMoment = inputs.State();
        // The copy is taken before either route runs, so both start from the same bits, including
        // any PreviousRange left by an earlier step.
        EphemerisState byStation = perMoment;
        ClassicSky sky(perMoment, {});
        const auto table = TableOfBoxes(inputs.boxes(), inputs.data(), sky);
        const auto reference = StationByStationTable(inputs.boxes(), inputs.data(), byStation);
        // Every drawn input has to be accepted by both routes; a rejected one fails the test
        // instead of being skipped.
        ASSERT_TRUE(table && reference) << inputs.Describe();
        // The sizes are compared first because the loop indexes the reference with the table's row
        // numbers.
        ASSERT_EQ(table->rows.size(), reference->rows.size());
        for (std::size_t i = 0; i < table->rows.size(); ++i) {
            const PassRow& row = table->rows[i];
            const PassRow& expected = reference->rows[i];
            ASSERT_EQ(row.text, expected.text) << "row " << i << " of " << inputs.Describe();
            ASSERT_EQ(row.marked, expected.marked) << "row " << i << " of " << inputs.Describe();
            ASSERT_EQ(row.starts, expected.starts) << "row " << i << " of " << inputs.Describe();
            ASSERT_EQ(std::bit_cast<std::uint64_t>(row.utc), std::bit_cast<std::uint64_t>(expected.utc))
                << "row " << i << " of " << inputs.Describe();
            ASSERT_EQ(NumbersNotShown(row, expected), "") << "row " << i << " of " << inputs.Describe();
        }
        // Compared only after both routes are done: equal rows alone would not show a state left
        // different for whatever is computed next.
        const std::string difference = FirstDifference(perMoment, byStation);
        ASSERT_EQ(difference, "") << inputs.Describe();
    }
}

TEST(BuildPassTable, GivesToTheBitWhatStationByStationStepsGiveForAnyRowCount) {
    // No row leaves the state of the two priming steps; one row, or more than 144.
    for (const double rowCount : {0.0, 1.0, 2.0, 201.0}) {
        EphemerisState perMoment;
        InitConstants(perMoment);
        // RowCount and PreviousRange have to be set before the copy below, or the two routes would
        // start from different states.
        perMoment.RowCount = rowCount;
        perMoment.PreviousRange = 390000.0;
        EphemerisState byStation = perMoment;
        ClassicSky sky(perMoment, {});
        const auto table = TableOfBoxes(ExampleBoxes(), ExampleStations(), sky);
        const auto reference = StationByStationTable(ExampleBoxes(), ExampleStations(), byStation);
        ASSERT_TRUE(table && reference);
        ASSERT_EQ(table->rows.size(), reference->rows.size()) << rowCount;
        // With a RowCount of 0 this loop has nothing to compare, and the check of the states after
        // it carries the test. With 201 the reference fills its stored texts to the last slot.
        for (std::size_t i = 0; i < table->rows.size(); ++i) {
            EXPECT_EQ(table->rows[i].text, reference->rows[i].text) << "row " << i << " of " << rowCount;
        }
        EXPECT_EQ(FirstDifference(perMoment, byStation), "") << rowCount;
    }
}

}  // namespace
