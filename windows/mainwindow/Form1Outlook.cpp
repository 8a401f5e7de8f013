// The main window's outlook: the window of the coming days' mutual windows for the two
// stations of the boxes, and a window of it put into the table.
#include <QComboBox>
#include <QLineEdit>

#include "BoxText.h"
#include "DatePattern.h"
#include "Form1.h"
#include "OutlookWindow.h"

namespace velnori {

OutlookWindow* Form1::OutlookWindowOpen() const { return outlookWindow_.data(); }

void Form1::OpenOutlookWindow() {
    if (!outlookWindow_) {
        auto stations = [this] {
            return StationPick{SelectedIndex(stationBox1_), SelectedIndex(stationBox2_),
                               stationBox1_->currentText().toStdString(), stationBox2_->currentText().toStdString(),
                               frequencyBox_->currentText().toStdString()};
        };
        outlookWindow_ = new OutlookWindow(program_, clock_, stations, [this](Moment local) { ShowTableFrom(local); });
        outlookWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // A window of its own, not kept above this one, that goes when this one goes.
        connect(this, &QObject::destroyed, this, [window = outlookWindow_] { delete window.data(); });
        // It follows the pair of the station boxes.
        connect(this, &Form1::StationsChanged, outlookWindow_, &OutlookWindow::FollowStations);
        outlookWindow_->Compute();
    }
    outlookWindow_->show();
    outlookWindow_->raise();
    outlookWindow_->activateWindow();
}

void Form1::ShowTableFrom(Moment local) {
    const std::pair<QLineEdit*, std::string> boxes[] = {{dateBox_, FormatMoment(local, "yyyy/mm/dd")},
                                                        {timeBox_, FormatMoment(local, "hh:nn")}};
    for (const auto& [box, text] : boxes) SetBoxText(box, text);
    Command3Click();
    raise();
    activateWindow();
}

}  // namespace velnori
