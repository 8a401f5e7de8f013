/*
 * Shows, for the main window's two stations, the windows an outlook search finds over a span of
 * days, one table row for each. TakeStations asks the main window for its pair and Compute turns
 * that pair and this window's boxes into a request. A worker thread runs the search, and
 * ShowResult, back on the window's own thread, adds local times and best marks and fills the
 * table. The flags computing_ and again_ let one search run at a time, and result_ holds the
 * finished one that double-clicks and FollowStations refer to.
 */
#include "OutlookWindow.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

#include "AppIcon.h"
#include "Calendar.h"
#include "OutlookScore.h"
#include "OutlookText.h"
#include "ProgramZone.h"
#include "ReadInputs.h"
#include "WindowKit.h"
#include "ZoneRule.h"

namespace velnori {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// SortRole holds the number a cell sorts by. WindowRole holds the index into the outlook's
// windows, which stays right when sorting moves the rows.
constexpr int SortRole = Qt::UserRole;
constexpr int WindowRole = Qt::UserRole + 1;
constexpr int BestColumn = 0;
constexpr int FirstFigureColumn = 1;
// These are logical columns, in the order the titles are added. Moving a header section changes
// only where a column is seen, so items are still set and read by these numbers.
const int NotesColumn = FirstFigureColumn + static_cast<int>(OutlookColumnCount);
const int ScoreColumn = FirstFigureColumn + static_cast<int>(OutlookColumn::Score);

// A cell that sorts by the number it shows, not by its text.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(const QString& text, double key) : QTableWidgetItem(text) { setData(SortRole, key); }
    // The table sorts its cells with this operator. Compared as text, "10" would come before "9";
    // a cell without a key counts as 0.
    bool operator<(const QTableWidgetItem& other) const override {
        return data(SortRole).toDouble() < other.data(SortRole).toDouble();
    }
};

QDoubleSpinBox* MinimumBox(const char* name) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setRange(LeastMinimumElevationDeg, MostMinimumElevationDeg);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix("\u00B0");
    box->setToolTip("The lowest Moon this station works, -5 to 90 degrees, for this outlook.");
    return box;
}

QLabel* NameLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setMinimumWidth(120);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

