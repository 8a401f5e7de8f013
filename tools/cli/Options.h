#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"

namespace velnori {

// The options of a command line: flags ("--csv") and options with one value, given as
// "--step 10" or "--step=10". Anything else is refused.
class Options {
public:
    // Reads the arguments (without the program's name) against the known flags and valued
    // options. Gives the options, or the line for stderr: an unknown option, a flag given a
    // value, an option without its value, or an option given twice.
    static Expected<Options, std::string> Parse(const std::vector<std::string>& args,
                                                const std::set<std::string, std::less<>>& flags,
                                                const std::set<std::string, std::less<>>& valued);

    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;

private:
    std::set<std::string, std::less<>> flags_;
    std::map<std::string, std::string, std::less<>> values_;
};

// A number given as an option's value: the whole text must be a finite decimal number.
Expected<double, std::string> NumberOption(std::string_view option, std::string_view text);

}  // namespace velnori
