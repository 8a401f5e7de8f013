/*
 * Lays out two large figures above a stack of two pages and fills them from texts made elsewhere.
 * One page holds the lines of figures, the other the reason there are none, and Show chooses
 * between them by whether the problem text is empty. The line labels are kept from one Show to the
 * next and rebuilt only when the names of the figures change. The constructor ends with a first
 * Show, so the rows exist before a caller can ask for one.
 */
#include "EmePanelView.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <algorithm>

#include "FittedLabel.h"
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
    // As large as station 2's Moon, so both figures read at a glance; smaller rather than
    // cut when an uncertainty follows.
    auto* label = new FittedLabel(FittedLabel::Fit::Shrink, parent);
    label->setText("---");
    label->setObjectName(name);
    label->setFont(PointFont("Arial", 24));
    label->setAlignment(Qt::AlignHCenter);
    SetColours(label, Colour::LightYellow, QColor(128, 0, 0));
    return label;
}

// Always the first row. It is not among texts.lines, so row i + 1 shows line i of the texts.
const QString FrequencyLine = "Frequency";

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
    // Equal stretch gives each figure half the width, however long the other's text is.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Below the figures, the lines, or in their place (as high as they are) why there are none.
    below_ = new QStackedWidget(this);
    lines_ = new QWidget(below_);
    lines_->setObjectName("EmeLines");
    grid_ = new QGridLayout(lines_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(1);
    // The names take the width they need and the values get the rest.
    grid_->setColumnStretch(1, 1);
    problem_ = new QLabel(below_);
    problem_->setObjectName("EmeProblem");
    problem_->setWordWrap(true);
    problem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    problem_->setFont(PointFont("Arial", 9.75));
    // With its size ignored the message adds nothing to the stack's size hint, so the lines alone
    // decide the panel's size and a long reason wraps within it.
    problem_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SetColours(problem_, Colour::LightYellow, AlertColour);
    below_->addWidget(lines_);
    below_->addWidget(problem_);
    grid->addWidget(below_, 2, 0, 1, 2);
    // The lines of a panel not yet computed, so it has its size before its first figures.
    Show(EmePanelTextsOf(ContactError{ContactInput::Stations, "Not computed yet."}, "", "", 0.0));
}

// Replaces all the rows, so label pointers handed out by LineValue before this call are no longer
// valid after it.
void EmePanelView::BuildLines(const EmePanelTexts& texts) {
    for (auto& [label, value] : rows_) {
        // Deleting a label also takes it out of the grid, which frees its cell for the new row.
        delete label;
        delete value;
    }
    rows_.clear();
    std::vector<QString> labels{FrequencyLine};
    for (const auto& line : texts.lines) labels.push_back(QString::fromStdString(line.first));
    for (const QString& text : labels) {
        auto* label = new QLabel(text, lines_);
        // A value too long for its column is elided instead of widening the panel.
        auto* value = new FittedLabel(FittedLabel::Fit::Elide, lines_);
        for (QLabel* l : {label, static_cast<QLabel*>(value)}) {
            l->setFont(PointFont("Arial", 9.75));
            SetColours(l, Colour::LightYellow, Colour::Black);
        }
        // Taken before the pair is added, so the grid row equals the index in rows_: three lines
        // give rows 0 to 3, with the frequency in row 0.
        const int row = static_cast<int>(rows_.size());
        grid_->addWidget(label, row, 0);
        grid_->addWidget(value, row, 1);
        rows_.emplace_back(label, value);
    }
    // The label is new after each rebuild, so its tooltip has to be set again.
    rows_.front().first->setToolTip("The frequency the Dopplers and spreads of the panel are for: the main window's.");
}

// Can be called any number of times. Both pages are filled whichever is shown, and each text is
// replaced, so nothing is left over from the previous contact.
void EmePanelView::Show(const EmePanelTexts& texts) {
    dx_->setText(QString::fromStdString(texts.dxDoppler));
    offset_->setText(QString::fromStdString(texts.polarisationOffset));
    // The same lines every time, so the panel keeps its layout; built anew only when the
    // figures named change.
    bool same = rows_.size() == texts.lines.size() + 1;
    // The size is compared first, which keeps rows_[i + 1] in range. On the first call rows_ is
    // empty and can never equal the line count plus one, so the rows are built.
    for (std::size_t i = 0; same && i < texts.lines.size(); ++i) {
        same = rows_[i + 1].first->text().toStdString() == texts.lines[i].first;
    }
    if (!same) BuildLines(texts);
    rows_.front().second->setText(QString::fromStdString(texts.frequency));
    for (std::size_t i = 0; i < texts.lines.size(); ++i) {
        // alertLines holds indexes into texts.lines, so it is searched for i and not for the row
        // number i + 1.
        const auto& [label, value] = rows_[i + 1];
        value->setText(QString::fromStdString(texts.lines[i].second));
        // An alert line (a degradation over 3 dB) in dark red and bold.
        const bool alert = std::find(texts.alertLines.begin(), texts.alertLines.end(), i) != texts.alertLines.end();
        // Font and colour are set on every call, not only for an alert, so a line that stops being
        // one goes back to plain black.
        for (QLabel* l : {label, value}) {
            QFont font = l->font();
            font.setBold(alert);
            l->setFont(font);
            SetColours(l, Colour::LightYellow, alert ? AlertColour : Colour::Black);
        }
    }
    problem_->setText(texts.problem.empty() ? QString() : "Not computed: " + QString::fromStdString(texts.problem));
    below_->setCurrentWidget(texts.problem.empty() ? lines_ : static_cast<QWidget*>(problem_));
}

// Compares the whole name exactly. The label returned belongs to the panel and lasts until the
// rows are next rebuilt.
QLabel* EmePanelView::LineValue(const QString& label) const {
    for (const auto& [name, value] : rows_) {
        if (name->text() == label) return value;
    }
    return nullptr;
}

// An empty result can also mean a line whose value is empty; LineValue tells the two apart.
QString EmePanelView::Line(const QString& label) const {
    const QLabel* value = LineValue(label);
    return value ? value->text() : QString();
}

}  // namespace velnori
