#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ContactSky.h"
#include "EmeConstants.h"
#include "ExampleStations.h"
#include "PassTable.h"
#include "PreciseSky.h"
#include "TableRequest.h"
#include "TrackingDecisions.h"

using namespace velnori;

namespace {

// The precise model's light time and aberration are ERFA's, with ERFA's speed of light;
// the Doppler's is the program's one. They are the same.
static_assert(ERFA_CMPS == SpeedOfLightMetresPerSecond);

// The Doppler is worked out in one place (Doppler.h) for three callers that each bring
// their own units and rounding: the precise table's column (kHz, two decimals), the EME
// figures of a contact (Hz) and the radio's frequencies while tracking (whole hertz). At
// each row of a day's table of the example pair, with the range rates of the same sky
// (the precise table and the contact over the table's moments interpolate one span), all
// three must tell the same shift, on every band from 2 m to 6 mm.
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
        PreciseSky sky({});
        const auto table = BuildPassTable(*request, sky);
        ASSERT_TRUE(table) << table.error().message;

        const std::vector<Station> stations{request->station1, request->station2};
        std::vector<Moment> utcs;
        for (const PassRow& row : table->rows) utcs.push_back(row.utc);
        const auto contact = ContactSkyOver(stations, band.mhz, sky, utcs);
        ASSERT_TRUE(contact) << contact.error().message;

        const double f = static_cast<double>(band.hz);
        for (std::size_t i = 0; i < utcs.size(); ++i) {
            const ContactSky& figures = (*contact)[i];
            const double r1 = figures.stations[0].sky.moon.rangeRateMps;
            const double r2 = figures.stations[1].sky.moon.rangeRateMps;
            const double echoHz = figures.stations[0].figures.echoDopplerHz;
            const std::string at = std::string(band.box) + " MHz, row " + std::to_string(i);

            // The table shows the echo's shift in kHz to two decimals.
            EXPECT_NEAR(table->rows[i].values.dopplerKhz, echoHz / 1000.0, 0.005 + 1e-9) << at;

            // Tracking puts the radio on the shifted frequencies, to the nearest hertz.
            const auto echo = DopplerFrequenciesFor(DopplerMode::Echo, band.hz, r1, r2);
            const auto dx = DopplerFrequenciesFor(DopplerMode::Dx, band.hz, r1, r2);
            const auto moon = DopplerFrequenciesFor(DopplerMode::Moon, band.hz, r1, r2);
            ASSERT_TRUE(echo && dx && moon) << at;
            EXPECT_NEAR(static_cast<double>(echo->rxHz) - f, echoHz, 0.5 + 1e-6) << at;
            EXPECT_NEAR(static_cast<double>(dx->rxHz) - f, figures.pair->dxDopplerHz, 0.5 + 1e-6) << at;
            // The Moon mode corrects station 1's one way: half the echo's path, both ways.
            EXPECT_NEAR(static_cast<double>(moon->rxHz) - f, echoHz / 2.0, 0.5 + 1e-6) << at;
            EXPECT_NEAR(f - static_cast<double>(moon->txHz), echoHz / 2.0, 0.5 + 1e-6) << at;
            EXPECT_EQ(echo->txHz, band.hz) << at;
        }
    }
}

}  // namespace
