// The main window's Tracking command: the Tracking window on the main window's boxes.
#include "Form1.h"
#include "TrackingWindow.h"
#include "WindowKit.h"

namespace velnori {

TrackingWindow* Form1::TrackingWindowShown() const { return trackingWindow_.data(); }

void Form1::OpenTrackingWindow() {
    if (!trackingWindow_) {
        trackingWindow_ = new TrackingWindow(program_, clock_, notifier_, [this] { return Boxes(); });
        ApplyGeometry(trackingWindow_, program_.preferences.trackingWindow);
    }
    trackingWindow_->show();
    trackingWindow_->raise();
    trackingWindow_->activateWindow();
}

}  // namespace velnori
