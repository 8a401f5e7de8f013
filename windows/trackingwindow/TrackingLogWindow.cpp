/*
 * Shows the end of a log file in a read-only view and keeps it current. The Reload button and a
 * two-second timer both go through Reload, which replaces the text when the file's size has
 * changed and hands back a reason when reading fails; the two handlers put that reason in the note
 * above the text.
 */
#include "TrackingLogWindow.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "AppIcon.h"
#include "FileTail.h"

namespace velnori {

TrackingLogWindow::TrackingLogWindow(QString path, QWidget* parent) : QWidget(parent), path_(std::move(path)) {
    setObjectName("TrackingLogWindow");
    setWindowFlag(Qt::Window);
    setWindowTitle("Tracking log");
    setWindowIcon(AppIcon());
    note_ = new QLabel(this);
    note_->setObjectName("TrackingLogNote");
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view_ = new QPlainTextEdit(this);
    view_->setObjectName("TrackingLogText");
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* reload = new QPushButton("Reload", this);
    reload->setObjectName("ReloadLog");
    reload->setAutoDefault(false);
    connect(reload, &QPushButton::clicked, this, [this] {
        // Forgets the last size by setting one no log has, so the button reloads the text even
        // when the size is unchanged.
        shownSize_ = UINTMAX_MAX;
        if (auto reason = Reload()) note_->setText(*reason);
    });
    auto* column = new QVBoxLayout(this);
    column->addWidget(note_);
    column->addWidget(view_, 1);
    column->addWidget(reload, 0, Qt::AlignRight);
    resize(900, 420);
    // While shown, the log is followed as updates append to it.
    connect(&follow_, &QTimer::timeout, this, [this] {
        // The timer runs on while the window is hidden, but the file is not read then.
        if (!isVisible()) return;
        if (auto reason = Reload()) note_->setText(*reason);
    });
    follow_.start(2000);
}

std::optional<QString> TrackingLogWindow::Reload() {
    const FileTail tail = ReadFileTail(path_.toStdString());
    if (!tail.ok) {
        return "The log \"" + path_ + "\" cannot be read: " + QString::fromStdString(tail.reason) + ".";
    }
    // Replacing the text would lose the user's selection and scroll position, so an unchanged size
    // leaves it alone.
    if (tail.size == shownSize_) return std::nullopt;
    shownSize_ = tail.size;
    QScrollBar* bar = view_->verticalScrollBar();
    // Asked before setPlainText, which resets the scroll bar. An empty view counts as being at its
    // end, so the first load shows the newest lines.
    const bool atEnd = bar->value() == bar->maximum();
    view_->setPlainText(QString::fromUtf8(tail.text.data(), static_cast<qsizetype>(tail.text.size())));
    if (atEnd) bar->setValue(bar->maximum());
    // A shift by 20 bits turns bytes into MiB; a log of 2621440 bytes is given as 2.5 MiB.
    note_->setText(tail.cut ? "The end of " + path_ + " (its last " + QString::number(LogTailBytes >> 20) + " MiB of " +
                                  QString::number(static_cast<double>(tail.size) / (1 << 20), 'f', 1) +
                                  " MiB), followed as tracking writes to it."
                            : path_ + ", followed as tracking writes to it.");
    return std::nullopt;
}

QString TrackingLogWindow::Text() const { return view_->toPlainText(); }

QString TrackingLogWindow::Note() const { return note_->text(); }

}  // namespace velnori
