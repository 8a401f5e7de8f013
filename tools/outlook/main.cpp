// velnori-outlook: the mutual windows of two stations over the coming days.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "OutlookTool.h"

int main(int argc, char** argv) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv[0], ec);
    const std::vector<std::string> args(argv + 1, argv + argc);
    velnori::SystemClock clock;
    return velnori::RunOutlookTool(args, exe.parent_path().string(), clock, std::cout, std::cerr);
}
