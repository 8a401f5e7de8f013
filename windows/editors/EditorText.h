// What the editors' files share: text conversions, the title of their messages, and the
// line under a form that says why a box was refused.
#pragma once

#include <QLabel>
#include <QString>
#include <string>

namespace velnori {

inline QString QText(const std::string& s) { return QString::fromStdString(s); }
inline std::string StdText(const QString& s) { return s.toStdString(); }

// The title of the editors' messages, the main window's.
inline constexpr const char* EditorMessageTitle = "Velnori";

// A line in dark red, hidden until a box is refused.
inline QLabel* MakeRefusalLine(QWidget* parent, const char* name) {
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setWordWrap(true);
    line->setStyleSheet("color: #a00000;");
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->hide();
    return line;
}

inline void ShowRefusal(QLabel* line, const std::string& message) {
    line->setText(QText(message));
    line->setVisible(!message.empty());
}

}  // namespace velnori
