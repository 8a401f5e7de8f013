#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "StationListEdit.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace velnori {

// The form of one station of the stations editor: its name, its position by grid locator,
// by the list's degrees and minutes or by decimal degrees, its minimum elevation, its
// time zone, its receiver's noise temperature and its antenna's beamwidth. OK reads the form (ReadStationForm) and
// hands the station to the editor's list; a refusal of either is shown under the form, the box it concerns gets the
// focus, and the form stays open.
class StationDialog : public QDialog {
    Q_OBJECT

public:
    // Takes the station into the list, or gives why not.
    using Take = std::function<std::optional<std::string>(StationEntry)>;

    // original: the station being changed, none for a new one.
    StationDialog(QWidget* parent, std::optional<StationEntry> original, TextEncoding encoding, Take take);

    // OK: the form read and the station taken, or the refusal shown.
    void TakeForm();

private:
    StationForm Form() const;
    void ShowForm(const StationForm& form);
    void SwitchForm();
    QWidget* BoxOf(StationField field) const;

    std::optional<StationEntry> original_;
    TextEncoding encoding_;
    Take take_;
    PositionForm shownForm_ = PositionForm::DegreesMinutes;

    QFormLayout* layout_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* form_ = nullptr;
    QLineEdit* locator_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QLabel* latitudeLabel_ = nullptr;
    QLabel* longitudeLabel_ = nullptr;
    QDoubleSpinBox* elevation_ = nullptr;
    QComboBox* zone_ = nullptr;
    QDoubleSpinBox* receiver_ = nullptr;
    QDoubleSpinBox* beamwidth_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace velnori
