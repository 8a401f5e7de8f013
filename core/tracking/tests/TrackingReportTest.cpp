/*
 * Pins the wording of the two lines made from a TrackingReport, the JSON one for programs and the
 * log one for people, and of the UTC text that opens both. The tests start from a report in which
 * everything went well, change a few fields and compare the result. Some compare the whole line,
 * which fixes field order and rounding; the JSON case table looks for fragments, so a case names
 * just the fields it affects. No session, clock or device takes part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Calendar.h"
#include "TrackingReport.h"

using namespace velnori;

namespace {

// An update in echo mode at 2027-01-05 06:00 UTC that sent everything.
TrackingReport EchoReport() {
    TrackingReport r;
    r.utc = *MomentOfDate(2027, 1, 5) + 0.25;
    // More digits than the lines print, so rounding to three decimals is tested as well: 123.4567
    // becomes 123.457.
    r.moon = {123.4567, 23.4561, 100.0, -40.0};
    r.targetAt = {123.4567, 23.4561};
    r.rotator.used = r.rotator.connected = true;
    // Deliberately far from the position sent: the JSON rotator angles are expected to be 123.457
    // and 23.456, which shows that they come from sent and not from this read-back.
    r.rotator.position = Pointing{0.0, 0.0};
    r.rotator.sent = Pointing{123.4567, 23.4561};
    r.radio.used = r.radio.connected = true;
    r.radio.doppler = DopplerFrequencies{10'368'093'083, 10'368'100'000};
    r.radio.sentRxHz = 10'368'093'083;
    r.radio.sentTxHz = 10'368'100'000;
    return r;
}

// The values are finer than either line prints, and the two round differently: the right ascension
// is 3.69909 in JSON and 3.699 in the log, the Moon distance 19.98 and 20.0. The frequency is
// expected in the log line alone.
ColdSkyChoice ColdestSkyChosen() {
    ColdSkyChoice c;
    c.utc = *MomentOfDate(2027, 1, 5) + 0.25;
    c.frequencyMHz = 144.3;
    c.rightAscensionHours = 3.699094;
    c.declinationDeg = -5.62571;
    c.skyTemperatureK = 255.94;
    c.moonDistanceDeg = 19.98;
    return c;
}

// Frequencies are whole hertz without a decimal point, and an absent message is a bare null, not a
// quoted word. The closing "rotator" and "rig" fields sum up each device in one string.
TEST(ReportJsonLine, OneLineWithTheFieldsInOrder) {
    EXPECT_EQ(ReportJsonLine(EchoReport()),
              "{\"utc\": \"2027-01-05T06:00:00Z\", \"event\": \"update\", \"target\": \"moon\", "
              "\"azimuth_deg\": 123.457, \"elevation_deg\": 23.456, \"rx_hz\": 10368093083, \"tx_hz\": 10368100000, "
              "\"rx_offset_hz\": 0, \"tx_offset_hz\": 0, \"rotator_azimuth_deg\": 123.457, "
              "\"rotator_elevation_deg\": 23.456, \"rotator_state\": \"ok\", \"rotator_message\": null, "
              "\"rig_state\": \"ok\", \"rig_message\": null, \"rotator\": \"ok\", \"rig\": \"ok\"}");
}

TEST(ReportJsonLine, ErrorsUnusedDevicesAndMissingValues) {
    TrackingReport r = EchoReport();
    // JSON has no way to write NaN, so an unknown angle has to become null for the line to stay
    // readable.
    r.targetAt.azimuthDeg = std::nan("");
    r.targetAt.elevationDeg = -0.0004;  // rounds to "-0.000", which JSON reads as a number
    r.rotator.connected = false;
    r.rotator.sent.reset();
    r.rotator.error = "rotator at 127.0.0.1:4533 not reachable: IO error";
    // With the radio unused, the offsets turn into null as well; a 0 would claim a radio running
    // without an offset.
    r.radio = RadioStatus{};
    EXPECT_EQ(
        ReportJsonLine(r),
        "{\"utc\": \"2027-01-05T06:00:00Z\", \"event\": \"update\", \"target\": \"moon\", "
        "\"azimuth_deg\": null, \"elevation_deg\": -0.000, \"rx_hz\": null, \"tx_hz\": null, "
        "\"rx_offset_hz\": null, \"tx_offset_hz\": null, \"rotator_azimuth_deg\": null, "
        "\"rotator_elevation_deg\": null, \"rotator_state\": \"fault\", "
        "\"rotator_message\": \"rotator at 127.0.0.1:4533 not reachable: IO error\", \"rig_state\": \"not used\", "
        "\"rig_message\": null, \"rotator\": \"rotator at 127.0.0.1:4533 not reachable: IO error\", "
        "\"rig\": \"not used\"}");

    r.rotator.error = "said \"no\"\\\n\tthen\x01";
    const std::string line = ReportJsonLine(r);
    EXPECT_NE(line.find("\"rotator\": \"said \\\"no\\\"\\\\\\u000a\\u0009then\\u0001\""), std::string::npos) << line;
    // A raw newline inside a message would split one record into two for whoever reads line by
    // line.
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

// The states and messages of the devices, a park, the Sun, the operator's offset.
TEST(ReportJsonLine, StatesMessagesParkAndOffsets) {
    struct Case {
        std::string name;
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captures would not convert.
        void (*change)(TrackingReport&);
        // A part that spans several fields also checks that they stand next to each other in this
        // order.
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"waiting, transmitting",
         [](TrackingReport& r) {
             r.rotator.sent.reset();
             r.rotator.waiting = true;
             r.rotator.message = "the Moon is below the horizon profile, 10.0 degrees at azimuth 90.0";
             r.radio.sentRxHz.reset();
             r.radio.sentTxHz.reset();
             // The radio stays connected, yet its state becomes "waiting". The report has no
             // message for this; the text is made from the flag.
             r.radio.transmitting = true;
         },
         {"\"rotator_azimuth_deg\": null, \"rotator_elevation_deg\": null, \"rotator_state\": \"waiting\", "
          "\"rotator_message\": \"the Moon is below the horizon profile, 10.0 degrees at azimuth 90.0\", "
          "\"rig_state\": \"waiting\", \"rig_message\": \"transmitting: not changed\""}},
        {"a park in its frame",
         [](TrackingReport& r) {
             r.event = TrackingEvent::Park;
             // An azimuth beyond a full turn is printed as it was sent, 400.000, and not wrapped
             // to 40, since the two are different positions for a rotator with overlap.
             r.rotator.sent = Pointing{400.0, 0.0};
         },
         {"\"event\": \"park\"", "\"rotator_azimuth_deg\": 400.000, \"rotator_elevation_deg\": 0.000"}},
        {"the operator's offset and no split",
         [](TrackingReport& r) {
             r.radio.offsets = {500, 0};
             // The offset is already contained here: 10368093083 + 500 = 10368093583. The sent
             // frequency keeps its old value, so the expected rx_hz shows that the field is read
             // from doppler and that the offset is not added twice.
             r.radio.doppler = DopplerFrequencies{10'368'093'583, 10'368'100'000};
             r.radio.noSplit = true;
         },
         {"\"rx_hz\": 10368093583", "\"rx_offset_hz\": 500, \"tx_offset_hz\": 0",
          "\"rig_message\": \"no split: receive frequency only\""}},
        {"the Sun",
         [](TrackingReport& r) {
             r.target = TargetKind::Sun;
             r.radio = RadioStatus{};
         },
         {"\"target\": \"sun\"", "\"rig_state\": \"not used\""}},
        {"the coldest sky, with the point chosen",
         [](TrackingReport& r) {
             r.target = TargetKind::ColdestSky;
             // The four fields of the chosen point stand between the target and the azimuth. For
             // the Moon they are left out altogether, not written as null, as the whole-line test
             // shows.
             r.chosen = ColdestSkyChosen();
             r.radio = RadioStatus{};
         },
         {"\"target\": \"coldest-sky\", \"target_ra_h\": 3.69909, \"target_dec_deg\": -5.626, "
          "\"sky_temperature_k\": 255.9, \"moon_distance_deg\": 19.98, \"azimuth_deg\": 123.457"}},
    };
    for (const Case& c : cases) {
        // A fresh report for each case keeps one change from leaking into the next.
        TrackingReport r = EchoReport();
        c.change(r);
        const std::string line = ReportJsonLine(r);
        for (const std::string& part : c.parts) EXPECT_NE(line.find(part), std::string::npos) << c.name << "\n" << line;
    }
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
         "sent az 123.457 el 23.456 | radio: rx 10368093083 Hz, tx 10368100000 Hz"},
        {"nothing changed",
         [](TrackingReport& r) {
             // Connected, without an error and with nothing sent reads as "unchanged".
             r.rotator.sent.reset();
             r.radio.sentRxHz.reset();
             r.radio.sentTxHz.reset();
         },
         "unchanged | radio: unchanged"},
        {"Moon down, transmitting",
         [](TrackingReport& r) {
             r.rotator.sent.reset();
             r.rotator.waiting = true;
             r.rotator.message = "the Moon is below the minimum elevation 0.0 degrees";
             r.radio.sentRxHz.reset();
             r.radio.sentTxHz.reset();
             r.radio.transmitting = true;
         },
         "waits: the Moon is below the minimum elevation 0.0 degrees | radio: transmitting, not changed"},
        {"no split",
         [](TrackingReport& r) {
             // The receive frequency still went out, so it is printed first and the reason for the
             // missing transmit frequency follows after a semicolon.
             r.radio.sentTxHz.reset();
             r.radio.noSplit = true;
         },
         "sent az 123.457 el 23.456 | radio: rx 10368093083 Hz; no split: receive frequency only"},
        {"lost and refused",
         [](TrackingReport& r) {
             r.rotator = RotatorStatus{};
             // The reset status has used unset; without this line the text would be "not used", as
             // in the last case, and not the error.
             r.rotator.used = true;
             r.rotator.error = "rotator at 127.0.0.1:4533 not reachable: IO error";
             // Half a success: receive was accepted and transmit refused, and the line has to show
             // both.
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

// The coldest sky's point follows its title, in the log as in the lines for people; a
// point chosen below the horizon says so.
TEST(ReportLogLine, NamesTheColdestSkysPoint) {
    TrackingReport r = EchoReport();
    r.target = TargetKind::ColdestSky;
    r.chosen = ColdestSkyChosen();
    r.radio = RadioStatus{};
    EXPECT_EQ(ReportLogLine(r),
              "2027-01-05T06:00:00Z Coldest sky (RA 3.699 h, Dec -5.63 deg, 255.9 K at 144.300 MHz, 20.0 deg from "
              "the Moon) az 123.457 el 23.456 | rotator: sent az 123.457 el 23.456 | radio: not used");
    // The remark goes inside the brackets, after the distance from the Moon. The line above lacks
    // it, so a point counts as above the horizon unless marked otherwise.
    r.chosen->aboveHorizon = false;
    EXPECT_NE(ReportLogLine(r).find("20.0 deg from the Moon, below the horizon) az"), std::string::npos);
}

TEST(UtcText, RoundsToTheSecondAcrossTheYearEnd) {
    const Moment newYear = *MomentOfDate(2027, 1, 1);
    // 0.4 s before midnight rounds up, and the carry has to run through seconds, minutes, hours,
    // day and month into the year. At 0.6 s the nearest second still belongs to the old year.
    EXPECT_EQ(UtcText(newYear - 0.4 / SecondsPerDay), "2027-01-01T00:00:00Z");
    EXPECT_EQ(UtcText(newYear - 0.6 / SecondsPerDay), "2026-12-31T23:59:59Z");
    EXPECT_EQ(UtcText(*MomentOfDate(2028, 2, 29) + 0.5), "2028-02-29T12:00:00Z");
}

}  // namespace
