#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velnori {

// What casacore's table of a JPL ephemeris holds, as read: the table's numeric keywords,
// the record layout, the rows' first days and the number of coefficients of a row.
struct JplTableHeader {
    std::map<std::string, double> numbers;  // the table's numeric keywords: DENUM, EMRAT, AU, CLIGHT, dMJD, ...
    std::string type;                       // the keyword VS_TYPE, "JPL Planetary ephemeris DE405"
    std::vector<int> layout;                // the column "x"'s keyword "Description": 3 rows of 13
    std::vector<double> startMjd;           // each row's first day, MJD of TDB (column "MJD")
    std::size_t coefficientCount = 0;       // of the first row (column "x")
};

// casacore's table of a JPL ephemeris (as Debian's casacore-data-jpl-de405 installs it),
// opened read-only without locking, through casacore's own tables library. casacore's
// exceptions stay inside: every failure is a sentence of what casacore said. Not safe to
// use from two threads at once.
class CasacoreTable {
public:
    // The table in `folder` opened and its header read, or nullptr and `problem` set.
    static std::unique_ptr<CasacoreTable> Open(const std::string& folder, std::string& problem);
    ~CasacoreTable();
    CasacoreTable(const CasacoreTable&) = delete;
    CasacoreTable& operator=(const CasacoreTable&) = delete;

    const JplTableHeader& Header() const { return header_; }

    // The coefficients of one row (0 to the row count - 1) into `out`; false and `problem`
    // set when casacore cannot read it.
    bool ReadRow(std::size_t row, std::vector<double>& out, std::string& problem) const;

private:
    struct Columns;
    explicit CasacoreTable(std::unique_ptr<Columns> columns);

    std::unique_ptr<Columns> columns_;
    JplTableHeader header_;
};

}  // namespace velnori
