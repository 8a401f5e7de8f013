#include "JplEphemeris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "TableFixture.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

const std::string De405(JplEphemeris::DebianTable);

// DE405 opened once for the tests that only read it. Held to the end of the process on
// purpose: casacore's own static objects must outlive every open table.
const JplEphemeris& Ephemeris() {
    static const auto* opened = new std::shared_ptr<const JplEphemeris>([] {
        auto e = JplEphemeris::Open(De405);
        EXPECT_TRUE(e) << (e ? "" : e.error());
        return e ? *e : nullptr;
    }());
    return **opened;
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// One line of testdata/sky/de405_states.csv.
struct StateCase {
    double tdb = 0.0;
    BodyState moon, earth, sun;
    std::array<double, 3> angles{}, rates{};
};

std::vector<StateCase> LoadStates() {
    std::ifstream in(std::string(VELNORI_TEST_DATA) + "/sky/de405_states.csv");
    EXPECT_TRUE(in) << "testdata/sky/de405_states.csv is missing";
    std::vector<StateCase> cases;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (std::exchange(header, false)) continue;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        StateCase c;
        fields >> c.tdb;
        for (BodyState* body : {&c.moon, &c.earth, &c.sun}) {
            for (double& v : body->positionKm) fields >> v;
            for (double& v : body->velocityKmps) fields >> v;
        }
        for (double& v : c.angles) fields >> v;
        for (double& v : c.rates) fields >> v;
        EXPECT_FALSE(fields.fail()) << line;
        cases.push_back(c);
    }
    return cases;
}

}  // namespace

// The reader against an independent reading of the same coefficients: numpy's Chebyshev
// routines in testdata/sky/make_reference.py (de405_states.csv), at the table's first and
// last days, both sides of a record's boundary, the boundaries of the Moon's, the Sun's and
// the librations' pieces, and 40 random moments.
TEST(JplEphemeris, AgreesWithAnIndependentReadingOfTheCoefficients) {
    const JplEphemeris& ephemeris = Ephemeris();
    const std::vector<StateCase> cases = LoadStates();
    ASSERT_GE(cases.size(), 50u);
    for (const StateCase& c : cases) {
        SCOPED_TRACE("TDB day " + std::to_string(c.tdb));
        const auto moon = ephemeris.MoonAt(c.tdb);
        const auto earth = ephemeris.EarthAt(c.tdb);
        const auto sun = ephemeris.SunAt(c.tdb);
        const auto libration = ephemeris.LibrationAt(c.tdb);
        ASSERT_TRUE(moon && earth && sun && libration);
        for (const auto& [got, want] : {std::pair{*moon, c.moon}, {*earth, c.earth}, {*sun, c.sun}}) {
            EXPECT_LT(Distance(got.positionKm, want.positionKm), 1e-6);       // 1 mm
            EXPECT_LT(Distance(got.velocityKmps, want.velocityKmps), 1e-10);  // 0.1 um/s
        }
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(libration->anglesRad[i], c.angles[i], 1e-11);  // psi grows to 7000 rad
            EXPECT_NEAR(libration->ratesRadPerSecond[i], c.rates[i], 1e-16);
        }
    }
}

// NOVAS 3.1 with DE405: the Moon's geometric geocentric distance (au of 149597870.691 km)
// at four TT Julian dates, as Skyfield's test_against_novas.py holds them. TDB differs
// from TT there by under 2 ms, which moves the distance by under 0.2 m.
TEST(JplEphemeris, GivesNovasMoonDistances) {
    const struct {
        double ttJd;
        double distanceAu;
    } cases[] = {{2440423.345833333, 0.0026034424248854585},
                 {2448031.5, 0.0024815092296598847},
                 {2451545.0, 0.002690202988513297},
                 {2456164.5, 0.0024739078649309238}};
    for (const auto& c : cases) {
        const auto moon = Ephemeris().MoonAt(c.ttJd - 2415018.5);
        ASSERT_TRUE(moon) << c.ttJd;
        EXPECT_NEAR(Distance(moon->positionKm, {}), c.distanceAu * 149597870.691, 1.0) << c.ttJd;
    }
}

