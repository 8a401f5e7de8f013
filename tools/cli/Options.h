#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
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

// A tool's own options in the order its usage text lists them, the one list its usage text
// and its command line are made from. Every tool also takes the options of CommonOptions(),
// which follow its own.
struct OptionTable {
    std::vector<ToolOption> options;
    std::size_t helpColumn = 0;  // where the help begins on each line of the usage text
    std::string operand = {};    // what the tool's operands are, "FILE"; empty: it takes none
};

// The options every tool takes: --help (also -h), which prints the usage text, and
// --version, which prints the program's name and version.
const std::vector<ToolOption>& CommonOptions();

// The options' part of a usage text, the table's options and then the common ones: a line
// "  NAME VALUE" with the first line of the help at the help column (after one blank at
// least), then the help's further lines at that column, each line ending in '\n'.
std::string UsageLines(const OptionTable& table);

// The text as lines of at most `width` characters, broken at blanks, apart by '\n'; a word
// longer than the width stands on a line of its own.
std::string WrapWords(std::string_view text, std::size_t width);

// The options of a command line: flags ("--csv") and options with one value, given as
// "--step 10" or "--step=10", in any order; "--" ends them, and every argument after it is
// an operand, also one that begins with "-". Anything else is refused.
class Options {
public:
    // Reads the arguments (without the program's name) against a tool's table and the
    // common options: flags, options with a value (the next argument is the value,
    // whatever it is), and an alias read as its option's own name. Gives the options, or
    // the line for stderr: an unknown option, a flag given a value, an option without its
    // value, an option given twice, or an operand ("-", a word not beginning with "-", or
    // anything after "--") to a tool that takes none.
    static Expected<Options, std::string> Parse(const std::vector<std::string>& args, const OptionTable& table);

    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;
    const std::vector<std::string>& Operands() const { return operands_; }

private:
    std::set<std::string, std::less<>> flags_;
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> operands_;
};

// What reading a tool's command line came to: the options to run with, or, when the tool
// is to end at once, the status to end with (0 after --help or --version, 2 after a line
// on stderr).
struct CommandLine {
    std::optional<Options> options;
    int status = 0;
};

// Reads a tool's command line the way every tool reads it (Options::Parse): a refusal is
// one line on `err`, "PROGRAM: " and what was wrong; then --help prints `help` of the
// options read (the usage text and what depends on the options, as the data folder) on
// `out`, and else --version prints VersionLine(program).
CommandLine ReadCommandLine(std::string_view program, const std::vector<std::string>& args, const OptionTable& table,
                            const std::function<std::string(const Options&)>& help, std::ostream& out,
                            std::ostream& err);

// "velnori-table 2.0" and a line end: the program's name and the version of the build.
std::string VersionLine(std::string_view program);

// A number given as an option's value. The whole text must be one plain decimal number:
// an optional sign, digits and at most one decimal point ("1296", "-2.5", ".5"); no
// blanks, no exponent, no comma, no hexadecimal, nan or inf. Gives the number, or the
// line for stderr naming the option, the text and the form expected.
Expected<double, std::string> NumberOption(std::string_view option, std::string_view text);

// A whole number given as an option's value, from `least` to `most`: a plain decimal
// number without a decimal point. Gives it, or the line for stderr naming the option, the
// text and the range, with `what` the number is ("the minutes between rows").
Expected<long long, std::string> WholeNumberOption(std::string_view option, std::string_view text, long long least,
                                                   long long most, std::string_view what);

}  // namespace velnori
