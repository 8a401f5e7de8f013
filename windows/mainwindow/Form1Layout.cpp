// The main window's controls, laid out in twips as the window was designed; the table's
// headings and list take the room of a larger window.
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

#include "Form1.h"
#include "OfferBar.h"
#include "WindowKit.h"

namespace velnori {
namespace {

struct Place {
    double left, top, width, height;  // twips
};

QLabel* MakeLabel(QWidget* parent, const TwipsScale& s, const char* name, Place p, const QString& text,
                  const QColor& background, const QColor& foreground, double points) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(s.Rect(p.left, p.top, p.width, p.height));
    label->setFont(PointFont("Arial", points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(label, background, foreground);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const TwipsScale& s, const char* name, Place p, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(s.Rect(p.left, p.top, p.width, p.height));
    box->setFont(PointFont("Arial", 9.75));
    box->setFrame(false);
    box->setMaxLength(maxLength);
    box->setTextMargins(0, 0, 0, 0);
    SetColours(box, Colour::Blue, Colour::Yellow);
    return box;
}

// A button that shows a focus frame whenever it has the focus, also after a click, so the
// user sees where Return and the space bar act.
class FramedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.state |= QStyle::State_KeyboardFocusChange;  // styles draw it only for the keyboard's focus
        frame.rect = rect().adjusted(3, 3, -3, -3);
        frame.backgroundColor = palette().color(QPalette::Button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
};

// Keeps a box's whole text in view: the largest size up to `points` at which the text fits
// the box, so "hh:nn:00" of the minute buttons shows whole in the time box.
void KeepTextInView(QLineEdit* box, double points) {
    auto fit = [box, points](const QString& text) {
        const int room = box->contentsRect().width() - 4;  // the cursor's room at the end
        double size = points;
        QFont font = box->font();
        for (; size > 6.0; size -= 0.25) {
            font.setPointSizeF(size);
            if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
        }
        font.setPointSizeF(size);
        if (font != box->font()) box->setFont(font);
    };
    QObject::connect(box, &QLineEdit::textChanged, box, fit);
}

QPushButton* MakeButton(QWidget* parent, const TwipsScale& s, const char* name, Place p, const QString& text,
                        double points) {
    auto* button = text.isEmpty() ? new QPushButton(parent) : new FramedButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(s.Rect(p.left, p.top, p.width, p.height));
    button->setFont(PointFont("Arial", points));
    button->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    button->setAutoDefault(false);
    return button;
}

QComboBox* MakeCombo(QWidget* parent, const TwipsScale& s, const char* name, Place p) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);  // what is typed stays typed
    combo->setGeometry(s.Rect(p.left, p.top, p.width, p.height));
    combo->setFont(PointFont("Arial", 9));
    SetColours(combo, Colour::Cyan, Colour::Black);
    return combo;
}

// Widens a label or box whose designed width is a few pixels short of its longest text in
// the fonts at hand, into the free space before the control to its right; it keeps its
// left edge.
void FitWidth(QWidget* w, const QString& longest, const QWidget* next) {
    int margins = qobject_cast<QLineEdit*>(w) ? 6 : 2;  // a box's inner margins and cursor
    margins += w->contentsMargins().left() + w->contentsMargins().right();
    const int needed = QFontMetrics(w->font()).horizontalAdvance(longest) + margins;
    const int room = next->x() - 1 - w->x();
    if (w->width() < needed) w->resize(std::min(needed, room), w->height());
}

}  // namespace

