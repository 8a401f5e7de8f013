/*
 * Shows one station as a form and turns what the user enters into a station entry for a callback.
 * ShowForm writes a StationForm into the widgets and Form reads one back; the constructor,
 * SwitchForm and TakeForm work through these two. shownForm_ records which position form the texts
 * are written in, apart from what the form box shows, and this is what makes switching work. On
 * OK, TakeForm first has the texts read and then offers the entry to take_; either can refuse, and
 * the dialog closes when both agree.
 */
#include "StationDialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppIcon.h"
#include "DatabaseZone.h"
#include "EditorText.h"

namespace velnori {
namespace {

// The position forms in the order of the form box.
constexpr PositionForm Forms[] = {PositionForm::Locator, PositionForm::DegreesMinutes, PositionForm::DecimalDegrees};

// Gives the row of the form box for a position form. The loop's 3 is the length of Forms, and a
// form not found there falls back to row 1, degrees and minutes.
int IndexOf(PositionForm form) {
    for (int i = 0; i < 3; ++i)
        if (Forms[i] == form) return i;
    return 1;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const char* placeholder, const char* tip) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setPlaceholderText(QString::fromUtf8(placeholder));
    box->setToolTip(QString::fromUtf8(tip));
    return box;
}

}  // namespace

StationDialog::StationDialog(QWidget* parent, std::optional<StationEntry> original, TextEncoding encoding, Take take)
    : QDialog(parent), original_(std::move(original)), encoding_(encoding), take_(std::move(take)) {
    setObjectName("StationDialog");
    // The parameter has been moved into original_, so the member must be asked here: it is empty
    // when a station is added.
    setWindowTitle(original_ ? "Change the station" : "Add a station");
    setWindowIcon(AppIcon());

    name_ = MakeBox(this, "StationName", "as the station boxes list it",
                    "The station's name in myqth.txt; the station boxes and velnori.ini find it by this name.");
    form_ = new QComboBox(this);
    form_->setObjectName("PositionForm");
    form_->addItem("Grid locator (JO65MR)");
    form_->addItem("Degrees and minutes, as myqth.txt (35.40 is 35\u00B0 40\u2032)");
    form_->addItem("Decimal degrees (35.658123), kept exactly");
    form_->setToolTip("How the position is given. Switching converts what the boxes hold.");
    locator_ = MakeBox(this, "LocatorBox", "JO65MR",
                       "A Maidenhead locator of 4, 6 or 8 characters; the station stands at the centre of its square.");
    latitude_ = MakeBox(this, "LatitudeBox", "", "North positive, south negative.");
    longitude_ = MakeBox(this, "LongitudeBox", "", "East positive, west negative.");
    elevation_ = new QDoubleSpinBox(this);
    elevation_->setObjectName("MinimumElevation");
    // The range is set before ShowForm gives a value, since the spin box clamps: with its first
    // range, which starts at 0, a limit of -2 degrees would become 0.
    elevation_->setRange(LeastMinimumElevationDeg, MostMinimumElevationDeg);
    elevation_->setDecimals(1);
    elevation_->setSingleStep(0.5);
    elevation_->setSuffix("\u00B0");
    elevation_->setToolTip(
        "How high the Moon must stand above this station's horizon to be worked, -5 to 90 degrees; 0 is the "
        "horizon. The table's row tooltips tell whether both stations see the Moon above their limits.");
    height_ = MakeBox(this, "StationHeight", "empty for none",
                      "The station's height above the WGS84 ellipsoid in metres (about its height above sea level), "
                      "-1000 to 10000; the precise model computes from it. Empty for none.");
    zone_ = new QComboBox(this);
    zone_->setObjectName("StationZone");
    zone_->setEditable(true);
    // Text typed into the zone box stays in the edit line and does not become a new item of the
    // list.
    zone_->setInsertPolicy(QComboBox::NoInsert);
    // The empty first item stands for no zone.
    zone_->addItem(QString());
    for (const std::string& name : ZoneNames()) zone_->addItem(QText(name));
    zone_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // Matching anywhere in the name and without regard to case lets "tokyo" find a name such as
    // Asia/Tokyo; a completer otherwise matches from the start.
    zone_->completer()->setFilterMode(Qt::MatchContains);
    zone_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    zone_->setToolTip(
        "The station's own time zone, from the zone database: type any part of its name. Empty for none.");
    receiver_ = new QDoubleSpinBox(this);
    receiver_->setObjectName("ReceiverTemperature");
    receiver_->setRange(LeastReceiverTemperatureK, MostReceiverTemperatureK);
    receiver_->setDecimals(1);
    receiver_->setSingleStep(5.0);
    receiver_->setSuffix(" K");
    receiver_->setToolTip(
        "The noise temperature of the receiving system, kelvin: what the sky behind the Moon adds to. 50 K is a good "
        "preamplifier at 144 MHz. The degradation compares the sky and this with the coldest sky and this.");
    beamwidth_ = new QDoubleSpinBox(this);
    beamwidth_->setObjectName("Beamwidth");
    beamwidth_->setRange(0.0, MostBeamwidthDeg);
    beamwidth_->setDecimals(1);
    beamwidth_->setSingleStep(0.5);
    beamwidth_->setSuffix("\u00B0");
    // A spin box shows this text at its minimum, so a beamwidth of 0 reads as "none". The range
    // must therefore start at 0.
    beamwidth_->setSpecialValueText("none");
    beamwidth_->setToolTip(
        "The antenna's full width at half power, degrees. With one, the sky temperature is the sky seen through a "
        "Gaussian beam that wide, and the Sun counts as near the Moon within three beamwidths; none: the sky at "
        "the Moon's place, and the Sun near within 5 degrees.");

    // Kept as a member because ShowForm hides and shows its rows.
    layout_ = new QFormLayout;
    layout_->addRow("Name", name_);
    layout_->addRow("Position given as", form_);
    layout_->addRow("Locator", locator_);
    // These two labels are made by hand, since ShowForm rewrites them to tell which notation the
    // boxes expect.
    latitudeLabel_ = new QLabel("Latitude", this);
    longitudeLabel_ = new QLabel("Longitude", this);
    layout_->addRow(latitudeLabel_, latitude_);
    layout_->addRow(longitudeLabel_, longitude_);
    layout_->addRow("Height (m)", height_);
    layout_->addRow("Minimum elevation", elevation_);
    layout_->addRow("Time zone", zone_);
    layout_->addRow("Receiver temperature", receiver_);
    layout_->addRow("Beamwidth", beamwidth_);

    auto* note = new QLabel(
        "myqth.txt keeps positions to the minute, as degrees.minutes: what is given finer is rounded to the nearest "
        "minute, and a locator's square is taken at its centre. Decimal degrees are also kept to six places in "
        "velnori.ini, with the height, the locator itself, the minimum elevation, the time zone, the receiver "
        "temperature and the beamwidth, under the station's name: the EME figures and the tools compute from "
        "that exact place, the classic table from the list's minute.",
        this);
    note->setObjectName("StationNote");
    note->setWordWrap(true);
    refusal_ = MakeRefusalLine(this, "StationError");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("StationOk");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("StationCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &StationDialog::TakeForm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(layout_);
    column->addWidget(note);
    column->addWidget(refusal_);
    column->addWidget(buttons);

    // A new station starts from the values of a default StationForm; a station being changed
    // starts from its own.
    StationForm form;
    if (original_) form = FormOf(*original_);
    ShowForm(form);
    // Connected after the boxes exist and are filled. Adding the first item to the form box
    // already moves its index, which with an earlier connection would run SwitchForm on boxes not
    // yet made.
    connect(form_, &QComboBox::currentIndexChanged, this, &StationDialog::SwitchForm);
    setMinimumWidth(460);
}

StationForm StationDialog::Form() const {
    StationForm form;
    form.name = StdText(name_->text());
    // The form the texts are in, not the one the form box shows: during a switch the box has
    // already moved on while the texts are still in the old notation.
    form.form = shownForm_;
    form.locator = StdText(locator_->text());
    form.latitude = StdText(latitude_->text());
    form.longitude = StdText(longitude_->text());
    form.minimumElevationDeg = elevation_->value();
    // The edit line's text, which may be a name that is not in the list; TakeForm has it read
    // together with the rest.
    form.zone = StdText(zone_->currentText());
    form.receiverTemperatureK = receiver_->value();
    form.beamwidthDeg = beamwidth_->value();
    form.height = StdText(height_->text());
    return form;
}

void StationDialog::ShowForm(const StationForm& form) {
    name_->setText(QText(form.name));
    locator_->setText(QText(form.locator));
    latitude_->setText(QText(form.latitude));
    longitude_->setText(QText(form.longitude));
    elevation_->setValue(form.minimumElevationDeg);
    height_->setText(QText(form.height));
    // An unknown zone gives index -1, which empties the edit line. The next line then writes the
    // name itself, so a zone the list lacks stays visible; the two must keep this order.
    zone_->setCurrentIndex(zone_->findText(QText(form.zone)));
    zone_->setEditText(QText(form.zone));
    receiver_->setValue(form.receiverTemperatureK);
    beamwidth_->setValue(form.beamwidthDeg);
    // Set together with the texts above, so that the next call of Form reads them in the right
    // notation.
    shownForm_ = form.form;
    {
        // Keeps a change of index from running SwitchForm, which would call this method again. The
        // inner block ends the silence as soon as the index is set.
        const QSignalBlocker quiet(form_);
        form_->setCurrentIndex(IndexOf(form.form));
    }
    const bool byLocator = form.form == PositionForm::Locator;
    // Hiding a row hides its label with it. The hidden boxes keep their texts, and Form reads them
    // all the same.
    layout_->setRowVisible(locator_, byLocator);
    layout_->setRowVisible(latitude_, !byLocator);
    layout_->setRowVisible(longitude_, !byLocator);
    // The same latitude is 35.40 in the list's notation (35 degrees 40 minutes) and 35.666667 in
    // decimal degrees, so the label and the sample text must say which one is meant.
    const bool listForm = form.form == PositionForm::DegreesMinutes;
    latitudeLabel_->setText(listForm ? "Latitude (degrees.minutes)" : "Latitude (degrees)");
    longitudeLabel_->setText(listForm ? "Longitude (degrees.minutes)" : "Longitude (degrees)");
    latitude_->setPlaceholderText(listForm ? "35.40 (35\u00B0 40\u2032 N); -33.52 for 33\u00B0 52\u2032 S"
                                           : "35.658123 (to six places); -33.856784 for the south");
    longitude_->setPlaceholderText(listForm ? "139.45 (139\u00B0 45\u2032 E); -0.07 for 0\u00B0 7\u2032 W"
                                            : "139.701638 (to six places); -0.127647 for the west");
}

void StationDialog::SwitchForm() {
    const int index = form_->currentIndex();
    // A combo box without a pick gives -1, and Forms has rows 0 to 2.
    if (index < 0 || index > 2) return;
    // Form reads the old texts before ShowForm replaces them and shownForm_. The pointer to the
    // original station is null when one is being added.
    ShowForm(SwitchedForm(Form(), Forms[index], original_ ? &*original_ : nullptr));
    // An old refusal could speak of a box that the switch has just hidden.
    ShowRefusal(refusal_, {});
}

// Finds the widget a refusal is about. The switch has no default case, so compilers that warn
// about unhandled enumerators can point out a new field; a value outside the cases gives the name
// box.
QWidget* StationDialog::BoxOf(StationField field) const {
    switch (field) {
        case StationField::Name: return name_;
        case StationField::Locator: return locator_;
        case StationField::Latitude: return latitude_;
        case StationField::Longitude: return longitude_;
        case StationField::MinimumElevation: return elevation_;
        case StationField::Zone: return zone_;
        case StationField::ReceiverTemperature: return receiver_;
        case StationField::Beamwidth: return beamwidth_;
        case StationField::Height: return height_;
    }
    return name_;
}

void StationDialog::TakeForm() {
    // The boxes are read anew at each OK, so the user can correct a refused form and try again.
    auto entry = ReadStationForm(Form(), original_ ? &*original_ : nullptr, encoding_, ZoneNamed);
    if (!entry) {
        ShowRefusal(refusal_, entry.error().message);
        BoxOf(entry.error().field)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // take_ gives no value when it has taken the station, and the reason when it has not. The
    // entry is moved away here and must not be used afterwards; the boxes still hold its texts.
    if (const auto refused = take_(std::move(*entry))) {
        ShowRefusal(refusal_, *refused);
        // This refusal is plain text without a field, unlike the one above, so the focus goes to
        // the name.
        name_->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

}  // namespace velnori
