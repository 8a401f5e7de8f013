/*
 * Edits an ordered list of frequencies and writes it to its file when the user saves. The list
 * widget holds the only working copy: the constructor fills it, the buttons change its items, and
 * Entries reads it back as text. What is typed passes through ReadEntryBox before it enters the
 * list, while the entries the editor was opened with are checked in Save. Save checks, writes,
 * reports to saved_ and closes, in that order, and a failure at any step leaves the editor open
 * with its list.
 */
#include "FrequencyEditor.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppIcon.h"
#include "EditorText.h"
#include "EntryChecks.h"
#include "FrequencyFile.h"

namespace velnori {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    // Push buttons in a dialog are auto-default, so one with the focus would take Return for
    // itself; this leaves Return to the button chosen as default.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

FrequencyEditor::FrequencyEditor(QWidget* parent, std::string folder, const std::vector<std::string>& entries,
                                 Notifier& notifier, Saved saved)
    : QDialog(parent), folder_(std::move(folder)), notifier_(notifier), saved_(std::move(saved)) {
    setObjectName("FrequencyEditor");
    setWindowTitle("Frequencies");
    setWindowIcon(AppIcon());

    list_ = new QListWidget(this);
    list_->setObjectName("FrequencyList");
    list_->setToolTip("The frequency box's list, in MHz, in this order.");
    // The entries go in as they are, even those that are no frequency, so that the user can see
    // and mend them.
    for (const std::string& e : entries) list_->addItem(QText(e));
    entry_ = new QLineEdit(this);
    entry_->setObjectName("FrequencyEntry");
    entry_->setPlaceholderText("MHz, for example 1296 or 144.1");
    entry_->setToolTip("A frequency in MHz: a number above 0.");
    // Picking a row copies it into the entry box, ready for Change. Row -1 means that nothing is
    // current, and the box then keeps its text.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) entry_->setText(list_->item(row)->text());
    });

    auto* add = MakeButton(this, "AddFrequency", "Add", "Add the frequency of the entry box at the end.");
    auto* change =
        MakeButton(this, "ChangeFrequency", "Change", "Put the entry box's frequency in the picked one's place.");
    auto* remove = MakeButton(this, "RemoveFrequency", "Remove", "Remove the picked frequency.");
    auto* up = MakeButton(this, "MoveFrequencyUp", "Up", "Move the picked frequency one place up.");
    auto* down = MakeButton(this, "MoveFrequencyDown", "Down", "Move the picked frequency one place down.");
    // Return adds the entry box's frequency; Save is clicked, not pressed by Return.
    add->setDefault(true);
    connect(add, &QPushButton::clicked, this, &FrequencyEditor::AddEntry);
    connect(change, &QPushButton::clicked, this, &FrequencyEditor::ChangeEntry);
    connect(remove, &QPushButton::clicked, this, &FrequencyEditor::RemoveEntry);
    connect(up, &QPushButton::clicked, this, [this] { MoveEntry(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveEntry(1); });

    refusal_ = MakeRefusalLine(this, "FrequencyError");
    auto* note = new QLabel("freq.txt keeps one frequency a line; Save writes it whole or not at all.", this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setObjectName("SaveFrequencies");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelFrequencies");
    // The cast holds because the standard buttons of a button box are push buttons.
    for (QAbstractButton* b : buttons->buttons()) static_cast<QPushButton*>(b)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &FrequencyEditor::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    // The list spans rows 0 to 5 beside the buttons, and the stretch in row 3 takes up the spare
    // height below them; the entry box comes in row 6.
    grid->addWidget(list_, 0, 0, 6, 1);
    grid->addWidget(up, 0, 1);
    grid->addWidget(down, 1, 1);
    grid->addWidget(remove, 2, 1);
    grid->setRowStretch(3, 1);
    grid->addWidget(entry_, 6, 0);
    auto* entryButtons = new QHBoxLayout;
    entryButtons->addWidget(add);
    entryButtons->addWidget(change);
    grid->addLayout(entryButtons, 6, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(refusal_);
    column->addWidget(note);
    column->addWidget(buttons);
    // This comes after the signal is connected, so the first frequency also appears in the entry
    // box.
    if (list_->count() > 0) list_->setCurrentRow(0);
}

std::vector<std::string> FrequencyEditor::Entries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < list_->count(); ++i) entries.push_back(StdText(list_->item(i)->text()));
    return entries;
}

