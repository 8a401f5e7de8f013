// The main window's Tracking command: the Tracking window on the main window's boxes.
#include "Form1.h"
#include "Notifier.h"
#include "TrackingWindow.h"
#include "WindowKit.h"

#include <QComboBox>
#include <QLineEdit>

namespace velnori {

TrackingWindow* Form1::TrackingWindowShown() const { return trackingWindow_.data(); }

void Form1::OpenTrackingWindow() {
    if (!trackingWindow_) {
        trackingWindow_ = new TrackingWindow(program_, clock_, notifier_, [this] { return Boxes(); });
        ApplyGeometry(trackingWindow_, program_.preferences.trackingWindow);
        // The caption says while tracking runs, also with the window closed; the window
        // follows the stations picked here.
        connect(trackingWindow_, &TrackingWindow::TrackingChanged, this, &Form1::UpdateCaption);
        for (QComboBox* box : {stationBox1_, stationBox2_}) {
            connect(box, &QComboBox::currentIndexChanged, trackingWindow_, &TrackingWindow::FollowStations);
            connect(box->lineEdit(), &QLineEdit::editingFinished, trackingWindow_, &TrackingWindow::FollowStations);
        }
    }
    trackingWindow_->show();
    trackingWindow_->raise();
    trackingWindow_->activateWindow();
}

bool Form1::MayEndTracking() {
    if (!trackingWindow_ || !trackingWindow_->Tracking()) return true;
    return notifier_.Ask(
        this, "Quit",
        "Tracking runs (" + QString::fromStdString(trackingWindow_->TrackingCaption()) + "). Quit, and stop it?");
}

void Form1::Quit() {
    if (MayEndTracking()) SaveAndExit();
}

}  // namespace velnori
