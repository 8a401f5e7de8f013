// What the main window's files share: text conversions, and writing a box's text.
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

#include "WindowKit.h"

namespace velnori {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// The title of the main window's messages.
inline constexpr const char* MessageTitle = "Velnori";

// The red mark of a box that a small button could not read, and its reason in the tooltip;
// whatever sets the box's text anew takes the mark away. The box's own tooltip is kept in
// this property while the mark shows its reason.
inline constexpr const char* OwnToolTip = "velnoriOwnToolTip";

inline void ClearMark(QLineEdit* box) {
    const QVariant own = box->property(OwnToolTip);
    if (own.isValid()) box->setToolTip(own.toString());
    SetColours(box, Colour::Blue, Colour::Yellow);
}

// A text the program writes into a box, shown from its start.
inline void SetBoxText(QLineEdit* box, const std::string& text) {
    ClearMark(box);
    box->setText(Q(text));
    box->setCursorPosition(0);
}

}  // namespace velnori
