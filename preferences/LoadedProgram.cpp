/*
 * Joins the program folder's files and the saved preferences into one start-up value.
 */
#include "LoadedProgram.h"

#include "PreferencesFile.h"

namespace velnori {

LoadedProgram LoadProgram(std::string_view folder, Moment localNow) {
    LoadedProgram program;
    program.folder = LoadProgramFolder(folder, localNow);
    PreferencesLoad preferences = LoadPreferences(folder);
    program.preferences = preferences.preferences;
    // A reference, so the insert extends the list inside the returned program.
    std::vector<FileProblem>& problems = program.folder.problems;
    problems.insert(problems.end(), preferences.problems.begin(), preferences.problems.end());
    return program;
}

}  // namespace velnori
