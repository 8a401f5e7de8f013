/*
 * Makes link anchors from heading texts and a contents list from a Markdown text. MarkdownContents
 * walks the text line by line and sends the headings through one HeadingAnchors object, whose
 * counts tell repeated headings apart.
 */
#include "HeadingAnchor.h"

#include <algorithm>

namespace velnori {

std::string HeadingAnchor(std::string_view heading) {
    std::string anchor;
    for (const char c : heading) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-' || c == '_') {
            anchor += c;
        } else if (c >= 'A' && c <= 'Z') {
            anchor += static_cast<char>(c - 'A' + 'a');
        } else if (c == ' ') {
            anchor += '-';
        }
    }
    return anchor;
}

std::string HeadingAnchors::Next(std::string_view heading) {
    std::string anchor = HeadingAnchor(heading);
    // The count rises on the first use too, which gets no suffix: three headings "Setup" give
    // setup, setup-1 and setup-2.
    if (const int before = seen_[anchor]++; before > 0) anchor += "-" + std::to_string(before);
    return anchor;
}

std::string MarkdownContents(std::string_view markdown) {
    HeadingAnchors anchors;
    std::string contents;
    for (std::size_t at = 0; at < markdown.size();) {
        const std::size_t end = std::min(markdown.find('\n', at), markdown.size());
        const std::string_view line = markdown.substr(at, end - at);
        at = end + 1;
        const std::size_t level = line.find_first_not_of('#');
        if (level == 0 || level == std::string_view::npos || line[level] != ' ') continue;
        const std::string_view title = line.substr(level + 1);
        // Taken before the level is tested: a "# Setup" earlier in the text makes a later "##
        // Setup" setup-1.
        const std::string anchor = anchors.Next(title);
        if (level == 2) contents += "- [" + std::string(title) + "](#" + anchor + ")\n";
    }
    return contents;
}

}  // namespace velnori
