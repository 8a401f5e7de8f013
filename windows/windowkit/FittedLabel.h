#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace velnori {

// A label that keeps any text within its width, so a long station name or an error never
// widens its window or moves its neighbours: the text is drawn elided ("Remote Club St…"),
// or for a figure in a smaller font first (down to ShrinkFloor of its own size, then
// elided). An elided text is whole in the tooltip. Its size hint does not follow the text;
// its height is one line of its font.
class FittedLabel : public QLabel {
public:
    enum class Fit { Elide, Shrink };
    static constexpr double ShrinkFloor = 0.5;

    explicit FittedLabel(Fit fit, QWidget* parent = nullptr);

    // What is drawn at the present width, and in which font.
    QString ShownText() const;
    QFont ShownFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Room() const;
    QString ShownTextIn(const QFont& shown) const;  // the text as drawn in the shown font

    Fit fit_;
};

}  // namespace velnori
