#pragma once

#include <QWidget>

#include "EmePanel.h"

class QLabel;

namespace velnori {

// The real-time window's EME panel: the Doppler of the other station's signal and the
// polarisation offset in large figures, the other figures of the contact in lines below,
// an alert line (a degradation over 3 dB) in dark red.
class EmePanelView : public QWidget {
public:
    explicit EmePanelView(QWidget* parent);
    void Show(const EmePanelTexts& texts);

    QLabel* DxDoppler() const { return dx_; }
    QLabel* PolarisationOffset() const { return offset_; }
    QLabel* Lines() const { return lines_; }

private:
    QLabel* dx_ = nullptr;
    QLabel* offset_ = nullptr;
    QLabel* lines_ = nullptr;
};

}  // namespace velnori
