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

}  // namespace
