/*
 * Shows the DX-following settings in a form and hands the edited values to a callback, which
 * decides whether they are taken. The constructor fills the boxes from the settings given to it.
 * Save reads the boxes into a new settings value and calls apply_; an empty answer closes the
 * dialog, and other text goes to refusal_ while the boxes keep what was typed. Cancel closes
 * without calling apply_.
 */
#include "DxFollowDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "AppIcon.h"
#include "EditorText.h"

namespace velnori {

DxFollowDialog::DxFollowDialog(QWidget* parent, const DxFollowSettings& settings, const std::string& state, Apply apply)
    : QDialog(parent), apply_(std::move(apply)) {
    setObjectName("DxFollowDialog");
    setWindowTitle("Follow the digital-mode program's DX");
    setWindowIcon(AppIcon());

    listen_ = new QCheckBox("Listen for the digital-mode program's Status messages (UDP)", this);
    listen_->setObjectName("DxListen");
    listen_->setChecked(settings.listen);
    address_ = new QLineEdit(QText(settings.address), this);
    address_->setObjectName("DxAddress");
    address_->setToolTip(
        "127.0.0.1 takes the messages of this computer's programs only. Another address of this computer, or the "
        "multicast group the digital-mode program sends to (such as 239.255.0.1, which several programs can "
        "share), takes other computers' messages too.");
    port_ = new QSpinBox(this);
    port_->setObjectName("DxPort");
    // The range must be set before the value: a spin box starts with 0 to 99 and clamps, so 2237
    // set first would become 99.
    port_->setRange(1, 65535);
    port_->setValue(settings.port);
    port_->setToolTip("The UDP port of the digital-mode program's reporting settings; 2237 is its default.");
    pickAtOnce_ = new QCheckBox("Make a DX of the station list station 2 at once (else it is offered)", this);
    pickAtOnce_->setObjectName("DxPickAtOnce");
    pickAtOnce_->setChecked(settings.pickAtOnce);
    auto* note = new QLabel(
        "When the DX call or grid of the digital-mode program changes, the main window offers that station as "
        "station 2 (the Tracking window follows it), or makes it so at once. A DX the station list lacks is "
        "offered to be added at the centre of its grid square; that is always asked, since it writes myqth.txt.",
        this);
    note->setObjectName("DxNote");
    note->setWordWrap(true);
    auto* now = new QLabel(QText(state), this);
    now->setObjectName("DxState");
    now->setWordWrap(true);
    now->setTextInteractionFlags(Qt::TextSelectableByMouse);
    refusal_ = MakeRefusalLine(this, "DxError");

    auto* form = new QFormLayout;
    form->addRow("Address:", address_);
    form->addRow("Port:", port_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setObjectName("SaveDxFollow");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelDxFollow");
    // The button box's accepted signal goes to Save, not to accept, so that a refusal can keep the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &DxFollowDialog::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(listen_);
    column->addLayout(form);
    column->addWidget(pickAtOnce_);
    column->addWidget(note);
    column->addWidget(now);
    column->addWidget(refusal_);
    column->addWidget(buttons);
    resize(520, sizeHint().height());
}

void DxFollowDialog::Save() {
    // A field that is not copied from a box below reaches apply_ with the value a new
    // DxFollowSettings holds, so a new setting needs a line here too.
    DxFollowSettings settings;
    settings.listen = listen_->isChecked();
    // Blanks around a pasted address are dropped; the address is not checked here, so what apply_
    // answers decides.
    settings.address = StdText(address_->text().trimmed());
    settings.port = port_->value();
    settings.pickAtOnce = pickAtOnce_->isChecked();
    // The callback must be set, since calling an empty std::function throws.
    const std::string failure = apply_(settings);
    if (!failure.empty()) {
        // The line needs no clearing elsewhere: a second refusal overwrites it and a success
        // closes the dialog.
        ShowRefusal(refusal_, failure);
        return;
    }
    accept();
}

}  // namespace velnori
