/*
 * Shows a warning in a modal box; Warn returns once it closes.
 */
#include "Notifier.h"

#include <QMessageBox>

namespace velnori {

void MessageBoxNotifier::Warn(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

}  // namespace velnori
