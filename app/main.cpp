// Velnori: the program's entry. It creates the main window, which runs its start-up,
// and runs the event loop. The program keeps no command line; its files are in the folder
// that holds it.
#include <QApplication>
#include <csignal>

#include "Clock.h"
#include "EndSignals.h"
#include "FolderLock.h"
#include "Form1.h"
#include "Notifier.h"
#include "ProgramState.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velnori");
    QApplication::setDesktopFileName("velnori");

    velnori::ProgramState program;
    program.folder = QCoreApplication::applicationDirPath().toStdString();
    // One program on a folder at a time; a second may only look.
    const velnori::FolderLock lock(program.folder);
    if (lock.HeldElsewhere()) {
        const QString text = QString::fromStdString("The folder " + program.folder + " is in use by " + lock.Holder() +
                                                    ". Open it read-only (nothing is saved to it), or exit?");
        if (!velnori::AskToOpenReadOnly(text)) return 0;
        program.readOnly = true;
    }
    velnori::SystemClock clock;
    velnori::MessageBoxNotifier notifier;
    velnori::Form1 form1(program, clock, notifier);
    // Logout, shutdown or kill end the program as Quit does, saving what it keeps.
    const velnori::EndSignals ends({SIGTERM, SIGHUP, SIGINT}, [&](int) { form1.SaveAndExit(); });
    form1.RunLoadSequence();
    form1.ShowAfterLoad();
    return QApplication::exec();
}
