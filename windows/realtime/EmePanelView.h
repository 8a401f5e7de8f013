#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "EmePanel.h"

class QGridLayout;
class QLabel;
class QStackedWidget;

namespace velnori {

// The real-time window's EME panel: the Doppler of the other station's signal and the
// polarisation offset in large figures, then the frequency they are for and the other
// figures of the contact in lines below, an alert line (a degradation over 3 dB) in dark
// red, or in their place why they could not be had. Its size does not follow its texts: a
// long name or message stays within the panel's width.
class EmePanelView : public QWidget {
public:
    explicit EmePanelView(QWidget* parent);
    void Show(const EmePanelTexts& texts);

    QLabel* DxDoppler() const { return dx_; }
    QLabel* PolarisationOffset() const { return offset_; }
    // The value a line shows ("Frequency", "Path loss"), empty for a line the panel has not;
    // and the label that shows it, null then.
    QString Line(const QString& label) const;
    QLabel* LineValue(const QString& label) const;
    // Why nothing is shown, while that is so; hidden otherwise.
    QLabel* Problem() const { return problem_; }

private:
    void BuildLines(const EmePanelTexts& texts);

    QLabel* dx_ = nullptr;
    QLabel* offset_ = nullptr;
    QStackedWidget* below_ = nullptr;
    QWidget* lines_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLabel* problem_ = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> rows_;  // label, value
};

}  // namespace velnori
