#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "SkyModel.h"
#include "SkyModels.h"
#include "Station.h"
#include "TableView.h"
#include "TrackingSettings.h"
#include "WindowGeometry.h"
#include "ZoneHoursCheck.h"

namespace velnori {

// The log the tracking window and velnori-track append every update to, in the program folder.
inline constexpr std::string_view TrackingLogFileName = "velnori-track.log";

// What the outlook window starts from.
struct OutlookOptions {
    int days = 30;  // 1 to 366
};

// How the main window follows a digital-mode program's DX (its UDP Status messages).
struct DxFollowSettings {
    bool listen = false;                // only when the user asks
    std::string address = "127.0.0.1";  // this computer's programs only, unless the user gives another
    int port = 2237;                    // the digital-mode programs' own default
    bool pickAtOnce = false;            // a listed DX becomes station 2 at once; else it is offered
};

// The main window as it was left (env.txt keeps its place): its inner size once the user
// made it larger than its design, and the size its table is shown at.
struct MainWindowOptions {
    int width = 0;  // pixels; 0 for the designed size
    int height = 0;
    int tableScalePercent = DesignTableScalePercent;  // one of TableScalesPercent
};

// What the program remembers beside "env.txt" (whose 18 lines stay as they are): the
// choices and places that the newer windows and tools need. "velnori.ini" holds them; the
// window layer reads and writes it and hands these plain values down.
struct Preferences {
    SkyModelChoice skyModel = DefaultTableModel;  // the sky of the table, the chart and the real-time window
    SkyOptions sky;                 // the precise model's UT1 - UTC; its sources are the start-up's, not velnori.ini's
    bool emePanelShown = false;     // the real-time window's EME figures
    WindowGeometry chartWindow;     // the pass chart
    WindowGeometry outlookWindow;   // the outlook
    WindowGeometry trackingWindow;  // tracking
    StationExtrasByName stations;   // by station name
    OutlookOptions outlook;
    TrackingSettings tracking;  // the rotator, the radio and the interval of the tracking window and velnori-track
    // The frequency box's text when it was typed rather than picked from freq.txt's list
    // (env.txt then keeps -1 for it); empty when an entry was picked.
    std::string typedFrequency;
    KeptHours keptZoneHours;  // time-zone.txt's hours kept against the computer's clock
    DxFollowSettings dxFollow;
    MainWindowOptions mainWindow;
};

}  // namespace velnori