// Gives true and sets entry to the text FrequencyEntry returned, or gives false and leaves entry
// alone. On a refusal the typed text is selected, so that typing replaces it; on success an
// earlier refusal is hidden.
bool FrequencyEditor::ReadEntryBox(std::string& entry) {
    const auto read = FrequencyEntry(StdText(entry_->text()));
    if (!read) {
        ShowRefusal(refusal_, read.error().message);
        entry_->setFocus(Qt::OtherFocusReason);
        entry_->selectAll();
        return false;
    }
    ShowRefusal(refusal_, {});
    entry = *read;
    return true;
}

void FrequencyEditor::AddEntry() {
    std::string entry;
    if (!ReadEntryBox(entry)) return;
    list_->addItem(QText(entry));
    // Making the new row current also puts the checked text back into the entry box, through
    // currentRowChanged.
    list_->setCurrentRow(list_->count() - 1);
}

void FrequencyEditor::ChangeEntry() {
    const int row = list_->currentRow();
    // The pick is checked before the entry box, so a missing pick is what the user hears about
    // first.
    if (row < 0) return ShowRefusal(refusal_, "Pick the frequency to change first.");
    std::string entry;
    if (!ReadEntryBox(entry)) return;
    list_->item(row)->setText(QText(entry));
}

void FrequencyEditor::RemoveEntry() {
    const int row = list_->currentRow();
    if (row < 0) return;
    // takeItem gives the item up to the caller, so it must be deleted here.
    delete list_->takeItem(row);
}

void FrequencyEditor::MoveEntry(int by) {
    const int row = list_->currentRow();
    const int to = row + by;
    // With three entries, row 0 moved by -1 gives -1 and row 2 moved by 1 gives 3; both are
    // outside the list and nothing happens.
    if (row < 0 || to < 0 || to >= list_->count()) return;
    QListWidgetItem* item = list_->takeItem(row);
    // The target counts rows after the item is taken out. In A, B, C, moving B down takes it from
    // row 1, leaves A, C, and inserts at 2, which gives A, C, B.
    list_->insertItem(to, item);
    // Taking the item out moved the pick elsewhere; setting it again lets repeated clicks carry
    // the same frequency on.
    list_->setCurrentRow(to);
}

void FrequencyEditor::Save() {
    // One copy serves for the checks, the file and saved_, so all three see the same list.
    const std::vector<std::string> entries = Entries();
    if (entries.empty()) {
        return ShowRefusal(refusal_,
                           "Keep at least one frequency: the program names an empty freq.txt as a problem at every "
                           "start.");
    }
    // Entries freq.txt gave that are no frequency are named before anything is written.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The result is used as a check alone; an entry that passes is written with the text it
        // has in the list.
        const auto read = FrequencyEntry(entries[i]);
        if (!read) {
            // The first bad row is picked, which also loads it into the entry box, where Change
            // can mend it.
            list_->setCurrentRow(static_cast<int>(i));
            return ShowRefusal(refusal_, read.error().message + " Change it or remove it.");
        }
    }
    const SaveOutcome outcome = SaveFrequencyFile(folder_, entries);
    if (!outcome.saved) {
        notifier_.Warn(this, EditorMessageTitle, QText(outcome.message) + "\n\nThe editor keeps your changes.");
        return;
    }
    // Called after the file is written and before the dialog closes, so the receiver does not get
    // a list that failed to save.
    saved_(entries);
    accept();
}

}  // namespace velnori
