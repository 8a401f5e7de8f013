#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <memory>

#include "Calendar.h"
#include "ChartData.h"
#include "ClassicSky.h"
#include "ExampleStations.h"
#include "OutlookStripView.h"
#include "PassChartWindow.h"
#include "PassTable.h"
#include "RecordingNotifier.h"
#include "TableRequest.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

PassTable Table(const std::string& date, const std::string& time) {
    InputBoxes boxes = ExampleBoxes();
    boxes.date = date;
    boxes.time = time;
    EphemerisState state;
    InitConstants(state);
    ClassicSky sky(state, {});
    return *BuildPassTable(*ReadTableRequest(boxes, ExampleStations()), sky);
}

class PassChart : public testing::Test {
protected:
    RecordingNotifier notifier;
    TempFolder folder;
    std::unique_ptr<PassChartWindow> chart;

    void SetUp() override {
        chart = std::make_unique<PassChartWindow>(notifier);
        chart->SetTable(Table("2024/06/02", "07:00"), "Home", "Remote", 20.0, 10.0);
        chart->show();
        QApplication::processEvents();
    }
    template <class T>
    T* Find(const char* name) const {
        T* w = chart->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Saving with the file chooser answering `path`.
    void ClickSaving(const char* button, const std::string& path) {
        chart->SetFileChooser(
            [=](const QString&, const QString&, const QString&) { return QString::fromStdString(path); });
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    }
};

// The azimuth panel has the table's azimuths, cut where they wrap, and can be hidden.
TEST_F(PassChart, AzimuthsBelowTheElevations) {
    const ChartData& data = chart->Data();
    ASSERT_EQ(chart->AzimuthCurves().size(), 3u);
    const std::vector<double>* azimuths[] = {&data.moon1Azimuth, &data.moon2Azimuth, &data.sunAzimuth};
    for (std::size_t c = 0; c < 3; ++c) {
        const std::vector<ChartPiece> pieces = AzimuthPieces(data.x, *azimuths[c]);
        ASSERT_EQ(chart->AzimuthCurves()[c].size(), pieces.size()) << c;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const QLineSeries* s = chart->AzimuthCurves()[c][p];
            ASSERT_EQ(static_cast<std::size_t>(s->count()), pieces[p].x.size());
            EXPECT_EQ(s->at(0).y(), pieces[p].y[0]);
            EXPECT_EQ(s->chart(), chart->AzimuthChart());
        }
    }
    EXPECT_GT(chart->AzimuthCurves()[2].size(), 1u) << "the Sun passes north at Home's midnight";
    EXPECT_EQ(chart->AzimuthCurves()[0][0]->name(), "Moon at Home");

    QWidget* view = Find<QWidget>("AzimuthView");
    EXPECT_TRUE(view->isVisible());
    QCheckBox* box = Find<QCheckBox>("ShowAzimuth");
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_FALSE(view->isVisible());
    box->click();
    EXPECT_TRUE(view->isVisible());
}

TEST_F(PassChart, TheHorizonToTheZenithOnly) {
    QCheckBox* box = Find<QCheckBox>("AboveHorizonOnly");
    EXPECT_EQ(chart->ElevationAxis()->min(), -90.0);
    box->click();
    EXPECT_EQ(chart->ElevationAxis()->min(), 0.0);
    EXPECT_EQ(chart->ElevationAxis()->max(), 90.0);
    box->click();
    EXPECT_EQ(chart->ElevationAxis()->min(), -90.0);
}

// The minimums as lines, the runs above both shaded apart from the marks' and listed.
TEST_F(PassChart, TheStationsMinimums) {
    EXPECT_EQ(chart->Minimum1Line()->at(0).y(), 20.0);
    EXPECT_EQ(chart->Minimum2Line()->at(1).y(), 10.0);
    EXPECT_EQ(chart->Minimum1Line()->name(), "Minimum at Home, 20.0\u00B0");
    const ChartData& data = chart->Data();
    ASSERT_FALSE(data.limitBands.empty());
    ASSERT_EQ(chart->LimitBands().size(), data.limitBands.size());
    EXPECT_EQ(chart->Bands().size(), data.bands.size());
    EXPECT_NE(chart->LimitBands()[0]->brush().style(), chart->Bands()[0]->brush().style());
    const QString list = chart->WindowList()->text();
    EXPECT_TRUE(
        list.contains("Both at or above their minimums (the dash-dot lines: Home 20.0\u00B0, Remote 10.0\u00B0):"));
    EXPECT_TRUE(list.contains(QString::fromStdString(data.limitBands[0].text)));
    EXPECT_TRUE(list.contains(QString::fromStdString(data.bands[0].text)));
}

