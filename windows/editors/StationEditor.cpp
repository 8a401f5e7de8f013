/*
 * Shows the station list in a table and lets the user add, change, remove, move, find and import
 * stations before saving them. list_ holds the working data and the table mirrors it: table row r
 * shows entry r, so each change goes to list_ first and the affected rows are then drawn again.
 * Adding and changing run through StationDialog, whose callback reports a refusal back to that
 * form. Imports are planned, previewed and confirmed before they are applied. Save writes the
 * station file first and the preferences second, because the first can still stop the whole save
 * and the second cannot.
 */
#include "StationEditor.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AppIcon.h"
#include "EditorText.h"
#include "NameMatch.h"
#include "PreferencesFile.h"
#include "StationDialog.h"
#include "StationListFile.h"
#include "StationPosition.h"
#include "WindowKit.h"

namespace velnori {
namespace {

// The order here is the column order, and three other places depend on it: the texts in ShowRow,
// the column numbers tested there, and NameColumn and ZoneColumn.
const struct {
    const char* title;
    const char* tip;
} Columns[] = {
    {"Name", "The station's name in myqth.txt."},
    {"Latitude", "As myqth.txt holds it: degrees.minutes, north positive (35.40 is 35\u00B0 40\u2032 N)."},
    {"Longitude", "As myqth.txt holds it: degrees.minutes, east positive (139.45 is 139\u00B0 45\u2032 E)."},
    {"Lat. \u00B0", "The latitude in decimal degrees, as the table computes it."},
    {"Lon. \u00B0", "The longitude in decimal degrees, as the table computes it."},
    {"Locator", "The locator given for the station, else the 6-character square of its position."},
    {"Min. elev. \u00B0", "How high the Moon must stand above the station's horizon (velnori.ini)."},
    {"Time zone", "The station's own time zone (velnori.ini), empty for none."},
    {"T rx K", "The receiver's noise temperature, kelvin (velnori.ini), which the sky behind the Moon adds to."},
    {"Beam \u00B0", "The antenna's beamwidth at half power, degrees (velnori.ini), empty for none."},
};

// The columns whose long texts give way when the list would not show every column.
constexpr int NameColumn = 0;
// Counted from 0 in Columns: Name is 0, Locator 5, the minimum elevation 6 and the time zone 7. A
// column put in before it moves this number.
constexpr int ZoneColumn = 7;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    // Keeps the button from becoming the dialog's default when it gets the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

StationEditor::StationEditor(QWidget* parent, std::string folder, Preferences& preferences, Notifier& notifier,
                             Saved saved)
    : QDialog(parent),
      folder_(std::move(folder)),
      preferences_(preferences),
      notifier_(notifier),
      saved_(std::move(saved)),
      chooseFile_([this] {
          // Cancelling the file dialog gives an empty path, which ImportStations takes as nothing
          // to do.
          return QFileDialog::getOpenFileName(this, "Import a station list", QText(folder_),
                                              "Station lists (*.txt *.TXT);;All files (*)");
      }),
      confirmImport_([this](const QString& summary, const QString& details) {
          QMessageBox box(QMessageBox::Question, "Import stations", summary + "\n\nTake them into the list?",
                          QMessageBox::Yes | QMessageBox::No, this);
          // The details are folded away behind a button of the box, so a long import does not make
          // it tall.
          box.setDetailedText(details);
          box.setDefaultButton(QMessageBox::Yes);
          // Any answer other than Yes leaves the list alone.
          return box.exec() == QMessageBox::Yes;
      }) {
    setObjectName("StationEditor");
    setWindowTitle("Stations");
    setWindowIcon(AppIcon());

    const OpenedStationList opened = OpenStationList(folder_);
    // Joins the records of the station file with the extras that the preferences hold. It must
    // exist before ShowList and before any button can be used.
    list_ = std::make_unique<StationListEdit>(opened.file, preferences_.stations);

    fileNote_ = new QLabel(this);
    fileNote_->setObjectName("StationFileNote");
    fileNote_->setWordWrap(true);
    fileNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileNote_->setText(QText(opened.note));

    table_ = new QTableWidget(this);
    table_->setObjectName("StationTable");
    // The table takes its width from Columns, and ShowRow loops over that width, so its array of
    // texts needs one entry for each column.
    table_->setColumnCount(static_cast<int>(std::size(Columns)));
    for (int c = 0; c < table_->columnCount(); ++c) {
        auto* header = new QTableWidgetItem(QString::fromUtf8(Columns[c].title));
        header->setToolTip(QString::fromUtf8(Columns[c].tip));
        table_->setHorizontalHeaderItem(c, header);
    }
    // Cells cannot be typed into: changes go through the form, which keeps list_ and the table in
    // step.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // CurrentRow counts on this: with whole rows and one pick at a time, all selected cells lie in
    // the same row.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The row height follows the font: a font 15 pixels high gives rows of 21.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // Every column in view: a long name or zone gives way (its whole text in the tooltip).
    KeepColumnsFitted(table_, {NameColumn, ZoneColumn});
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenStationForm(row); });

