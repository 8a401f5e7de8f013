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
    // A question of Yes and No (the default); true for Yes. One that only records answers Yes.
    virtual bool Ask(QWidget* parent, const QString& title, const QString& text) {
        (void)parent;
        (void)title;
        (void)text;
        return true;
    }
};

// A warning box, its text also written to stderr for whoever started the program from a
// terminal.
class MessageBoxNotifier final : public Notifier {
public:
    void Warn(QWidget* parent, const QString& title, const QString& text) override;
    bool Ask(QWidget* parent, const QString& title, const QString& text) override;
};

// Asks, in a box of two buttons, "Open read-only" and "Exit" (the default, and Esc), whether
// to go on with a program folder that another program holds; true for read-only. The text
// goes to stderr as well.
bool AskToOpenReadOnly(const QString& text);

}  // namespace velnori
