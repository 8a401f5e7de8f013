#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "Clock.h"
#include "DataFiles.h"
#include "EntryChecks.h"
#include "Notifier.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace velnori {

// "Time zone": the program's time zone, picked from a searchable list of the zone
// database's names, as the computer's own zone ("system"), or as a fixed number of hours
// (the hours to add to local time to give UTC, time-zone.txt's meaning of a number). Save
// takes the zone picked in the list, or else the zone the find box names (exactly, or as
// the one name holding it). Hours the computer's clock contradicts are said once; Save
// again keeps them. Save writes time-zone.txt whole or not at all and hands the zone to
// the main window, which takes it at once; a failed save says why and leaves the editor
// open. Cancel forgets it.
class TimeZoneEditor : public QDialog {
    Q_OBJECT

public:
    using Saved = std::function<void(const EntryZone&)>;

    // present: the program's data files, whose zone the editor opens with; computer: the
    // computer's own clock, which hours are compared with.
    TimeZoneEditor(QWidget* parent, std::string folder, const DataFiles& present, const Clock& computer,
                   Notifier& notifier, Saved saved);

    void Save();

private:
    void FilterZones(const QString& part);
    void ShowChoice();

    std::string folder_;
    const Clock& computer_;
    Notifier& notifier_;
    std::string warnedHours_;  // hours said to contradict the computer's clock: Save again keeps them
    Saved saved_;
    QRadioButton* byName_ = nullptr;
    QRadioButton* system_ = nullptr;
    QRadioButton* byHours_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QListWidget* zones_ = nullptr;
    QLineEdit* hours_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace velnori