// The programme's other curves come in by name, each with an axis of its own; a new
// table takes them away.
TEST_F(PassChart, FurtherCurvesWithTheirOwnAxes) {
    const Moment june1 = *MomentOfDate(2024, 6, 1);
    std::vector<ChartCurve> curves = {
        {"Polarisation offset", "offset, degrees", {june1 + 22.0 / 24, june1 + 23.0 / 24}, {-40.0, 35.0}},
        {"DX Doppler", "Doppler, Hz", {june1 + 22.0 / 24, june1 + 23.0 / 24, june1 + 1.0}, {1500.0, 900.0, -20.0}},
        {"Broken", "Hz", {june1}, {}},
    };
    const QString problems = chart->SetFurtherCurves(curves);
    EXPECT_TRUE(problems.contains("\"Broken\" has 1 moments but 0 values")) << problems.toStdString();
    ASSERT_EQ(chart->FurtherSeries().size(), 2u);
    QLineSeries* offset = chart->FurtherSeries()[0];
    QLineSeries* doppler = chart->FurtherSeries()[1];
    EXPECT_EQ(offset->name(), "Polarisation offset");
    EXPECT_EQ(doppler->count(), 3);
    EXPECT_NEAR(offset->at(0).x(), 7.0, 1e-9);
    for (QLineSeries* s : {offset, doppler}) {
        auto* axis = qobject_cast<QValueAxis*>(s->attachedAxes().value(1));
        ASSERT_NE(axis, nullptr);
        EXPECT_NE(axis, chart->ElevationAxis());
        EXPECT_EQ(axis->alignment(), Qt::AlignRight);
    }
    auto* dopplerAxis = qobject_cast<QValueAxis*>(doppler->attachedAxes().value(1));
    EXPECT_EQ(dopplerAxis->titleText(), "Doppler, Hz");
    EXPECT_LT(dopplerAxis->min(), -20.0);
    EXPECT_GT(dopplerAxis->max(), 1500.0);

    curves.pop_back();
    EXPECT_EQ(chart->SetFurtherCurves(curves), "");
    EXPECT_EQ(chart->FurtherSeries().size(), 2u) << "handed in again, they replace the first ones";
    chart->SetTable(Table("2024/06/03", "07:00"), "Home", "Remote");
    EXPECT_TRUE(chart->FurtherSeries().empty());
    EXPECT_EQ(chart->Chart()->axes(Qt::Vertical).size(), 1);
}

TEST_F(PassChart, SavedAsPngAndPdf) {
    ClickSaving("SavePng", folder.path() + "/chart.png");
    EXPECT_TRUE(notifier.messages.isEmpty());
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(folder.path() + "/chart.png")));
    QWidget* content = chart->Content();
    EXPECT_EQ(image.width(), content->width() * 2);
    EXPECT_GT(image.height(), content->height() * 2);
    // Drawn, not blank: the curves' colours are in it.
    int blue = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) blue += image.pixelColor(x, y) == QColor(0, 0, 192) ? 1 : 0;
    }
    EXPECT_GT(blue, 100);

    ClickSaving("SavePdf", folder.path() + "/chart.pdf");
    const std::string pdf = folder.Read("chart.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page";

    ClickSaving("SavePdf", folder.path() + "/no-such-folder/chart.pdf");
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("no-such-folder/chart.pdf"));
    EXPECT_TRUE(notifier.messages[0].contains("No such file or directory"));
    ClickSaving("SavePng", "");  // cancelled
    EXPECT_EQ(notifier.messages.size(), 1);
}

TEST_F(PassChart, PrintedOnOnePage) {
    const QString out = QString::fromStdString(folder.path() + "/printed.pdf");
    bool asked = false;
    chart->SetPrintDialog([&](QPrinter& printer) {
        asked = true;
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    });
    QTest::mouseClick(Find<QPushButton>("PrintChart"), Qt::LeftButton);
    EXPECT_TRUE(asked);
    const std::string printed = folder.Read("printed.pdf");
    EXPECT_EQ(printed.substr(0, 5), "%PDF-");
    EXPECT_TRUE(notifier.messages.isEmpty());

    std::remove((folder.path() + "/printed.pdf").c_str());
    chart->SetPrintDialog([](QPrinter&) { return false; });
    QTest::mouseClick(Find<QPushButton>("PrintChart"), Qt::LeftButton);
    EXPECT_FALSE(folder.Exists("printed.pdf"));
    EXPECT_EQ(chart->PageTitle(), "Home / Remote, 2024/06/02 07:00 to 2024/06/03 06:50 local");
}

// The strip shares the chart's hours: a bar is found where its window lies.
TEST_F(PassChart, TheStripOfTheComingDays) {
    OutlookStrip strip;
    strip.originLocal = *MomentOfDate(2024, 6, 2);
    strip.hours = 3 * 24.0;
    strip.days = {{0.0, "0602"}, {24.0, "0603"}, {48.0, "0604"}};
    strip.windows = {{10.0, 16.0, 80.0, true, "first"}, {34.0, 40.0, 30.0, false, "second"}};
    chart->SetOutlookStrip(strip, "Home / Remote, the coming 3 days");
    OutlookStripView* view = Find<OutlookStripView>("OutlookStrip");
    ASSERT_EQ(view, chart->Strip());
    EXPECT_EQ(view->Caption(), "Home / Remote, the coming 3 days");
    ASSERT_EQ(view->Strip().windows.size(), 2u);
    const double y = view->height() * 0.5;
    const double width = view->width() - 8.0;
    EXPECT_EQ(view->WindowAt(QPointF(4.0 + width * 37.0 / 72.0, y)), 1u);
    EXPECT_EQ(view->WindowAt(QPointF(4.0 + width * 13.0 / 72.0, y)), 0u);
    EXPECT_FALSE(view->WindowAt(QPointF(4.0 + width * 25.0 / 72.0, y)));
}

}  // namespace
