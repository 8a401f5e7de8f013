// The export of the main window's table: copy the selected rows or the whole table as
// fixed-pitch text, and save it as CSV.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QListWidget>

#include "BoxText.h"
#include "FileAccess.h"
#include "Form1.h"
#include "Notifier.h"
#include "TableText.h"
#include "WindowKit.h"

namespace velnori {

// Gives the table list a context menu and a copy shortcut, and carries out its three commands on
// two different sources. Copying rows takes the text of the list items as shown, while copying the
// whole table and saving CSV format the stored table anew and do nothing when it has no rows.
void Form1::BuildExportActions() {
    auto* copyRows = new QAction("Copy rows", tableList_);
    copyRows->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the list itself has the focus, so the same keys still copy
    // text in the edit boxes.
    copyRows->setShortcutContext(Qt::WidgetShortcut);
    auto* copyTable = new QAction("Copy table", tableList_);
    auto* saveCsv = new QAction("Save as CSV...", tableList_);
    connect(copyRows, &QAction::triggered, this, &Form1::CopyRows);
    connect(copyTable, &QAction::triggered, this, &Form1::CopyTable);
    connect(saveCsv, &QAction::triggered, this, &Form1::SaveCsv);
    tableList_->addActions({copyRows, copyTable, saveCsv});
    tableList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The default chooser; SetCsvFileChooser replaces it, and must be called after this to have an
    // effect.
    chooseCsvFile_ = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, "Save the table as CSV", suggested, "CSV files (*.csv)");
    };
}

void Form1::CopyRows() {
    QStringList rows;
    // Walking the items by index gives the rows in table order, whatever order they were selected
    // in. With none selected the clipboard keeps its content.
    for (int i = 0; i < tableList_->count(); ++i) {
        if (tableList_->item(i)->isSelected()) rows << tableList_->item(i)->text();
    }
    if (!rows.isEmpty()) QApplication::clipboard()->setText(rows.join('\n') + '\n');
}

void Form1::CopyTable() {
    if (table_.rows.empty()) return;
    const std::string text = TableWithHeaderText(table_, CaptionText(tableStation1_, tableStation2_));
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void Form1::SaveCsv() {
    if (table_.rows.empty()) return;
    // Named after the first four characters of the first row's local time: a field starting with
    // 0512 suggests velnori-0512.csv in the program's folder.
    const QString suggested =
        QString::fromStdString(program_.folder) + "/velnori-" +
        QString::fromStdString(std::string(table_.rows.front().Field(Column::Local)).substr(0, 4)) + ".csv";
    const QString path = chooseCsvFile_(suggested);
    if (path.isEmpty()) return;
    const std::string reason =
        ReplaceFileAtomically(path.toStdString(), TableCsv(table_, tableStation1_, tableStation2_));
    if (!reason.empty()) {
        notifier_.Warn(this, MessageTitle,
                       "The table could not be saved to \"" + path + "\": " + QString::fromStdString(reason) + ".");
    }
}

}  // namespace velnori
