/*
 * Checks the reader of Earth orientation files against small texts built in memory and files
 * written to a temporary folder. One span of days around the leap second at the end of 2016 is
 * given in three layouts, so the same expected values serve the finals reader and both C04
 * readers. The tests go from reading and interpolating, through agreement between the layouts and
 * refusals that name a line, to choosing a file in a folder and loading it. Several refusal cases
 * are made by editing these texts at fixed columns, so a change to a text's layout also moves the
 * positions and line numbers expected further down.
 */
#include "EarthOrientation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Calendar.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// Radians in one arcsecond, about 4.848e-6. The files give the pole in arcseconds and At returns
// it in radians, so expected values are multiplied by this.
constexpr double Arcsec = std::numbers::pi / (180.0 * 3600.0);

// Days of finals2000A.all in the IERS's columns (readme.finals2000A): the date, the MJD,
// Bulletin A's pole, UT1-UTC, LOD and nutation with their errors and I/P flags, and
// Bulletin B's pole, UT1-UTC and nutation on the first three days, which win over
// Bulletin A's. A leap second ends 2016-12-31; 2017-01-02 is a prediction, and the file
// goes on with days that have no values yet.
constexpr std::string_view Finals =
    "161229 57751.00 I  0.073500 0.000091  0.287000 0.000082  I-0.4065800 0.0000102  0.0000 0.0074  I     0.112    "
    "0.128 "
    "   -0.071    0.160  0.073560  0.287040 -0.4066300     0.105    -0.068\n"
    "161230 57752.00 I  0.071900 0.000091  0.287900 0.000082  I-0.4069500 0.0000102  0.0000 0.0074  I     0.112    "
    "0.128 "
    "   -0.071    0.160  0.071950  0.287950 -0.4070100     0.105    -0.068\n"
    "161231 57753.00 I  0.070300 0.000091  0.288800 0.000082  I-0.4073400 0.0000102  0.0000 0.0074  I     0.112    "
    "0.128 "
    "   -0.071    0.160  0.070350  0.288850 -0.4074000     0.105    -0.068\n"
    "17 1 1 57754.00 I  0.068700 0.000091  0.289700 0.000082  I 0.5922600 0.0000102  0.0000 0.0074  I     0.112    "
    "0.128 "
    "   -0.071    0.160\n"
    "17 1 2 57755.00 P  0.067100 0.000091  0.290600 0.000082  P 0.5918700 0.0000102  0.0000 0.0074  P     0.112    "
    "0.128 "
    "   -0.071    0.160\n"
    "17 1 3 57756.00                                                                                                   "
    "  \n"
    "17 1 4 57757.00\n";

// The same days of the EOP 20 C04 series (its header as the IERS writes it, blank-separated
// columns YR MM DD HH MJD x y UT1-UTC dX dY xrt yrt LOD and their errors) and of the older
// 14 C04 (YR MM DD MJD x y UT1-UTC LOD dX dY and errors, after a header without "#").
constexpr std::string_view C04Series20 =
    "# EARTH ORIENTATION PARAMETER (EOP) PRODUCT CENTER (PARIS OBSERVATORY) - INTERNATIONAL EARTH ROTATION AND "
    "REFERENCE SYSTEMS SERVICE\n"
    "# EOP (IERS) 20 C04 TIME SERIES  consistent with ITRF 2020 - sampled at 0h UTC\n"
    "# Reference Precession-Nutation Model: IAU 2000\n"
    "# format(4(i4),f10.2,2(f12.6),f12.7,2(f12.6),2(f12.6),f12.7,2(f12.6),f12.7,2(f12.6),2(f12.6),f12.7)\n"
    "# YR  MM  DD  HH       MJD        x(\")        y(\")  UT1-UTC(s)       dX(\")      dY(\")       xrt(\")      "
    "yrt(\")      LOD(s)        x Er        y Er  UT1-UTC Er      dX Er       dY Er       xrt Er      yrt Er      LOD "
    "Er\n"
    "2016  12  31   0  57753.00    0.070350    0.288850  -0.4074000    0.000105   -0.000068   -0.001600    0.000900   "
    "0.0017000    0.000030    0.000030   0.0000100    0.000060    0.000060    0.000030    0.000030   0.0000100\n"
    "2017   1   1   0  57754.00    0.068700    0.289700   0.5922600    0.000105   -0.000068   -0.001600    0.000900   "
    "0.0017000    0.000030    0.000030   0.0000100    0.000060    0.000060    0.000030    0.000030   0.0000100\n";
