// casacore 3.5's headers need C++17 (they use std::allocator's members that C++20
// removed): this file alone is built as C++17, and no casacore type leaves it.
#include "CasacoreTable.h"

#include <casacore/casa/Arrays/Array.h>
#include <casacore/casa/Arrays/Vector.h>
#include <casacore/casa/Exceptions/Error.h>
#include <casacore/tables/Tables/ArrayColumn.h>
#include <casacore/tables/Tables/ScalarColumn.h>
#include <casacore/tables/Tables/Table.h>
#include <casacore/tables/Tables/TableLock.h>
#include <casacore/tables/Tables/TableRecord.h>

#include <exception>

namespace velnori {

// Defined here so that the header can hold it by pointer without seeing casacore's types. Open
// fills both members, and ReadRow uses the attached column for as long as the object lives.
struct CasacoreTable::Columns {
    casacore::Table table;
    casacore::ArrayColumn<casacore::Double> coefficients;
};

CasacoreTable::CasacoreTable(std::unique_ptr<Columns> columns) : columns_(std::move(columns)) {}

// Defaulted here because destroying the unique_ptr needs the complete Columns, which the header
// only declares.
CasacoreTable::~CasacoreTable() = default;

// The checks run from the cheapest to the ones that touch data, and each return of nullptr sets
// problem first. Whether the contents are DE405's is not judged here; JplEphemeris::Open does that
// from the header.
std::unique_ptr<CasacoreTable> CasacoreTable::Open(const std::string& folder, std::string& problem) {
    try {
        if (!casacore::Table::isReadable(folder)) {
            problem = "casacore finds no readable table there";
            return nullptr;
        }
        auto columns = std::make_unique<Columns>();
        columns->table =
            casacore::Table(folder, casacore::TableLock(casacore::TableLock::NoLocking), casacore::Table::Old);
        const casacore::Table& table = columns->table;
        const casacore::TableDesc& description = table.tableDesc();
        // Presence is checked before the types, so that a missing column is named in the message.
        for (const char* name : {"MJD", "x"}) {
            if (!description.isColumn(name)) {
                problem = std::string("it has no column \"") + name + "\"";
                return nullptr;
            }
        }
        // The typed column objects made below accept only columns of matching type and shape, so a
        // mismatch is reported here in plain words.
        if (description.columnDesc("MJD").dataType() != casacore::TpDouble ||
            !description.columnDesc("MJD").isScalar() || description.columnDesc("x").dataType() != casacore::TpDouble ||
            !description.columnDesc("x").isArray()) {
            problem = "its columns \"MJD\" and \"x\" are not of double numbers and arrays of them";
            return nullptr;
        }
        JplTableHeader header;
        const casacore::TableRecord& keywords = table.keywordSet();
        // Integer and float keywords are widened to double, so DENUM compares equal to 405.0
        // whichever numeric type the table stores it in. Keywords of other types are passed over.
        for (casacore::uInt i = 0; i < keywords.nfields(); ++i) {
            const casacore::DataType type = keywords.dataType(i);
            if (type == casacore::TpDouble || type == casacore::TpFloat || type == casacore::TpInt) {
                header.numbers[keywords.name(i)] = keywords.asDouble(i);
            } else if (type == casacore::TpString && keywords.name(i) == "VS_TYPE") {
                header.type = keywords.asString(i);
            }
        }
        columns->coefficients.attach(table, "x");
        const casacore::TableRecord& layoutKeywords = columns->coefficients.keywordSet();
        // Without this keyword, or with another type, the layout stays empty, and
        // JplEphemeris::Open then refuses the table because its layout does not match.
        if (layoutKeywords.isDefined("Description") && layoutKeywords.dataType("Description") == casacore::TpArrayInt) {
            const casacore::Array<casacore::Int> layout = layoutKeywords.asArrayInt("Description");
            header.layout.assign(layout.begin(), layout.end());
        }
        const casacore::ScalarColumn<casacore::Double> start(table, "MJD");
        const casacore::Vector<casacore::Double> days = start.getColumn();
        header.startMjd.assign(days.begin(), days.end());
        // Only the first row is measured, and a table without rows or with an empty first cell
        // leaves the count at 0. The size of each other row is checked when JplEphemeris loads it.
        if (table.nrow() > 0 && columns->coefficients.isDefined(0)) {
            header.coefficientCount = columns->coefficients.shape(0).product();
        }
        // The constructor is private, so std::make_unique cannot call it.
        auto opened = std::unique_ptr<CasacoreTable>(new CasacoreTable(std::move(columns)));
        opened->header_ = std::move(header);
        return opened;
    } catch (const std::exception& e) {
        problem = std::string("casacore could not read it: ") + e.what();
        return nullptr;
    }
}

// On failure out keeps what it held. Calls must not overlap, which JplEphemeris ensures by reading
// under its lock.
bool CasacoreTable::ReadRow(std::size_t row, std::vector<double>& out, std::string& problem) const {
    try {
        if (!columns_->coefficients.isDefined(row)) {
            problem = "row " + std::to_string(row) + " holds no coefficients";
            return false;
        }
        const casacore::Array<casacore::Double> values = columns_->coefficients(row);
        out.assign(values.begin(), values.end());
        return true;
    } catch (const std::exception& e) {
        problem = "casacore could not read row " + std::to_string(row) + ": " + e.what();
        return false;
    }
}

}  // namespace velnori
