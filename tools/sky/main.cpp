// velnori-sky: the Sun, the Moon and the EME figures of a contact on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "DataFolderSetup.h"
#include "FollowWait.h"
#include "SkyTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The data folder by the program's rule; --folder, read by the tool, overrides it, and the
    // user's folder is made ready only when the tool uses it.
    const velnori::DefaultFolder folder = velnori::DefaultFolder::OfExecutable(velnori::ExecutableFolder(argv[0]));
    velnori::SystemClock clock;
    velnori::SignalWait wait;
    return velnori::RunSkyTool(args, folder, clock, wait, std::cout, std::cerr);
}
