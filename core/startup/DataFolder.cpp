/*
 * Picks the data folder from facts the caller has already gathered, without touching the disk, and
 * puts the outcome into words. The kind returned with the path is what later decides the remark in
 * brackets.
 */
#include "DataFolder.h"

namespace velnori {

DataFolder ChooseDataFolder(const DataFolderFacts& facts) {
    if (facts.given) return {*facts.given, DataFolderKind::Given};
    // Both facts must hold: a writable folder without data or marker, or a read-only folder with
    // data, falls through to the user's folder.
    if (facts.executableFolderWritable && facts.executableFolderHoldsData)
        return {facts.executableFolder, DataFolderKind::Portable};
    return {facts.userFolder, DataFolderKind::User};
}

std::string DataFolderText(const DataFolder& folder) {
    switch (folder.kind) {
        case DataFolderKind::Given: return folder.path + " (given by --folder)";
        case DataFolderKind::Portable: return folder.path + " (beside the program)";
        // Leaves the switch for the return below it, so every path through the function returns a
        // text.
        case DataFolderKind::User: break;
    }
    return folder.path + " (the user's folder)";
}

std::string DataFolderHelp(const std::string& folder) {
    return "\n"
           "The data files (myqth.txt, time-zone.txt, freq.txt, env.txt, velnori.ini) are those of\n"
           "--folder DIR; else of the folder that holds the program, when it can be written and\n"
           "holds one of them or a file named \"portable\"; else of the user's folder,\n"
           "~/.local/share/velnori ($XDG_DATA_HOME/velnori), which is given the installed samples\n"
           "where it has none.\n"
           "\n"
           "Data folder: " +
           folder + "\n";
}

}  // namespace velnori
