#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace velnori {

// What a fixture table of a JPL ephemeris is made of: rows taken from Debian's DE405 table,
// then changed as a test needs.
struct TableFixture {
    std::size_t firstRow = 0;  // the rows of the DE405 table copied: firstRow to firstRow + rowCount - 1
    std::size_t rowCount = 0;
    std::map<std::string, double> numbers;  // keywords set over those of DE405 (DENUM, EMRAT, ...)
    std::vector<int> layout;                // the layout keyword, when not DE405's
    std::set<std::size_t> leftOut;          // rows of the copy (from 0) not written: a gap
    std::size_t coefficients = 1018;        // a row's coefficients, cut or padded with zeros
    // Coefficients changed: (row of the copy, index in the row) to its new value.
    std::map<std::pair<std::size_t, std::size_t>, double> changed;
};

// Writes the fixture as a casacore table in `folder` (which must not exist yet), with
// casacore's own tables library, as the DE405 table is written: columns MJD and x under
// the incremental storage manager, the keywords copied.
void WriteTableFixture(const std::string& de405Folder, const std::string& folder, const TableFixture& fixture);

}  // namespace velnori
