/*
 * Shows the Moon's azimuth and elevation for two stations, second by second, in a window laid out
 * in twips. A timer drives RealTimeTick, which leaves the timekeeping to ticker_, rewrites the
 * clock and name labels at each new second and calls RecomputeStations when the ticker asks for
 * it. Showing the EME panel or changing the sky model recomputes at once. The window's place and
 * its open flag go into program_.slots on closing, while the panel's visibility goes into the
 * preferences as soon as it is toggled.
 */
#include "Form3.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "AppIcon.h"
#include "DatabaseZone.h"
#include "EmePanelView.h"
#include "FittedLabel.h"
#include "Int16.h"
#include "RealTimeSky.h"
#include "StationLookup.h"
#include "WindowKit.h"

namespace velnori {
namespace {

// The number serves twice, as the object name ("Label8") and as the index into labels_. A twip is
// 1/1440 inch, so at 96 dots per inch a width of 5175 is 345 pixels.
struct LabelDesign {
    int number;
    double left, top, width, height;  // twips
    QColor text;
    Qt::Alignment alignment;
    double points;
    bool name;  // a station name: bold, with Japanese glyphs
    const char* initial;
};

// Labels 1 and 2 are headings and keep their initial text; the others are rewritten by the tick or
// by RecomputeStations. Creation follows this order, so where two overlap the later lies on top:
// label 8 ends at 360 + 255 = 615 and label 4 begins at 600.
const LabelDesign Labels[] = {
    {3, 0, 0, 5175, 330, QColor(255, 0, 0), Qt::AlignHCenter, 14.25, false, ""},
    {8, 0, 360, 5175, 255, QColor(0, 0, 192), Qt::AlignHCenter, 13.5, true, "Label8"},
    {4, 0, 600, 2415, 735, QColor(0, 0, 192), Qt::AlignRight, 39.75, false, "123.1"},
    {5, 2400, 600, 2415, 735, QColor(0, 0, 192), Qt::AlignRight, 39.75, false, "88.1"},
    {10, 0, 1440, 5175, 255, QColor(255, 0, 255), Qt::AlignHCenter, 9.75, false, ""},
    {9, 0, 1680, 5175, 255, QColor(0, 0, 0), Qt::AlignHCenter, 13.5, true, "Label9"},
    {6, 480, 1920, 1335, 375, QColor(0, 0, 0), Qt::AlignRight, 18, false, "123.1"},
    {7, 3000, 1920, 1335, 375, QColor(0, 0, 0), Qt::AlignRight, 18, false, "88.1"},
    {1, 840, 2280, 975, 255, QColor(0, 0, 128), Qt::AlignHCenter, 12, false, "Azimuth"},
    {2, 3360, 2280, 1095, 255, QColor(0, 0, 128), Qt::AlignHCenter, 12, false, "Elevation"},
};

constexpr double ClientWidth = 5205;   // twips
constexpr double ClientHeight = 2580;  // twips

}  // namespace

Form3::Form3(ProgramState& program, const Clock& clock, BoxesSource boxes, NamesSource names)
    : program_(program), clock_(clock), boxes_(std::move(boxes)), names_(std::move(names)) {
    setObjectName("Form3");
    setWindowTitle("Real Time Moon");
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const TwipsScale scale = TwipsScale::Of(this);
    auto* client = new QWidget(this);
    client->setFixedSize(scale.X(ClientWidth), scale.Y(ClientHeight));
    SetColours(client, Colour::LightYellow, Colour::Black);
    for (const LabelDesign& design : Labels) {
        // A station's name of any length stays within its label.
        QLabel* label = design.name ? new FittedLabel(FittedLabel::Fit::Elide, client) : new QLabel(client);
        label->setText(QString::fromUtf8(design.initial));
        label->setObjectName(QString("Label%1").arg(design.number));
        // The geometry comes before the font, because a name's font is chosen from the label's
        // height.
        label->setGeometry(scale.Rect(design.left, design.top, design.width, design.height));
        label->setAlignment(design.alignment | Qt::AlignTop);
        label->setFont(design.name ? JapaneseNameFont(design.points, label->height())
                                   : PointFont("Arial", design.points));
        SetColours(label, Colour::LightYellow, design.text);
        labels_[static_cast<std::size_t>(design.number)] = label;
    }
    // Below the window's figures: station 2's local time when its zone is known (its line
    // kept, so the window does not change its size with the station), and the EME panel
    // when it is shown. The window is as wide as its design whatever the texts; its whole
    // face in the window's colour.
    auto* body = new QWidget(this);
    body->setFixedWidth(client->width());
    SetColours(body, Colour::LightYellow, Colour::Black);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(client);
    station2Local_ = new FittedLabel(FittedLabel::Fit::Elide, body);
    station2Local_->setObjectName("Station2Local");
    station2Local_->setAlignment(Qt::AlignHCenter);
    station2Local_->setFont(PointFont("Arial", 9.75));
    SetColours(station2Local_, Colour::LightYellow, Colour::Black);
    column->addWidget(station2Local_);
    emePanel_ = new EmePanelView(body);
    emePanel_->setVisible(program_.preferences.emePanelShown);
    column->addWidget(emePanel_);
    setCentralWidget(body);
    back_ = AddMenuBarCommand(menuBar(), "Close(&C)");
    back_->setObjectName("back");
    // close() leads to closeEvent, which stores the place once more; the window has not moved in
    // between, so the same values are written.
    connect(back_, &QAction::triggered, this, [this] {
        CloseRealTimeWindow();
        close();
    });
    emeCommand_ = AddMenuBarCommand(menuBar(), "EME(&E)");
    emeCommand_->setObjectName("EME");
    emeCommand_->setCheckable(true);
    // Set before the signal is connected, so building the window does not run ShowEmePanel.
    emeCommand_->setChecked(program_.preferences.emePanelShown);
    emeCommand_->setToolTip("Show or hide the figures of the contact: Dopplers, polarisation, path loss, the Sun");
    connect(emeCommand_, &QAction::toggled, this, &Form3::ShowEmePanel);
    // The window takes its size from its layout: the user cannot resize it, and it grows or
    // shrinks with the EME panel.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();

    ShowSkyModel();
    // Placed only after adjustSize, since centring needs the final size.
    PlaceRealTimeWindow();
    connect(&timer1_, &QTimer::timeout, this, &Form3::RealTimeTick);
    // Ten ticks a second keep the clock within about a tenth of a second of the true change; the
    // ticks between return early.
    timer1_.start(100);
}

// Builds a whole window to measure where it would stand, without showing it. It is gone before its
// timer can fire, so the empty sources are enough, and as it is never closed by an event no slot
// is written.
QPointF Form3::WouldOpenAt(ProgramState& program, const Clock& clock) {
    Form3 unseen(
        program, clock, [] { return InputBoxes{}; }, [] { return StationNames{}; });
    return WindowPlaceTwips(&unseen);
}

void Form3::PlaceRealTimeWindow() {
    const SettingsSlots& s = program_.slots;
    // Slot 2 alone decides: -1 centres, whatever slot 3 holds.
    PlaceWindow(this, s[SettingsSlots::Form3Left] == -1, s[SettingsSlots::Form3Left], s[SettingsSlots::Form3Top]);
}

void Form3::RealTimeTick() {
    const RealTimeTickResult r = ticker_.Tick(clock_, names_);
    // Nothing on the window changes within a second, so the labels are not touched.
    if (!r.newSecond) return;
    const RealTimeLabels& l = ticker_.labels();
    Label(3)->setText(QString::fromStdString(l.local));
    Label(10)->setText(QString::fromStdString(l.utc));
    Label(8)->setText(QString::fromStdString(l.station1));
    Label(9)->setText(QString::fromStdString(l.station2));
    ShowStation2LocalTime(l.station2);
    if (r.recompute) RecomputeStations();
}

void Form3::ShowEmePanel(bool shown) {
    program_.preferences.emePanelShown = shown;
    // Keeps the menu in step when the call does not come from it. setChecked sends toggled, which
    // calls this method again; the inner call finds the two equal and goes no deeper.
    if (emeCommand_->isChecked() != shown) emeCommand_->setChecked(shown);
    // Must come before RecomputeStations, which asks for the panel's texts only if the panel is
    // not hidden.
    emePanel_->setVisible(shown);
    if (shown) RecomputeStations();
    adjustSize();
}

void Form3::ShowStation2LocalTime(const std::string& name) {
    // The zone is looked up only when the name changes, while the time is written at every call. A
    // station without a zone leaves the line empty.
    if (name != station2Name_) {
        station2Name_ = name;
        const std::string zone = ExtrasNamed(program_.preferences.stations, name).zone;
        station2Zone_ = zone.empty() ? nullptr : ZoneNamed(zone);
    }
    station2Local_->setText(station2Zone_
                                ? QString::fromStdString(StationLocalTimeText(name, *station2Zone_, clock_.UtcNow()))
                                : QString());
}

// The figures change together with the title, without waiting for the ticker to ask for them.
void Form3::SkyModelChanged() {
    ShowSkyModel();
    RecomputeStations();
}

// Replaces the title set in the constructor. program_.sky must already be set when the window is
// built.
void Form3::ShowSkyModel() { setWindowTitle(QString::fromStdString(program_.sky->LiveTitle())); }

void Form3::RecomputeStations() {
    // The names are those the ticker last gave, so the figures belong to the stations named on the
    // window.
    const StationNames names{ticker_.labels().station1, ticker_.labels().station2};
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // window is not yet shown, and the panel would then get no texts.
    const RealTimeSkyTexts texts =
        RecomputeRealTimeSky(program_, boxes_(), names, inputs_, clock_.UtcNow(), !emePanel_->isHidden());
    if (texts.panel) emePanel_->Show(*texts.panel);
    // The texts keep their field's blanks, which right alignment leaves unseen.
    Label(4)->setText(QString::fromStdString(texts.station1.azimuth));
    Label(5)->setText(QString::fromStdString(texts.station1.elevation));
    Label(6)->setText(QString::fromStdString(texts.station2.azimuth));
    Label(7)->setText(QString::fromStdString(texts.station2.elevation));
}

void Form3::CloseRealTimeWindow() {
    const QPointF place = WindowPlaceTwips(this);
    program_.slots[SettingsSlots::Form3Left] = ClampToInt16(place.x());
    program_.slots[SettingsSlots::Form3Top] = ClampToInt16(place.y());
    program_.slots[SettingsSlots::RealTime] = 0;
}

void Form3::closeEvent(QCloseEvent* event) {
    CloseRealTimeWindow();
    // A closed window still exists as an object, and its timer would go on ticking if it were not
    // stopped.
    timer1_.stop();
    event->accept();
}

}  // namespace velnori
