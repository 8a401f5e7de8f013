/*
 * Builds a dialog that turns one of three choices, a listed zone, the computer's zone or typed
 * hours, into a single text entry, and stores that entry. The constructor wires the widgets and
 * then selects the choice that matches the present zone. Typing or clicking in a choice's own
 * field selects its radio button, and each change of button runs ShowChoice. Save builds the
 * entry, resolves it to a zone, may stop once to warn about hours, writes the file, and only then
 * calls the callback and closes. Every refusal before that returns early with the dialog still
 * open.
 */
#include "TimeZoneEditor.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "AppIcon.h"
#include "DatabaseZone.h"
#include "EditorText.h"
#include "NameMatch.h"
#include "TimeZoneFile.h"
#include "ZoneHoursCheck.h"

namespace velnori {

// The clock and the notifier are held by reference and must outlive the dialog, while present is
// read only during construction. The refusal line has to exist before the first setChecked below,
// because toggling a button runs ShowChoice, which writes to it.
TimeZoneEditor::TimeZoneEditor(QWidget* parent, std::string folder, const DataFiles& present, const Clock& computer,
                               Notifier& notifier, Saved saved)
    : QDialog(parent), folder_(std::move(folder)), computer_(computer), notifier_(notifier), saved_(std::move(saved)) {
    setObjectName("TimeZoneEditor");
    setWindowTitle("Time zone");
    setWindowIcon(AppIcon());

    byName_ = new QRadioButton("A zone of the zone database, with its daylight-saving changes", this);
    byName_->setObjectName("ZoneByName");
    filter_ = new QLineEdit(this);
    filter_->setObjectName("ZoneFilter");
    filter_->setPlaceholderText("Find a zone: type any part of its name (Tokyo, London, New_York)");
    filter_->setClearButtonEnabled(true);
    zones_ = new QListWidget(this);
    zones_->setObjectName("ZoneList");
    for (const std::string& name : ZoneNames()) zones_->addItem(QText(name));

    // The lookup can fail, and then the label says the zone is unknown; the choice itself stays
    // selectable.
    const auto computers = ZoneNamed("system");
    system_ = new QRadioButton(
        "This computer's zone: " + QText(computers ? computers->Name() : std::string("system (unknown)")), this);
    system_->setObjectName("ZoneSystem");
    byHours_ = new QRadioButton("A fixed number of hours, as time-zone.txt has always held them", this);
    byHours_->setObjectName("ZoneByHours");
    hours_ = new QLineEdit(this);
    hours_->setObjectName("HoursBox");
    hours_->setPlaceholderText("-9");
    hours_->setToolTip("The hours to add to local time to give UTC.");
    auto* sign = new QLabel(
        "The hours to add to local time to give UTC: -9 where clocks are nine hours ahead of UTC (Japan, "
        "UTC+9), 5 where they are five hours behind (New York in winter, UTC-5). With hours, local time is the "
        "computer's clock. 0 reads as -9, as it always has: for UTC itself pick the zone UTC.",
        this);
    sign->setObjectName("HoursSign");
    sign->setWordWrap(true);
    auto* effect = new QLabel(
        "Saved, the zone takes effect at once: the clock, the meaning of the start date and time (local time in "
        "the new zone) and the table's local times follow it, and the table is computed anew as CAL. does.",
        this);
    effect->setObjectName("ZoneEffect");
    effect->setWordWrap(true);
    refusal_ = MakeRefusalLine(this, "ZoneError");

    auto* choices = new QButtonGroup(this);
    for (QRadioButton* b : {byName_, system_, byHours_}) choices->addButton(b);
    connect(choices, &QButtonGroup::buttonToggled, this, [this] { ShowChoice(); });
    connect(filter_, &QLineEdit::textChanged, this, &TimeZoneEditor::FilterZones);
    // textEdited fires for the user's edits and not for setText, so text set by code does not
    // change the choice.
    connect(filter_, &QLineEdit::textEdited, this, [this] { byName_->setChecked(true); });
    connect(zones_, &QListWidget::itemClicked, this, [this] { byName_->setChecked(true); });
    connect(hours_, &QLineEdit::textEdited, this, [this] { byHours_->setChecked(true); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setObjectName("SaveTimeZone");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelTimeZone");
    connect(buttons, &QDialogButtonBox::accepted, this, &TimeZoneEditor::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(byName_);
    column->addWidget(filter_);
    column->addWidget(zones_, 1);
    column->addWidget(system_);
    column->addWidget(byHours_);
    column->addWidget(hours_);
    column->addWidget(sign);
    column->addWidget(effect);
    column->addWidget(refusal_);
    column->addWidget(buttons);
    resize(480, 560);

    // The present zone, as time-zone.txt holds it.
    const std::string entry = EntryOf(present);
    // This is tested first because the next branch takes any other non-empty zone name.
    if (entry == "system") {
        system_->setChecked(true);
    } else if (!present.TimeZoneName.empty()) {
        byName_->setChecked(true);
        const QList<QListWidgetItem*> found = zones_->findItems(QText(entry), Qt::MatchExactly);
        // A name the list lacks leaves this choice selected with no row picked, so Save falls back
        // to the find box.
        if (!found.isEmpty()) {
            zones_->setCurrentItem(found.front());
            zones_->scrollToItem(found.front());
        }
    } else {
        byHours_->setChecked(true);
        hours_->setText(QText(entry));
    }
    ShowChoice();
}

void TimeZoneEditor::FilterZones(const QString& part) {
    for (int i = 0; i < zones_->count(); ++i) {
        QListWidgetItem* item = zones_->item(i);
        // An empty part is contained in every name, so clearing the find box shows the whole list
        // again. Hiding a row does not deselect it, which is why Save checks isHidden.
        item->setHidden(!item->text().contains(part, Qt::CaseInsensitive));
    }
}

void TimeZoneEditor::ShowChoice() {
    hours_->setEnabled(byHours_->isChecked());
    // A refusal belongs to the choice it was given for, so switching choice clears it.
    // warnedHours_ is left alone, so coming back to the same hours does not repeat the warning.
    ShowRefusal(refusal_, {});
}

void TimeZoneEditor::Save() {
    std::string entry;
    if (system_->isChecked()) {
        entry = "system";
    } else if (byHours_->isChecked()) {
        const auto hours = HoursEntry(StdText(hours_->text()));
        if (!hours) {
            ShowRefusal(refusal_, hours.error().message);
            hours_->setFocus(Qt::OtherFocusReason);
            return;
        }
        entry = *hours;
    } else {
        const QListWidgetItem* picked = zones_->currentItem();
        // A picked row counts only while the filter shows it: with Asia/Tokyo picked and "lond"
        // typed afterwards, Tokyo is hidden and the find box decides instead.
        if (picked && !picked->isHidden()) {
            entry = StdText(picked->text());
        } else {
            // None picked: the zone the find box names, exactly or as the one name holding it.
            std::vector<std::string> names;
            // Hidden rows are included and row order is kept, so the index of a match is also its
            // row in the list. The lambda returns views into these strings, so names must outlive
            // the call.
            for (int i = 0; i < zones_->count(); ++i) names.push_back(StdText(zones_->item(i)->text()));
            const NameMatch match = MatchName(
                names.size(), [&names](std::size_t i) -> std::string_view { return names[i]; },
                StdText(filter_->text()));
            // A negative index means no single zone was found; several then tells no candidates
            // from too many, and its size goes into the message.
            if (match.index < 0) {
                ShowRefusal(refusal_, match.several.empty()
                                          ? std::string("Pick a zone from the list: type any part of its name above "
                                                        "it to find it.")
                                          : "Pick one of the " + std::to_string(match.several.size()) +
                                                " zones the list shows, or type more of its name.");
                filter_->setFocus(Qt::OtherFocusReason);
                return;
            }
            entry = StdText(zones_->item(match.index)->text());
        }
    }
    // Resolving comes before writing, so an entry that gives no zone never reaches the file.
    const auto zone = ZoneOfEntry(entry, ZoneNamed);
    if (!zone) return ShowRefusal(refusal_, zone.error().message);
    // Hours the computer's clock contradicts put UTC off: said once, kept at the next Save.
    if (byHours_->isChecked() && entry != warnedHours_) {
        if (const auto mismatch = HoursAgainstComputer(zone->offset, computer_)) {
            warnedHours_ = entry;
            ShowRefusal(refusal_, mismatch->text + " Save again to keep " + entry +
                                      ", or pick this computer's zone (system) or a zone of the list.");
            return;
        }
    }
    const SaveOutcome outcome = SaveTimeZoneFile(folder_, entry);
    if (!outcome.saved) {
        notifier_.Warn(this, EditorMessageTitle, QText(outcome.message) + "\n\nThe zone in use stays as it was.");
        return;
    }
    // The callback runs only after a successful write. The zone is local to this call, so the
    // receiver must not keep the reference.
    saved_(*zone);
    accept();
}

}  // namespace velnori
