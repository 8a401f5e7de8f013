/*
 * Checks that raw datagram bytes are read into a status, into no status, or into an error with its
 * reason. The result has two layers: the outer one fails when the bytes break the form, and the
 * inner one is empty when a well-formed message is of another kind. StatusDatagram builds a whole
 * status, while DatagramWriter builds one field by field where a case needs a null, missing or
 * malformed field. The writer's calls must follow the protocol's order, since fields are told
 * apart by their place alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "DigitalModeDatagram.h"
#include "DigitalModeStatus.h"

using namespace velnori;

namespace {

TEST(ReadDigitalModeDatagram, AStatusGivesItsDxCallAndGrid) {
    const auto read = ReadDigitalModeDatagram(StatusDatagram("K1JT", "FN20qi", "WSJT-X - rig 2", 1296065000, "Q65"));
    ASSERT_TRUE(read) << read.error().reason;
    // The inner optional must hold a status before the double dereference below may reach it.
    ASSERT_TRUE(*read);
    const DigitalModeStatus& s = **read;
    EXPECT_EQ(s.schema, 3u);
    EXPECT_EQ(s.id, "WSJT-X - rig 2");
    EXPECT_EQ(s.dialFrequencyHz, 1296065000u);
    EXPECT_EQ(s.mode, "Q65");
    EXPECT_EQ(s.dxCall, "K1JT");
    EXPECT_EQ(s.dxGrid, "FN20qi");
    EXPECT_EQ(s.deCall, "JA1XYZ");
    EXPECT_EQ(s.deGrid, "PM95");
    EXPECT_FALSE(s.transmitting);
}

TEST(ReadDigitalModeDatagram, AStatusOfAnOlderVersionEndsAtTheDxGrid) {
    const std::string whole = StatusDatagram("DL7APV", "JO62");
    // Through the DX grid: the id, frequency, mode, call, report, Tx mode, three bools, two
    // offsets, DE call and grid, DX grid.
    const std::size_t throughGrid =
        12 + (4 + 6) + 8 + (4 + 3) + (4 + 6) + (4 + 3) + (4 + 3) + 3 + 8 + (4 + 6) + (4 + 4) + (4 + 4);
    // The sum comes to 98 bytes: a text takes a 4-byte length and then its characters, so the id
    // "WSJT-X" takes 4 + 6. Other default texts in StatusDatagram would need another sum.
    const auto read = ReadDigitalModeDatagram(std::string_view(whole).substr(0, throughGrid));
    ASSERT_TRUE(read) << read.error().reason;
    ASSERT_TRUE(*read);
    EXPECT_EQ((*read)->dxGrid, "JO62");
    // Every shorter piece of it ends inside a field and is refused.
    for (std::size_t n = 0; n < throughGrid; ++n) {
        // At n = 97 only the last character of the grid is missing; at n = 0 there is no header
        // either.
        EXPECT_FALSE(ReadDigitalModeDatagram(std::string_view(whole).substr(0, n))) << n << " bytes";
    }
}

TEST(ReadDigitalModeDatagram, NullTextsAreEmptyAndOtherMessagesAreNoStatus) {
    DatagramWriter nulls;
    // These fields stop at the DX grid too, the shortest status that is still accepted.
    nulls.Header(1).Text(std::nullopt).U64(0).Text(std::nullopt).Text(std::nullopt).Text(std::nullopt);
    nulls.Text(std::nullopt).Bool(false).Bool(false).Bool(false).U32(0).U32(0);
    nulls.Text(std::nullopt).Text(std::nullopt).Text(std::nullopt);
    const auto read = ReadDigitalModeDatagram(nulls.Bytes());
    ASSERT_TRUE(read && *read) << (read ? "" : read.error().reason);
    EXPECT_EQ((*read)->dxCall, "");
    EXPECT_EQ((*read)->dxGrid, "");

    DatagramWriter heartbeat;
    heartbeat.Header(0).Text(std::string("WSJT-X")).U32(3).Text(std::string("2.6.1")).Text(std::string(""));
    const auto other = ReadDigitalModeDatagram(heartbeat.Bytes());
    ASSERT_TRUE(other) << other.error().reason;
    EXPECT_FALSE(*other) << "a heartbeat is well formed, and no status";
    DatagramWriter decode;
    // A header with no body is enough here, so a type that is not a status is passed over without
    // its fields being read.
    decode.Header(2, 2);
    EXPECT_TRUE(ReadDigitalModeDatagram(decode.Bytes()));
}

// Every datagram is taken as hostile: what breaks the protocol's form is refused, naming
// what was wrong.
TEST(ReadDigitalModeDatagram, WhatBreaksTheFormIsRefused) {
    const std::string good = StatusDatagram("K1JT", "FN20qi");
    // The bytes stop right after the DX call, so the expected reason appears only if the call is
    // checked before the next field is missed.
    auto withText = [](const std::string& dxCall) {
        DatagramWriter w;
        w.Header(1).Text(std::string("WSJT-X")).U64(0).Text(std::string("Q65")).Text(dxCall);
        return w.Bytes();
    };
    DatagramWriter hugeLength;
    // The length announces 2147483647 bytes where only 5 follow, so it must be compared with what
    // is left before it is used.
    hugeLength.Header(1).U32(0x7fffffffU).Text(std::string("x"));
    DatagramWriter badBool;
    badBool.Header(1).Text(std::string("WSJT-X")).U64(0).Text(std::string("Q65")).Text(std::string("K1JT"));
    badBool.Text(std::string("")).Text(std::string("")).U8(2);
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "empty"},
        {"too long", good + std::string(MostDatagramBytes, '\0'), "longer than the 8192"},
        {"another magic", DatagramWriter().Header(1, 3, 0xadbccbdbU).Bytes() + good.substr(12), "magic number"},
        {"schema 0", DatagramWriter().Header(1, 0).Bytes() + good.substr(12), "schema 0"},
        {"schema 4", DatagramWriter().Header(1, 4).Bytes() + good.substr(12), "schema 4"},
        {"no type", good.substr(0, 10), "ends inside the message type"},
        {"a length past the end", hugeLength.Bytes(), "the id is 2147483647 bytes long"},
        {"a DX call too long", withText(std::string(33, 'K')), "the DX call is 33 bytes long, more than its 32"},
        {"a DX call not UTF-8",
         withText("K1\xff"
                  "JT"),
         "the DX call is not UTF-8 text"},
        {"an overlong form", withText("K1\xc0\xafJT"), "not UTF-8"},
        {"a control character", withText("K1\nJT"), "not UTF-8"},
        {"a bool of 2", badBool.Bytes(), "the transmit enable is neither true nor false"},
    };
    for (const auto& c : cases) {
        const auto read = ReadDigitalModeDatagram(c.bytes);
        // An accepted case ends the test here, because error() has a meaning only on a failed
        // result.
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.error().reason.find(c.says), std::string::npos) << c.name << ": " << read.error().reason;
    }
}

}  // namespace
