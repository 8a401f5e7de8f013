#pragma once

#include <string>

#include "SkyReport.h"

namespace velnori {

// How velnori-sky prints a moment's figures.

// One JSON object on one line, ended by a line end:
//   {"utc": "2027-01-05T06:00:00Z", "model": "precise" or "classic", "frequency_mhz": 1296,
//    "ephemeris": "JPL DE405" or "ERFA Moon98/Epv00", "ut1_minus_utc_s": -0.0123456,
//    "ut1_source": the IERS file's name, "--ut1-minus-utc" or "ut1_minus_utc_s",
//    "coldest_sky_k",
//    "stations": [{"name", "latitude_deg", "longitude_deg", "height_m",
//                  "minimum_elevation_deg", "receiver_temperature_k", "beamwidth_deg",
//                  "moon": {"azimuth_deg", "elevation_deg", "range_km", "range_rate_m_s",
//                           "declination_deg", "hour_angle_deg", "echo_doppler_hz",
//                           "echo_spread_hz", "echo_delay_s", "parallactic_angle_deg",
//                           "sun_separation_deg", "sky_temperature_k", "noise_rise_db",
//                           "path_loss_above_perigee_db", "degradation_db"},
//                  "sun": {"azimuth_deg", "elevation_deg"}}, ...],
//    "pair": {"doppler_2_to_1_hz", "doppler_1_to_2_hz", (their uncertainties and spreads),
//             "polarisation_offset_deg", "polarisation_loss_db", "path_loss_db",
//             "path_loss_above_perigee_db", "degradation_db", "both_see_moon",
//             "both_above_minimum_elevations"}}
// one entry per station in the order given, "pair" only with two stations (the same DX
// Doppler both ways, both_see_moon: both Moon elevations above 0). The moment is rounded
// to the second; degrees have 6 decimals, km, m/s, m and dB 3, Hz 1, seconds 6 (UT1 - UTC 7), the
// frequency its shortest text. In the classic model "range_rate_m_s", "declination_deg" and
// "hour_angle_deg" are left out. The sky temperature and the coldest sky (K, 6
// decimals: the model's sky is thousandths of a kelvin at 10 GHz; the receiver 3), the noise rise and the
// degradations (StationNoise; a station's moon path loss above perigee is its own echo's)
// stand as null where they cannot be had: outside the sky model's 10 MHz to 10 GHz, or
// without the model, as the text says; names are JSON strings (JsonString).
std::string SkyJsonLine(const SkyReport& report);

// The figures laid out for a person: the moment, the model, the frequency, the ephemeris
// and UT1 - UTC with where it came from, then a
// column per station (name at its head) with its place, the Moon's azimuth, elevation,
// range, range rate, declination and hour angle, the echo's Doppler and delay, the
// parallactic angle, the Sun's distance from the Moon and the Sun's azimuth and elevation,
// the receiver and sky temperatures, the noise rise and the own echo's degradation ("---"
// where they cannot be had, the reason on a line below, the coldest sky on another), and
// with two stations the pair's figures below, its degradation among them; each value
// right-aligned with its unit.
std::string SkyTextBlock(const SkyReport& report);

// For --follow in text: a title line (stations, frequency, model) and a column header once,
// then one line per moment: UTC, each station's Moon azimuth and elevation (two decimals)
// and echo Doppler (Hz, one decimal), and with two stations the DX Doppler, the
// polarisation offset and "*" when both see the Moon; with one station the Sun's distance.
std::string SkyFollowHeader(const SkyReport& report);
std::string SkyFollowLine(const SkyReport& report);

}  // namespace velnori
