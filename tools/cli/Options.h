#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"

namespace velnori {

// One option of a tool, as its usage text shows it and its command line takes it.
struct ToolOption {
    std::string name;        // "--step"
    std::string value;       // what its value is called in the usage text, "MINUTES"; empty for a flag
    std::string help;        // its help in the usage text, lines apart by '\n'
    std::string alias = {};  // another name the command line takes for it, not shown: "-h"
};

// A tool's options in the order its usage text lists them, the one list its usage text
// and its command line are made from.
struct OptionTable {
    std::vector<ToolOption> options;
    std::size_t helpColumn = 0;  // where the help begins on each line of the usage text
};

// The options' part of a usage text: a line "  NAME VALUE" with the first line of the help
// at the help column (after one blank at least), then the help's further lines at that
// column, each line ending in '\n'.
std::string UsageLines(const OptionTable& table);

// The text as lines of at most `width` characters, broken at blanks, apart by '\n'; a word
// longer than the width stands on a line of its own.
std::string WrapWords(std::string_view text, std::size_t width);

// The options of a command line: flags ("--csv") and options with one value, given as
// "--step 10" or "--step=10". Anything else is refused.
class Options {
public:
    // Reads the arguments (without the program's name) against a tool's table: its flags,
    // its options with a value, and an alias read as its option's own name. Gives the
    // options, or the line for stderr: an unknown option, a flag given a value, an option
    // without its value, or an option given twice.
    static Expected<Options, std::string> Parse(const std::vector<std::string>& args, const OptionTable& table);

    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;

private:
    static Expected<Options, std::string> Parse(const std::vector<std::string>& args,
                                                const std::set<std::string, std::less<>>& flags,
                                                const std::set<std::string, std::less<>>& valued,
                                                const std::map<std::string, std::string, std::less<>>& aliases);

    std::set<std::string, std::less<>> flags_;
    std::map<std::string, std::string, std::less<>> values_;
};

// A number given as an option's value: the whole text must be a finite decimal number.
Expected<double, std::string> NumberOption(std::string_view option, std::string_view text);

}  // namespace velnori
