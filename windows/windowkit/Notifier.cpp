#include "Notifier.h"

#include <QMessageBox>
#include <cstdio>

namespace velnori {

void MessageBoxNotifier::Warn(QWidget* parent, const QString& title, const QString& text) {
    std::fprintf(stderr, "velnori: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox::warning(parent, title, text);
}

}  // namespace velnori
