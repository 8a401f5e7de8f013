// Velnori: the program's entry. It finds the data folder, creates the main window, which
// runs its start-up, and runs the event loop.
//   velnori [--folder DIR] [--log FILE] [Qt's own options]
//   velnori --help | --version
#include <QApplication>
#include <QCommandLineParser>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "Clock.h"
#include "DataFolderSetup.h"
#include "EndSignals.h"
#include "FolderLock.h"
#include "Form1.h"
#include "Notifier.h"
#include "ProgramState.h"

namespace {

constexpr const char* Usage =
    "Usage: velnori [options]\n"
    "Moon-bounce pass tables for two stations, the Moon at both stations now, the figures of\n"
    "a contact, an outlook of the coming days and Moon tracking through Hamlib, in windows.\n"
    "\n"
    "  --folder DIR     the folder of the data files (default: see below)\n"
    "  --log FILE       the Tracking window's log (default: velnori-track.log in the data\n"
    "                   folder)\n"
    "  --help           print this text\n"
    "  --version        print the version\n"
    "\n"
    "Qt's own options, such as -platform offscreen, are taken too.\n";

// --help or --version among the arguments, and the folder given with them, read before Qt
// is started so that both work without a display (the man page is made from them when the
// program is built).
struct EarlyAnswer {
    std::string_view option;
    std::optional<std::string> folder;
};
std::optional<EarlyAnswer> AnswerWithoutWindow(int argc, char** argv) {
    std::optional<EarlyAnswer> answer;
    std::optional<std::string> folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg.rfind("--folder=", 0) == 0) {
            folder = std::string(arg.substr(9));
        } else if ((arg == "--folder" || arg == "--log") && i + 1 < argc) {
            if (arg == "--folder") folder = argv[i + 1];
            ++i;
        } else if (!answer && (arg == "--help" || arg == "-h" || arg == "--version")) {
            answer = EarlyAnswer{arg, std::nullopt};
        }
    }
    if (answer) answer->folder = folder;
    return answer;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto answer = AnswerWithoutWindow(argc, argv)) {
        if (answer->option == "--version") {
            std::printf("velnori %s\n", VELNORI_VERSION);
        } else {
            velnori::NameProgram();
            const velnori::DataFolder folder =
                velnori::FindDataFolder(answer->folder, velnori::ExecutableFolder(argv[0]));
            std::printf("%s%s", Usage, velnori::DataFolderHelp(folder.path).c_str());
        }
        return 0;
    }

    QApplication app(argc, argv);
    velnori::NameProgram();
    QApplication::setDesktopFileName("velnori");

    QCommandLineParser parser;
    const QCommandLineOption folderOption("folder", "", "DIR");
    const QCommandLineOption logOption("log", "", "FILE");
    parser.addOption(folderOption);
    parser.addOption(logOption);
    if (!parser.parse(QApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString what = parser.errorText().isEmpty()
                                 ? "\"" + parser.positionalArguments().first() + "\" is not an option."
                                 : parser.errorText();
        std::fprintf(stderr, "velnori: %s See velnori --help.\n", qPrintable(what));
        return 2;
    }
    std::optional<std::string> givenFolder;
    if (parser.isSet(folderOption)) givenFolder = parser.value(folderOption).toStdString();
    if (givenFolder && givenFolder->empty()) {
        std::fprintf(stderr, "velnori: --folder is empty: give the folder of the data files. See velnori --help.\n");
        return 2;
    }

    const velnori::StartedFolder started = velnori::StartDataFolder(givenFolder, velnori::ExecutableFolder(argv[0]));
    for (const std::string& line : started.warnings) std::fprintf(stderr, "velnori: warning: %s\n", line.c_str());

    velnori::ProgramState program;
    program.folder = started.folder.path;
    program.folderKind = started.folder.kind;
    if (parser.isSet(logOption)) program.trackingLog = parser.value(logOption).toStdString();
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
