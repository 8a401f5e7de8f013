#pragma once

#include <string>

#include <memory>
#include "DataFiles.h"
#include "Expected.h"
#include "MoonForTracking.h"
#include "ReadInputs.h"

#include "Sky.h"
#include "TrackingSettings.h"
#include "TrackingTarget.h"

namespace velnori {

// What the Tracking window takes of the main window's boxes: the stations they pick for a
// session, and the frequency it starts from.

// The settings the window first shows: the saved ones, and when they keep no frequency
// yet, the frequency box's MHz (a number above 0, up to HighestTrackingFrequencyHz) to the
// hertz; a box that is not such a number leaves none.
TrackingSettings TrackingSettingsShownFirst(const TrackingSettings& saved, const InputBoxes& boxes);

// The Moon of a session for the stations the boxes pick, in the sky's observer-free sky
// (SkyMoonSource, which keeps the sky), as the real-time window reads them. Only the station
// boxes count; the date, time, step and frequency boxes play no part. Station 1 must be
// picked; station 2 must be when the mode needs it (DopplerModes) and joins whenever its
// box picks one. Refused, with the message the window shows: "Tracking could not start. "
// and the box's message for station 1; "Tracking could not start: the Doppler mode dx
// needs station 2. " and the box's message; "Tracking could not start: " and what the
// model refused, with a full stop.
// The stations stand at the exact places and heights velnori.ini keeps under their names
// (`extras`), else at the list's positions on the ellipsoid.
Expected<MoonSource, std::string> TrackingMoonOfBoxes(const InputBoxes& boxes, const DataFiles& data, DopplerMode mode,
                                                      std::shared_ptr<const Sky> sky,
                                                      const StationExtrasByName& extras = {});

// The target of a session for station 1 of the boxes (PrepareTarget at its place, as the
// Moon's), the session starting at startUtc: for the coldest sky, the point chosen then.
// Refused as TrackingMoonOfBoxes refuses station 1, or with "Tracking could not start: "
// and what PrepareTarget refused, with a full stop.
Expected<PreparedTarget, std::string> TrackingTargetOfBoxes(const InputBoxes& boxes, const DataFiles& data,
                                                            const TrackingSettings& settings,
                                                            std::shared_ptr<const Sky> sky, Moment startUtc,
                                                            const StationExtrasByName& extras = {});

}  // namespace velnori