    auto* add = MakeButton(this, "AddStation", "Add...", "A new station at the end of the list.");
    auto* change = MakeButton(this, "ChangeStation", "Change...", "Change the picked station (or double-click it).");
    auto* remove = MakeButton(this, "RemoveStation", "Remove", "Remove the picked station from the list.");
    auto* up = MakeButton(this, "MoveStationUp", "Up", "Move the picked station one place up.");
    auto* down = MakeButton(this, "MoveStationDown", "Down", "Move the picked station one place down.");
    auto* import =
        MakeButton(this, "ImportStations", "Import...",
                   "Take the stations of another station list in myqth.txt's format, or of an EME callsign list; "
                   "what it adds and updates is shown first.");
    auto* importMenu = new QMenu(import);
    QAction* append = importMenu->addAction("Append its stations to this list...");
    append->setObjectName("ImportAppend");
    QAction* replace = importMenu->addAction("Replace this list by it...");
    replace->setObjectName("ImportReplace");
    importMenu->addSeparator();
    QAction* callsigns = importMenu->addAction("An EME callsign list (CALL3.TXT): add and update its stations...");
    callsigns->setObjectName("ImportCallsigns");
    callsigns->setToolTip(
        "CALL,GRID on each line, as digital-mode programs share them: each callsign becomes a station at the "
        "centre of its grid square; a callsign the list has is updated rather than added.");
    // Menus do not show the tips of their actions unless told to.
    importMenu->setToolTipsVisible(true);
    import->setMenu(importMenu);
    // The Import button is not connected here: with a menu set on it, a click opens the menu, and
    // its actions do the work.
    connect(add, &QPushButton::clicked, this, &StationEditor::AddStation);
    connect(change, &QPushButton::clicked, this, &StationEditor::ChangeStation);
    connect(remove, &QPushButton::clicked, this, &StationEditor::RemoveStation);
    connect(up, &QPushButton::clicked, this, [this] { MoveStation(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveStation(1); });
    connect(append, &QAction::triggered, this, [this] { ImportStations(ImportMode::Append); });
    connect(replace, &QAction::triggered, this, [this] { ImportStations(ImportMode::Replace); });
    connect(callsigns, &QAction::triggered, this,
            [this] { ImportStations(ImportMode::Append, ImportFormat::CallsignList); });
    auto* actions = new QVBoxLayout;
    for (QPushButton* b : {add, change, remove, up, down, import}) actions->addWidget(b);
    actions->addStretch();

    auto* note = new QLabel(
        "Positions are kept in myqth.txt as degrees.minutes, to the minute: that is its format, which older tools "
        "read. The locator, the minimum elevation and the time zone are kept in velnori.ini under the station's "
        "name; a renamed station keeps them. Save writes both files; Cancel forgets the changes.",
        this);
    note->setObjectName("RoundingNote");
    note->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setObjectName("StationStatus");
    status_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    save_ = buttons->button(QDialogButtonBox::Save);
    save_->setObjectName("SaveStations");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelStations");
    connect(buttons, &QDialogButtonBox::accepted, this, &StationEditor::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A file that is there but cannot be read is not written over.
    if (!opened.writable) {
        // Only Save is shut off; the list can still be looked at and edited, but the changes
        // cannot be written.
        save_->setEnabled(false);
        save_->setToolTip("myqth.txt cannot be read, so it is not written over.");
    }

    find_ = new QLineEdit(this);
    find_->setObjectName("StationFind");
    find_->setPlaceholderText("Find a station: its name or callsign, or a part of it");
    find_->setClearButtonEnabled(true);
    // textEdited comes from the user's typing and not from setText, so the search runs at each
    // keystroke.
    connect(find_, &QLineEdit::textEdited, this, &StationEditor::FindStation);
    // Return searches again for the same text, which brings the pick back after another row was
    // chosen.
    connect(find_, &QLineEdit::returnPressed, this, [this] { FindStation(find_->text()); });

    auto* middle = new QHBoxLayout;
    middle->addWidget(table_, 1);
    middle->addLayout(actions);
    auto* column = new QVBoxLayout(this);
    column->addWidget(fileNote_);
    column->addWidget(find_);
    column->addLayout(middle, 1);
    column->addWidget(note);
    column->addWidget(status_);
    column->addWidget(buttons);
    resize(900, 520);
    // The first station is picked, or none when the list is empty, which -1 tells Select.
    ShowList(list_->Entries().empty() ? -1 : 0);
}

// Defined here, where StationListEdit is a complete type, as the smart pointer in list_ needs in
// order to delete it.
StationEditor::~StationEditor() = default;

// Draws one row afresh from list_. The row must already exist both in the table and in list_,
// since neither is checked here.
void StationEditor::ShowRow(int r) {
    const StationEntry& e = list_->Entries()[static_cast<std::size_t>(r)];
    const StationRowTexts row = RowTextsOf(e.record, e.extras);
    // The texts stand in the order of Columns. The pointers lead into the entry and into row, both
    // of which outlive the loop below.
    const std::string* texts[] = {
        &e.record.name, &row.latitudeList,        &row.longitudeList, &row.latitudeDeg,          &row.longitudeDeg,
        &row.locator,   &row.minimumElevationDeg, &row.zone,          &row.receiverTemperatureK, &row.beamwidthDeg};
    for (int c = 0; c < table_->columnCount(); ++c) {
        auto* item = new QTableWidgetItem(QText(*texts[c]));
        // Columns 1 to 4 are the position as numbers, 8 and 9 the receiver temperature and the
        // beamwidth; they are set to the right.
        if ((c >= 1 && c <= 4) || c >= 8) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (c == NameColumn || c == ZoneColumn) item->setToolTip(item->text());
        // The table owns the new item and deletes the one it replaces, so drawing a row again
        // leaks nothing.
        table_->setItem(r, c, item);
    }
}

void StationEditor::ShowList(int selectRow) {
    // Painting is held back while the rows are filled, so a long list is drawn once and not cell
    // by cell.
    table_->setUpdatesEnabled(false);
    // The row count must match list_ before ShowRow is called, since the loop runs over the
    // table's rows.
    table_->setRowCount(static_cast<int>(list_->Entries().size()));
    for (int r = 0; r < table_->rowCount(); ++r) ShowRow(r);
    FitColumnsToWidth(table_, {NameColumn, ZoneColumn});
    table_->setUpdatesEnabled(true);
    Select(selectRow);
}

void StationEditor::Select(int row) {
    // Any row outside the table, -1 among them, means no pick.
    if (row >= 0 && row < table_->rowCount()) {
        table_->selectRow(row);
        table_->scrollToItem(table_->item(row, 0));
    } else {
        table_->clearSelection();
        // Clearing the selection leaves the current cell where it was, so that is taken away too.
        table_->setCurrentCell(-1, -1);
    }
}

// Gives the picked row or -1. It asks for the selection and not for the table's current cell,
// which can remain when nothing is selected.
int StationEditor::CurrentRow() const {
    const QList<QTableWidgetItem*> picked = table_->selectedItems();
    return picked.isEmpty() ? -1 : picked.front()->row();
}

void StationEditor::OpenStationForm(int row) {
    // Stays empty for row -1, which means a new station. Otherwise the form gets a copy, so typing
    // in it does not touch list_.
    std::optional<StationEntry> original;
    if (row >= 0) original = list_->Entries()[static_cast<std::size_t>(row)];
    // The callback keeps the row number from the moment the form opened. That number stays right
    // because open makes the form modal to this editor, so rows cannot be moved or removed by the
    // user meanwhile.
    auto take = [this, row](StationEntry entry) -> std::optional<std::string> {
        if (row < 0) {
            if (auto refused = list_->Add(std::move(entry))) return refused;
            // The table grows after list_ has taken the station: with 4 rows the new one gets
            // index 4, which is then the row count less 1.
            table_->insertRow(table_->rowCount());
            ShowRow(table_->rowCount() - 1);
            Select(table_->rowCount() - 1);
            return std::nullopt;
        }
        // Copied before the entry is moved into Replace, since the loop below compares with it.
        const std::string name = entry.record.name;
        if (auto refused = list_->Replace(static_cast<std::size_t>(row), std::move(entry))) return refused;
        // Stations of its name show its extras too.
        for (int r = 0; r < table_->rowCount(); ++r) {
            if (r == row || list_->Entries()[static_cast<std::size_t>(r)].record.name == name) ShowRow(r);
        }
        Select(row);
        return std::nullopt;
    };
    auto* form = new StationDialog(this, std::move(original), list_->Encoding(), take);
    // open returns at once, so the form has to live on the heap; it deletes itself when closed.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->open();
}

void StationEditor::AddStation() { OpenStationForm(-1); }

void StationEditor::ChangeStation() {
    const int row = CurrentRow();
    if (row < 0) {
        status_->setText("Pick the station to change first.");
        return;
    }
    OpenStationForm(row);
}

void StationEditor::RemoveStation() {
    const int row = CurrentRow();
    if (row < 0) {
        status_->setText("Pick the station to remove first.");
        return;
    }
    // The name is copied before Remove, which takes the entry away.
    const QString name = QText(list_->Entries()[static_cast<std::size_t>(row)].record.name);
    list_->Remove(static_cast<std::size_t>(row));
    table_->removeRow(row);
    // The next station moves into the removed one's row and is picked. Removing row 4 of 5 leaves
    // 4 rows, and the smaller of 4 and 3 picks the new last row; removing the sole station gives
    // -1, no pick.
    Select(std::min(row, table_->rowCount() - 1));
    status_->setText("\"" + name + "\" is removed from the list (Cancel keeps it).");
}

void StationEditor::MoveStation(int by) {
    const int row = CurrentRow();
    // When list_ does not make the move, the table stays as it is.
    if (row < 0 || !list_->Move(static_cast<std::size_t>(row), by)) return;
    ShowRow(row);
    // Two rows are enough because by is 1 or -1: moving row 2 down changes rows 2 and 3. A longer
    // step would shift the rows between them as well.
    ShowRow(row + by);
    Select(row + by);
}

void StationEditor::ImportStations(ImportMode mode, ImportFormat format) {
    const QString path = chooseFile_();
    if (!path.isEmpty()) ImportFile(path, mode, format);
}

// Runs an import in steps that can each end it: the plan may fail, the preview may find nothing to
// change, and the user may say no. After these the plan is applied to list_.
void StationEditor::ImportFile(const QString& path, ImportMode mode, ImportFormat format) {
    const PlannedImport planned = PlanImportFile(*list_, StdText(path), format, mode);
    if (!planned.failure.empty()) {
        notifier_.Warn(this, EditorMessageTitle, QText(planned.failure));
        return;
    }
    // What it will do is shown first; nothing changes unless the user goes on.
    const ImportPreview preview = PreviewOf(planned, *list_);
    // There is nothing to confirm here, so the user gets the summary and any details as a message
    // instead of a question.
    if (!preview.changesList) {
        status_->setText(QText(preview.summary));
        notifier_.Warn(this, EditorMessageTitle,
                       QText(preview.summary) + " Nothing is taken into the list." +
                           (preview.details.empty() ? QString() : "\n\n" + QText(preview.details)));
        return;
    }
    if (!confirmImport_(QText(preview.summary), QText(preview.details))) {
        status_->setText("The import of \"" + path + "\" is left undone.");
        return;
    }
    // Applies the very plan that the preview described, without reading the file again, so what
    // the user agreed to is what is taken.
    const StationImport imported = ApplyPlannedImport(*list_, planned, preferences_.stations);
    // An import can change any row and the number of rows, so the whole table is filled again.
    ShowList(imported.pickedRow);
    status_->setText(QText(imported.status));
    if (!imported.problems.empty()) notifier_.Warn(this, EditorMessageTitle, QText(imported.problems));
}

void StationEditor::FindStation(const QString& typed) {
    const std::vector<StationEntry>& entries = list_->Entries();
    // The names are handed over as views into the entries, which stay unchanged during the search.
    // The answer is one index, several candidates, or neither.
    const NameMatch match = MatchName(
        entries.size(), [&](std::size_t i) -> std::string_view { return entries[i].record.name; }, StdText(typed));
    if (match.index >= 0) {
        Select(match.index);
        status_->clear();
    } else if (!match.several.empty()) {
        // With several candidates the first is picked as a start, and their number is shown so
        // that the user knows to type on.
        Select(match.several.front());
        status_->setText(QString::number(match.several.size()) + " stations hold \"" + typed +
                         "\"; the first is picked. Type more of the name to find one.");
    } else if (!typed.trimmed().isEmpty()) {
        // A text of blanks alone gives no message and leaves the pick where it is.
        status_->setText("No station of the list is named \"" + typed + "\" or holds it.");
    }
}

void StationEditor::Save() {
    // The same copy is written to disk and handed to saved_, so the two cannot differ.
    const StationFile file = list_->File();
    const SaveOutcome outcome = SaveStationFile(folder_, file);
    if (!outcome.saved) {
        notifier_.Warn(this, EditorMessageTitle, QText(outcome.message) + "\n\nThe editor keeps your changes.");
        // Nothing outside the editor has been changed at this point: preferences_ is set after the
        // station file is saved.
        return;
    }
    // preferences_ is a reference to the caller's object, so its owner sees the new extras at
    // once, even if writing them fails below.
    preferences_.stations = list_->KeptExtras(preferences_.stations);
    const std::string failure = SavePreferences(folder_, preferences_);
    // Called whether or not the preferences were written, because the new station list is already
    // on disk and the extras are in memory.
    saved_({file.records, list_->NewIndexOfSaved()});
    if (!failure.empty()) {
        notifier_.Warn(this, EditorMessageTitle,
                       "The station list is saved. " + QText(failure) +
                           " The stations' locators, minimum elevations and zones are kept until the program ends, "
                           "which writes velnori.ini again.");
    }
    // A failure to write the preferences is reported but does not hold the editor open, since the
    // stations themselves are saved.
    accept();
}

}  // namespace velnori
