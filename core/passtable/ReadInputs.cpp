/*
 * Turns the texts and list choices of the input boxes into numbers for a calculation, or into an
 * error that names the box and says what to type. ReadInputs is the strict path: date, time, step
 * and frequency through ReadSharedInputs, then the station, stopping at the first refusal.
 * ReadStationInputs is the lenient one, which insists on the station alone. Both find the station
 * through StationOfBox, and the strict readers write their output only once everything has been
 * read.
 */
#include "ReadInputs.h"

#include <algorithm>
#include <cmath>

#include "DateText.h"
#include "Int16.h"
#include "NumberText.h"
#include "StationLookup.h"
#include "TextQuote.h"

namespace velnori {
namespace {

// Removes leading blanks and tabs alone, which is enough to tell a blank box from a filled one.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Completes a message's sentence, as in "The step is empty", or "holds" with the quoted start of
// the text.
std::string Shown(const std::string& text) {
    if (text.empty()) return "is empty";
    return "holds " + QuotedStart(text);
}

}  // namespace

std::optional<InputError> ReadLocalMoment(const InputBoxes& boxes, Moment& local) {
    const auto date = ReadDateText(boxes.date);
    if (!date) {
        return InputError{InputBox::Date, "The start date " + Shown(boxes.date) +
                                              ". Type a date of the calendar as yyyy/mm/dd, for example 2024/06/02."};
    }
    const auto time = ReadTimeText(boxes.time);
    if (!time) {
        return InputError{InputBox::Time, "The start time " + Shown(boxes.time) +
                                              ". Type a time of day as hh:nn or hh:nn:ss, for example 07:00."};
    }
    // The date counts whole days and the time is a fraction of one, so 07:00 adds about 0.2917.
    // Nothing is written to local before both have been read.
    local = *date + *time;
    return std::nullopt;
}

namespace {

// Stores the number before testing it, so callers pass a working copy that they drop on a refusal.
std::optional<InputError> ReadFrequency(const InputBoxes& boxes, CalcInputs& in) {
    in.frequency = NumberValue(boxes.frequency);
    if (in.frequency == 0.0 || !std::isfinite(in.frequency)) {
        return InputError{InputBox::Frequency, "The frequency " + Shown(boxes.frequency) +
                                                   ". Pick a frequency from the list or type one in MHz, "
                                                   "for example 1296."};
    }
    return std::nullopt;
}

std::optional<InputError> ReadStation(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data,
                                      CalcInputs& in) {
    const bool first = stationBox == InputBox::Station1;
    const auto station = StationOfBox(data, first ? boxes.station1 : boxes.station2,
                                      first ? boxes.station1Text : boxes.station2Text, stationBox);
    if (!station) return station.error();
    in.latitude = station->position.latitudeDeg;
    in.longitude = station->position.longitudeDeg;
    return std::nullopt;
}

}  // namespace

Expected<Station, InputError> StationOfBox(const DataFiles& data, int index, const std::string& text,
                                           InputBox stationBox, const StationExtrasByName& extras) {
    const std::string which = stationBox == InputBox::Station1 ? "station 1" : "station 2";
    // An index that gives a station wins over the typed text, which is looked at when the index
    // gives none.
    auto station = StationOfList(data, index, extras);
    if (!station) {
        // A typed text (a box's index is stale until its list is picked from) finds the
        // station by its name or callsign, or by the one name that holds it.
        const NameMatch match = FindStationByText(data, text);
        station = StationOfList(data, match.index, extras);
        // Several fits without one clear station are an error of their own, so that the user can
        // tell an ambiguous text from an unknown one.
        if (!station && !match.several.empty()) {
            std::string names;
            // Names at most five: with eight fits the message lists five and ends "and 3 more".
            const std::size_t shown = std::min<std::size_t>(match.several.size(), 5);
            for (std::size_t i = 0; i < shown; ++i) {
                names += (i == 0 ? "" : ", ") +
                         QuotedStart(data.StationTable[static_cast<std::size_t>(match.several[i])].name);
            }
            if (match.several.size() > shown) names += " and " + std::to_string(match.several.size() - shown) + " more";
            return InputError{stationBox, "The " + which + " box " + Shown(text) + ", which fits " +
                                              std::to_string(match.several.size()) + " stations of the list (" + names +
                                              "). Type more of the name, or pick " + which + " from the list."};
        }
    }
    if (!station) {
        if (Trimmed(text).empty()) {
            return InputError{stationBox, "No " + which + " is picked. Pick " + which +
                                              " from the list of the stations in myqth.txt."};
        }
        return InputError{stationBox, "The " + which + " box " + Shown(text) +
                                          ", which matches no station of the list in myqth.txt. Pick " + which +
                                          " from the list, or type its name, its callsign or a part of it."};
    }
    // Checked after both ways of finding the station, so a picked and a typed one meet the same
    // rule.
    if (!PositionComputes(*station)) {
        return InputError{stationBox, "The position of \"" + station->name + "\" (" + which +
                                          ") in myqth.txt is too large to be degrees and minutes."};
    }
    return std::move(*station);
}

std::optional<InputError> ReadSharedInputs(const InputBoxes& boxes, const DataFiles& data, CalcInputs& out) {
    // Works on a copy, so a refusal leaves out as it was, and a success keeps the latitude and
    // longitude it already held.
    CalcInputs in = out;
    Moment local = 0.0;
    if (auto error = ReadLocalMoment(boxes, local)) return error;
    // Adding the offset turns local time into UTC: 07:00 in a zone nine hours ahead has an offset
    // of minus nine hours and becomes 22:00 of the day before.
    in.moment = local + OffsetForLocal(data, local);

    const auto step = ToInt16(NumberValue(boxes.step));
    // The zero test comes after rounding, so a step of 0.4 is refused too; with a step of 0 all
    // rows would fall on one moment.
    if (!step || *step == 0) {
        return InputError{InputBox::Step, "The step " + Shown(boxes.step) +
                                              ". Type the minutes between two rows: a number from -32768 to 32767 "
                                              "other than 0, rounded to whole minutes (negative runs the table "
                                              "backward)."};
    }
    in.step = *step;
    if (auto error = ReadFrequency(boxes, in)) return error;
    out = in;
    return std::nullopt;
}

std::optional<InputError> ReadInputs(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data,
                                     CalcInputs& out) {
    CalcInputs in;
    // The shared boxes come first, so a wrong date is reported before a missing station.
    if (auto error = ReadSharedInputs(boxes, data, in)) return error;
    if (auto error = ReadStation(boxes, stationBox, data, in)) return error;
    out = in;
    return std::nullopt;
}

// Reads what a calculation about places needs and leaves the moment in out alone. An unusable step
// or frequency is passed over and the value in out stays; a missing station still refuses, before
// out is touched.
Expected<Station, InputError> ReadStationInputs(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data,
                                                CalcInputs& out) {
    const bool first = stationBox == InputBox::Station1;
    auto station = StationOfBox(data, first ? boxes.station1 : boxes.station2,
                                first ? boxes.station1Text : boxes.station2Text, stationBox);
    if (!station) return station.error();
    const auto step = ToInt16(NumberValue(boxes.step));
    if (step && *step != 0) out.step = *step;
    // The returned error is dropped on purpose: on a refusal the frequency keeps its earlier
    // value.
    ReadFrequencyBox(boxes, out.frequency);
    // Reached with 0 when the box was refused and out held no frequency before; the fallback then
    // keeps the frequency from being zero.
    if (out.frequency == 0.0) out.frequency = PlacesOnlyFrequencyMHz;
    out.latitude = station->position.latitudeDeg;
    out.longitude = station->position.longitudeDeg;
    return station;
}

std::optional<InputError> ReadFrequencyBox(const InputBoxes& boxes, double& mhz) {
    // Reads into a fresh CalcInputs, so mhz changes on success alone.
    CalcInputs in;
    if (auto error = ReadFrequency(boxes, in)) return error;
    mhz = in.frequency;
    return std::nullopt;
}

}  // namespace velnori
