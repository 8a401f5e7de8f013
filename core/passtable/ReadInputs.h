#pragma once

#include <optional>
#include <string>

#include "CalcInputs.h"
#include "DataFiles.h"
#include "Expected.h"
#include "Moment.h"
#include "Station.h"

namespace velnori {

// The main window's boxes as the table and the real-time window read them.
struct InputBoxes {
    std::string date;          // Text1, "yyyy/mm/dd"
    std::string time;          // Text2, "hh:nn" or "hh:nn:ss"
    std::string step;          // Text3, minutes
    std::string frequency;     // Combo1's text, MHz: what is typed counts, not the selection
    int station1 = -1;         // Combo2's selected list index, -1 when none is selected
    int station2 = -1;         // Combo3's selected list index
    std::string station1Text;  // Combo2's edit text, for a message when it selects nothing
    std::string station2Text;  // Combo3's edit text
};

enum class InputBox { Date, Time, Step, Frequency, Station1, Station2 };

// A box that cannot be read, and a sentence for the user naming it and the form it expects.
struct InputError {
    InputBox box;
    std::string message;
};

// The local moment of the date and time boxes, or the error of the first that cannot be
// read.
std::optional<InputError> ReadLocalMoment(const InputBoxes& boxes, Moment& local);

// Fills the inputs of one station pass from the boxes: the moment (date + time +
// TimeZoneOffset, so UTC), the step rounded half to even, the frequency as typed, and the
// latitude and longitude of the station selected in the given box (Station1 or Station2),
// converted from degrees and minutes. A latitude or longitude text that is not a number
// reads as 0. Refused, naming the box: a date or time that is not one, a step that rounds
// to 0 or beyond -32768 to 32767, a frequency that reads as 0, a station box with no
// selected entry or one past the list, and a position too large to be a number. On an
// error `out` is left as it was.
std::optional<InputError> ReadInputs(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data,
                                     CalcInputs& out);

// What the boxes give every station of a pass: the moment (date + time + TimeZoneOffset,
// so UTC), the step rounded half to even and the frequency as typed, read and refused as
// ReadInputs reads them, naming the first box in the window's order that cannot be read.
// The latitude and longitude are left as they were; on an error `out` is left as it was.
std::optional<InputError> ReadSharedInputs(const InputBoxes& boxes, const DataFiles& data, CalcInputs& out);

// The station a box picks (its list index, -1 for none; its text, for the message when it
// picks nothing) as StationOfList gives it, with the extras kept under its name. Refused,
// naming the box (Station1 or Station2): no station picked, a text that matches none, a
// position too large to be a number.
Expected<Station, InputError> StationOfBox(const DataFiles& data, int index, const std::string& boxText,
                                           InputBox stationBox, const StationExtrasByName& extras = {});

// What the real-time window needs of the boxes: the station of the given box, read and
// refused as ReadInputs reads it (a typed text found as StationOfBox finds it). The step
// box is read when it can be, else `out` keeps its step; the frequency likewise, and a
// frequency still 0 becomes PlacesOnlyFrequencyMHz: the Moon's place needs none, so a
// frequency box being typed into leaves the window's figures shown (the EME panel asks
// ReadFrequencyBox). The date and time boxes play no part; the moment is left as it was.
// Gives the station, or the station box's error, and then `out` is left as it was.
Expected<Station, InputError> ReadStationInputs(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data,
                                                CalcInputs& out);

// The frequency the real-time window's places are computed at when the box gives none; it
// plays no part in the places.
inline constexpr double PlacesOnlyFrequencyMHz = 1296.0;

// The frequency box in MHz, read and refused as ReadInputs reads it; `mhz` is set only
// when it can be read.
std::optional<InputError> ReadFrequencyBox(const InputBoxes& boxes, double& mhz);

}  // namespace velnori
