#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Notifier.h"
#include "Preferences.h"
#include "StationListEdit.h"
#include "StationListFile.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velnori {

// What a save of the station list gives the main window.
struct SavedStationList {
    std::vector<StationRecord> records;  // the list as written, in order
    std::vector<int> newIndexOfSaved;    // for each index of the list as read, its index now, -1 if removed
};

// "Stations": the station list of myqth.txt as a table (name, position as the list writes
// it and in decimal degrees, locator, minimum elevation, time zone), with adding, changing,
// removing, moving and importing stations (from a station list or an EME callsign list),
// and a find box that picks a station by its name or callsign. Save writes myqth.txt whole
// or not at all, in its own format and encoding, then what the list cannot hold into
// velnori.ini, and hands the list to the main window; a failed save says why and leaves
// the editor open with the user's changes. Cancel forgets them.
class StationEditor : public QDialog {
    Q_OBJECT

public:
    using Saved = std::function<void(const SavedStationList&)>;

    // Reads myqth.txt of the folder. The preferences are the program's, whose station
    // extras a save changes.
    StationEditor(QWidget* parent, std::string folder, Preferences& preferences, Notifier& notifier, Saved saved);
    ~StationEditor() override;

    // Asks for the station list to import; empty when cancelled. The default is a file dialog.
    void SetFileChooser(std::function<QString()> choose) { chooseFile_ = std::move(choose); }
    // Shows what an import will do (a summary and the details) and asks whether to do it;
    // true to go on. The default is a question box with the details to unfold.
    using ImportConfirmer = std::function<bool(const QString& summary, const QString& details)>;
    void SetImportConfirmer(ImportConfirmer confirm) { confirmImport_ = std::move(confirm); }

    void AddStation();
    void ChangeStation();
    void RemoveStation();
    void MoveStation(int by);
    void ImportStations(ImportMode mode, ImportFormat format = ImportFormat::StationList);
    // Imports the stations of the file: a station list in myqth.txt's format and encodings,
    // or an EME callsign list (CALL3.TXT's format: its stations appended, a callsign the
    // list has updated). What it will add and update, and the lines it refuses, are shown
    // first; nothing changes unless the user goes on.
    void ImportFile(const QString& path, ImportMode mode, ImportFormat format = ImportFormat::StationList);
    // Picks the station a typed name or callsign finds (exactly, in any letter case, or the
    // one name holding it), as the find box above the list does.
    void FindStation(const QString& typed);
    void Save();

    const StationListEdit& List() const { return *list_; }

private:
    void ShowList(int selectRow);
    void ShowRow(int row);
    void Select(int row);
    int CurrentRow() const;
    void OpenStationForm(int row);

    std::string folder_;
    Preferences& preferences_;
    Notifier& notifier_;
    Saved saved_;
    std::function<QString()> chooseFile_;
    ImportConfirmer confirmImport_;
    std::unique_ptr<StationListEdit> list_;

    QTableWidget* table_ = nullptr;
    QLabel* fileNote_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* find_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace velnori
