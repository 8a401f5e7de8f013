#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Calendar.h"
#include "ContactSky.h"
#include "PathLoss.h"
#include "PreciseSky.h"
#include "StationAtSite.h"

using namespace velnori;

namespace {

const SkyBackground& Model() {
    static const SkyBackground background = SkyBackgroundOf(std::string(VELNORI_DATA) + "/gsm2016-sky.bin");
    return background;
}

std::shared_ptr<PreciseSky> SkyWith(SkyBackground background) {
    auto sky = std::make_shared<PreciseSky>(SkyOptions{});
    sky->SetBackground(std::move(background));
    return sky;
}

// Home (35 40' N 139 45' E) with the default receiver and no beam, Remote (33 52' S
// 151 12' E) with a 200 K receiver and a 10 degree beam.
Station Home() { return StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}); }
Station Remote() {
    Station remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0});
    remote.extras.receiverTemperatureK = 200.0;
    remote.extras.beamwidthDeg = 10.0;
    return remote;
}

// 2024-12-29 22:15 UTC, a day before new Moon, in the year of the major lunar standstill:
// seen from Home the Moon stands 0.05 degree from Sgr A*, the galactic centre.
const Moment OnTheGalacticCentre = *MomentOfDate(2024, 12, 29) + (22.0 + 15.0 / 60.0) / 24.0;

// At 144 MHz the sky behind the Moon is the galactic centre's: the full model gives 4592 K
// there and 2917 K through a 10 degree beam (testdata/skynoise/reference.csv, from
// data/tools/convert_gsm2016.py), each station's within 5 % of it (Remote, a Moon's parallax
// away, sees a smooth beam's sky). Each station's degradation is its own echo's path loss
// above perigee and its noise rise over the coldest sky (140.6 K), the pair's the pair's
// path loss once and both rises.
TEST(ContactNoise, TheGalacticCentreBehindTheMoon) {
    const Station stations[] = {Home(), Remote()};
    const auto contact = ContactSkyAt(stations, 144.0, *SkyWith(Model()), OnTheGalacticCentre);
    ASSERT_TRUE(contact) << contact.error().message;
    const StationNoise& home = contact->stations[0].noise;
    const StationNoise& remote = contact->stations[1].noise;
    ASSERT_TRUE(home.skyTemperatureK && remote.skyTemperatureK) << home.missing;
    EXPECT_GT(*home.skyTemperatureK, 2500.0);
    EXPECT_NEAR(*home.skyTemperatureK / 4591.64, 1.0, 0.05) << *home.skyTemperatureK;
    EXPECT_NEAR(*remote.skyTemperatureK / 2916.74, 1.0, 0.05) << *remote.skyTemperatureK;
    EXPECT_NEAR(*home.coldestSkyK, 140.623, 1.0);
    EXPECT_EQ(home.receiverTemperatureK, 50.0);
    EXPECT_EQ(remote.receiverTemperatureK, 200.0);
    EXPECT_TRUE(home.missing.empty());

    auto rise = [&](const StationNoise& n) {
        return 10.0 *
               std::log10((*n.skyTemperatureK + n.receiverTemperatureK) / (*n.coldestSkyK + n.receiverTemperatureK));
    };
    for (const auto& [at, noise] :
         {std::pair{&contact->stations[0], &home}, std::pair{&contact->stations[1], &remote}}) {
        const double range = at->sky.moon.rangeKm;
        EXPECT_NEAR(noise->pathLossOverPerigeeDb, 40.0 * std::log10(range / 356400.0), 1e-9);
        EXPECT_NEAR(*noise->noiseRiseDb, rise(*noise), 1e-9);
        EXPECT_NEAR(*noise->degradationDb, noise->pathLossOverPerigeeDb + rise(*noise), 1e-9);
    }
    EXPECT_GT(*home.noiseRiseDb, 12.0) << "some 12.7 dB behind a 50 K receiver";
    ASSERT_TRUE(contact->degradationDb);
    EXPECT_NEAR(*contact->degradationDb, contact->pair->pathLossOverPerigeeDb + rise(home) + rise(remote), 1e-9);

    // The Sun, 12 degrees from the Moon, is near only within Remote's three beamwidths.
    EXPECT_NEAR(contact->stations[0].figures.sunDistanceDeg, 12.0, 1.5);
    EXPECT_FALSE(contact->stations[0].figures.sunNearMoon);
    EXPECT_TRUE(contact->stations[1].figures.sunNearMoon);
}

// No sky temperature, and so no noise rise or degradation, says why: a frequency outside
// the model's, a sky that was given no model, or one whose file could not be read. The
// other figures stay, the own echo's path loss above perigee among them.
TEST(ContactNoise, NoSkyTemperatureSaysWhy) {
    const struct {
        const char* name;
        double mhz;
        SkyBackground background;
        std::string missing;
    } cases[] = {
        {"above 10 GHz", 24048.0, Model(), "the sky model covers 10 MHz to 10 GHz"},
        {"below 10 MHz", 7.05, Model(), "the sky model covers 10 MHz to 10 GHz"},
        {"no model", 144.0, {}, ""},
        {"a file that could not be read",
         144.0,
         {nullptr, "The sky model \"x\" cannot be read: gone."},
         "The sky model \"x\" cannot be read: gone."},
    };
    for (const auto& c : cases) {
        const Station stations[] = {Home(), Remote()};
        const auto sky = c.background.model || !c.background.missing.empty()
                             ? SkyWith(c.background)
                             : std::make_shared<PreciseSky>(SkyOptions{});
        const auto contact = ContactSkyAt(stations, c.mhz, *sky, OnTheGalacticCentre);
        ASSERT_TRUE(contact) << c.name;
        for (const StationAtMoment& s : contact->stations) {
            EXPECT_FALSE(s.noise.skyTemperatureK) << c.name;
            EXPECT_FALSE(s.noise.noiseRiseDb) << c.name;
            EXPECT_FALSE(s.noise.degradationDb) << c.name;
            EXPECT_EQ(s.noise.missing, c.missing.empty() ? "no sky noise model was loaded" : c.missing) << c.name;
            EXPECT_GT(s.noise.pathLossOverPerigeeDb, 0.0) << c.name;
        }
        EXPECT_FALSE(contact->degradationDb) << c.name;
        EXPECT_TRUE(contact->pair) << c.name;
    }
    // Both ends of the model's range are in it.
    for (const double mhz : {10.0, 10000.0}) {
        const Station stations[] = {Home()};
        const auto contact = ContactSkyAt(stations, mhz, *SkyWith(Model()), OnTheGalacticCentre);
        EXPECT_TRUE(contact->stations[0].noise.degradationDb) << mhz;
        EXPECT_FALSE(contact->degradationDb) << "one station has no pair";
    }
}

}  // namespace
