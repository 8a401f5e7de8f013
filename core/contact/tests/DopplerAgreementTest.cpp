#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ContactSky.h"
#include "Doppler.h"
#include "EmeConstants.h"
#include "ExampleStations.h"
#include "PassTable.h"
#include "PreciseSky.h"
#include "SkyMoonSource.h"
#include "StationSite.h"
#include "TableRequest.h"
#include "TrackingDecisions.h"

using namespace velnori;

namespace {

// The precise model's light time and aberration are ERFA's, with ERFA's speed of light;
// the Doppler's is the program's one. They are the same.
static_assert(ERFA_CMPS == SpeedOfLightMetresPerSecond);

// The Doppler is worked out in one place (Doppler.h) for three callers that each bring
// their own units and rounding: the precise table's column (kHz, two decimals), the EME
// figures of a contact (Hz) and the radio's frequencies while tracking (whole hertz), each
// as heard. At each row of a day's table of the example pair, on every band from 2 m to
// 6 mm, the table and tracking tell the shift of the contact's paths as heard: tracking
// evaluates each moment in full where the contact interpolates a span, 1 mm/s apart at
// most.
TEST(DopplerAgreement, TableFiguresAndTrackingTellTheSameShift) {
    const DataFiles data = ExampleStations();
    struct Band {
        const char* box;  // MHz, as typed
        double mhz;
        std::int64_t hz;
    };
    const Band bands[] = {{"144.1", 144.1, 144'100'000},
                          {"1296.05", 1296.05, 1'296'050'000},
                          {"10368.1", 10368.1, 10'368'100'000},
                          {"47088.2", 47088.2, 47'088'200'000}};
    for (const Band& band : bands) {
        InputBoxes boxes = ExampleBoxes();
        boxes.step = " 10";
        boxes.frequency = band.box;
        const auto request = ReadTableRequest(boxes, data);
        ASSERT_TRUE(request) << request.error().message;
        const auto sky = std::make_shared<PreciseSky>(SkyOptions{});
        const auto table = BuildPassTable(*request, *sky);
        ASSERT_TRUE(table) << table.error().message;

        const std::vector<Station> stations{request->station1, request->station2};
        std::vector<Moment> utcs;
        for (const PassRow& row : table->rows) utcs.push_back(row.utc);
        const auto contact = ContactSkyOver(stations, band.mhz, *sky, utcs);
        ASSERT_TRUE(contact) << contact.error().message;
        const auto source = SkyMoonSource(sky, SiteOf(stations[0]), SiteOf(stations[1]));
        ASSERT_TRUE(source) << source.error();

        const double f = static_cast<double>(band.hz);
        const double rounding = 0.5 + 2.0 * f * 0.001 / SpeedOfLightMetresPerSecond + 1e-6;
        for (std::size_t i = 0; i < utcs.size(); ++i) {
            const ContactSky& figures = (*contact)[i];
            const double echoHz = figures.stations[0].figures.echoDopplerHz;
            const std::string at = std::string(band.box) + " MHz, row " + std::to_string(i);

            // The table shows the own echo as heard in kHz to two decimals, not the shift of
            // the range rate at the row's moment (up to 2.9 Hz apart at 10 GHz).
            EXPECT_NEAR(table->rows[i].values.dopplerKhz, echoHz / 1000.0, 0.005 + 1e-9) << at;

            // Tracking puts the radio on the shifted frequencies, to the nearest hertz.
            const MoonForTracking moon = (*source)(utcs[i]);
            const auto echo = DopplerFrequenciesFor(DopplerMode::Echo, band.hz, moon.paths);
            const auto dx = DopplerFrequenciesFor(DopplerMode::Dx, band.hz, moon.paths);
            const auto toMoon = DopplerFrequenciesFor(DopplerMode::Moon, band.hz, moon.paths);
            ASSERT_TRUE(echo && dx && toMoon) << at;
            EXPECT_NEAR(static_cast<double>(echo->rxHz) - f, echoHz, rounding) << at;
            EXPECT_NEAR(static_cast<double>(dx->rxHz) - f, figures.pair->doppler2To1Hz, rounding) << at;
            EXPECT_EQ(echo->txHz, band.hz) << at;
            // The Moon mode corrects station 1's one way, up and down: the two legs of an echo
            // sent now, which differ from those of the echo heard now by the light's 2.6 s.
            const double oneWay = (static_cast<double>(toMoon->rxHz) - f) + (f - static_cast<double>(toMoon->txHz));
            EXPECT_NEAR(oneWay, echoHz, 2.0 * rounding + 2.0 * f * 0.1 / SpeedOfLightMetresPerSecond) << at;
        }
    }
}

}  // namespace
