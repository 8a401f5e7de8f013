// Velnori: the program's entry. It creates the main window, which runs its start-up,
// and runs the event loop. The program keeps no command line; its files are in the folder
// that holds it.
#include <QApplication>

#include "Clock.h"
#include "Form1.h"
#include "Notifier.h"
#include "ProgramState.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velnori");
    QApplication::setDesktopFileName("velnori");

    velnori::ProgramState program;
    program.folder = QCoreApplication::applicationDirPath().toStdString();
    velnori::SystemClock clock;
    velnori::MessageBoxNotifier notifier;
    velnori::Form1 form1(program, clock, notifier);
    form1.RunLoadSequence();
    form1.ShowAfterLoad();
    return QApplication::exec();
}
