// The main window's Help menu: the user's guide (the README from "The first evening" on)
// and the About box.
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "AppIcon.h"
#include "DataFolderSetup.h"
#include "Form1.h"
#include "GuideText.h"
#include "HeadingAnchor.h"
#include "SkyNoiseModel.h"
#include "SkySources.h"

namespace velnori {
namespace {

// Fills the Help menu and opens its two windows, both built on a shared bare dialog that is a
// child of the main window and deletes itself when closed. The windows are shown without blocking,
// so each menu choice makes a fresh one with its own state. The guide goes from Markdown to a
// document, has its headings anchored, and then handles its links itself. The About text is put
// together once from the program's state at that moment, so an open About box does not follow
// later changes.
QDialog* MakeWindow(QWidget* parent, const char* name, const QString& title) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setWindowIcon(AppIcon());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

// Qt's Markdown reader names no heading, so the guide's links ("#tracking") would lead
// nowhere: each heading is given the anchor GitHub gives it, a repeated one with "-1",
// "-2", ... after it as there.
void AnchorHeadings(QTextDocument& document) {
    // One counter for the whole document: made anew for each heading, it could not number the
    // repeated ones.
    HeadingAnchors anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Level 0 is any block that is not a heading, such as body text or a list item.
        if (block.blockFormat().headingLevel() == 0) continue;
        const std::string anchor = anchors.Next(block.text().toStdString());
        QTextCursor cursor(block);
        // The heading's text must be selected, since a format merged without a selection changes
        // no text already there.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({QString::fromStdString(anchor)});
        // Merging adds the anchor and leaves the heading's size and weight as the Markdown reader
        // set them.
        cursor.mergeCharFormat(format);
    }
}

}  // namespace

void Form1::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu("Help(&H)");
    help->setObjectName("Help");
    QAction* guide = help->addAction("Guide(&G)");
    guide->setObjectName("Guide");
    QAction* about = help->addAction("About Velnori(&A)");
    about->setObjectName("About");
    connect(guide, &QAction::triggered, this, &Form1::ShowGuide);
    connect(about, &QAction::triggered, this, &Form1::ShowAbout);
}

void Form1::ShowGuide() {
    QDialog* dialog = MakeWindow(this, "GuideWindow", "Velnori: the guide");
    auto* text = new QTextBrowser(dialog);
    text->setObjectName("GuideText");
    // Under a list of its sections, each linked to its heading.
    text->setMarkdown(QString::fromStdString(MarkdownContents(GuideMarkdown) + "\n") +
                      QString::fromUtf8(GuideMarkdown));
    // Only after setMarkdown, which replaces the document's contents and any anchors in them.
    AnchorHeadings(*text->document());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* back = buttons->addButton("Back", QDialogButtonBox::ActionRole);
    back->setObjectName("GuideBack");
    back->setShortcut(QKeySequence::Back);
    back->setToolTip("Back to where you were before the last link (Alt+Left).");
    back->setEnabled(false);
    // A link within the guide scrolls to its heading, and Back to where the link was; any
    // other link opens in the desktop's browser.
    auto places = std::make_shared<std::vector<int>>();
    // Otherwise the browser widget would follow the link itself as well; anchorClicked is still
    // emitted.
    text->setOpenLinks(false);
    connect(text, &QTextBrowser::anchorClicked, text, [text, back, places](const QUrl& url) {
        // "#tracking" has no scheme and no path, only the fragment "tracking". A link with a path
        // before its "#" goes to the desktop.
        if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
            // Taken before the scroll, which changes the value. Links followed at 0 and then at
            // 900 leave 0, 900, so Back returns to 900, then to 0, and is disabled.
            places->push_back(text->verticalScrollBar()->value());
            back->setEnabled(true);
            text->scrollToAnchor(url.fragment());
        } else {
            QDesktopServices::openUrl(url);
        }
    });
    // Both handlers share the list of places through the shared pointer, which keeps it alive
    // after this method returns.
    connect(back, &QPushButton::clicked, text, [text, back, places] {
        if (places->empty()) return;
        text->verticalScrollBar()->setValue(places->back());
        places->pop_back();
        back->setEnabled(!places->empty());
    });
    // Close has the reject role and so ends up here; Back has the action role and leaves the
    // window open.
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(640, 520);
    dialog->show();
}

void Form1::ShowAbout() {
    QDialog* dialog = MakeWindow(this, "AboutWindow", "About Velnori");
    auto* text = new QLabel(dialog);
    text->setObjectName("AboutText");
    text->setTextFormat(Qt::RichText);
    // Lets the user select and copy the text, the folder and log paths among it.
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    QString sources;
    // Each paragraph is escaped before it is wrapped in tags, so a "<" or "&" in it shows as
    // typed.
    for (const std::string& paragraph : SkySourcesAbout(program_.preferences.sky, program_.folder))
        sources += "<p>" + QString::fromStdString(paragraph).toHtmlEscaped() + "</p>";
    // The sky noise model and its licence notice, as the file beside it has it.
    sources += "<p>" + QString::fromStdString(SkyNoiseAbout(program_.background)).toHtmlEscaped() + "</p>";
    const std::string notice = InstalledSkyNoiseNotice();
    if (program_.background.model && !notice.empty()) {
        // Escaped first, then broken into lines: the other way round the <br> tags would be
        // escaped too and show as text. "A\n\nB" becomes "A<br><br>B", while a single line break
        // counts as a blank in rich text.
        sources +=
            "<p><small>" + QString::fromStdString(notice).toHtmlEscaped().replace("\n\n", "<br><br>") + "</small></p>";
    }
    // All four values go in with one arg call, which does not look for place marks in the inserted
    // text, so a folder named "%3" stays as it is.
    text->setText(
        QString("<h3>Velnori %1</h3>"
                "<p>Moon-bounce pass tables, the Moon at two stations now, and the figures of a contact.</p>"
                "<p>Released under the MIT licence.</p>"
                "%4"
                "<p>Data files (myqth.txt, time-zone.txt, freq.txt, env.txt, velnori.ini) in:<br>%2</p>"
                "<p>Tracking log:<br>%3</p>")
            .arg(VELNORI_VERSION,
                 QString::fromStdString(DataFolderText({program_.folder, program_.folderKind})).toHtmlEscaped(),
                 QString::fromStdString(TrackingLogPath(program_)).toHtmlEscaped(), sources));
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->show();
}

}  // namespace velnori
