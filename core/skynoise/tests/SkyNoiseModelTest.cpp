#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FileAccess.h"
#include "SkyNoiseModel.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

const std::string ModelPath = std::string(VELNORI_DATA) + "/gsm2016-sky.bin";

const SkyNoiseModel& Model() {
    static const SkyNoiseModel model = [] {
        auto loaded = LoadSkyNoiseModel(ModelPath);
        if (!loaded) throw std::runtime_error(loaded.error());
        return std::move(*loaded);
    }();
    return model;
}

SkyNoiseBand Band(double mhz) { return *Model().At(mhz); }

// One row of testdata/skynoise/reference.csv: the full model (all its HEALPix pixels, no
// grid) at a place, as data/tools/convert_gsm2016.py computes it with healpy.
struct ReferenceRow {
    std::string place;
    double raDeg = NAN, decDeg = NAN, mhz = 0.0, beamwidthDeg = 0.0, kelvin = 0.0;
};

std::vector<ReferenceRow> ReferenceRows() {
    std::ifstream in(std::string(VELNORI_TEST_DATA) + "/skynoise/reference.csv");
    std::vector<ReferenceRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("place,", 0) == 0) continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
        ReferenceRow r;
        r.place = f.at(0);
        if (!f.at(1).empty()) r.raDeg = std::stod(f[1]);
        if (!f.at(2).empty()) r.decDeg = std::stod(f[2]);
        r.mhz = std::stod(f.at(3));
        r.beamwidthDeg = std::stod(f.at(4));
        r.kelvin = std::stod(f.at(5));
        rows.push_back(r);
    }
    return rows;
}

// Against the full model at 22 places (the galactic centre and poles, Cygnus, a walk along
// the ecliptic, both celestial poles, both sides of 0h) at 50, 144, 432 and 1296 MHz: the
// grid comes within 5 % everywhere (data/README.md: within 4.5 % at 20000 places near the
// ecliptic). Through 10 and 20 degree beams, against healpy's own smoothing of the full
// map (spherical harmonics, a method apart from the program's rings), within 5 %.
TEST(SkyNoiseModel, MatchesTheFullModelAtTheReferencePlaces) {
    const auto rows = ReferenceRows();
    ASSERT_GE(rows.size(), 100u);
    int points = 0, beams = 0;
    for (const ReferenceRow& r : rows) {
        if (r.place == "coldest") continue;
        const SkyNoiseBand band = Band(r.mhz);
        const double mine = r.beamwidthDeg > 0.0 ? band.BeamTemperatureK(DirectionOf(r.raDeg, r.decDeg), r.beamwidthDeg)
                                                 : band.TemperatureK(r.raDeg, r.decDeg);
        EXPECT_NEAR(mine / r.kelvin, 1.0, 0.05) << r.place << " at " << r.mhz << " MHz, beam " << r.beamwidthDeg << ": "
                                                << mine << " K, the model " << r.kelvin << " K";
        (r.beamwidthDeg > 0.0 ? beams : points)++;
    }
    EXPECT_EQ(points, 88);
    EXPECT_EQ(beams, 20);
}

// The coldest sky: the file's table against the full model's lowest pixel (reference
// rows "coldest"), within 1 % and never above it, and 0 K at 10 MHz, where the model goes
// below 0 K. At
// 144 MHz it is near 140 K, and no place of the program's sky is colder (so the noise
// term of the degradation never goes below 0 dB), nor more than 3 % warmer at its coldest.
TEST(SkyNoiseModel, TheColdestSkyIsTheModelsAndNoPlaceIsColder) {
    for (const ReferenceRow& r : ReferenceRows()) {
        if (r.place != "coldest") continue;
        const double coldest = Band(r.mhz).ColdestK();
        if (r.kelvin == 0.0) {
            EXPECT_EQ(coldest, 0.0) << r.mhz;
        } else {
            EXPECT_LE(coldest, r.kelvin * (1.0 + 1e-6)) << r.mhz << " MHz: " << coldest << " K";
            EXPECT_GE(coldest, r.kelvin * 0.99) << r.mhz << " MHz: " << coldest << " K";
        }
    }
    for (const double mhz : {50.0, 144.0, 432.0, 1296.0}) {
        const SkyNoiseBand band = Band(mhz);
        double lowest = std::numeric_limits<double>::infinity();
        for (double dec = -90.0; dec <= 90.0; dec += 0.5) {
            for (double ra = 0.0; ra < 360.0; ra += 0.5) lowest = std::min(lowest, band.TemperatureK(ra, dec));
        }
        EXPECT_GE(lowest, band.ColdestK()) << mhz;
        EXPECT_LE(lowest, 1.03 * band.ColdestK()) << mhz;
    }
    EXPECT_NEAR(Band(144.0).ColdestK(), 140.0, 5.0);
}

