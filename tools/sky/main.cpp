// velnori-sky: the Sun, the Moon and the EME figures of a contact on the command line.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "FollowWait.h"
#include "SkyTool.h"

int main(int argc, char** argv) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv[0], ec);
    const std::vector<std::string> args(argv + 1, argv + argc);
    velnori::SystemClock clock;
    velnori::SignalWait wait;
    return velnori::RunSkyTool(args, exe.parent_path().string(), clock, wait, std::cout, std::cerr);
}
