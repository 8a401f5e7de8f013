/*
 * Sends real datagrams from DigitalModeProgram to a real listener and turns the Qt event loop
 * until their effect shows. The fixture keeps each Status handed on in received, and the counters
 * of the listener tell what was refused. Listeners are opened on port 0 and the chosen port is
 * asked for afterwards, so a test does not depend on a fixed port being free. The cases that need
 * a second address or working multicast are skipped on a computer without them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>
#include <optional>
#include <string>
#include <vector>

#include "DigitalModeProgram.h"
#include "DxStatusListener.h"

using namespace velnori;

namespace {

// One application object serves all tests of the binary, since Qt allows only one at a time. argc
// and argv are static because QCoreApplication keeps referring to them for as long as it lives.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "dxstatus_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

class DxStatusListenerTest : public testing::Test {
protected:
    // Declared before the listener, so that it exists before the listener can call back and is
    // destroyed after it.
    std::vector<DigitalModeStatus> received;
    DxStatusListener listener{[this](const DigitalModeStatus& s) { received.push_back(s); }};

    void SetUp() override { App(); }

    // Runs the event loop until the condition holds, at most a few seconds.
    static bool Until(const std::function<bool()>& condition, int ms = 5000) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more after the loop, so that an event handled in the last turn before the
        // time ran out still counts.
        return condition();
    }
};

TEST_F(DxStatusListenerTest, TakesTheStatusOfAProgramOfThisComputer) {
    ASSERT_EQ(listener.Listen("127.0.0.1", 0), "");
    ASSERT_TRUE(listener.Listening());
    DigitalModeProgram program;
    // The heartbeat goes first, so that it has normally been read by the time the Status arrives
    // and the check of Refused covers it.
    ASSERT_TRUE(program.Send(DigitalModeProgram::Heartbeat(), listener.Port()));
    ASSERT_TRUE(program.Send(DigitalModeProgram::Status("K1JT", "FN20qi"), listener.Port()));
    ASSERT_TRUE(Until([&] { return !received.empty(); }));
    EXPECT_EQ(received.back().dxCall, "K1JT");
    EXPECT_EQ(received.back().dxGrid, "FN20qi");
    EXPECT_EQ(received.back().id, "WSJT-X");
    EXPECT_EQ(received.back().dialFrequencyHz, 1296065000u);
    EXPECT_EQ(listener.Refused(), 0) << "a heartbeat is no refusal: " << listener.LastRefusal();

    // A run of them: the last counts.
    for (const char* call : {"W5UN", "DL7APV", "OK1DFC"})
        ASSERT_TRUE(program.Send(DigitalModeProgram::Status(call, "JN79"), listener.Port()));
    // Waits for the last call sign and not for three more entries: the datagrams may be read in
    // one batch or in several, so received may grow by one, two or three.
    ASSERT_TRUE(Until([&] { return received.back().dxCall == "OK1DFC"; }));
}

// What no program of the protocol sends is refused and counted, and nothing is taken of it.
TEST_F(DxStatusListenerTest, RefusesWhatIsNoMessageOfTheProtocol) {
    ASSERT_EQ(listener.Listen("127.0.0.1", 0), "");
    DigitalModeProgram program;
    QByteArray truncated = DigitalModeProgram::Status("K1JT", "FN20qi");
    // Cuts the message off in the middle, so its beginning is valid and the reader runs out of
    // bytes later on.
    truncated.truncate(40);
    QByteArray wrongMagic = DigitalModeProgram::Status("K1JT", "FN20qi");
    wrongMagic[0] = '\x00';
    // 9000 bytes still fit into one UDP datagram, which holds up to 65507 over IPv4, so it does
    // arrive and it is the listener that turns it down.
    const QByteArray oversized(9000, 'x');
    for (const QByteArray& bytes : {truncated, wrongMagic, oversized, QByteArray("hello")}) {
        ASSERT_TRUE(program.Send(bytes, listener.Port()));
    }
    // Waiting for all four refusals first gives the check that nothing was received its meaning:
    // by then each datagram has been dealt with.
    ASSERT_TRUE(Until([&] { return listener.Refused() == 4; })) << listener.Refused();
    EXPECT_TRUE(received.empty());
    ASSERT_TRUE(program.Send(DigitalModeProgram::Status("W5UN", "EM13"), listener.Port()));
    ASSERT_TRUE(Until([&] { return !received.empty(); })) << "still listening";
}

// Bound to this computer, a datagram another computer's address sends is dropped: only the
// user opens the listener to other computers, by giving another address.
TEST_F(DxStatusListenerTest, OnThisComputerOnlyItsOwnProgramsAreHeard) {
    // Ends up as the last IPv4 address that is not loopback. IPv6 ones are passed over because the
    // listener is bound to an IPv4 address here.
    std::optional<QHostAddress> other;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) other = a;
    }
    if (!other) GTEST_SKIP() << "this computer has no address but the loopback one";
    ASSERT_EQ(listener.Listen("127.0.0.1", 0), "");
    // The sender uses this computer's own outer address, which to the listener looks the same as
    // another computer: the sender address is not loopback.
    DigitalModeProgram elsewhere(*other);
    ASSERT_TRUE(elsewhere.Send(DigitalModeProgram::Status("K1JT", "FN20qi"), listener.Port()));
    ASSERT_TRUE(Until([&] { return listener.Refused() == 1; }));
    EXPECT_TRUE(received.empty());
    EXPECT_NE(listener.LastRefusal().find("not this computer"), std::string::npos) << listener.LastRefusal();

    // Listening on that address takes it.
    ASSERT_EQ(listener.Listen(other->toString().toStdString(), 0), "");
    // The second Listen bound a new socket port, so Port is asked again here and the earlier
    // number is not reused.
    ASSERT_TRUE(elsewhere.Send(DigitalModeProgram::Status("K1JT", "FN20qi"), listener.Port(), *other));
    ASSERT_TRUE(Until([&] { return !received.empty(); }));
}

TEST_F(DxStatusListenerTest, SaysWhyItCannotListen) {
    ASSERT_EQ(listener.Listen("127.0.0.1", 0), "");
    DxStatusListener second([](const DigitalModeStatus&) {});
    // A plain address is bound without sharing, unlike a group, so the second listener fails for
    // as long as the first holds the port.
    const std::string held = second.Listen("127.0.0.1", listener.Port());
    EXPECT_NE(held.find("cannot be listened for on 127.0.0.1 port " + std::to_string(listener.Port())),
              std::string::npos)
        << held;
    EXPECT_FALSE(second.Listening());
    // An address with a port attached is no IP address. The position 0 checked below means that
    // the sentence starts with the quoted text.
    const std::string none = second.Listen("localhost:2237", 2237);
    EXPECT_EQ(none.find("\"localhost:2237\" is no IP address to listen on"), 0u) << none;
}

// A multicast group is shared with the other programs listening to it.
TEST_F(DxStatusListenerTest, AMulticastGroupIsShared) {
    const std::string error = listener.Listen("239.255.0.1", 0);
    if (!error.empty()) GTEST_SKIP() << "no multicast here: " << error;
    std::vector<DigitalModeStatus> alsoReceived;
    DxStatusListener other([&](const DigitalModeStatus& s) { alsoReceived.push_back(s); });
    // Takes the very port the first listener was given, which works only because both binds for a
    // group ask to share it.
    ASSERT_EQ(other.Listen("239.255.0.1", listener.Port()), "") << "the group's port is shared";
    DigitalModeProgram program(QHostAddress::AnyIPv4);
    ASSERT_TRUE(
        program.Send(DigitalModeProgram::Status("K1JT", "FN20qi"), listener.Port(), QHostAddress("239.255.0.1")));
    // Both listeners must have received the Status. Whether a group's datagrams come back to their
    // sender's computer depends on its network setup, so silence skips the test after 2 seconds
    // and does not fail it.
    if (!Until([&] { return !received.empty() && !alsoReceived.empty(); }, 2000)) {
        GTEST_SKIP() << "multicast datagrams do not come back on this computer";
    }
    EXPECT_EQ(received.back().dxCall, "K1JT");
    EXPECT_EQ(alsoReceived.back().dxCall, "K1JT");
}

}  // namespace
