// velnori-outlook: the mutual windows of two stations over the coming days.
#include <iostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "DataFolderSetup.h"
#include "OutlookTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The data folder by the program's rule (--folder, read by the tool, overrides it).
    const velnori::StartedFolder data = velnori::StartDataFolder(std::nullopt, velnori::ExecutableFolder(argv[0]));
    for (const std::string& line : data.warnings) std::cerr << "velnori-outlook: warning: " << line << "\n";
    velnori::SystemClock clock;
    return velnori::RunOutlookTool(args, data.folder.path, clock, std::cout, std::cerr);
}