// This layout has no hour column and writes the MJD without decimals, so the pole begins one
// column earlier than in the 20 C04 text. Its header has no mark in front and holds blank lines,
// which the reader has to pass over before the first day.
constexpr std::string_view C04Series14 =
    "                          EARTH ORIENTATION PARAMETERS (EOP) PRODUCT CENTER (PARIS OBSERVATORY)\n"
    "                          EOP (IERS) 14 C04 TIME SERIES  consistent with ITRF 2014 - sampled at 0h UTC\n"
    "\n"
    "      Date      MJD      x          y        UT1-UTC       LOD         dX        dY        x Err     y Err   "
    "UT1-UTC Err  LOD Err     dX Err       dY Err\n"
    "                         \"          \"           s           s          \"         \"           \"          \"  "
    "        s         s            \"           \"\n"
    "     (0 h UTC)\n"
    "\n"
    "2016  12  31  57753   0.070350   0.288850  -0.4074000   0.0017000   0.000105  -0.000068   0.000030   0.000030  "
    "0.0000100  0.0000100    0.000060    0.000060\n"
    "2017   1   1  57754   0.068700   0.289700   0.5922600   0.0017000   0.000105  -0.000068   0.000030   0.000030  "
    "0.0000100  0.0000100    0.000060    0.000060\n";

// A moment from a calendar date and hours, with 6 h adding 0.25 day. The result of MomentOfDate is
// dereferenced unchecked, so the date must be one that exists.
Moment Utc(int year, int month, int day, double hours) { return *MomentOfDate(year, month, day) + hours / 24.0; }

}  // namespace

// The expected values are written as sums so that the interpolation can be read from them. For 18
// h on 2016-12-31 the next day's 0.59226 first loses the leap second and becomes -0.40774, and
// three quarters of the way from -0.4074 gives -0.407655. Interpolating straight to 0.59226 would
// give about +0.342 instead.
TEST(EarthOrientation, ReadsFinalsTakingBulletinBAndInterpolatingOverALeapSecond) {
    const auto series = EarthOrientation::Read(Finals, "finals2000A.all");
    ASSERT_TRUE(series) << series.error();
    // Three days with Bulletin B, one with Bulletin A alone and one prediction make five. The two
    // lines after them have a date and an MJD but no UT1-UTC, so they end the series and are not
    // counted.
    ASSERT_EQ(series->Days().size(), 5u);
    const struct {
        const char* name;
        Moment utc;
        double ut1MinusUtc, x, y;  // s, arcsec
    } cases[] = {
        {"a day of Bulletin B", Utc(2016, 12, 29, 0), -0.40663, 0.073560, 0.287040},
        {"between two days", Utc(2016, 12, 29, 6), -0.40663 + 0.25 * (-0.40701 + 0.40663), 0.073560 - 0.25 * 0.00161,
         0.287040 + 0.25 * 0.00091},
        {"the day before the leap second", Utc(2016, 12, 31, 18), -0.4074 + 0.75 * (0.59226 - 1.0 + 0.4074),
         0.070350 + 0.75 * (0.068700 - 0.070350), 0.288850 + 0.75 * (0.289700 - 0.288850)},
        {"the day after it, Bulletin A", Utc(2017, 1, 1, 0), 0.59226, 0.068700, 0.289700},
        {"the last day, a prediction", Utc(2017, 1, 2, 0), 0.59187, 0.067100, 0.290600},
    };
    for (const auto& c : cases) {
        const auto at = series->At(c.utc);
        ASSERT_TRUE(at) << c.name;
        // The two bulletins differ by 0.00005 s on the first day, far more than this tolerance, so
        // taking Bulletin A's value there would fail.
        EXPECT_NEAR(at->ut1MinusUtcSeconds, c.ut1MinusUtc, 1e-9) << c.name;
        EXPECT_NEAR(at->poleXRad, c.x * Arcsec, 1e-15) << c.name;
        EXPECT_NEAR(at->poleYRad, c.y * Arcsec, 1e-15) << c.name;
    }
    // The series is closed at both ends and never extrapolated: six minutes before the first 0h
    // and six minutes after the last 0h both give nothing, while the last 0h itself is answered
    // above.
    EXPECT_FALSE(series->At(Utc(2016, 12, 28, 23.9)));
    EXPECT_FALSE(series->At(Utc(2017, 1, 2, 0.1)));
}

