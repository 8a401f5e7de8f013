#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace velnori {

// A strip under a window's controls that offers the user something without stopping them:
// a sentence and a few buttons, each of which acts and takes the offer away. Hidden while
// it offers nothing, it takes no room.
class OfferBar : public QFrame {
    Q_OBJECT

public:
    struct Choice {
        QString objectName;  // how tests and the window find the button
        QString text;
        std::function<void()> act;  // run after the offer is taken away
    };

    explicit OfferBar(const QString& objectName, QWidget* parent = nullptr);

    // Shows the sentence and the choices in place of any offer before.
    void Offer(const QString& text, std::vector<Choice> choices);
    void Withdraw();
    bool Offering() const { return offering_; }
    QString Text() const;

private:
    QLabel* text_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    bool offering_ = false;
};

}  // namespace velnori
