#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace velnori {

// "Tracking log": the end of the tracking log in a window of its own, in a fixed-pitch
// font, so reading it needs no other program. It follows the log as it grows (every two
// seconds while shown), keeping to its end unless the user scrolled up.
class TrackingLogWindow : public QWidget {
    Q_OBJECT

public:
    explicit TrackingLogWindow(QString path, QWidget* parent = nullptr);

    // Reads the end of the log anew (ReadFileTail: its last mebibyte, from a whole line);
    // the reason when it cannot be read, and then the text shown stays.
    std::optional<QString> Reload();
    QString Text() const;
    QString Note() const;

private:
    QString path_;
    QLabel* note_ = nullptr;
    QPlainTextEdit* view_ = nullptr;
    QTimer follow_;
    std::uintmax_t shownSize_ = UINTMAX_MAX;  // the log's size when last shown
};

}  // namespace velnori