// The galactic centre (Sgr A*, J2000 17h45m40.0s -29d00m28s) is the hottest place the
// Moon passes: over 2500 K at 144 MHz (the full model: 4592 K), against 140 K at the
// coldest. The anticentre is some ten times cooler.
TEST(SkyNoiseModel, TheGalacticCentreIsHotAt144MHz) {
    const SkyNoiseBand band = Band(144.0);
    EXPECT_GT(band.TemperatureK(266.417, -29.008), 2500.0);
    EXPECT_LT(band.TemperatureK(86.405, 28.936), 600.0);
}

// The sky falls with frequency about as f^-2.55, the synchrotron's index (the model gives
// 2.3 to 2.6 away from the galactic plane between 50 and 432 MHz, free-free emission
// flattening it), and the program follows the model's own spectrum at every place of the
// table to within 0.03 of the index.
TEST(SkyNoiseModel, FallsWithFrequencyAsThePowerLawOfTheModel) {
    std::map<std::string, std::pair<double, double>> reference;  // T at 50 and at 432 MHz
    std::map<std::string, std::pair<double, double>> place;
    for (const ReferenceRow& r : ReferenceRows()) {
        if (r.beamwidthDeg != 0.0 || r.place == "coldest") continue;
        if (r.mhz == 50.0) reference[r.place].first = r.kelvin;
        if (r.mhz == 432.0) reference[r.place].second = r.kelvin;
        place[r.place] = {r.raDeg, r.decDeg};
    }
    const double octaves = std::log(432.0 / 50.0);
    const SkyNoiseBand low = Band(50.0), high = Band(432.0);
    for (const auto& [name, kelvin] : reference) {
        const auto [ra, dec] = place[name];
        const double index = std::log(low.TemperatureK(ra, dec) / high.TemperatureK(ra, dec)) / octaves;
        EXPECT_NEAR(index, std::log(kelvin.first / kelvin.second) / octaves, 0.03) << name;
        if (name.rfind("galactic", 0) != 0 && name != "Cygnus") {
            EXPECT_NEAR(index, 2.55, 0.3) << name;
        }
    }
}

// The grid's seams: right ascension wraps at 0h, and at a pole every right ascension is
// the same place. Out-of-range inputs stay on the sky.
TEST(SkyNoiseModel, TheGridHasNoSeams) {
    const SkyNoiseBand band = Band(144.0);
    EXPECT_NEAR(band.TemperatureK(359.999, 20.0), band.TemperatureK(0.001, 20.0), 0.01);
    EXPECT_NEAR(band.TemperatureK(-30.0, 20.0), band.TemperatureK(330.0, 20.0), 1e-9);
    EXPECT_NEAR(band.TemperatureK(725.0, 20.0), band.TemperatureK(5.0, 20.0), 1e-9);
    for (const double dec : {-90.0, 90.0}) {
        EXPECT_NEAR(band.TemperatureK(0.0, dec), band.TemperatureK(217.3, dec), 1e-6) << dec;
    }
    EXPECT_NEAR(band.TemperatureK(10.0, 91.0), band.TemperatureK(10.0, 90.0), 1e-9);
    EXPECT_TRUE(std::isnan(band.TemperatureK(NAN, 20.0)));
    EXPECT_TRUE(std::isnan(band.TemperatureK(10.0, INFINITY)));
    const SkyDirection d = DirectionOf(123.4, -56.7);
    EXPECT_NEAR(RightAscensionDeg(d), 123.4, 1e-12);
    EXPECT_NEAR(DeclinationDeg(d), -56.7, 1e-12);
    EXPECT_NEAR(band.TemperatureK(d) / band.TemperatureK(123.4, -56.7), 1.0, 1e-5);
}

// A beam of width 0 is none; a narrow one hardly changes the sky; a wide one on the
// galactic centre takes in cooler sky and reads lower, and the same beam at the celestial
// pole (where the axes across it are made differently) averages a smooth sky to nearly
// the point value.
TEST(SkyNoiseModel, ABeamSmoothsTheSkyAroundItsAxis) {
    const SkyNoiseBand band = Band(144.0);
    const SkyDirection centre = DirectionOf(266.417, -29.008);
    EXPECT_EQ(band.BeamTemperatureK(centre, 0.0), band.TemperatureK(centre));
    EXPECT_EQ(band.BeamTemperatureK(centre, NAN), band.TemperatureK(centre));
    EXPECT_NEAR(band.BeamTemperatureK(centre, 0.2) / band.TemperatureK(centre), 1.0, 0.01);
    EXPECT_LT(band.BeamTemperatureK(centre, 15.0), 0.8 * band.TemperatureK(centre));
    EXPECT_LT(band.BeamTemperatureK(centre, 40.0), band.BeamTemperatureK(centre, 15.0));
    const SkyDirection pole{0.0, 0.0, 1.0};
    EXPECT_NEAR(band.BeamTemperatureK(pole, 3.0) / band.TemperatureK(pole), 1.0, 0.03);
    const double wide = band.BeamTemperatureK(pole, 90.0);
    EXPECT_GT(wide, band.ColdestK());
    EXPECT_LT(wide, 1000.0);
}