// Builds the widgets, then connects them, and takes the stations last because that writes into the
// labels and minimum boxes made here. No search starts yet: that waits for Compute or
// FollowStations.
OutlookWindow::OutlookWindow(ProgramState& program, const Clock& clock, StationsSource stations, ShowInTable show,
                             QWidget* parent)
    : QWidget(parent), program_(program), clock_(clock), stations_(std::move(stations)), show_(std::move(show)) {
    setObjectName("OutlookWindow");
    setWindowTitle("Outlook");
    setWindowIcon(AppIcon());
    setWindowFlag(Qt::Window);
    resize(1000, 540);

    station1_ = NameLabel("OutlookStation1");
    station2_ = NameLabel("OutlookStation2");
    minimum1_ = MinimumBox("OutlookMinEl1");
    minimum2_ = MinimumBox("OutlookMinEl2");
    from_ = new QDateEdit;
    from_->setObjectName("OutlookFrom");
    from_->setDisplayFormat("yyyy/MM/dd");
    from_->setCalendarPopup(true);
    from_->setDateRange(QDate(1000, 1, 1), QDate(2998, 12, 31));
    const CalendarFields today = FieldsOf(clock_.LocalNow());
    from_->setDate(QDate(static_cast<int>(today.year), today.month, today.day));
    from_->setToolTip("The first day of the outlook, local time.");
    days_ = new QSpinBox;
    days_->setObjectName("OutlookDays");
    // The range has to come before the value: a spin box starts out with 0 to 99, so a kept 200
    // days would be cut to 99. A kept number outside the range is brought to its nearer end.
    days_->setRange(LeastOutlookDays, MostOutlookDays);
    days_->setValue(program_.preferences.outlook.days);
    days_->setToolTip("How many days the outlook covers, 1 to 366.");
    compute_ = new QPushButton("Compute");
    compute_->setObjectName("OutlookCompute");
    compute_->setToolTip("Find the windows of the main window's two stations with these minimums.");

    table_ = new QTableWidget;
    table_->setObjectName("OutlookTable");
    QStringList titles{"Best"};
    for (std::string_view title : OutlookColumnTitles) titles << Q(std::string(title));
    titles << "Notes";
    table_->setColumnCount(static_cast<int>(titles.size()));
    table_->setHorizontalHeaderLabels(titles);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The score beside the mark of the best days, in view however narrow the window; every
    // other column in view as far as the width allows, the notes giving way.
    table_->horizontalHeader()->moveSection(ScoreColumn, BestColumn + 1);
    KeepColumnsFitted(table_, {NotesColumn});
    table_->setSortingEnabled(true);
    table_->sortByColumn(FirstFigureColumn, Qt::AscendingOrder);
    table_->setToolTip("Click a column's title to sort by it; double-click a window to see it in the main table.");
    status_ = new QLabel;
    status_->setObjectName("OutlookStatus");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel("Station 1"), 0, 0);
    boxes->addWidget(station1_, 0, 1);
    boxes->addWidget(new QLabel("minimum"), 0, 2);
    boxes->addWidget(minimum1_, 0, 3);
    boxes->addWidget(new QLabel("Station 2"), 0, 4);
    boxes->addWidget(station2_, 0, 5);
    boxes->addWidget(new QLabel("minimum"), 0, 6);
    boxes->addWidget(minimum2_, 0, 7);
    boxes->addWidget(new QLabel("From"), 1, 0);
    boxes->addWidget(from_, 1, 1);
    boxes->addWidget(new QLabel("days"), 1, 2);
    boxes->addWidget(days_, 1, 3);
    boxes->addWidget(compute_, 1, 7);
    boxes->setColumnStretch(8, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);

    connect(compute_, &QPushButton::clicked, this, &OutlookWindow::Compute);
    connect(days_, &QSpinBox::valueChanged, this, [this](int days) { program_.preferences.outlook.days = days; });
    // The row clicked is a place in the sorted table, so it is translated to the window's index
    // first. While a new search runs, the old rows and the old result_ stay together, and a
    // double-click still finds its window.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const int window = WindowOfRow(row);
        if (window >= 0 && result_.outlook)
            show_(result_.outlook->windows[static_cast<std::size_t>(window)].startLocal);
    });
    // The watcher lives on the window's thread, so ShowResult is called there and may touch
    // widgets and the program's state.
    connect(&watcher_, &QFutureWatcher<OutlookResult>::finished, this, &OutlookWindow::ShowResult);
    widened_ = program_.preferences.outlookWindow.known;  // the user's size stays the user's
    ApplyGeometry(this, program_.preferences.outlookWindow);
    TakeStations();
}

// Disconnecting first keeps a search that ends now from calling ShowResult on a window being
// destroyed. The wait then blocks until the worker is done.
OutlookWindow::~OutlookWindow() {
    watcher_.disconnect();
    watcher_.waitForFinished();
}

bool OutlookWindow::Computing() const { return computing_; }

// Resolves the main window's two boxes, shows the names and leaves in stationsTaken_ either both
// stations or one error. Compute and FollowStations call it first and then look only at
// stationsTaken_.
void OutlookWindow::TakeStations() {
    const StationPick pick = stations_();
    // The old names must be read before the labels change, or no station would ever look new. A
    // box that goes from a station to "(none)" and back counts as changed, so the station's own
    // minimum replaces what was typed.
    const QString before1 = station1_->text();
    const QString before2 = station2_->text();
    const StationExtrasByName& extras = program_.preferences.stations;
    const auto one = StationOfBox(program_.data, pick.index1, pick.text1, InputBox::Station1, extras);
    const auto two = StationOfBox(program_.data, pick.index2, pick.text2, InputBox::Station2, extras);
    station1_->setText(one ? Q(one->name) : "(none)");
    station2_->setText(two ? Q(two->name) : "(none)");
    // Another station brings its own minimum; the same one keeps what was typed.
    if (one && station1_->text() != before1) {
        minimum1_->setValue(one->extras.minimumElevationDeg);
    }
    if (two && station2_->text() != before2) {
        minimum2_->setValue(two->extras.minimumElevationDeg);
    }
    // When both boxes fail, the first station's message is the one kept.
    if (!one || !two) {
        stationsTaken_ = !one ? one.error().message : two.error().message;
    } else {
        stationsTaken_ = std::pair{*one, *two};
    }
}

