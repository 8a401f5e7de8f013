#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "SkyModel.h"
#include "SkyModels.h"
#include "Station.h"
#include "TrackingSettings.h"
#include "WindowGeometry.h"

namespace velnori {

// The ranges velnori.ini and the tracking window take for the tracking settings.
inline constexpr int HighestHamlibModel = 999999;         // Hamlib model numbers; 0 is no device
inline constexpr double ShortestTrackingIntervalS = 0.1;  // s
inline constexpr double LongestTrackingIntervalS = 86400.0;
inline constexpr double LargestRotatorStepDeg = 90.0;
inline constexpr std::int64_t HighestTrackingFrequencyHz = 1'000'000'000'000;  // Hz; 0 is none chosen
inline constexpr int LongestDeviceTimeoutMs = 60000;
inline constexpr int MostDeviceRetries = 10;

// The log the tracking window and velnori-track append every update to, in the program folder.
inline constexpr std::string_view TrackingLogFileName = "velnori-track.log";

// What the outlook window starts from.
struct OutlookOptions {
    int days = 30;  // 1 to 366
};

// What the program remembers beside "env.txt" (whose 18 lines stay as they are): the
// choices and places that the newer windows and tools need. "velnori.ini" holds them; the
// window layer reads and writes it and hands these plain values down.
struct Preferences {
    SkyModelChoice skyModel = DefaultTableModel;  // the sky of the table, the chart and the real-time window
    SkyOptions sky;                               // the precise model's UT1 - UTC
    bool emePanelShown = false;                   // the real-time window's EME figures
    WindowGeometry chartWindow;                   // the pass chart
    WindowGeometry outlookWindow;                 // the outlook
    WindowGeometry trackingWindow;                // tracking
    StationExtrasByName stations;                 // by station name
    OutlookOptions outlook;
    TrackingSettings tracking;  // the rotator, the radio and the interval of the tracking window and velnori-track
};

}  // namespace velnori
