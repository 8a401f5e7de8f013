/*
 * Checks the curves that EmeChartCurves draws for a chart against contacts worked out one moment
 * at a time by ContactSkyAt. Each test builds its own PreciseTable, adjusts its request or sky
 * where needed, and asks for curves through a list of flags. The pass table supplies the moments,
 * while the frequency and the stations' extras are changed in the request after that table is
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ContactSky.h"
#include "EmeCurves.h"
#include "ExampleStations.h"
#include "PreciseSky.h"
#include "StationAtSite.h"

using namespace velnori;

namespace {

// Members are initialised in the order they are declared, so request and sky must stay above
// table, which is built from both. The results are dereferenced unchecked, so the example boxes
// have to be readable and give a table.
struct PreciseTable {
    TableRequest request = *ReadTableRequest(ExampleBoxes(), ExampleStations());
    PreciseSky sky{SkyOptions{}};
    PassTable table = *BuildPassTable(request, sky);
};

TEST(EmeCurves, TheChosenFiguresAtEveryRowsMoment) {
    const PreciseTable t;
    // With no flag set the call still succeeds and returns an empty list, not an error.
    const auto none = EmeChartCurves(t.request, t.sky, t.table, {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // Three flags give four curves, because the third one brings both spreads, the echo's and the
    // DX path's. The indexes below rely on this order.
    const auto curves = EmeChartCurves(t.request, t.sky, t.table, {true, true, true});
    ASSERT_TRUE(curves) << curves.error();
    ASSERT_EQ(curves->size(), 4u);
    const ChartCurve& dx = (*curves)[0];
    const ChartCurve& offset = (*curves)[1];
    const ChartCurve& echoSpread = (*curves)[2];
    const ChartCurve& dxSpread = (*curves)[3];
    EXPECT_EQ(dx.name, "DX Doppler");
    EXPECT_EQ(offset.name, "Polarisation offset");
    EXPECT_EQ(offset.wrapLow, -90.0) << "folds at +-90 degrees, so the chart cuts it there";
    EXPECT_EQ(offset.wrapHigh, 90.0);
    // A curve that does not fold is recognised by a wrapHigh no greater than wrapLow.
    EXPECT_FALSE(dx.wrapHigh > dx.wrapLow) << "the Doppler does not fold";
    EXPECT_EQ(echoSpread.name, "Echo spread");
    EXPECT_EQ(dxSpread.name, "DX spread");
    ASSERT_EQ(dx.values.size(), 144u);
    // Row 100 against the contact computed at that moment on its own.
    const Station home = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0});
    const Station remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0});
    const auto alone = ContactSkyAt(std::vector<Station>{home, remote}, 1296.0, t.sky, t.table.rows[100].utc);
    ASSERT_TRUE(alone);
    EXPECT_EQ(dx.utc[100], t.table.rows[100].utc);
    EXPECT_NEAR(dx.values[100], alone->pair->doppler2To1Hz, 0.01);
    EXPECT_NEAR(offset.values[100], alone->pair->polarisationOffsetDeg, 1e-4);
    EXPECT_NEAR(echoSpread.values[100], alone->pair->station1.echoSpreadHz, 0.01);
    EXPECT_NEAR(dxSpread.values[100], alone->pair->spread2To1Hz, 0.01);

    const auto spreadOnly = EmeChartCurves(t.request, t.sky, t.table, {false, false, true});
    ASSERT_TRUE(spreadOnly);
    ASSERT_EQ(spreadOnly->size(), 2u);
    // Compared exactly, without a tolerance: leaving out the other curves must not change a
    // spread's values.
    EXPECT_EQ((*spreadOnly)[1].values, dxSpread.values);
}

// The degradation curve is the pair's degradation at each row's moment, with the receiver
// temperatures and beamwidths the request holds (WithExtras of velnori.ini's); where the sky
// noise model gives none, the curve has no values and its name says why.
TEST(EmeCurves, TheDegradationWithTheStationsOwnReceivers) {
    PreciseTable t;
    // The sky noise model has to be set before the curves are asked for, since the degradation
    // depends on it.
    t.sky.SetBackground(SkyBackgroundOf(std::string(VELNORI_DATA) + "/gsm2016-sky.bin"));
    StationExtrasByName kept;
    // The extras are keyed by station name, and only Remote gets any; Home keeps its defaults in
    // both the request and the comparison below.
    kept["Remote"].receiverTemperatureK = 5.0;
    kept["Remote"].beamwidthDeg = 20.0;
    // Copied before the extras go in, so the last comparison differs from the first curve in the
    // receivers alone.
    const TableRequest plain = t.request;
    t.request = WithExtras(t.request, kept);
    const auto curves = EmeChartCurves(t.request, t.sky, t.table, {false, false, false, true});
    ASSERT_TRUE(curves) << curves.error();
    ASSERT_EQ(curves->size(), 1u);
    const ChartCurve& degradation = (*curves)[0];
    EXPECT_EQ(degradation.name, "Degradation");
    EXPECT_EQ(degradation.axisTitle, "degradation, dB");
    ASSERT_EQ(degradation.values.size(), 144u);
    Station home = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0});
    Station remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0});
    remote.extras.receiverTemperatureK = 5.0;
    remote.extras.beamwidthDeg = 20.0;
    for (const std::size_t row : {std::size_t{0}, std::size_t{100}}) {
        const auto alone = ContactSkyAt(std::vector<Station>{home, remote}, 1296.0, t.sky, t.table.rows[row].utc);
        ASSERT_TRUE(alone && alone->degradationDb);
        EXPECT_NEAR(degradation.values[row], *alone->degradationDb, 1e-3) << row;
    }
    const auto defaults = EmeChartCurves(plain, t.sky, t.table, {false, false, false, true});
    EXPECT_NE((*defaults)[0].values[100], degradation.values[100]) << "a 5 K receiver hears more of the sky";

    // 24048 MHz is 24.048 GHz, beyond the model's 10 GHz. The call still succeeds with one curve,
    // whose name carries the reason.
    t.request.frequencyMHz = 24048.0;
    const auto none = EmeChartCurves(t.request, t.sky, t.table, {false, false, false, true});
    ASSERT_TRUE(none) << none.error();
    EXPECT_EQ((*none)[0].name, "Degradation: none, the sky model covers 10 MHz to 10 GHz");
    EXPECT_TRUE(
        std::none_of((*none)[0].values.begin(), (*none)[0].values.end(), [](double v) { return std::isfinite(v); }));
}

// A frequency the table takes but the EME figures do not (a negative one) is said.
TEST(EmeCurves, AContactTheFiguresCannotTakeIsSaid) {
    PreciseTable t;
    // Set on the request directly, after the table was built at the example's own frequency, so
    // the refusal comes from the curves and not from the table.
    t.request.frequencyMHz = -1296.0;
    const auto curves = EmeChartCurves(t.request, t.sky, t.table, {true, false});
    ASSERT_FALSE(curves);
    EXPECT_NE(curves.error().find("frequency"), std::string::npos) << curves.error();
}

}  // namespace
