#pragma once

#include <QString>

class QWidget;

namespace velnori {

// How the windows tell the user something went wrong: a message box in the program, a
// record in the tests.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Warn(QWidget* parent, const QString& title, const QString& text) = 0;
};

// A warning box, its text also written to stderr for whoever started the program from a
// terminal.
class MessageBoxNotifier final : public Notifier {
public:
    void Warn(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace velnori
