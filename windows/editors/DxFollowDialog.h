#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "Preferences.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace velnori {

// "Follow the DX": whether the main window listens for a digital-mode program's UDP Status
// messages (WSJT-X's protocol), on which address and port (127.0.0.1 and 2237 unless the
// user gives others), and whether a listed DX becomes station 2 at once or is offered.
// Save hands the settings to the main window, which listens anew; when it cannot, the
// dialog says why and stays open. Cancel forgets them.
class DxFollowDialog : public QDialog {
    Q_OBJECT

public:
    // Takes the settings; an empty text when they are in force, else why not.
    using Apply = std::function<std::string(const DxFollowSettings&)>;

    // state: what the listener is doing now, shown under the settings.
    DxFollowDialog(QWidget* parent, const DxFollowSettings& settings, const std::string& state, Apply apply);

    void Save();

private:
    Apply apply_;
    QCheckBox* listen_ = nullptr;
    QLineEdit* address_ = nullptr;
    QSpinBox* port_ = nullptr;
    QCheckBox* pickAtOnce_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace velnori
