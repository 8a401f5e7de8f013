/*
 * Shows blocking message boxes and turns the user's answer into a bool. Warnings and the read-only
 * question are written to stderr and flushed before their box opens, so the text is out while the
 * box waits.
 */
#include "Notifier.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace velnori {

void MessageBoxNotifier::Warn(QWidget* parent, const QString& title, const QString& text) {
    std::fprintf(stderr, "velnori: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox::warning(parent, title, text);
}

bool MessageBoxNotifier::Ask(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool AskToOpenReadOnly(const QString& text) {
    std::fprintf(stderr, "velnori: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Question, "Velnori", text);
    QPushButton* readOnly = box.addButton("&Open read-only", QMessageBox::AcceptRole);
    QPushButton* exit = box.addButton("E&xit", QMessageBox::RejectRole);
    box.setDefaultButton(exit);
    // Esc or closing the box counts as Exit, so only the read-only button gives true.
    box.setEscapeButton(exit);
    box.exec();
    return box.clickedButton() == readOnly;
}

}  // namespace velnori
