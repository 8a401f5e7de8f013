#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Calendar.h"
#include "TrackingReport.h"

using namespace velnori;

namespace {

// An update in echo mode at 2027-01-05 06:00 UTC that sent everything.
TrackingReport EchoReport() {
    TrackingReport r;
    r.utc = *MomentOfDate(2027, 1, 5) + 0.25;
    r.moon = {123.4567, 23.4561, 100.0, -40.0};
    r.rotator = {true, true, false, Pointing{0.0, 0.0}, Pointing{123.4567, 23.4561}, ""};
    r.radio = {true,           true,           false, false, DopplerFrequencies{10'368'093'083, 10'368'100'000},
               10'368'093'083, 10'368'100'000, ""};
    return r;
}

TEST(ReportJsonLine, OneLineWithTheFieldsInOrder) {
    EXPECT_EQ(ReportJsonLine(EchoReport()),
              "{\"utc\": \"2027-01-05T06:00:00Z\", \"azimuth_deg\": 123.457, \"elevation_deg\": 23.456, "
              "\"rx_hz\": 10368093083, \"tx_hz\": 10368100000, \"rotator\": \"ok\", \"rig\": \"ok\"}");
}

TEST(ReportJsonLine, ErrorsUnusedDevicesAndMissingValues) {
    TrackingReport r = EchoReport();
    r.moon.azimuthDeg = std::nan("");
    r.moon.elevationDeg = -0.0004;  // rounds to "-0.000", which JSON reads as a number
    r.rotator.error = "rotator at 127.0.0.1:4533 not reachable: IO error";
    r.radio = RadioStatus{};
    EXPECT_EQ(ReportJsonLine(r),
              "{\"utc\": \"2027-01-05T06:00:00Z\", \"azimuth_deg\": null, \"elevation_deg\": -0.000, "
              "\"rx_hz\": null, \"tx_hz\": null, \"rotator\": \"rotator at 127.0.0.1:4533 not reachable: IO error\", "
              "\"rig\": \"not used\"}");

    r.rotator.error = "said \"no\"\\\n\tthen\x01";
    const std::string line = ReportJsonLine(r);
    EXPECT_NE(line.find("\"rotator\": \"said \\\"no\\\"\\\\\\u000a\\u0009then\\u0001\""), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(ReportLogLine, SaysWhatWasSentOrWhyNot) {
    struct Case {
        std::string name;
        void (*change)(TrackingReport&);
        std::string line;
    };
    const std::string head = "2027-01-05T06:00:00Z Moon az 123.457 el 23.456 | rotator: ";
    const Case cases[] = {
        {"everything sent", [](TrackingReport&) {},
         "sent az 123.457 el 23.456 | radio: rx 10368093083 Hz, split tx 10368100000 Hz"},
        {"nothing changed",
         [](TrackingReport& r) {
             r.rotator.sent.reset();
             r.radio.sentRxHz.reset();
             r.radio.sentTxHz.reset();
         },
         "unchanged | radio: unchanged"},
        {"Moon down, transmitting",
         [](TrackingReport& r) {
             r.rotator.sent.reset();
             r.rotator.moonDown = true;
             r.radio.sentRxHz.reset();
             r.radio.sentTxHz.reset();
             r.radio.transmitting = true;
         },
         "Moon below the minimum elevation, not moved | radio: transmitting, not changed"},
        {"no split",
         [](TrackingReport& r) {
             r.radio.sentTxHz.reset();
             r.radio.noSplit = true;
         },
         "sent az 123.457 el 23.456 | radio: rx 10368093083 Hz; no split: receive frequency only"},
        {"lost and refused",
         [](TrackingReport& r) {
             r.rotator = {true,         false,        false,
                          std::nullopt, std::nullopt, "rotator at 127.0.0.1:4533 not reachable: IO error"};
             r.radio.sentTxHz.reset();
             r.radio.error =
                 "radio at 127.0.0.1:4532 refused split transmit frequency 10368100000 Hz: "
                 "Invalid parameter";
         },
         "rotator at 127.0.0.1:4533 not reachable: IO error | radio: rx 10368093083 Hz; radio at 127.0.0.1:4532 "
         "refused split transmit frequency 10368100000 Hz: Invalid parameter"},
        {"not used",
         [](TrackingReport& r) {
             r.rotator = RotatorStatus{};
             r.radio = RadioStatus{};
         },
         "not used | radio: not used"},
    };
    for (const Case& c : cases) {
        TrackingReport r = EchoReport();
        c.change(r);
        EXPECT_EQ(ReportLogLine(r), head + c.line) << c.name;
    }
}

TEST(UtcText, RoundsToTheSecondAcrossTheYearEnd) {
    const Moment newYear = *MomentOfDate(2027, 1, 1);
    EXPECT_EQ(UtcText(newYear - 0.4 / SecondsPerDay), "2027-01-01T00:00:00Z");
    EXPECT_EQ(UtcText(newYear - 0.6 / SecondsPerDay), "2026-12-31T23:59:59Z");
    EXPECT_EQ(UtcText(*MomentOfDate(2028, 2, 29) + 0.5), "2028-02-29T12:00:00Z");
}

}  // namespace
