#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "Calendar.h"
#include "DigitalModeProgram.h"
#include "DxFollowDialog.h"
#include "DxStatusListener.h"
#include "Form1.h"
#include "OfferBar.h"
#include "PreferencesFile.h"
#include "RecordingNotifier.h"
#include "SampleFolder.h"
#include "StartedMainWindow.h"
#include "TrackingWindow.h"

using namespace velnori;

namespace {

// The main window following a digital-mode program's DX over UDP, the program played by a
// sender of the tests that writes its Status messages as the protocol describes them.
class FollowTheDx : public testing::Test {
protected:
    TempFolder folder;
    SetClock clock{*MomentOfDate(2024, 6, 2) + 7.0 / 24.0, -0.375};
    RecordingNotifier notifier;
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<Form1> form;
    DigitalModeProgram digitalMode;

    void SetUp() override {
        WriteExampleFiles(folder, EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
        folder.Write("myqth.txt",
                     "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\nK1JT,40.21,-74.38\r\n"
                     "dl7apv,52.26,12.53\r\n");
        StartMainWindow(form, program, folder.path(), clock, notifier);
    }
    void TearDown() override { form.reset(); }

    // Listens on a free port of this computer, as the settings say otherwise.
    quint16 Listen(bool pickAtOnce = false) {
        EXPECT_EQ(form->ApplyDxFollow({true, "127.0.0.1", 0, pickAtOnce}), "");
        EXPECT_NE(form->DxListener(), nullptr);
        return form->DxListener() ? form->DxListener()->Port() : 0;
    }
    // Sends the status and waits until the window has taken it.
    void Send(const QByteArray& bytes, quint16 port) {
        const int before = datagrams();
        ASSERT_TRUE(digitalMode.Send(bytes, port));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000 && datagrams() == before) QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_GT(datagrams(), before) << "the datagram did not come";
    }
    void Send(const QString& call, const QString& grid, quint16 port) {
        Send(DigitalModeProgram::Status(call, grid), port);
    }
    int datagrams() const { return form->DxListener() ? form->DxListener()->Datagrams() : 0; }
    int refused() const { return form->DxListener() ? form->DxListener()->Refused() : 0; }
    QComboBox* Station2() const { return form->findChild<QComboBox*>("Combo3"); }
    QPushButton* Offered(const char* name) const { return form->DxOffer()->findChild<QPushButton*>(name); }
};

TEST_F(FollowTheDx, ListensOnlyWhenAskedAndOnThisComputerByDefault) {
    EXPECT_EQ(form->DxListener(), nullptr) << "off unless the user asks";
    const DxFollowSettings defaults;
    EXPECT_EQ(defaults.address, "127.0.0.1");
    EXPECT_EQ(defaults.port, 2237);
    // Turned on in the dialog, kept in velnori.ini for the next start.
    form->menuBar()->findChild<QAction*>("FollowDx")->trigger();
    auto* dialog = form->findChild<DxFollowDialog*>("DxFollowDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QCheckBox*>("DxListen")->setChecked(true);
    dialog->findChild<QLineEdit*>("DxAddress")->setText("nowhere");
    dialog->Save();
    EXPECT_TRUE(dialog->isVisible()) << "an address that is none is said, and the dialog stays";
    EXPECT_TRUE(dialog->findChild<QLabel*>("DxError")->text().contains("is no IP address"));
    dialog->findChild<QLineEdit*>("DxAddress")->setText("127.0.0.1");
    dialog->findChild<QSpinBox*>("DxPort")->setValue(2237);
    dialog->Save();
    // The port may be held by another program on this computer: then it is said instead.
    const bool listening = form->DxListener()->Listening();
    EXPECT_EQ(dialog->isVisible(), !listening);
    form->close();
    const DxFollowSettings kept = LoadPreferences(folder.path()).preferences.dxFollow;
    EXPECT_TRUE(kept.listen);
    EXPECT_EQ(kept.address, "127.0.0.1");
    EXPECT_EQ(kept.port, 2237);
}

// A new DX the list has is offered as station 2; taken, the table, the Tracking window and
// the box show it; the same DX again asks nothing.
TEST_F(FollowTheDx, ADxOfTheListIsOfferedAsStation2) {
    form->OpenTrackingWindow();
    const quint16 port = Listen();
    Send("K1JT", "FN20qi", port);
    ASSERT_TRUE(form->DxOffer()->Offering());
    EXPECT_EQ(form->DxOffer()->Text(), "The digital-mode program's DX is K1JT (FN20qi), station K1JT of the list.");
    EXPECT_EQ(Station2()->currentText(), "Remote") << "offered, not yet taken";
    QTest::mouseClick(Offered("DxPick"), Qt::LeftButton);
    EXPECT_FALSE(form->DxOffer()->Offering());
    EXPECT_EQ(Station2()->currentText(), "K1JT");
    EXPECT_EQ(Form1::SelectedIndex(Station2()), 2);
    EXPECT_TRUE(form->windowTitle().endsWith("Home / K1JT")) << form->windowTitle().toStdString();
    EXPECT_EQ(form->TrackingWindowShown()->findChild<QLabel*>("Stations")->text(), "Home / K1JT")
        << "the tracking DX follows station 2";

    Send("K1JT", "FN20qi", port);
    EXPECT_FALSE(form->DxOffer()->Offering()) << "the same DX again";
    // In any letter case, as the list writes it; at once when the user chose so.
    Send("DL7APV", "JO62kk", Listen(true));
    EXPECT_EQ(Station2()->currentText(), "dl7apv");
    EXPECT_TRUE(form->DxOffer()->Text().startsWith("Station 2 is now dl7apv")) << form->DxOffer()->Text().toStdString();
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
}

// A DX the list lacks is offered to be added at its grid's centre; added, myqth.txt and
// velnori.ini keep it, and it is station 2. A DX without a grid is said, not added.
TEST_F(FollowTheDx, ADxTheListLacksIsOfferedToBeAdded) {
    const quint16 port = Listen(true);
    Send("W5UN", "", port);
    EXPECT_TRUE(form->DxOffer()->Text().endsWith("lacks, and no grid is given to place it by."))
        << form->DxOffer()->Text().toStdString();
    EXPECT_EQ(Offered("DxAdd"), nullptr);
    Send("W5UN", "EM13", port);
    ASSERT_NE(Offered("DxAdd"), nullptr) << "added only when asked, even when a listed DX is picked at once";
    EXPECT_EQ(Offered("DxAdd")->text(), "Add W5UN at EM13 and make it station 2");
    QTest::mouseClick(Offered("DxAdd"), Qt::LeftButton);
    EXPECT_EQ(folder.Read("myqth.txt"),
              "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\nK1JT,40.21,-74.38\r\ndl7apv,52.26,12.53\r\n"
              "W5UN,33.30,-97.00\r\n");
    EXPECT_EQ(Station2()->currentText(), "W5UN");
    EXPECT_EQ(Station2()->count(), 5);
    EXPECT_EQ(form->findChild<QComboBox*>("Combo2")->currentText(), "Home") << "station 1 stays";
    EXPECT_NE(folder.Read("velnori.ini").find("locator=EM13"), std::string::npos);
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();

    // What is no message of the protocol is refused and asks nothing.
    form->DxOffer()->Withdraw();
    Send(QByteArray("garbage"), port);
    EXPECT_EQ(refused(), 1);
    EXPECT_FALSE(form->DxOffer()->Offering());
}

}  // namespace