// The table covers 1959-12-10 (MJD 36912) up to 2060-01-30 (MJD 73488) and no further; a
// row is read when a moment first needs it.
TEST(JplEphemeris, CoversItsRowsAndReadsThemWhenNeeded) {
    const auto opened = JplEphemeris::Open(De405);
    ASSERT_TRUE(opened) << opened.error();
    const JplEphemeris& e = **opened;
    EXPECT_EQ(e.FirstTdb(), 36912.0 - 15018.0);
    EXPECT_EQ(e.EndTdb(), 73488.0 - 15018.0);
    EXPECT_EQ(e.RowCount(), 1143u);
    EXPECT_EQ(e.RowsRead(), 1u);  // 2000-01-01's, for the worked position
    EXPECT_FALSE(e.MoonAt(e.FirstTdb() - 1e-6));
    EXPECT_FALSE(e.SunAt(e.EndTdb()));
    EXPECT_FALSE(e.LibrationAt(std::nan("")));
    EXPECT_TRUE(e.MoonAt(e.FirstTdb()));
    EXPECT_TRUE(e.EarthAt(e.EndTdb() - 1e-6));
    EXPECT_EQ(e.RowsRead(), 3u);
}

// Several threads asking at once for rows not yet read get what one thread gets.
TEST(JplEphemeris, ReadsRowsFromSeveralThreadsAtOnce) {
    const auto opened = JplEphemeris::Open(De405);
    ASSERT_TRUE(opened);
    const JplEphemeris& e = **opened;
    std::vector<double> moments;
    for (int k = 0; k < 400; ++k) moments.push_back(e.FirstTdb() + (e.EndTdb() - e.FirstTdb()) * k / 400.0);
    std::vector<std::vector<double>> seen(6);
    std::vector<std::thread> threads;
    for (auto& out : seen) {
        threads.emplace_back([&e, &moments, &out] {
            for (double t : moments) out.push_back(e.MoonAt(t).value_or(BodyState{}).positionKm[0]);
        });
    }
    for (auto& t : threads) t.join();
    for (std::size_t k = 0; k < moments.size(); ++k) {
        const double alone = Ephemeris().MoonAt(moments[k])->positionKm[0];
        for (const auto& out : seen) ASSERT_EQ(out[k], alone) << k;
    }
}

// Tables that are not DE405 as Debian's package has it, each refused with a sentence that
// names the table's folder and what is wrong. The fixtures are rows 455 to 458 of DE405
// (1999-10-21 to 2000-02-24) written again with casacore, then changed.
TEST(JplEphemeris, RefusesTablesThatAreNotDe405) {
    TempFolder temp;
    const auto fixture = [] {
        TableFixture f;
        f.firstRow = 455;
        f.rowCount = 4;
        return f;
    };
    // The first Moon coefficient (x) of the 4-day piece of 2000-01-01 12:00 in its row.
    const std::pair<std::size_t, std::size_t> workedMoon{2, 438 + 2 * 3 * 13};
    struct Case {
        const char* name;
        TableFixture table;
        const char* expected;
    };
    std::vector<Case> cases;
    cases.push_back({"denum", fixture(), "is not JPL's DE405"});
    cases.back().table.numbers["DENUM"] = 406.0;
    cases.push_back({"layout", fixture(), "record layout"});
    cases.back().table.layout = {3, 171, 231, 309, 342, 366, 387, 405, 423, 441, 753, 819, 899, 14, 10, 13, 11, 8, 7, 6,
                                 6, 6,   12,  11,  10,  10,  4,   2,   2,   1,   1,   1,   1,   1,  1,  8,  2,  4, 4};
    cases.push_back({"short rows", fixture(), "holds 1016 coefficients"});
    cases.back().table.coefficients = 1016;
    cases.push_back({"gap", fixture(), "do not follow each other every 32 days (row 1)"});
    cases.back().table.leftOut = {1};
    cases.push_back({"constants", fixture(), "EMRAT, AU and CLIGHT"});
    cases.back().table.numbers["EMRAT"] = 81.3;
    cases.push_back({"worked Moon", fixture(), "does not give DE405's Moon and Sun of 2000-01-01"});
    cases.back().table.changed[workedMoon] = 1.0;
    cases.push_back({"before 2000", fixture(), "does not reach 2000-01-01"});
    cases.back().table.rowCount = 2;
    cases.push_back({"no rows", fixture(), "has no rows"});
    cases.back().table.rowCount = 0;
    for (const Case& c : cases) {
        const std::string folder = temp.path() + "/" + c.name;
        WriteTableFixture(De405, folder, c.table);
        const auto refused = JplEphemeris::Open(folder);
        ASSERT_FALSE(refused) << c.name;
        EXPECT_NE(refused.error().find("\"" + folder + "\""), std::string::npos) << refused.error();
        EXPECT_NE(refused.error().find(c.expected), std::string::npos) << refused.error();
    }

    // The fixture as it is is taken, for its four rows.
    WriteTableFixture(De405, temp.path() + "/good", fixture());
    const auto good = JplEphemeris::Open(temp.path() + "/good");
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ((*good)->FirstTdb(), 36912.0 + 32.0 * 455 - 15018.0);
    EXPECT_EQ((*good)->EndTdb(), (*good)->FirstTdb() + 128.0);
}

