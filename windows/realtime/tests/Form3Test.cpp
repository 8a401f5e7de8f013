/*
 * Opens the real-time window over a fixed program state and a clock set by hand, calls its tick
 * directly, and compares labels, place, settings slots and EME panel with known values. Because
 * the window reads its boxes and names through closures on the Fixture, a test can change those
 * fields under an open window and see the effect at the next tick. One test needs no Fixture and
 * feeds hand-made texts to an EmePanelView. Expected figures are either literals for the Fixture's
 * moment or worked out beside the window from the same clock.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include "Calendar.h"
#include "EmePanel.h"
#include "EmePanelView.h"
#include "Form3.h"
#include "PreciseSky.h"
#include "StationLookup.h"
#include "WindowKit.h"

using namespace velnori;

namespace {

// Declare it before the window in a test: Form3 holds references to program and clock, and its two
// sources capture this Fixture's address, so it must neither move nor be destroyed while a window
// is open.
struct Fixture {
    ProgramState program;
    // The clock is set in local time as a day count, 7/24 being 07:00. Adding -0.375 day (-9/24)
    // gives UTC, so 07:00 on June 2 becomes 22:00 on June 1, and a mix-up of the two shows in the
    // date as well as the hour.
    SetClock clock{*MomentOfDate(2024, 6, 2) + 7.0 / 24.0, -0.375};  // nine hours ahead of UTC
    InputBoxes boxes{"2024/06/02", "07:00", " 10", "1296", 0, 1, "Home", "Remote"};
    StationNames names{"Home", "Remote"};

    Fixture() {
        program.data.StationTable[0] = {"Home", "35.40", "139.45"};
        program.data.StationTable[1] = {"Remote", "-33.52", "151.12"};
        program.data.StationCount = 2;
        program.data.TimeZoneOffset = -0.375;
        // With -1 as the left slot the window opens centred, so a test that wants a certain place
        // has to set both slots itself.
        program.slots[SettingsSlots::Form3Left] = -1;
        InitConstants(program.ephemeris);
    }
    // The closures return the boxes and names as they are at the time of the call, not as they
    // were when the window was opened.
    std::unique_ptr<Form3> Open() {
        return std::make_unique<Form3>(
            program, clock, [this] { return boxes; }, [this] { return names; });
    }
};

// No tick is called and no events are processed here, so the window's own timer cannot fire and
// the labels still hold what the constructor gave them.
TEST(Form3, LaidOutWithItsCreationTexts) {
    Fixture f;
    auto w = f.Open();
    EXPECT_EQ(w->windowTitle(), "Real Time Moon");
    // At 15 twips to the pixel, 5205 / 15 = 347 and 2580 / 15 = 172.
    EXPECT_EQ(w->Label(3)->parentWidget()->size(), QSize(347, 172)) << "the client area of 5205 x 2580 twips";
    EXPECT_EQ(w->centralWidget()->width(), 347);
    EXPECT_EQ(w->Label(8)->text(), "Label8");
    EXPECT_EQ(w->Label(4)->text(), "123.1");
    EXPECT_EQ(w->Label(5)->text(), "88.1");
    EXPECT_EQ(w->Label(1)->text(), "Azimuth");
    EXPECT_EQ(w->Label(2)->text(), "Elevation");
    EXPECT_EQ(w->Label(4)->geometry(), QRect(0, 40, 161, 49));
    EXPECT_EQ(w->Label(7)->geometry(), QRect(200, 128, 89, 25));
    EXPECT_EQ(w->Label(4)->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(w->Label(3)->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_TRUE(w->Label(8)->font().bold());
    EXPECT_LE(QFontMetrics(w->Label(8)->font()).height(), w->Label(8)->height()) << "a name shows whole";
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->menuBar()->findChild<QAction*>("back")->text(), "Close(&C)");
    EXPECT_FALSE(w->windowIcon().isNull());
}

// Labels 4 and 5 belong to station 1, labels 6 and 7 to station 2. The figures are trimmed before
// comparison, so padding in front of a number does not count.
TEST(Form3, TheFirstTickFillsTheLabels) {
    Fixture f;
    auto w = f.Open();
    w->RealTimeTick();
    EXPECT_EQ(w->Label(3)->text(), "Local  24/06/02 Sun 07:00:00");
    // Nine hours back from 07:00 crosses midnight, so the date and the weekday change too.
    EXPECT_EQ(w->Label(10)->text(), "UTC    24/06/01 Sat 22:00:00");
    EXPECT_EQ(w->Label(8)->text(), "Home");
    EXPECT_EQ(w->Label(9)->text(), "Remote");
    EXPECT_EQ(w->Label(4)->text().trimmed(), "162.2");
    EXPECT_EQ(w->Label(5)->text().trimmed(), "56.7");
    EXPECT_EQ(w->Label(6)->text().trimmed(), "356.8");
    EXPECT_EQ(w->Label(7)->text().trimmed(), "51.3");
}

TEST(Form3, PlacedCentredWhateverSlot3OrAtSlots2And3) {
    Fixture f;
    // A value far off the screen: had the top slot been used although the left one is -1, the
    // centre check below would fail.
    f.program.slots[SettingsSlots::Form3Top] = 9999;
    auto w = f.Open();
    const QRect screen = w->screen()->geometry();
    EXPECT_EQ(w->pos(), QPoint((screen.width() - w->frameGeometry().width()) / 2,
                               (screen.height() - w->frameGeometry().height()) / 2));
    // Zero is a real place, the screen's corner, and must not be taken for "unset" as -1 is.
    f.program.slots[SettingsSlots::Form3Left] = 0;
    f.program.slots[SettingsSlots::Form3Top] = 0;
    EXPECT_EQ(f.Open()->pos(), QPoint(0, 0));
}

TEST(Form3, ClosingKeepsThePlaceAndClearsSlot12) {
    Fixture f;
    // Set to 1 first, so that the 0 expected after closing can only come from the close.
    f.program.slots[SettingsSlots::RealTime] = 1;
    auto w = f.Open();
    w->show();
    w->move(120, 90);
    w->close();
    // Slots keep twips, 15 to the pixel: 120 * 15 = 1800 across and 90 * 15 = 1350 down.
    EXPECT_EQ(f.program.slots[SettingsSlots::Form3Left], 1800);
    EXPECT_EQ(f.program.slots[SettingsSlots::Form3Top], 1350);
    EXPECT_EQ(f.program.slots[SettingsSlots::RealTime], 0);
}

// The window shows the present Moon: only the station boxes count, so a half-typed date,
// time, step or frequency in the main window does not blank it.
TEST(Form3, OnlyTheStationBoxesCount) {
    // One way to spoil the boxes and which stations must still have figures. The member is a plain
    // function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        void (*spoil)(InputBoxes&);
        bool station1Shown, station2Shown;
    };
    const Case cases[] = {{[](InputBoxes& b) { b.date = "2024/06/0"; }, true, true},
                          {[](InputBoxes& b) { b.time = "07:"; }, true, true},
                          {[](InputBoxes& b) { b.step = ""; }, true, true},
                          {[](InputBoxes& b) { b.frequency = "0"; }, true, true},
                          {[](InputBoxes& b) { b.station2 = -1; }, true, true},  // typed "Remote": found by name
                          {[](InputBoxes& b) {
                               // With -1 for the list position the typed text decides. "Somewhere"
                               // matches neither station of the Fixture, so station 2 gets dashes
                               // while station 1 keeps its figures.
                               b.station2 = -1;
                               b.station2Text = "Somewhere";
                           },
                           true, false}};
    for (const Case& c : cases) {
        // The pointer difference is the case's index, printed with a failure to tell which row it
        // was.
        SCOPED_TRACE(&c - cases);
        // A new Fixture for each row, so one row's spoiled box does not reach the next.
        Fixture f;
        c.spoil(f.boxes);
        auto w = f.Open();
        w->RealTimeTick();
        EXPECT_EQ(w->Label(4)->text().trimmed(), c.station1Shown ? "162.2" : "---");
        EXPECT_EQ(w->Label(7)->text().trimmed(), c.station2Shown ? "51.3" : "---");
    }
}

TEST(Form3, TheEmePanelShowsTheContactsFiguresWhenAsked) {
    Fixture f;
    auto w = f.Open();
    w->RealTimeTick();
    EXPECT_FALSE(w->EmePanel()->isVisibleTo(w.get()));
    // Measured while the panel is hidden. The height may exceed the 172 pixels of the labels by
    // two text lines at most, enough for station 2's local time but not for a panel.
    const QSize without = w->centralWidget()->sizeHint();
    EXPECT_EQ(without.width(), 347);
    EXPECT_LE(without.height(), 172 + 2 * QFontMetrics(w->Station2LocalTime()->font()).height())
        << "hidden, it takes no room";
    QAction* eme = w->menuBar()->findChild<QAction*>("EME");
    ASSERT_NE(eme, nullptr);
    // The command toggles: this first trigger shows the panel and the second, below, hides it. No
    // tick follows, so the figures checked next prove that showing the panel computes it at once.
    eme->trigger();
    EXPECT_TRUE(f.program.preferences.emePanelShown);
    EXPECT_TRUE(w->EmePanel()->isVisibleTo(w.get()));
    const Station stations[] = {*StationOfList(f.program.data, 0), *StationOfList(f.program.data, 1)};
    // The expected texts are computed apart from the window, for the same stations, frequency and
    // moment. The clock has not advanced since the panel was shown, so the strings can be compared
    // exactly.
    const auto contact = ContactSkyAt(stations, 1296.0, PreciseSky(SkyOptions{}), f.clock.UtcNow());
    ASSERT_TRUE(contact);
    const EmePanelTexts expected = EmePanelTextsOf(contact, "Home", "Remote", 1296.0);
    EXPECT_EQ(w->EmePanel()->DxDoppler()->text().toStdString(), expected.dxDoppler);
    EXPECT_EQ(w->EmePanel()->PolarisationOffset()->text().toStdString(), expected.polarisationOffset);
    // Index 7 is the position of the path loss among the expected lines; if their order changes,
    // this number has to change with it.
    EXPECT_EQ(w->EmePanel()->Line("Path loss").toStdString(), expected.lines[7].second);
    EXPECT_EQ(w->EmePanel()->Line("Frequency"), "1296 MHz") << "says which frequency its Dopplers are for";
    EXPECT_GE(w->EmePanel()->DxDoppler()->font().pointSizeF(), 18.0) << "read at a glance";
    eme->trigger();
    EXPECT_FALSE(f.program.preferences.emePanelShown);
}

// An alert line of the panel's texts (a degradation over 3 dB) is the one shown in dark red.
TEST(Form3, TheEmePanelShowsADegradationOver3DbInColour) {
    EmePanelView panel(nullptr);
    EmePanelTexts texts;
    // 28.9 dB is far over the limit, yet the first Show expects black: the view does not judge the
    // figure and colours just the lines named in alertLines.
    texts.lines = {{"Sky temperature", "Home 4466 K, Remote 4458 K"}, {"Degradation", "28.9 dB"}, {"Sun", "12.8"}};
    auto colour = [&panel](const char* line) { return panel.LineValue(line)->palette().color(QPalette::WindowText); };
    panel.Show(texts);
    EXPECT_EQ(colour("Degradation"), Colour::Black) << "no alert, no colour";
    EXPECT_FALSE(panel.LineValue("Degradation")->font().bold());
    // Positions count from zero, so 1 is the "Degradation" line.
    texts.alertLines = {1};
    panel.Show(texts);
    EXPECT_EQ(colour("Degradation"), QColor(176, 0, 0));
    EXPECT_TRUE(panel.LineValue("Degradation")->font().bold());
    EXPECT_EQ(panel.Line("Degradation"), "28.9 dB");
    EXPECT_EQ(colour("Sky temperature"), Colour::Black) << "only the degradation's line";
    texts.alertLines = {};
    panel.Show(texts);
    EXPECT_EQ(colour("Degradation"), Colour::Black) << "and back when it passes";
}

// 2024-06-01 22:00 UTC is 08:00 on June 2 in Sydney (AEST, ten hours ahead).
TEST(Form3, Station2sLocalTimeWhenItsZoneIsKnown) {
    Fixture f;
    // The zone is kept under the station's name, so the name decides whether a local time can be
    // shown.
    f.program.preferences.stations["Remote"].zone = "Australia/Sydney";
    auto w = f.Open();
    w->RealTimeTick();
    EXPECT_TRUE(w->Station2LocalTime()->isVisibleTo(w.get()));
    EXPECT_EQ(w->Station2LocalTime()->text(), "Remote: local 24/06/02 Sun 08:00:00 (Australia/Sydney)");
    // Changing the name alone must drop the zone found for "Remote"; otherwise Sydney's time would
    // appear under another station's name.
    f.names.station2 = "Home";  // no zone kept for it
    // One second, as the clock counts in days.
    f.clock.Advance(1.0 / 86400.0);
    w->RealTimeTick();
    EXPECT_EQ(w->Station2LocalTime()->text(), "") << "its line stays, empty";
}

// Whatever the window shows, it keeps its size and layout: a long name, a message in the
// panel, a station that cannot be computed, a zone known or not. Its whole face is the
// window's colour, to its right edge.
TEST(Form3, KeepsItsSizeAsItsTextsChange) {
    Fixture f;
    f.program.preferences.emePanelShown = true;
    f.program.preferences.stations["Remote"].zone = "Australia/Sydney";
    auto w = f.Open();
    w->show();
    // Moves on ten seconds, ticks, then lets Qt process its pending layout events; without that
    // last step the sizes compared below could be those from before the change.
    auto settle = [&] {
        f.clock.Advance(10.0 / 86400.0);
        w->RealTimeTick();
        QApplication::processEvents();
    };
    settle();
    // Taken after a first settle, so the reference is the filled window and not its creation
    // texts.
    const QSize size = w->size();
    const QRect lines = w->EmePanel()->findChild<QWidget*>("EmeLines")->geometry();
    const struct {
        const char* name;
        void (*change)(Fixture&);
    } changes[] = {
        {"a long name", [](Fixture& x) { x.names.station2 = "Remote Club Station of the Southern Hemisphere"; }},
        {"in kanji", [](Fixture& x) { x.names.station2 = "å¤§éªå¤§å­¦"; }},
        {"no frequency", [](Fixture& x) { x.boxes.frequency = "0"; }},
        {"no station 2",
         [](Fixture& x) {
             x.boxes.station2 = -1;
             x.names.station2 = "a name typed in the box that matches no station at all, long";
         }},
        {"back as it was",
         [](Fixture& x) {
             x.boxes = InputBoxes{"2024/06/02", "07:00", " 10", "1296", 0, 1, "Home", "Remote"};
             x.names.station2 = "Remote";
         }},
    };
    // The changes pile up on one Fixture: the frequency of "0" is still there when station 2 is
    // changed, until the last row restores the boxes and the name.
    for (const auto& c : changes) {
        c.change(f);
        settle();
        EXPECT_EQ(w->size(), size) << c.name;
        EXPECT_EQ(w->EmePanel()->findChild<QWidget*>("EmeLines")->geometry(), lines) << c.name;
        const QImage face = w->centralWidget()->grab().toImage();
        // The pixel lies two columns in from the right edge, where a child widget with its own
        // background would show first.
        EXPECT_EQ(QColor(face.pixel(face.width() - 2, 2)), Colour::LightYellow) << c.name << ": no grey block";
    }
    f.boxes.frequency = "0";
    settle();
    EXPECT_TRUE(w->EmePanel()->Problem()->isVisible());
    EXPECT_TRUE(w->EmePanel()->Problem()->text().contains("frequency"))
        << w->EmePanel()->Problem()->text().toStdString();
    EXPECT_EQ(w->EmePanel()->Line("Frequency"), "---");
}

}  // namespace
