/*
 * Checks which step DxFollower asks for when a status arrives, and with which station and
 * sentence. Each call hands Take a status, the station list, the index of the present station 2
 * and the user's choice. The first test judges each DX on its own; the second keeps one follower
 * through a sequence of statuses, where each result depends on what the calls before it left
 * remembered.
 */
#include <gtest/gtest.h>

#include <string>

#include "DxFollow.h"

using namespace velnori;

namespace {

// The order matters, as the cases name stations by index: Home 0, K1JT 1, dl7apv 2, K1JT/P 3.
// Positions are degrees and minutes, so K1JT at 40.21, -74.38 is 40°21' N, 74°38' W, inside FN20qi
// and outside FN31.
DataFiles List() {
    DataFiles data;
    SetStationTable(data, {{"Home", "35.40", "139.45"},
                           {"K1JT", "40.21", "-74.38"},
                           {"dl7apv", "52.26", "12.53"},
                           {"K1JT/P", "41.00", "-73.00"}});
    return data;
}

// The default id makes statuses come from one sender unless a test names another.
DigitalModeStatus Status(const std::string& call, const std::string& grid, const std::string& id = "WSJT-X") {
    DigitalModeStatus s;
    s.schema = 3;
    s.id = id;
    s.dxCall = call;
    s.dxGrid = grid;
    return s;
}

// What one new DX asks of the main window, by whether the list has it and how the user
// chose to follow.
TEST(DxFollower, WhatANewDxAsks) {
    const struct {
        const char* name;
        const char* call;
        const char* grid;
        // Index 0 is Home, so a K1JT case is not stopped by being station 2 already; the one case
        // that tests this gives 1.
        int station2;
        // An empty choice takes the defaults: a listed DX is offered and the list may be written.
        DxFollowChoice choice;
        DxStep step;
        int listIndex;
        const char* says;
    } cases[] = {
        {"listed, offered",
         "K1JT",
         "FN20qi",
         0,
         {},
         DxStep::Offer,
         1,
         "The digital-mode program's DX is K1JT (FN20qi), station K1JT of the list."},
        {"listed, picked",
         "K1JT",
         "FN20",
         0,
         {true, true},
         DxStep::Pick,
         1,
         "Station 2 is now K1JT, the digital-mode program's DX."},
        {"in any letter case, not K1JT/P", "k1jt", "", 0, {}, DxStep::Offer, 1, "DX is K1JT, station K1JT"},
        {"the list's own letter case", "DL7APV", "JO62kk", 0, {}, DxStep::Offer, 2, "station dl7apv of the list"},
        {"station 2 already", "K1JT", "FN20qi", 1, {}, DxStep::Nothing, -1, ""},
        {"the grid elsewhere",
         "K1JT",
         "FN31",
         0,
         {},
         DxStep::Offer,
         1,
         "The list has it at 40.21, -74.38 (FN20), not in FN31; the list's place is used."},
        {"not listed, a grid",
         "W5UN",
         "EM13",
         1,
         {},
         DxStep::OfferToAdd,
         -1,
         "The digital-mode program's DX is W5UN (EM13), which the station list lacks."},
        {"not listed, even when picked at once", "W5UN", "EM13", 1, {true, true}, DxStep::OfferToAdd, -1, "lacks"},
        {"not listed, no grid", "W5UN", "", 1, {}, DxStep::Tell, -1, "lacks, and no grid is given to place it by."},
        {"not listed, no locator", "W5UN", "EM1", 1, {}, DxStep::Tell, -1, "its grid \"EM1\" is no locator"},
        {"not listed, read-only", "W5UN", "EM13", 1, {false, false}, DxStep::Tell, -1, "open read-only"},
        {"no callsign", "CQ DX", "", 1, {}, DxStep::Tell, -1, "call \"CQ DX\" is no callsign, so it is not followed."},
        {"no DX", "", "", 1, {}, DxStep::Nothing, -1, ""},
    };
    for (const auto& c : cases) {
        // A new follower for each case keeps them apart: two cases in a row give W5UN in EM13, and
        // a shared follower would answer the second with Nothing.
        DxFollower follower;
        const DxDecision d = follower.Take(Status(c.call, c.grid), List(), c.station2, c.choice);
        EXPECT_EQ(d.step, c.step) << c.name << ": " << d.text;
        EXPECT_EQ(d.listIndex, c.listIndex) << c.name;
        EXPECT_NE(d.text.find(c.says), std::string::npos) << c.name << ": " << d.text;
    }
}

// A status repeats the DX at every change of the program's state: only a new DX call or
// grid of the sender asks anything, and each sender is followed apart.
TEST(DxFollower, OnlyANewDxOfASenderAsks) {
    DxFollower follower;
    // Station 2 stays Home in this test, so a Nothing can come only from the follower's memory or
    // from an empty DX.
    const DataFiles data = List();
    EXPECT_EQ(follower.Take(Status("K1JT", "FN20qi"), data, 0, {}).step, DxStep::Offer);
    EXPECT_EQ(follower.Take(Status("K1JT", "FN20qi"), data, 0, {}).step, DxStep::Nothing) << "the same again";
    EXPECT_EQ(follower.Take(Status("K1JT", "FN20qi", "WSJT-X - rig 2"), data, 0, {}).step, DxStep::Offer)
        << "another sender";
    EXPECT_EQ(follower.Take(Status("K1JT", "FN20"), data, 0, {}).step, DxStep::Offer) << "a new grid";
    // The empty pair replaces the remembered one, which is why the same K1JT in FN20 counts as new
    // on the next line.
    EXPECT_EQ(follower.Take(Status("", ""), data, 0, {}).step, DxStep::Nothing) << "the DX cleared";
    EXPECT_EQ(follower.Take(Status("K1JT", "FN20"), data, 0, {}).step, DxStep::Offer) << "and given again";
    follower.Forget();
    // Without Forget this status would equal the one before it and give Nothing.
    EXPECT_EQ(follower.Take(Status("K1JT", "FN20"), data, 0, {}).step, DxStep::Offer) << "forgotten";
}

}  // namespace
