#include <gtest/gtest.h>

#include "HeadingAnchor.h"

using namespace velnori;

namespace {

// As GitHub links the README's headings.
TEST(HeadingAnchor, AsGitHubLinksAHeading) {
    const struct {
        const char* heading;
        const char* anchor;
    } cases[] = {
        {"Tracking", "tracking"},
        {"The table on the command line", "the-table-on-the-command-line"},
        {"EME figures", "eme-figures"},
        {"The first evening", "the-first-evening"},
        {"velnori.ini, env.txt & co.", "velnoriini-envtxt--co"},
        {"Doppler 2 to 1 (as heard)", "doppler-2-to-1-as-heard"},
        {"Über_uns - 大阪", "Über_uns---大阪"},  // beyond ASCII, kept as it is
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HeadingAnchor(c.heading), c.anchor) << c.heading;
}

// The contents list the "## " sections; a heading met before, at any level, is numbered
// as GitHub numbers it, and lines that only look like headings are not.
TEST(HeadingAnchor, TheContentsOfAGuide) {
    HeadingAnchors anchors;
    EXPECT_EQ(anchors.Next("Notes"), "notes");
    EXPECT_EQ(anchors.Next("Notes"), "notes-1");
    EXPECT_EQ(anchors.Next("Über uns"), "Über-uns");  // beyond ASCII as it stands
    EXPECT_EQ(anchors.Next("notes"), "notes-2");
    EXPECT_EQ(MarkdownContents("## The first evening\nText\n### Notes\n#hashtag\n    ## code\n"
                               "## Notes\n## Tracking\n##\n"),
              "- [The first evening](#the-first-evening)\n- [Notes](#notes-1)\n- [Tracking](#tracking)\n");
}

}  // namespace