// Searches again only when the pair differs from the one in the last result. A changed minimum,
// day or number of days does not count here; those wait for the Compute button. A result that
// failed matches no pair, so it is tried again.
void OutlookWindow::FollowStations() {
    TakeStations();
    const OutlookRequest& shown = result_.request;
    if (!stationsTaken_) {
        // The boxes name no pair the outlook can take: the one shown stays, and says whose it is.
        if (result_.outlook) {
            status_->setText(Q(stationsTaken_.error()) + " This is still the outlook of " + Q(shown.station1.name) +
                             " and " + Q(shown.station2.name) + ".");
        }
        return;
    }
    // The place in the list counts as well as the name, so two entries of the same name are
    // different stations. The order counts too: A with B is not B with A.
    const auto same = [](const Station& a, const Station& b) { return a.name == b.name && a.listIndex == b.listIndex; };
    if (result_.outlook && same(stationsTaken_->first, shown.station1) &&
        same(stationsTaken_->second, shown.station2)) {
        return;
    }
    Compute();
}

// Starts a search, or notes that another is wanted when one is running. Three calls during a
// search lead to one further search, which reads the boxes as they stand when it starts.
void OutlookWindow::Compute() {
    if (Computing()) {
        again_ = true;
        return;
    }
    // This comes before the minimum boxes are read below, since a new station may just have put
    // its own minimum there.
    TakeStations();
    if (!stationsTaken_) {
        table_->setRowCount(0);
        status_->setText(Q(stationsTaken_.error()));
        return;
    }
    OutlookRequest request;
    request.station1 = stationsTaken_->first;
    request.station2 = stationsTaken_->second;
    // The typed minimums go into the request's copies alone; the stations' kept extras are
    // unchanged.
    request.station1.extras.minimumElevationDeg = minimum1_->value();
    request.station2.extras.minimumElevationDeg = minimum2_->value();
    const QDate day = from_->date();
    // Today's outlook starts now: the windows already over are left out.
    request.startUtc =
        OutlookStartUtc(day.year(), day.month(), day.day(), clock_.UtcNow(), *ProgramZone(program_.data)).value_or(0.0);
    request.days = days_->value();
    // The degradation at the main window's frequency, when its box can be read.
    InputBoxes frequency;
    frequency.frequency = stations_().frequency;
    double mhz = 0.0;
    // The call hands back an error when the box cannot be read, so the negation is the good case.
    // Otherwise the request keeps its default frequency.
    if (!ReadFrequencyBox(frequency, mhz)) request.frequencyMHz = mhz;
    status_->setText("Computing the outlook of " + QString::number(request.days) + " days...");
    compute_->setEnabled(false);
    computing_ = true;
    // The worker finds the windows in UTC alone; their local times and best days are set
    // here when it is done, so the program's zone is only ever asked on this thread.
    watcher_.setFuture(QtConcurrent::run([request, sky = std::shared_ptr<const Sky>(program_.sky)] {
        // The worker has its own copy of the request and a share in the sky model, so changing a
        // box or switching the model leaves the running search as it was.
        OutlookResult result;
        result.request = request;
        result.outlook = FindOutlook(request, *sky, FixedZone(0.0));
        return result;
    }));
}