// The finals text serves as the reference. Its Bulletin B values for 2016-12-31 and Bulletin A
// values for 2017-01-01 are the numbers in both C04 texts, so the results must agree almost to the
// last bit. The moment at 7 h makes each series interpolate over the leap second too.
TEST(EarthOrientation, ReadsBothC04SeriesAsTheFinals) {
    const auto finals = EarthOrientation::Read(Finals, "finals2000A.all");
    // The first element is spelled as a std::pair so that the list's element type can be deduced;
    // the second is then converted to it.
    for (const auto& [text, name] : {std::pair{C04Series20, "eopc04.1962-now"}, {C04Series14, "eopc04_14.62-now"}}) {
        const auto series = EarthOrientation::Read(text, name);
        ASSERT_TRUE(series) << series.error();
        ASSERT_EQ(series->Days().size(), 2u) << name;
        for (const Moment utc : {Utc(2016, 12, 31, 0), Utc(2016, 12, 31, 7), Utc(2017, 1, 1, 0)}) {
            const auto at = series->At(utc);
            ASSERT_TRUE(at) << name;
            EXPECT_NEAR(at->ut1MinusUtcSeconds, finals->At(utc)->ut1MinusUtcSeconds, 1e-12) << name;
            EXPECT_NEAR(at->poleYRad, finals->At(utc)->poleYRad, 1e-18) << name;
        }
    }
}

TEST(EarthOrientation, RefusesFilesNamingTheLine) {
    const std::string finalsLine(Finals.substr(0, Finals.find('\n') + 1));
    std::string shifted = finalsLine;
    // String positions count from 0 and the format's columns from 1, so column 8 is position 7.
    // The replacement has the same length, which keeps every later column in place.
    shifted.replace(7, 8, "57750.00");  // columns 8-15: the MJD of the day before
    std::string badPole = finalsLine;
    badPole.replace(134, 10, "  3.073560");  // columns 135-144: Bulletin B's PM-x
    // A copy that the C04 case below edits while the table of cases is being built. The case after
    // it starts again from the constant, so the damage does not reach it.
    std::string c04 = std::string(C04Series20);
    const struct {
        const char* name;
        std::string text;
        const char* file;
        const char* expected;
    } cases[] = {
        {"date and MJD", shifted, "finals2000A.all", "finals2000A.all, line 1: its date and its MJD 57750.00 disagree"},
        {"pole", badPole, "finals2000A.all", "finals2000A.all, line 1: the pole beyond 2 arcsec"},
        {"order", finalsLine + finalsLine, "finals.all", "finals.all, line 2: its day does not follow"},
        {"values after the end", std::string(Finals) + finalsLine, "finals2000A.all",
         "line 8: a day with UT1-UTC after days without"},
        {"a word in C04", c04.replace(c04.find("-0.4074000"), 10, "-0.40x4000"), "eopc04.1962-now",
         "eopc04.1962-now, line 6: a number that cannot be read"},
        {"text after the data", std::string(C04Series20) + "end of file\n", "eopc04.1962-now", "line 8: not a line"},
        {"no data", "# only a header\n", "eopc04.1962-now", "eopc04.1962-now holds no day of data"},
    };
    for (const auto& c : cases) {
        const auto refused = EarthOrientation::Read(c.text, c.file);
        ASSERT_FALSE(refused) << c.name;
        EXPECT_NE(refused.error().find(c.expected), std::string::npos) << c.name << ": " << refused.error();
    }
}

// Files are added from the least preferred to the most preferred, so each new one must displace
// the answer before it. Between the two C04 names the full stop sorts before the underscore in
// byte order, and the later name is written first so that the order of creation cannot decide.
TEST(EarthOrientation, FindsTheFileOfAFolderInItsOrder) {
    TempFolder folder;
    EXPECT_FALSE(EarthOrientation::FileIn(folder.path()));
    EXPECT_FALSE(EarthOrientation::FileIn(folder.path() + "/none"));
    folder.Write("eopc04_20.1962-now", C04Series20);
    folder.Write("eopc04.1962-now", C04Series20);
    EXPECT_EQ(EarthOrientation::FileIn(folder.path()), folder.path() + "/eopc04.1962-now");
    folder.Write("finals.all", Finals);
    EXPECT_EQ(EarthOrientation::FileIn(folder.path()), folder.path() + "/finals.all");
    folder.Write("finals2000A.all", Finals);
    EXPECT_EQ(EarthOrientation::FileIn(folder.path()), folder.path() + "/finals2000A.all");

    const auto loaded = EarthOrientation::Load(*EarthOrientation::FileIn(folder.path()));
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ((*loaded)->Name(), "finals2000A.all");
    // Here the message carries the whole path, whereas a series that was loaded is named by its
    // file name alone.
    const auto missing = EarthOrientation::Load(folder.path() + "/finals2000B.all");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find(folder.path() + "/finals2000B.all cannot be read"), std::string::npos);
}
