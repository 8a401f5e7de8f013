#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClassicSky.h"
#include "ExampleStations.h"
#include "PassTable.h"
#include "TableRequest.h"

// The table of boxes in a sky, as CAL. computes it: the boxes read once into a request,
// then the table of the request.
inline velnori::Expected<velnori::PassTable, velnori::InputError> TableOfBoxes(const velnori::InputBoxes& boxes,
                                                                               const velnori::DataFiles& data,
                                                                               velnori::Sky& sky) {
    const auto request = velnori::ReadTableRequest(boxes, data);
    if (!request) return request.error();
    return velnori::BuildPassTable(*request, sky);
}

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
    velnori::ClassicSky sky(state, {});
    auto table = TableOfBoxes(boxes, ExampleStations(), sky);
    EXPECT_TRUE(table);
    return table ? std::move(*table) : velnori::PassTable{};
}