void OutlookWindow::ShowResult() {
    result_ = watcher_.result();
    const std::shared_ptr<const ZoneRule> zone = ProgramZone(program_.data);
    if (result_.outlook) {
        // Until here the windows carry UTC as their local time, so this has to come before
        // BestWindows reads them.
        SetLocalTimes(*result_.outlook, *zone);
        result_.best = BestWindows(result_.outlook->windows);
    }
    computing_ = false;
    compute_->setEnabled(true);
    // Sorting is off while the rows are filled. Otherwise setting a cell in the sorted column
    // could move its row at once, and the next cells would land in another window's row.
    table_->setSortingEnabled(false);
    table_->setRowCount(0);
    if (!result_.outlook) {
        status_->setText(Q(result_.outlook.error().message));
    } else {
        const Outlook& outlook = *result_.outlook;
        table_->setRowCount(static_cast<int>(outlook.windows.size()));
        for (std::size_t i = 0; i < outlook.windows.size(); ++i) {
            const MutualWindow& w = outlook.windows[i];
            const bool best = result_.best[i];
            const int row = static_cast<int>(i);
            auto* mark = new NumberItem(best ? "*" : "", best ? 1.0 : 0.0);
            // While filling, row and window index are the same number; it is stored because
            // sorting parts them afterwards.
            mark->setData(WindowRole, row);
            table_->setItem(row, BestColumn, mark);
            for (std::size_t c = 0; c < OutlookColumnCount; ++c) {
                const auto column = static_cast<OutlookColumn>(c);
                auto* item = new NumberItem(Q(OutlookCell(w, column)), OutlookValue(w, column));
                // The first four figure columns, c from 0 to 3, stand left and the rest right.
                item->setTextAlignment(c < 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(row, FirstFigureColumn + static_cast<int>(c), item);
            }
            // An ordinary item, so the notes sort as text.
            auto* notes = new QTableWidgetItem(Q(OutlookNotes(w)));
            notes->setToolTip(notes->text());  // whole, where the column cuts it
            table_->setItem(row, NotesColumn, notes);
            // Runs for best windows alone, and only after the whole row is set, because it needs
            // an item in every column.
            for (int c = 0; best && c < table_->columnCount(); ++c) {
                QFont bold = table_->item(row, c)->font();
                bold.setBold(true);
                table_->item(row, c)->setFont(bold);
                table_->item(row, c)->setBackground(QColor(210, 240, 210));
            }
        }
        const OutlookRequest& r = result_.request;
        status_->setText(outlook.windows.empty()
                             ? Q(NoWindowText(r, outlook))
                             : QString::number(outlook.windows.size()) + " windows of " + Q(r.station1.name) + " and " +
                                   Q(r.station2.name) + " in " + QString::number(r.days) + " days, local times " +
                                   Q(zone->Name()) + ". " + Q(OutlookDegradationText(r, outlook)) +
                                   " * and bold: the best window of each of the best fifth of the days, by score. "
                                   "Double-click a window to see it in the main table.");
    }
    // Turning sorting on again sorts the new rows by the column and direction the header shows, so
    // the user's choice outlasts a new search.
    table_->setSortingEnabled(true);
    // Every column in view, the score too: at first the window widens for them as far as
    // the screen allows, then the notes give way.
    if (!widened_ && result_.outlook && table_->rowCount() > 0) {
        // An outlook without rows leaves the flag unset, so the first one with rows still does the
        // widening.
        widened_ = true;
        WidenToShowColumns(this, table_);
    }
    FitColumnsToWidth(table_, {NotesColumn});
    Q_EMIT Shown();
    // The flag is cleared before the call, and computing_ is already false by now; otherwise
    // Compute would only note the wish again.
    if (again_) {
        again_ = false;
        Compute();
    }
}

// Gives the index into the outlook's windows for a row as now sorted, or -1 when the row has no
// item.
int OutlookWindow::WindowOfRow(int row) const {
    const QTableWidgetItem* item = table_->item(row, BestColumn);
    return item ? item->data(WindowRole).toInt() : -1;
}

void OutlookWindow::KeepGeometry() {
    // Moves and resizes before the window is shown, such as those from applying the kept geometry,
    // must not overwrite the user's kept one.
    if (isVisible()) program_.preferences.outlookWindow = GeometryOf(this);
}

void OutlookWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    KeepGeometry();
}

void OutlookWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    KeepGeometry();
}

void OutlookWindow::closeEvent(QCloseEvent* event) {
    KeepGeometry();
    event->accept();
}

}  // namespace velnori
