/*
 * Checks the chart window from outside, through its accessors, its child widgets looked up by
 * object name, and the files it writes. The fixture builds a table with Table, hands it to a new
 * window, shows the window and lets Qt handle the pending events, so a test starts from a visible,
 * laid-out chart. The notifier, the file chooser and the print dialog are replaced by ones that
 * answer at once, so nothing waits for a user. For paper, PaintChartPage draws on a PageRecorder,
 * which keeps boxes in page dots that the tests compare with the page and with one another. A
 * QApplication has to exist before the fixture runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <memory>

#include "Calendar.h"
#include "ChartData.h"
#include "ChartExport.h"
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

// Starts from the example input and replaces only the date and time, so the stations and the other
// settings stay the same between tests. Both results are dereferenced without a check: the date
// and time must be ones the request reader accepts. InitConstants has to fill the state before the
// sky is built on it.
PassTable Table(const std::string& date, const std::string& time) {
    InputBoxes boxes = ExampleBoxes();
    boxes.date = date;
    boxes.time = time;
    EphemerisState state;
    InitConstants(state);
    ClassicSky sky(state, {});
    return *BuildPassTable(*ReadTableRequest(boxes, ExampleStations()), sky);
}

// A page at a printer's resolution (A4 across, 10 mm margins, 1200 dots per inch, as the
// PDF is written) that keeps what is drawn on it: the texts, and the part of the page
// covered.
class PageRecorder : public QPaintDevice {
public:
    static constexpr int Dpi = 1200;
    // Millimetres to dots in whole numbers: 25.4 mm to the inch becomes 254 with a factor of 10
    // above. Multiplying first keeps the precision: 277 * 1200 * 10 / 254 gives 13086 dots, and
    // the height below comes to 8976.
    static constexpr int Width = 277 * Dpi * 10 / 254;
    static constexpr int Height = 190 * Dpi * 10 / 254;

    QStringList texts;
    // Runs parallel to texts: drawTextItem appends to both together, and BoxOf relies on equal
    // indices.
    std::vector<QRectF> textBoxes;  // where each text stands on the page, as high as its letters
    QRectF covered;

    // Finds the first text equal to the whole string, not one containing it. A text that was not
    // drawn gives a null rectangle, which callers must test for before comparing sizes.
    QRectF BoxOf(const QString& text) const {
        const auto i = texts.indexOf(text);
        return i < 0 ? QRectF() : textBoxes[static_cast<std::size_t>(i)];
    }

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // The size in dots, the size in millimetres and the resolution have to agree, since fonts and
    // layouts are scaled from them: 13086 dots at 1200 per inch are 277 mm.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return Width;
            case PdmHeight: return Height;
            case PdmWidthMM: return 277;
            case PdmHeightMM: return 190;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return Dpi;
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            case PdmDevicePixelRatio: return 1;
            // Qt wants this ratio as an integer multiplied by its own fixed scale, so a ratio of 1
            // is returned as the scale itself.
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features keeps QPainter from emulating any of them. Shapes therefore arrive
        // in the painter's own coordinates, and the engine has to apply the transform itself.
        explicit Engine(PageRecorder& page) : QPaintEngine(AllFeatures), page_(page) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // Keeps the transform for the drawing calls that follow; without it, boxes drawn under a
        // scaled or shifted painter would be recorded in the wrong place and size.
        void updateState(const QPaintEngineState& changed) override {
            if (changed.state() & DirtyTransform) transform_ = changed.transform();
        }
        void drawPath(const QPainterPath& path) override { Cover(path.boundingRect()); }
        // Together with drawPath this also receives lines and rectangles, because QPaintEngine's
        // default versions of those calls are built on these two. Only the points count, not the
        // width of the pen.
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            Cover(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Cover(r); }
        // The point given is the left end of the baseline, so the box reaches from there up by the
        // ascent and leaves out descenders. It is mapped to page dots before being stored, which
        // makes the heights of texts drawn at different scales comparable.
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QRectF box = transform_.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent()));
            page_.texts << item.text();
            page_.textBoxes.push_back(box);
            page_.covered |= box;
        }

    private:
        // Uniting with a null rectangle gives the other one, so the covered area begins with the
        // first thing drawn and is not stretched to the page's origin. A flat line still counts,
        // as only one of its sides is zero.
        void Cover(const QRectF& r) { page_.covered |= transform_.mapRect(r); }
        PageRecorder& page_;
        QTransform transform_;
    };
    // Mutable because paintEngine is const but has to return a pointer through which the engine
    // can be changed. The engine refers back to this recorder and writes into its public members.
    mutable Engine engine_{*this};
};

class PassChart : public testing::Test {
protected:
    RecordingNotifier notifier;
    TempFolder folder;
    // Declared after the notifier so that it is destroyed first: the window holds a reference to
    // the notifier.
    std::unique_ptr<PassChartWindow> chart;

    void SetUp() override {
        chart = std::make_unique<PassChartWindow>(notifier);
        chart->SetTable(Table("2024/06/02", "07:00"), "Home", "Remote", 20.0, 10.0);
        chart->show();
        // Handles the show and layout events now; the tests on visibility, widget sizes and mouse
        // clicks depend on it.
        QApplication::processEvents();
    }
    // Records a failure with the object name and returns null when no such child exists. It uses
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    template <class T>
    T* Find(const char* name) const {
        T* w = chart->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Saving with the file chooser answering `path`.
    void ClickSaving(const char* button, const std::string& path) {
        // Captures the path by copy, because the window keeps the chooser after this function has
        // returned. An empty path becomes an empty QString, which is the answer for a cancelled
        // dialog.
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
        // The expected pieces are cut anew from the window's own data, so this checks that they
        // were drawn one series to a piece and in order, not where AzimuthPieces makes its cuts.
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
    // A click switches the box, and the view must follow at once, as no events are processed in
    // between. The second click shows that hiding can be undone.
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
    // The lines are level, so one end of each is enough: the first point of one and the second
    // point of the other are read.
    EXPECT_EQ(chart->Minimum1Line()->at(0).y(), 20.0);
    EXPECT_EQ(chart->Minimum2Line()->at(1).y(), 10.0);
    EXPECT_EQ(chart->Minimum1Line()->name(), "Minimum at Home, 20.0\u00B0");
    const ChartData& data = chart->Data();
    // Asserted rather than expected, because the first run is indexed further down.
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
    // Moments count in days, so 22.0 / 24 is 22:00 UTC. The first two curves differ in length and
    // range, and the third has a moment without a value, so that one refusal is tested beside two
    // curves that are drawn.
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
    // The first moment, 22:00 UTC on 1 June, lands at 7.0 hours on the time axis, which is the
    // table's start at 07:00 local on 2 June.
    EXPECT_NEAR(offset->at(0).x(), 7.0, 1e-9);
    for (QLineSeries* s : {offset, doppler}) {
        // The time axis is attached first and the curve's own axis second, hence index 1. The
        // value call gives null when there is no second axis, so the assertion below fails cleanly
        // instead of reading past the list.
        auto* axis = qobject_cast<QCategoryAxis*>(s->attachedAxes().value(1));
        ASSERT_NE(axis, nullptr);
        EXPECT_NE(axis, chart->ElevationAxis());
        EXPECT_EQ(axis->alignment(), Qt::AlignRight);
        EXPECT_FALSE(axis->isGridLineVisible()) << "the elevations' grid alone";
    }
    auto* dopplerAxis = qobject_cast<QCategoryAxis*>(doppler->attachedAxes().value(1));
    EXPECT_EQ(dopplerAxis->titleText(), "Doppler, Hz");
    // The values run from -20 to 1500. With ticks 500 apart, the low end has to go down a whole
    // step to -500, while 1500 already lies on a tick.
    EXPECT_LE(dopplerAxis->min(), -20.0);
    EXPECT_GE(dopplerAxis->max(), 1500.0);
    // Round ticks: the labels are NiceTicks' over the values, no 1512.3 and no -0.0.
    EXPECT_EQ(dopplerAxis->categoriesLabels(), (QStringList{"-500", "0", "500", "1000", "1500"}));

    curves.pop_back();
    EXPECT_EQ(chart->SetFurtherCurves(curves), "");
    EXPECT_EQ(chart->FurtherSeries().size(), 2u) << "handed in again, they replace the first ones";
    // The minimums are left at their defaults of 0. The single vertical axis counted below is that
    // of the elevations, so the curves' axes must go along with their series.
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
    // The picture is written at twice the size on the screen. Its height is more than twice the
    // content's, so only a lower bound is tested for it.
    EXPECT_EQ(image.width(), content->width() * 2);
    EXPECT_GT(image.height(), content->height() * 2);
    // Drawn, not blank: the curves' colours are in it.
    int blue = 0;
    // Looks at every second pixel in both directions, a quarter of the picture. The colour must
    // match exactly, so blended edge pixels do not count.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) blue += image.pixelColor(x, y) == QColor(0, 0, 192) ? 1 : 0;
    }
    EXPECT_GT(blue, 100);

    ClickSaving("SavePdf", folder.path() + "/chart.pdf");
    const std::string pdf = folder.Read("chart.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page";

    ClickSaving("SavePdf", folder.path() + "/no-such-folder/chart.pdf");
    // Exactly one message also shows that the PDF saved before it raised none. The text has to
    // name the file and give the system's reason.
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("no-such-folder/chart.pdf"));
    EXPECT_TRUE(notifier.messages[0].contains("No such file or directory"));
    ClickSaving("SavePng", "");  // cancelled
    EXPECT_EQ(notifier.messages.size(), 1);
}

// On paper the chart fills its page within the margins, its legends laid out as on the
// screen: every curve named.
TEST_F(PassChart, APageFilledWithAUsableLegend) {
    const QSize shown = chart->Content()->size();
    PageRecorder page;
    {
        // The inner block ends the painter, and with it the painting, before the recorded boxes
        // are read.
        QPainter painter(&page);
        PaintChartPage(painter, QRectF(0, 0, PageRecorder::Width, PageRecorder::Height), *chart->Content(),
                       chart->PageTitle());
    }
    // Each curve named in the legend in letters smaller than the title's, side by side on
    // the page.
    const QRectF title = page.BoxOf(chart->PageTitle());
    // The title is the measure for the legend's letters: they must be lower than it but more than
    // a fifth of its height.
    ASSERT_FALSE(title.isNull());
    QRectF before;
    for (const char* name : {"Moon at Home", "Moon at Remote", "Sun at Home", "Both see the Moon"}) {
        const QRectF box = page.BoxOf(name);
        ASSERT_FALSE(box.isNull()) << name << " in " << page.texts.join(" | ").toStdString();
        EXPECT_LT(box.height(), title.height()) << name;
        EXPECT_GT(box.height(), title.height() / 5) << name << ": readable";
        EXPECT_TRUE(QRectF(0, 0, PageRecorder::Width, PageRecorder::Height).contains(box)) << name;
        // The first name has nothing before it. After that each name is compared with its
        // predecessor only, so the list must follow the legend's order.
        if (!before.isNull()) {
            EXPECT_FALSE(box.intersects(before)) << name << " over the name before it";
        }
        before = box;
    }
    EXPECT_EQ(chart->Content()->size(), shown) << "the window shows it as before";
    EXPECT_GT(page.covered.width(), 0.95 * PageRecorder::Width)
        << "across the page: " << page.covered.left() << " to " << page.covered.right();
    EXPECT_GT(page.covered.height(), 0.95 * PageRecorder::Height) << "down the page";
    // Within its margins (the recorder does not clip: the list's lines scrolled out of its
    // box may reach a little below).
    EXPECT_GE(page.covered.left(), -1);
    EXPECT_LE(page.covered.right(), PageRecorder::Width + 1);
    EXPECT_GE(page.covered.top(), -1);
    // Two percent of 8976 dots is about 180 dots, or nearly 4 mm, allowed below the page; the
    // other three sides get a single dot.
    EXPECT_LE(page.covered.bottom(), PageRecorder::Height * 1.02);
}

TEST_F(PassChart, PrintedOnOnePage) {
    const QString out = QString::fromStdString(folder.path() + "/printed.pdf");
    bool asked = false;
    // Answers as a user would who prints to a file: the printer is switched to PDF output, so no
    // real printer is needed, and returning true lets the printing go on.
    chart->SetPrintDialog([&](QPrinter& printer) {
        asked = true;
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        // The dialog offers the document's name as the file to print to, in the folder it
        // is in: a name without a folder separator, so printing to that file works.
        EXPECT_EQ(printer.docName(), "velnori-chart-20240602");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    });
    QTest::mouseClick(Find<QPushButton>("PrintChart"), Qt::LeftButton);
    EXPECT_TRUE(asked);
    const std::string printed = folder.Read("printed.pdf");
    EXPECT_EQ(printed.substr(0, 5), "%PDF-");
    EXPECT_TRUE(notifier.messages.isEmpty());

    // The first print is removed so that, after the cancelled dialog, the absence of the file
    // proves that nothing was written.
    std::remove((folder.path() + "/printed.pdf").c_str());
    chart->SetPrintDialog([](QPrinter&) { return false; });
    QTest::mouseClick(Find<QPushButton>("PrintChart"), Qt::LeftButton);
    EXPECT_FALSE(folder.Exists("printed.pdf"));
    EXPECT_EQ(chart->PageTitle(), "Home / Remote, 2024/06/02 07:00 to 2024/06/03 06:50 local");
}

// The polarisation offset folds at +-90 degrees: drawn in pieces, with no line from one
// end of its axis to the other.
TEST_F(PassChart, AFoldingCurveDrawsNoLineAcross) {
    const Moment start = chart->Data().utc[0];
    const double hour = 1.0 / 24.0;
    // The last two numbers are the ends of the fold, which the axis takes over even though the
    // values below reach only -80 and 80.
    ChartCurve offset{"Polarisation offset", "offset, degrees", {}, {}, -90.0, 90.0};
    for (int i = 0; i < 12; ++i) {
        offset.utc.push_back(start + i * hour);
        // The remainder to the nearest multiple of 180 lies between -90 and 90: 100 becomes -80,
        // and 280, the last value, also becomes -80. The twelve values thus fold twice, after the
        // second and after the eleventh, which calls for three pieces.
        offset.values.push_back(std::remainder(60.0 + 20.0 * i, 180.0));  // 60, 80, -80, ...
    }
    ASSERT_EQ(chart->SetFurtherCurves({offset}), "");
    std::vector<QLineSeries*> drawn = chart->FurtherSeries();
    drawn.insert(drawn.end(), chart->FurtherPieces().begin(), chart->FurtherPieces().end());
    EXPECT_GT(drawn.size(), 2u) << "cut where it folds";
    for (QLineSeries* s : drawn) {
        EXPECT_EQ(s->color(), drawn[0]->color());
        // Neighbours within a piece are 20 degrees apart and those across a fold 160, so the limit
        // of 90 tells them apart. A piece of one point has nothing to compare.
        for (int i = 1; i < s->count(); ++i) EXPECT_LT(std::fabs(s->at(i).y() - s->at(i - 1).y()), 90.0) << i;
    }
    EXPECT_EQ(chart->FurtherSeries().size(), 1u) << "one curve, named once in the legend";
    EXPECT_EQ(qobject_cast<QCategoryAxis*>(drawn[0]->attachedAxes().value(1))->categoriesLabels(),
              (QStringList{"-90", "-60", "-30", "0", "30", "60", "90"}))
        << "its axis from one end of the fold to the other";
}

// However many axes stand beside the elevations, both panels' time axes stay one above the
// other.
TEST_F(PassChart, BothPanelsKeepTheirTimeAxesAligned) {
    const Moment june1 = *MomentOfDate(2024, 6, 1);
    // Runs the event loop several times, because handling one layout can set off another, then
    // compares the left and right edges to within a pixel. It returns the width of the plot so
    // that callers can see how much room the axes took.
    auto aligned = [this](const char* when) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QRectF elevation = chart->Chart()->plotArea();
        const QRectF azimuth = chart->AzimuthChart()->plotArea();
        EXPECT_NEAR(elevation.left(), azimuth.left(), 1.0) << when;
        EXPECT_NEAR(elevation.right(), azimuth.right(), 1.0) << when;
        return elevation.width();
    };
    const double alone = aligned("the table alone");
    const std::vector<ChartCurve> two = {
        {"DX Doppler", "DX Doppler, Hz", {june1 + 22.0 / 24, june1 + 23.0 / 24}, {-2230.2, 2611.7}},
        {"Polarisation offset", "offset, degrees", {june1 + 22.0 / 24, june1 + 23.0 / 24}, {-40.0, 35.0}},
    };
    chart->SetFurtherCurves(two);
    EXPECT_LT(aligned("with two axes on the right"), alone - 40) << "the axes took room";
    chart->resize(700, 600);
    aligned("in a smaller window");
    chart->SetFurtherCurves({});
    aligned("the curves taken away");
    // On paper too, where the panels are laid out anew in the page's shape.
    chart->SetFurtherCurves(two);
    aligned("with the curves again");
    QRectF onPaper[2];
    const QSize onScreen = chart->Content()->size();
    // Makes one listener for each panel. The index is copied because it is a parameter that is
    // gone once keep returns. Plot areas are kept only while the content has a size other than on
    // the screen, so going back to the screen layout does not overwrite the page's.
    auto keep = [&](int i) {
        return [&, i](const QRectF& r) {
            if (chart->Content()->size() != onScreen) onPaper[i] = r;  // laid out for the page
        };
    };
    QObject::connect(chart->Chart(), &QChart::plotAreaChanged, keep(0));
    QObject::connect(chart->AzimuthChart(), &QChart::plotAreaChanged, keep(1));
    PageRecorder page;
    {
        QPainter painter(&page);
        PaintChartPage(painter, QRectF(0, 0, PageRecorder::Width, PageRecorder::Height), *chart->Content(), "");
    }
    // Still null would mean that the content was never laid out at another size, and the
    // comparison of edges below would say nothing about paper.
    ASSERT_FALSE(onPaper[0].isNull());
    EXPECT_NEAR(onPaper[0].left(), onPaper[1].left(), 1.0);
    EXPECT_NEAR(onPaper[0].right(), onPaper[1].right(), 1.0);
}

// The strip shares the chart's hours: a bar is found where its window lies.
TEST_F(PassChart, TheStripOfTheComingDays) {
    OutlookStrip strip;
    strip.originLocal = *MomentOfDate(2024, 6, 2);
    strip.hours = 3 * 24.0;
    strip.days = {{0.0, "0602"}, {24.0, "0603"}, {48.0, "0604"}};
    // Two windows on a strip of 72 hours, from hour 10 to 16 and from 34 to 40, with a gap between
    // them to probe.
    strip.windows = {{10.0, 16.0, 80.0, true, "first"}, {34.0, 40.0, 30.0, false, "second"}};
    chart->SetOutlookStrip(strip, "Home / Remote, the coming 3 days");
    OutlookStripView* view = Find<OutlookStripView>("OutlookStrip");
    ASSERT_EQ(view, chart->Strip());
    EXPECT_EQ(view->Caption(), "Home / Remote, the coming 3 days");
    ASSERT_EQ(view->Strip().windows.size(), 2u);
    const double y = view->height() * 0.5;
    // Leaves 4 pixels free at each side. In a view 728 pixels wide, an hour takes 10 pixels, and
    // hour 37 lies at 4 + 370 = 374.
    const double width = view->width() - 8.0;
    // Hours 37 and 13 are the middles of the second and first windows, and 25 lies in the gap. The
    // result is an optional index: 0 means the first window, and only an empty one means none.
    EXPECT_EQ(view->WindowAt(QPointF(4.0 + width * 37.0 / 72.0, y)), 1u);
    EXPECT_EQ(view->WindowAt(QPointF(4.0 + width * 13.0 / 72.0, y)), 0u);
    EXPECT_FALSE(view->WindowAt(QPointF(4.0 + width * 25.0 / 72.0, y)));
}

}  // namespace
