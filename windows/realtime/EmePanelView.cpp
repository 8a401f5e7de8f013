#include "EmePanelView.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "WindowKit.h"

namespace velnori {
namespace {

const QColor AlertColour(176, 0, 0);

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(PointFont("Arial", 12));
    label->setAlignment(Qt::AlignHCenter);
    SetColours(label, Colour::LightYellow, QColor(0, 0, 128));
    return label;
}

QLabel* Figure(const char* name, QWidget* parent) {
    auto* label = new QLabel("---", parent);
    label->setObjectName(name);
    // As large as station 2's Moon, so both figures read at a glance.
    label->setFont(PointFont("Arial", 24));
    label->setAlignment(Qt::AlignHCenter);
    SetColours(label, Colour::LightYellow, QColor(128, 0, 0));
    return label;
}

}  // namespace

EmePanelView::EmePanelView(QWidget* parent) : QWidget(parent) {
    setObjectName("EmePanel");
    SetColours(this, Colour::LightYellow, Colour::Black);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 6);
    dx_ = Figure("DxDoppler", this);
    offset_ = Figure("PolarisationOffset", this);
    dx_->setToolTip(
        "The Doppler shift of the other station's signal as heard here now when it sends on the frequency: "
        "listen that far from it (positive while the Moon approaches), each leg of its path at its own "
        "moments. \u00B1 gives how far it can be off while a station known only by its locator (or by the "
        "station list's minute) stands anywhere in its square. Precise model.");
    offset_->setToolTip(
        "How far the two stations' polarisation planes are turned against each other, "
        "-90 to +90 degrees.");
    grid->addWidget(Heading("DX Doppler", this), 0, 0);
    grid->addWidget(Heading("Polarisation offset", this), 0, 1);
    grid->addWidget(dx_, 1, 0);
    grid->addWidget(offset_, 1, 1);
    lines_ = new QLabel(this);
    lines_->setObjectName("EmeLines");
    lines_->setTextFormat(Qt::RichText);
    lines_->setFont(PointFont("Arial", 9.75));
    SetColours(lines_, Colour::LightYellow, Colour::Black);
    grid->addWidget(lines_, 2, 0, 1, 2);
}

void EmePanelView::Show(const EmePanelTexts& texts) {
    dx_->setText(QString::fromStdString(texts.dxDoppler));
    offset_->setText(QString::fromStdString(texts.polarisationOffset));
    QString rows = "<table cellspacing=\"0\" cellpadding=\"1\">";
    for (std::size_t i = 0; i < texts.lines.size(); ++i) {
        const auto& [label, value] = texts.lines[i];
        const bool alert = std::find(texts.alertLines.begin(), texts.alertLines.end(), i) != texts.alertLines.end();
        // An alert line (a degradation over 3 dB) in dark red and bold.
        const QString open = alert ? "<font color=\"" + AlertColour.name() + "\"><b>" : QString();
        const QString close = alert ? "</b></font>" : QString();
        rows += "<tr><td>" + open + QString::fromStdString(label).toHtmlEscaped() + close + "&nbsp;&nbsp;</td><td>" +
                open + QString::fromStdString(value).toHtmlEscaped() + close + "</td></tr>";
    }
    lines_->setText(rows + "</table>");
}

}  // namespace velnori