void Form1::BuildControls() {
    setObjectName("Form1");
    const TwipsScale s = TwipsScale::Of(this);
    auto* client = new QWidget(this);
    client_ = client;
    // The designed size is the least; a larger window gives its room to the table.
    client->setMinimumSize(s.X(DesignClientWidthTwips), s.Y(DesignClientHeightTwips));
    client->setFont(PointFont("Arial", 9));
    SetColours(client, Colour::Blue, Colour::White);

    calculate_ = MakeButton(client, s, "Command3", {120, 105, 780, 240}, "CAL.", 9.75);
    nowLabel_ = MakeLabel(client, s, "Label8", {910, 75, 370, 210}, "Now", Colour::Blue, Colour::White, 9.75);
    clockLabel_ = MakeLabel(client, s, "Label7", {1320, 75, 735, 210}, "", Colour::Blue, Colour::Yellow, 9.75);
    MakeLabel(client, s, "Label1", {2280, 75, 495, 210}, "Start", Colour::Blue, Colour::White, 9.75);
    dateBox_ = MakeBox(client, s, "Text1", {2880, 75, 975, 240}, 10);
    timeBox_ = MakeBox(client, s, "Text2", {4200, 75, 510, 240}, 8);
    MakeLabel(client, s, "Label5", {5040, 75, 390, 210}, "Step", Colour::Blue, Colour::White, 9.75);
    stepBox_ = MakeBox(client, s, "Text3", {5520, 75, 375, 240}, 3);
    // The small buttons after the boxes, so each pair stands over the edge it overlaps;
    // the upper one increases, the lower one decreases.
    dayUp_ = MakeButton(client, s, "Command9", {3960, 0, 135, 225}, "", 8.25);
    dayDown_ = MakeButton(client, s, "Command10", {3960, 195, 135, 225}, "", 8.25);
    minuteUp_ = MakeButton(client, s, "Command7", {4800, 0, 135, 225}, "", 8.25);
    minuteDown_ = MakeButton(client, s, "Command8", {4800, 195, 135, 225}, "", 8.25);
    stepUp_ = MakeButton(client, s, "Command5", {5880, 0, 135, 225}, "", 8.25);
    stepDown_ = MakeButton(client, s, "Command6", {5880, 195, 135, 225}, "", 8.25);
    // The clock stands a blank apart from "Now", which fills its label.
    clockLabel_->setContentsMargins(QFontMetrics(clockLabel_->font()).horizontalAdvance(' '), 0, 0, 0);
    FitWidth(nowLabel_, "Now", clockLabel_);
    FitWidth(clockLabel_, "00:00:00", client->findChild<QLabel*>("Label1"));
    FitWidth(dateBox_, "0000/00/00", dayUp_);
    FitWidth(timeBox_, "00:00:00", minuteUp_);
    KeepTextInView(timeBox_, 9.75);
    FitWidth(client->findChild<QLabel*>("Label5"), "Step", stepBox_);
    frequencyBox_ = MakeCombo(client, s, "Combo1", {6120, 60, 1335, 345});
    stationBox1_ = MakeCombo(client, s, "Combo2", {7500, 60, 1755, 345});
    stationBox2_ = MakeCombo(client, s, "Combo3", {7500, 420, 1755, 345});
    // A typed frequency is used as typed: no completion. A station is found by any part
    // of its name, in a list of matches under the box, whatever the letter case.
    frequencyBox_->setCompleter(nullptr);
    for (QComboBox* box : {stationBox1_, stationBox2_}) {
        box->completer()->setCompletionMode(QCompleter::PopupCompletion);
        box->completer()->setFilterMode(Qt::MatchContains);
        box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    }

    // The headings' lines centred in their frames: placed at the top, a font's line that
    // needs more than the frame leaves was cut at the bottom.
    groupHeading_ =
        MakeLabel(client, s, "Label3", {15, 405, 7455, 360}, "--  Solar --    ----------  Lunar -----------",
                  Colour::Yellow, palette().color(QPalette::WindowText), 13.5);
    groupHeading_->setFrameStyle(QFrame::Box | QFrame::Plain);
    groupHeading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columnHeader_ = MakeLabel(client, s, "Label2", {10, 780, 9260, 255},
                              QString::fromLatin1(ColumnHeaderText.data(), ColumnHeaderText.size()), Colour::LightGrey,
                              palette().color(QPalette::WindowText), 9.75);
    columnHeader_->setFrameStyle(QFrame::Box | QFrame::Plain);
    columnHeader_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    tableList_ = new QListWidget(client);
    tableList_->setObjectName("List1");
    tableList_->setGeometry(s.Rect(10, 1050, 9260, 4230));
    tableList_->setFont(PointFont("Courier New", 8.25));
    tableList_->setSortingEnabled(false);
    tableList_->setUniformItemSizes(true);
    tableList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetColours(tableList_, Colour::Cyan, Colour::Black);
    TableSelectionColours(tableList_);
    MeasureTable();
    client->installEventFilter(this);  // a new size lays the table out anew

    AddToolTips(client);
    // Under the controls, the offers of the program: hidden, they take no room.
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(client, 1);  // the room of a larger window goes to the table
    zoneOffer_ = new OfferBar("ZoneOffer", body);
    column->addWidget(zoneOffer_);
    dxOffer_ = new OfferBar("DxOffer", body);
    column->addWidget(dxOffer_);
    setCentralWidget(body);
    quitCommand_ = AddMenuBarCommand(menuBar(), "Quit(&Q)");
    quitCommand_->setObjectName("quit");
    realTimeCommand_ = AddMenuBarCommand(menuBar(), "RealTime(&R)");
    realTimeCommand_->setObjectName("OPTION_MAIN");
    chartCommand_ = AddMenuBarCommand(menuBar(), "Chart(&G)");
    chartCommand_->setObjectName("Chart");
    trackingCommand_ = AddMenuBarCommand(menuBar(), "Tracking(&T)");
    trackingCommand_->setObjectName("Tracking");
    outlookCommand_ = AddMenuBarCommand(menuBar(), "Outlook(&O)");
    outlookCommand_->setObjectName("Outlook");
    connect(outlookCommand_, &QAction::triggered, this, &Form1::OpenOutlookWindow);
    nowLabel_->installEventFilter(this);
}

