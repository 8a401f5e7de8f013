#pragma once

#include <QMainWindow>
#include <QPointF>
#include <QTimer>
#include <array>
#include <functional>

#include "CalcInputs.h"
#include "Clock.h"
#include "ProgramState.h"
#include "ReadInputs.h"
#include "RealTimeTick.h"
#include "ZoneRule.h"

class QLabel;

namespace velnori {
class EmePanelView;
}
class QAction;

namespace velnori {

// "Real Time Moon": the present local time and UTC, the two stations' names and the
// Moon's present azimuth and elevation at each, refreshed every ten seconds and at once
// when a station box changes. It reads the main window's boxes through the two sources
// it is given and drives the program's one ephemeris state.
class Form3 : public QMainWindow {
    Q_OBJECT

public:
    using BoxesSource = std::function<InputBoxes()>;
    using NamesSource = std::function<StationNames()>;

    // Creating the window places it (from slots 2 and 3) and starts its timer.
    Form3(ProgramState& program, const Clock& clock, BoxesSource boxes, NamesSource names);

    // Where the window opens, in twips, when it is not open: slots 2 and 3, or the centred
    // place when slot 2 is -1; nothing is shown for this.
    static QPointF WouldOpenAt(ProgramState& program, const Clock& clock);

    void RealTimeTick();
    // The sky model was chosen anew: the title says which, and the Moon is computed at once.
    void SkyModelChanged();
    // The stations changed beneath the boxes (a saved station list): the Moon is computed at once.
    void RecomputeNow() { RecomputeStations(); }
    // Slots 2 and 3 take the window's place and slot 12 becomes 0; the caller closes it.
    void CloseRealTimeWindow();

    QLabel* Label(int number) const { return labels_[static_cast<std::size_t>(number)]; }
    // Shows or hides the EME panel (remembered in velnori.ini); shown, it is computed at once.
    void ShowEmePanel(bool shown);
    EmePanelView* EmePanel() const { return emePanel_; }
    QLabel* Station2LocalTime() const { return station2Local_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceRealTimeWindow();
    void RecomputeStations();
    void ShowSkyModel();
    void ShowStation2LocalTime(const std::string& name);

    ProgramState& program_;
    const Clock& clock_;
    BoxesSource boxes_;
    NamesSource names_;
    std::array<QLabel*, 11> labels_{};  // Label1 to Label10 at their numbers
    QAction* back_ = nullptr;
    QAction* emeCommand_ = nullptr;
    EmePanelView* emePanel_ = nullptr;
    QLabel* station2Local_ = nullptr;
    std::string station2Name_;                      // the name whose zone was last looked up
    std::shared_ptr<const ZoneRule> station2Zone_;  // its zone, or none
    QTimer timer1_;
    RealTimeTicker ticker_;
    CalcInputs inputs_;  // the window's own
};

}  // namespace velnori
