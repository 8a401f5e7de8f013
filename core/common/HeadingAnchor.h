#pragma once

#include <string>
#include <string_view>

namespace velnori {

// The anchor a Markdown heading is linked by, as GitHub makes it, so a link of the README
// ("[Tracking](#tracking)") leads to the same heading there and in the Help window's guide:
// the heading's text in lower case, each blank a hyphen, and every other character but
// letters, digits, hyphens and underscores left out. Letters beyond ASCII (UTF-8) are kept
// as they are.
std::string HeadingAnchor(std::string_view heading);

}  // namespace velnori
