/*
 * Shows one offer at a time as a sentence above a row of buttons. Offer clears what stood before,
 * builds a button for each choice and shows the bar; a click or Withdraw empties and hides it
 * again. The label and the layout live as long as the bar, the buttons only for one offer.
 */
#include "OfferBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace velnori {

OfferBar::OfferBar(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 248, 200));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    text_ = new QLabel(this);
    text_->setObjectName(objectName + "Text");
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The sentence wraps to the width the window has; it never widens the window.
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(text_);
    column->addLayout(buttons_);
    hide();
}

void OfferBar::Offer(const QString& text, std::vector<Choice> choices) {
    Withdraw();
    text_->setText(text);
    for (Choice& choice : choices) {
        auto* button = new QPushButton(choice.text, this);
        button->setObjectName(choice.objectName);
        // In a dialog, Enter must not press an offer's button.
        button->setAutoDefault(false);
        buttons_->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, act = std::move(choice.act)] {
            const auto run = act;  // the button goes with the offer
            // Withdrawn before the act runs, so an act that makes a new offer does not have it
            // wiped.
            Withdraw();
            if (run) run();
        });
    }
    offering_ = true;
    show();
}

void OfferBar::Withdraw() {
    // Item 0 is the stretch that pushes the buttons to the right; it stays.
    while (buttons_->count() > 1) {
        QLayoutItem* item = buttons_->takeAt(1);
        if (QWidget* w = item->widget()) {
            w->hide();
            // Deleted later, since this may run inside the button's own clicked signal.
            w->deleteLater();
        }
        delete item;
    }
    text_->clear();
    offering_ = false;
    hide();
}

QString OfferBar::Text() const { return text_->text(); }

}  // namespace velnori
