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
    auto table = velnori::BuildPassTable(boxes, ExampleStations(), state);
    EXPECT_TRUE(table);
    return table ? std::move(*table) : velnori::PassTable{};
}
