#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velnori {

// The anchor a Markdown heading is linked by, as GitHub makes it, so a link of the README
// ("[Tracking](#tracking)") leads to the same heading there and in the Help window's guide:
// the heading's text in lower case, each blank a hyphen, and every other character but
// letters, digits, hyphens and underscores left out. Letters beyond ASCII (UTF-8) are kept
// as they are.
std::string HeadingAnchor(std::string_view heading);

// The anchors of a document's headings in their order, as GitHub numbers them: a heading
// whose anchor came before gets "-1", "-2", ... after it.
class HeadingAnchors {
public:
    std::string Next(std::string_view heading);

private:
    std::map<std::string, int> seen_;
};

// The contents of a Markdown text: a list item "- [title](#anchor)" for each of its "## "
// headings, the anchors numbered over all its headings as HeadingAnchors numbers them.
std::string MarkdownContents(std::string_view markdown);

}  // namespace velnori
