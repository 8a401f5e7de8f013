#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include "Calendar.h"
#include "EmePanel.h"
#include "EmePanelView.h"
#include "Form3.h"
#include "PreciseSky.h"
#include "StationLookup.h"

using namespace velnori;

namespace {

struct Fixture {
    ProgramState program;
    SetClock clock{*MomentOfDate(2024, 6, 2) + 7.0 / 24.0, -0.375};  // nine hours ahead of UTC
    InputBoxes boxes{"2024/06/02", "07:00", " 10", "1296", 0, 1, "Home", "Remote"};
    StationNames names{"Home", "Remote"};

    Fixture() {
        program.data.StationTable[0] = {"Home", "35.40", "139.45"};
        program.data.StationTable[1] = {"Remote", "-33.52", "151.12"};
        program.data.StationCount = 2;
        program.data.TimeZoneOffset = -0.375;
        program.slots[SettingsSlots::Form3Left] = -1;
        InitConstants(program.ephemeris);
    }
    std::unique_ptr<Form3> Open() {
        return std::make_unique<Form3>(
            program, clock, [this] { return boxes; }, [this] { return names; });
    }
};

TEST(Form3, LaidOutWithItsCreationTexts) {
    Fixture f;
    auto w = f.Open();
    EXPECT_EQ(w->windowTitle(), "Real Time Moon");
    EXPECT_EQ(w->centralWidget()->size(), QSize(347, 172));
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

TEST(Form3, TheFirstTickFillsTheLabels) {
    Fixture f;
    auto w = f.Open();
    w->RealTimeTick();
    EXPECT_EQ(w->Label(3)->text(), "Local  24/06/02 Sun 07:00:00");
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
    f.program.slots[SettingsSlots::Form3Top] = 9999;
    auto w = f.Open();
    const QRect screen = w->screen()->geometry();
    EXPECT_EQ(w->pos(), QPoint((screen.width() - w->frameGeometry().width()) / 2,
                               (screen.height() - w->frameGeometry().height()) / 2));
    f.program.slots[SettingsSlots::Form3Left] = 0;
    f.program.slots[SettingsSlots::Form3Top] = 0;
    EXPECT_EQ(f.Open()->pos(), QPoint(0, 0));
}

TEST(Form3, ClosingKeepsThePlaceAndClearsSlot12) {
    Fixture f;
    f.program.slots[SettingsSlots::RealTime] = 1;
    auto w = f.Open();
    w->show();
    w->move(120, 90);
    w->close();
    EXPECT_EQ(f.program.slots[SettingsSlots::Form3Left], 1800);
    EXPECT_EQ(f.program.slots[SettingsSlots::Form3Top], 1350);
    EXPECT_EQ(f.program.slots[SettingsSlots::RealTime], 0);
}

// The window shows the present Moon: only the station boxes count, so a half-typed date,
// time, step or frequency in the main window does not blank it.
TEST(Form3, OnlyTheStationBoxesCount) {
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
                               b.station2 = -1;
                               b.station2Text = "Somewhere";
                           },
                           true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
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
    EXPECT_EQ(w->centralWidget()->sizeHint(), QSize(347, 172)) << "hidden, it takes no room";
    QAction* eme = w->menuBar()->findChild<QAction*>("EME");
    ASSERT_NE(eme, nullptr);
    eme->trigger();
    EXPECT_TRUE(f.program.preferences.emePanelShown);
    EXPECT_TRUE(w->EmePanel()->isVisibleTo(w.get()));
    const Station stations[] = {*StationOfList(f.program.data, 0), *StationOfList(f.program.data, 1)};
    const auto contact = ContactSkyAt(stations, 1296.0, PreciseSky(SkyOptions{}), f.clock.UtcNow());
    ASSERT_TRUE(contact);
    const EmePanelTexts expected = EmePanelTextsOf(contact, "Home", "Remote");
    EXPECT_EQ(w->EmePanel()->DxDoppler()->text().toStdString(), expected.dxDoppler);
    EXPECT_EQ(w->EmePanel()->PolarisationOffset()->text().toStdString(), expected.polarisationOffset);
    EXPECT_TRUE(w->EmePanel()->Lines()->text().contains("Path loss"));
    EXPECT_GE(w->EmePanel()->DxDoppler()->font().pointSizeF(), 18.0) << "read at a glance";
    eme->trigger();
    EXPECT_FALSE(f.program.preferences.emePanelShown);
}

// An alert line of the panel's texts (a degradation over 3 dB) is the one shown in dark red.
TEST(Form3, TheEmePanelShowsADegradationOver3DbInColour) {
    EmePanelView panel(nullptr);
    EmePanelTexts texts;
    texts.lines = {{"Sky temperature", "Home 4466 K, Remote 4458 K"}, {"Degradation", "28.9 dB"}, {"Sun", "12.8"}};
    panel.Show(texts);
    EXPECT_FALSE(panel.Lines()->text().contains("<font")) << "no alert, no colour";
    texts.alertLines = {1};
    panel.Show(texts);
    const QString shown = panel.Lines()->text();
    EXPECT_EQ(shown.count("<font color=\"#b00000\">"), 2) << shown.toStdString();
    EXPECT_LT(shown.indexOf("Sky temperature"), shown.indexOf("<font")) << "only the degradation's line";
    EXPECT_NE(shown.indexOf("<font color=\"#b00000\"><b>28.9 dB"), -1) << shown.toStdString();
}

// 2024-06-01 22:00 UTC is 08:00 on June 2 in Sydney (AEST, ten hours ahead).
TEST(Form3, Station2sLocalTimeWhenItsZoneIsKnown) {
    Fixture f;
    f.program.preferences.stations["Remote"].zone = "Australia/Sydney";
    auto w = f.Open();
    w->RealTimeTick();
    EXPECT_TRUE(w->Station2LocalTime()->isVisibleTo(w.get()));
    EXPECT_EQ(w->Station2LocalTime()->text(), "Remote: local 24/06/02 Sun 08:00:00 (Australia/Sydney)");
    f.names.station2 = "Home";  // no zone kept for it
    f.clock.Advance(1.0 / 86400.0);
    w->RealTimeTick();
    EXPECT_FALSE(w->Station2LocalTime()->isVisibleTo(w.get()));
}

}  // namespace