// A missing table, a folder that is no table, and a table whose files were damaged after
// it was written: refused naming the folder.
TEST(JplEphemeris, RefusesMissingAndDamagedTables) {
    TempFolder temp;
    const std::string missing = temp.path() + "/DE405";
    const auto none = JplEphemeris::Open(missing);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(),
              "The JPL DE405 table \"" + missing + "\" is not there (Debian's casacore-data-jpl-de405 installs it).");

    std::filesystem::create_directory(temp.path() + "/empty");
    const auto empty = JplEphemeris::Open(temp.path() + "/empty");
    ASSERT_FALSE(empty);
    EXPECT_NE(empty.error().find("\"" + temp.path() + "/empty\" cannot be used"), std::string::npos) << empty.error();

    TableFixture rows;
    rows.firstRow = 455;
    rows.rowCount = 4;
    for (const char* file : {"table.dat", "table.f0", "table.f0i"}) {
        const std::string folder = temp.path() + "/" + file;
        WriteTableFixture(De405, folder, rows);
        // Half of the file is cut off.
        const std::filesystem::path path = folder + "/" + file;
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
        const auto damaged = JplEphemeris::Open(folder);
        ASSERT_FALSE(damaged) << file;
        EXPECT_NE(damaged.error().find("\"" + folder + "\" cannot be used"), std::string::npos) << damaged.error();
    }
}

// A row other than 2000-01-01's that fails its checks when it is first read: its moments
// have no values (the sky takes ERFA's series there), the other rows stay good.
TEST(JplEphemeris, LeavesOutARowThatFailsItsChecks) {
    TempFolder temp;
    const struct {
        const char* name;
        std::size_t index;  // in row 0 of the fixture
        double value;
    } cases[] = {
        {"not a number", 600, std::nan("")}, {"a Moon beyond 410000 km", 438, 1e6}, {"a Sun at 2 au", 750, 3e8}};
    for (const auto& c : cases) {
        TableFixture rows;
        rows.firstRow = 455;
        rows.rowCount = 4;
        rows.changed[{0, c.index}] = c.value;
        const std::string folder = temp.path() + "/" + std::to_string(&c - cases);
        WriteTableFixture(De405, folder, rows);
        const auto opened = JplEphemeris::Open(folder);
        ASSERT_TRUE(opened) << c.name << ": " << opened.error();
        const double first = (*opened)->FirstTdb();
        EXPECT_FALSE((*opened)->MoonAt(first + 1.0)) << c.name;
        EXPECT_FALSE((*opened)->SunAt(first + 20.0)) << c.name;
        EXPECT_TRUE((*opened)->MoonAt(first + 33.0)) << c.name;
    }
}
