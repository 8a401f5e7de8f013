#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "Clock.h"
#include "Expected.h"
#include "Outlook.h"
#include "ProgramState.h"

class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace velnori {

// The main window's two station boxes as the outlook reads them, and its frequency box.
struct StationPick {
    int index1 = -1;  // the list index each box selects, -1 for none
    int index2 = -1;
    std::string text1;  // what each box shows
    std::string text2;
    std::string frequency;  // the frequency box's text, MHz: the degradation's; empty for none
};

// What a computed outlook gives the window: the windows and their best flags, or the
// sentence saying what could not be computed.
struct OutlookResult {
    OutlookRequest request;
    Expected<Outlook, OutlookError> outlook = OutlookError{OutlookInput::Start, ""};
    std::vector<bool> best;
};

// "Outlook": the mutual windows of the main window's two stations over the coming days.
// The stations come from the main window's boxes (read anew at every Compute, and followed
// as they change), with the frequency of the windows' degradation, their minimum elevations
// from velnori.ini, shown and editable for this
// outlook; the start date (local, default today: from the present minute) and the days
// (velnori.ini's, remembered there). The windows are
// listed with OutlookCell's texts, sortable by any column; the best of the best fifth of
// the days (BestWindows) are marked "*" and bold. A double-click puts a window's local
// start into the main window's date and time boxes and computes the table there. The
// outlook is computed on a worker thread, so a long one leaves the window free; the
// window's place and size are kept in velnori.ini as it moves.
class OutlookWindow : public QWidget {
    Q_OBJECT

public:
    using StationsSource = std::function<StationPick()>;
    using ShowInTable = std::function<void(Moment local)>;

    OutlookWindow(ProgramState& program, const Clock& clock, StationsSource stations, ShowInTable show,
                  QWidget* parent = nullptr);
    ~OutlookWindow() override;

    // Reads the stations, the date, the days and the minimums and starts the outlook; a
    // request while one is running is started when it ends. A start date of today starts at
    // the present minute, another at its local midnight.
    void Compute();
    // The main window's stations changed: the outlook of the new pair is computed; when its
    // boxes name no pair, the outlook shown stays and its status says whose it is.
    void FollowStations();
    // From Compute until its outlook is shown.
    bool Computing() const;
    // The last outlook shown.
    const OutlookResult& Result() const { return result_; }
    // The window listed in a row of the table as it is sorted now, -1 for none.
    int WindowOfRow(int row) const;

Q_SIGNALS:
    // An outlook was computed and shown.
    void Shown();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TakeStations();
    void ShowResult();
    void KeepGeometry();

    ProgramState& program_;
    const Clock& clock_;
    StationsSource stations_;
    ShowInTable show_;
    QLabel* station1_ = nullptr;
    QLabel* station2_ = nullptr;
    QDoubleSpinBox* minimum1_ = nullptr;
    QDoubleSpinBox* minimum2_ = nullptr;
    QDateEdit* from_ = nullptr;
    QSpinBox* days_ = nullptr;
    QPushButton* compute_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QFutureWatcher<OutlookResult> watcher_;
    bool computing_ = false;
    bool again_ = false;    // a Compute came while one was running
    bool widened_ = false;  // the window took the width its columns need, or had a place of the user's
    Expected<std::pair<Station, Station>, std::string> stationsTaken_ = std::string();
    OutlookResult result_;
};

}  // namespace velnori
