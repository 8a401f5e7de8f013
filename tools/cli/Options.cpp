/*
 * Makes both a tool's command line reading and its usage text from one option table.
 * ReadCommandLine has Options::Parse check the arguments against the table and the common options,
 * answers --help and --version itself, and otherwise hands the parsed options back. Refusals
 * travel as the error text of an Expected, and ReadCommandLine prints those of Parse. Option
 * values stay text until a caller passes them to NumberOption or WholeNumberOption, which accept
 * one strict decimal form.
 */
#include "Options.h"

#include <algorithm>

#include "NumberText.h"

namespace velnori {

const std::vector<ToolOption>& CommonOptions() {
    // Built once, at the first call: UsageLines takes begin() and end() from separate calls, which
    // must meet the same vector.
    static const std::vector<ToolOption> options{
        {"--help", "", "print this text", "-h"},
        {"--version", "", "print the program's name and version"},
    };
    return options;
}

Expected<Options, std::string> Options::Parse(const std::vector<std::string>& args, const OptionTable& table) {
    std::set<std::string, std::less<>> flags;
    std::set<std::string, std::less<>> valued;
    std::map<std::string, std::string, std::less<>> aliases;
    // The tool's table goes first and emplace keeps the first entry, so a tool's own "-h" would
    // win over the common one.
    for (const auto* list : {&table.options, &CommonOptions()}) {
        for (const ToolOption& o : *list) {
            (o.value.empty() ? flags : valued).insert(o.name);
            if (!o.alias.empty()) aliases.emplace(o.alias, o.name);
        }
    }

    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!optionsEnded && args[i] == "--") {
            optionsEnded = true;
            continue;
        }
        // Only an argument in option position gets here, so a bare "-5" counts as an option and is
        // refused as unknown unless "--" came before it.
        if (optionsEnded || args[i] == "-" || args[i].empty() || args[i][0] != '-') {
            if (table.operand.empty()) {
                return "\"" + args[i] + "\" is not an option, and no operand is taken" +
                       (optionsEnded ? " after \"--\"" : "") + "; see --help";
            }
            options.operands_.push_back(args[i]);
            continue;
        }
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first "=", so "--step=a=b" gives "a=b" and "--step=" gives an empty value
        // that still counts as given. Single-dash names are not split.
        if (const auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name.erase(eq);
        }
        // From here on only the full name is used, so lookups and duplicates see "-h" and "--help"
        // as one option.
        if (const auto alias = aliases.find(name); alias != aliases.end()) name = alias->second;
        if (flags.count(name)) {
            if (value) return name + " takes no value; see --help";
            options.flags_.insert(name);
            continue;
        }
        if (!valued.count(name)) return "unknown option \"" + args[i] + "\"; see --help";
        if (!value) {
            if (i + 1 >= args.size()) return name + " needs a value; see --help";
            // Consumes the next argument unexamined, which lets a negative number or even "--" be
            // a value.
            value = args[++i];
        }
        // emplace does not overwrite, so a repeated value is noticed here; a repeated flag is
        // harmless and passes.
        if (!options.values_.emplace(name, *value).second) return name + " is given twice";
    }
    return options;
}

std::string UsageLines(const OptionTable& table) {
    std::vector<ToolOption> all = table.options;
    all.insert(all.end(), CommonOptions().begin(), CommonOptions().end());
    std::string text;
    for (const ToolOption& o : all) {
        std::string line = "  " + o.name;
        if (!o.value.empty()) line += " " + o.value;
        // Size plus one keeps a blank before the help when the name reaches the column: "  --step
        // MINUTES" has 16 characters, so column 20 pads it to 20 and column 10 still gives 17.
        line.resize(std::max(line.size() + 1, table.helpColumn), ' ');
        std::size_t start = 0;
        while (true) {
            const std::size_t end = o.help.find('\n', start);
            text += line + o.help.substr(start, end == std::string::npos ? std::string::npos : end - start) + "\n";
            if (end == std::string::npos) break;
            start = end + 1;
            line.assign(table.helpColumn, ' ');
        }
    }
    return text;
}

std::string WrapWords(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(i, end - i);
        // The 1 is the blank before the word. At width 10, "aaaa bbbbb" fits exactly (4 + 1 + 5),
        // and a further "cc" starts a new line.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
        i = end;
    }
    return wrapped;
}

bool Options::Has(std::string_view name) const { return flags_.count(name) || values_.count(name); }

// Takes the full name, not an alias; a flag that was given still yields nullopt, so ask Has for
// flags.
std::optional<std::string> Options::Value(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

CommandLine ReadCommandLine(std::string_view program, const std::vector<std::string>& args, const OptionTable& table,
                            const std::function<std::string(const Options&)>& help, std::ostream& out,
                            std::ostream& err) {
    // Parsing comes first, so a wrong argument ends with status 2 even beside --help.
    auto options = Options::Parse(args, table);
    if (!options) {
        err << program << ": " << options.error() << "\n";
        return {std::nullopt, 2};
    }
    if (options->Has("--help")) {
        out << help(*options);
        return {std::nullopt, 0};
    }
    if (options->Has("--version")) {
        out << VersionLine(program);
        return {std::nullopt, 0};
    }
    // Status 0 also follows --help, so callers must test whether options are present, not the
    // status.
    return {std::move(*options), 0};
}

std::string VersionLine(std::string_view program) { return std::string(program) + " " + VELNORI_VERSION + "\n"; }

namespace {

// The text is one plain decimal number: a sign, digits and one point at most, nothing else.
bool IsPlainDecimal(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Without a digit, "", "+" and "." would pass; "5." and ".5" are accepted.
    return digit;
}

std::string Quoted(std::string_view option, std::string_view text) {
    return std::string(option) + " \"" + std::string(text) + "\"";
}

}  // namespace

Expected<double, std::string> NumberOption(std::string_view option, std::string_view text) {
    const NumberReading r = ReadNumberText(text);
    if (!IsPlainDecimal(text) || r.length != text.size()) {
        return Quoted(option, text) +
               ": not a plain decimal number (write digits with at most one \".\" and an optional sign, "
               "as 1296.5)";
    }
    if (r.outOfRange) return Quoted(option, text) + ": too large a number";
    return r.value;
}

Expected<long long, std::string> WholeNumberOption(std::string_view option, std::string_view text, long long least,
                                                   long long most, std::string_view what) {
    const auto n = NumberOption(option, text);
    // Looks at the text, not the value, so "5." and "5.0" are refused. A failed NumberOption ends
    // in the same message, which states the range.
    const bool whole = n && text.find('.') == std::string_view::npos;
    if (!whole || *n < static_cast<double>(least) || *n > static_cast<double>(most)) {
        return Quoted(option, text) + ": give " + std::string(what) + ", a whole number from " + std::to_string(least) +
               " to " + std::to_string(most);
    }
    return static_cast<long long>(*n);
}

}  // namespace velnori
