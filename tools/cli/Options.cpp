#include "Options.h"

#include <algorithm>
#include <cmath>

#include "NumberText.h"

namespace velnori {

Expected<Options, std::string> Options::Parse(const std::vector<std::string>& args, const OptionTable& table) {
    std::set<std::string, std::less<>> flags;
    std::set<std::string, std::less<>> valued;
    std::map<std::string, std::string, std::less<>> aliases;
    for (const ToolOption& o : table.options) {
        (o.value.empty() ? flags : valued).insert(o.name);
        if (!o.alias.empty()) aliases.emplace(o.alias, o.name);
    }
    return Parse(args, flags, valued, aliases);
}

Expected<Options, std::string> Options::Parse(const std::vector<std::string>& args,
                                              const std::set<std::string, std::less<>>& flags,
                                              const std::set<std::string, std::less<>>& valued,
                                              const std::map<std::string, std::string, std::less<>>& aliases) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name.erase(eq);
        }
        if (const auto alias = aliases.find(name); alias != aliases.end()) name = alias->second;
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

std::string UsageLines(const OptionTable& table) {
    std::string text;
    for (const ToolOption& o : table.options) {
        std::string line = "  " + o.name;
        if (!o.value.empty()) line += " " + o.value;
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