void Form1::AddToolTips(QWidget* client) {
    const struct {
        const char* name;
        const char* tip;
    } tips[] = {
        {"Command3", "Compute the table from the boxes (Return in any box does the same)."},
        {"Label8", "Double-click to put the present time into the start time."},
        {"Label7", "The present local time."},
        {"Text1", "The start date of the table, yyyy/mm/dd (2024/06/02 or 2024-06-02), local time."},
        {"Command9", "Start date one day later."},
        {"Command10", "Start date one day earlier."},
        {"Text2", "The start time of the table, hh:nn or hh:nn:ss, local time."},
        {"Command7", "Start time one minute later (seconds dropped)."},
        {"Command8", "Start time one minute earlier (seconds dropped)."},
        {"Text3",
         "Minutes between two rows: -32768 to 32767 other than 0, rounded to whole minutes; "
         "negative runs the table backward."},
        {"Command5", "Step one minute longer (up to 60)."},
        {"Command6", "Step one minute shorter (down to 1)."},
        {"Combo1", "The frequency in MHz: pick one of freq.txt or type one; it is used as typed."},
        {"Combo2",
         "Station 1, whose Sun, Moon, range, flux and Doppler the table shows: pick one, or type any "
         "part of its name and pick from the matches."},
        {"Combo3",
         "Station 2, whose Moon the table shows beside station 1's: pick one, or type any part of its "
         "name and pick from the matches."},
        {"Label3", "The columns below: the Sun at station 1, then the Moon at station 1 and at station 2."},
        {"Label2",
         "Local and UTC date and time; Sun azimuth and elevation; the Moon's azimuth and elevation at "
         "station 1 and at station 2 (degrees); range from station 1 (km); flux; Doppler of "
         "station 1's echo (kHz)."},
        {"List1",
         "144 rows from the start; * marks the rows in which both stations see the Moon. The present "
         "minute's row is highlighted. Right-click to copy rows, copy the table or save it as CSV."},
    };
    for (const auto& t : tips) {
        if (QWidget* w = client->findChild<QWidget*>(t.name)) w->setToolTip(QString::fromUtf8(t.tip));
    }
}

}  // namespace velnori
