#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Degradation.h"

using namespace velnori;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Worked by hand (bc -l): 10 log10((T_sky + T_rx) / (T_coldest + T_rx)).
//   the galactic centre at 144 MHz behind a 50 K receiver: (3300 + 50) / (140 + 50)  -> 12.4629 dB
//   the same sky behind a 500 K receiver:                  (3300 + 500) / (140 + 500) -> 7.7360 dB
//   a quiet sky at 144 MHz:                                (280 + 50) / (140 + 50)   -> 2.3976 dB
//   432 MHz, 40 K sky, 11.6 K coldest, 30 K receiver:       70 / 41.6                 -> 2.2600 dB
//   the coldest sky itself                                                            -> 0 dB
//   a receiver of 0 K, the sky ratio alone:                 300 / 150                 -> 3.0103 dB
TEST(NoiseRise, WorkedValues) {
    const struct {
        double sky, coldest, receiver, db;
    } cases[] = {
        {3300.0, 140.0, 50.0, 12.4629}, {3300.0, 140.0, 500.0, 7.7360}, {280.0, 140.0, 50.0, 2.3976},
        {40.0, 11.6, 30.0, 2.2600},     {140.0, 140.0, 50.0, 0.0},      {300.0, 150.0, 0.0, 3.0103},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(NoiseRiseDb(c.sky, c.coldest, c.receiver), c.db, 5e-5) << c.sky << " " << c.receiver;
    }
}

// A temperature below 0 K or not finite, and nothing at all in the denominator, give NaN:
// no figure rather than a wrong one.
TEST(NoiseRise, NoFigureFromTemperaturesThatAreNone) {
    const struct {
        double sky, coldest, receiver;
    } cases[] = {{-1.0, 140.0, 50.0},     {280.0, -1.0, 50.0}, {280.0, 140.0, -50.0}, {NaN, 140.0, 50.0},
                 {280.0, Infinity, 50.0}, {280.0, 140.0, NaN}, {280.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        EXPECT_TRUE(std::isnan(NoiseRiseDb(c.sky, c.coldest, c.receiver)))
            << c.sky << " " << c.coldest << " " << c.receiver;
    }
}

}  // namespace
