#include "Options.h"

#include <cmath>

#include "NumberText.h"

namespace velnori {

Expected<Options, std::string> Options::Parse(const std::vector<std::string>& args,
                                              const std::set<std::string, std::less<>>& flags,
                                              const std::set<std::string, std::less<>>& valued) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name.erase(eq);
        }
        if (flags.count(name)) {
            if (value) return name + " takes no value; see --help";
            options.flags_.insert(name);
            continue;
        }
        if (!valued.count(name)) return "unknown option \"" + args[i] + "\"; see --help";
        if (!value) {
            if (i + 1 >= args.size()) return name + " needs a value; see --help";
            value = args[++i];
        }
        if (!options.values_.emplace(name, *value).second) return name + " is given twice";
    }
    return options;
}

bool Options::Has(std::string_view name) const { return flags_.count(name) || values_.count(name); }

std::optional<std::string> Options::Value(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

Expected<double, std::string> NumberOption(std::string_view option, std::string_view text) {
    const NumberReading r = ReadNumberText(text);
    std::size_t end = r.length;
    while (end < text.size() && text[end] == ' ') ++end;
    if (!r.isNumber || r.outOfRange || end != text.size() || !std::isfinite(r.value)) {
        return std::string(option) + " \"" + std::string(text) + "\": not a number";
    }
    return r.value;
}

}  // namespace velnori
