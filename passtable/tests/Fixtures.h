#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ExampleStations.h"
#include "PassTable.h"

// The table of the example stations from a fresh ephemeris state, with the date, time and
// step boxes as given.
inline velnori::PassTable ExampleTable(const std::string& date, const std::string& time,
                                       const std::string& step = " 10") {
    velnori::InputBoxes boxes = ExampleBoxes();
    boxes.date = date;
    boxes.time = time;
    boxes.step = step;
    velnori::EphemerisState state;
    velnori::InitConstants(state);
    velnori::CalcInputs inputs;
    auto stored = std::make_unique<velnori::StoredMoonTexts>();
    velnori::PassTable table;
    EXPECT_FALSE(velnori::BuildPassTable(boxes, ExampleStations(), state, inputs, *stored, table));
    return table;
}