// The sky temperature is given from 10 MHz to 10 GHz, the edges included; outside them, and
// for a frequency that is not a number, the sentence says why.
TEST(SkyNoiseModel, CoversTenMegahertzToTenGigahertz) {
    for (const double mhz : {10.0, 10000.0, 144.0}) EXPECT_TRUE(Model().At(mhz)) << mhz;
    for (const double mhz : {9.999, 10000.1, 24048.0, 0.0, -144.0, std::numeric_limits<double>::quiet_NaN()}) {
        const auto band = Model().At(mhz);
        ASSERT_FALSE(band) << mhz;
        EXPECT_EQ(band.error(), "the sky model covers 10 MHz to 10 GHz");
    }
    EXPECT_GT(Band(10.0).TemperatureK(180.0, 60.0), 100000.0);
    EXPECT_LT(Band(10000.0).TemperatureK(180.0, 60.0), 1.0);
}

std::string ModelBytes() { return ReadWholeFile(ModelPath, 16u << 20).bytes; }

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const auto at = bytes.find(from);
    if (at == std::string::npos) throw std::runtime_error("not in the file: " + from);
    return bytes.replace(at, from.size(), to);
}

// A damaged or foreign file is refused with a sentence naming it and what is wrong.
TEST(SkyNoiseModel, RefusesADamagedFileNamingIt) {
    const std::string good = ModelBytes();
    ASSERT_TRUE(SkyNoiseModel::Read(good, "sky.bin"));
    std::string flipped = good;
    flipped[flipped.size() - 1000] ^= 0x01;
    std::string line = good.substr(good.find("\nscale ") + 1);
    line = line.substr(0, line.find('\n'));
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"another file", "P6\n240 121\n255\n", "it does not begin with the line \"velnori-sky-noise 1\""},
        {"another version", Replaced(good, "velnori-sky-noise 1", "velnori-sky-noise 2"),
         "it does not begin with the line \"velnori-sky-noise 1\""},
        {"no end of the header", good.substr(0, 400), "its header does not end"},
        {"a line missing", Replaced(good, "\ncomponents 6\n", "\n"), "its header has no line \"components\""},
        {"a line twice", Replaced(good, "\ncomponents 6\n", "\ncomponents 6\ncomponents 6\n"),
         "its header has two lines \"components\""},
        {"a number short", Replaced(good, line, line.substr(0, line.rfind(' '))),
         "its line \"scale\" holds 5 numbers, not 6"},
        {"not a number", Replaced(good, "grid 240 121 1.5", "grid 240 121 1,5"),
         "its line \"grid\" holds \"1,5\", which is not a number"},
        {"a grid that misses the sky", Replaced(good, "grid 240 121 1.5", "grid 240 121 1.0"),
         "its grid of 240 by 121 nodes 1 degrees apart does not cover the sky once"},
        {"too few components", Replaced(good, "components 6", "components 5"), "it holds 5 components"},
        {"frequencies that do not rise", Replaced(good, "frequencies_ghz 0.01 0.022", "frequencies_ghz 0.022 0.01"),
         "its frequencies_ghz are not two or more rising frequencies"},
        {"maps cut short", good.substr(0, good.size() - 2), "its maps hold 348478 bytes where the grid needs 348480"},
        {"a damaged map", flipped, "its maps do not match their CRC-32 (the file is damaged)"},
    };
    for (const auto& c : cases) {
        const auto read = SkyNoiseModel::Read(c.bytes, "/data/sky.bin");
        ASSERT_FALSE(read) << c.name;
        EXPECT_EQ(read.error().rfind("The sky model \"/data/sky.bin\" cannot be used: " + c.reason, 0), 0u)
            << c.name << ": " << read.error();
    }
}

TEST(SkyNoiseModel, AFileThatCannotBeReadIsNamed) {
    TempFolder folder;
    const auto missing = LoadSkyNoiseModel(folder.path() + "/gsm2016-sky.bin");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().rfind("The sky model \"" + folder.path() + "/gsm2016-sky.bin\" cannot be read: ", 0), 0u)
        << missing.error();
}

}  // namespace
