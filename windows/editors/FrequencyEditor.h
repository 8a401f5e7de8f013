#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "Notifier.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace velnori {

// "Frequencies": the entries of freq.txt in their order, each a number of MHz. An entry is
// added or changed from the entry box, checked as MHz (FrequencyEntry); entries are removed
// and moved. Save writes freq.txt whole or not at all and hands the list to the main
// window; a failed save says why and leaves the editor open. Cancel forgets the changes.
class FrequencyEditor : public QDialog {
    Q_OBJECT

public:
    using Saved = std::function<void(const std::vector<std::string>&)>;

    // entries: the frequency box's list, as freq.txt gave it.
    FrequencyEditor(QWidget* parent, std::string folder, const std::vector<std::string>& entries, Notifier& notifier,
                    Saved saved);

    void AddEntry();
    void ChangeEntry();
    void RemoveEntry();
    void MoveEntry(int by);
    void Save();

    std::vector<std::string> Entries() const;

private:
    bool ReadEntryBox(std::string& entry);

    std::string folder_;
    Notifier& notifier_;
    Saved saved_;
    QListWidget* list_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace velnori
