// casacore's headers need C++17: built as C++17, as CasacoreTable.cpp.
#include "TableFixture.h"

#include <casacore/casa/Arrays/Array.h>
#include <casacore/casa/Arrays/Vector.h>
#include <casacore/tables/DataMan/IncrementalStMan.h>
#include <casacore/tables/Tables/ArrColDesc.h>
#include <casacore/tables/Tables/ArrayColumn.h>
#include <casacore/tables/Tables/ScaColDesc.h>
#include <casacore/tables/Tables/ScalarColumn.h>
#include <casacore/tables/Tables/SetupNewTab.h>
#include <casacore/tables/Tables/Table.h>
#include <casacore/tables/Tables/TableDesc.h>
#include <casacore/tables/Tables/TableLock.h>
#include <casacore/tables/Tables/TableRecord.h>

namespace velnori {

// The source table is opened read-only and copied row by row into a new table of the same two
// columns, with the fixture's changes applied on the way, so DE405 itself is not touched.
void WriteTableFixture(const std::string& de405Folder, const std::string& folder, const TableFixture& fixture) {
    using namespace casacore;
    const Table source(de405Folder, TableLock(TableLock::NoLocking), Table::Old);
    const ScalarColumn<Double> sourceStart(source, "MJD");
    const ArrayColumn<Double> sourceRows(source, "x");

    TableDesc description("", "", TableDesc::Scratch);
    description.addColumn(ScalarColumnDesc<Double>("MJD"));
    description.addColumn(ArrayColumnDesc<Double>("x", 1));
    SetupNewTable setup(folder, description, Table::New);
    IncrementalStMan storage;
    setup.bindAll(storage);
    Table table(setup, TableLock(TableLock::NoLocking));

    TableRecord& keywords = table.rwKeywordSet();
    keywords.merge(source.keywordSet(), RecordInterface::OverwriteDuplicates);
    // Set after the merge, so a number given by the fixture replaces the keyword copied from DE405
    // and the others keep their copied values.
    for (const auto& [name, value] : fixture.numbers) keywords.define(name, value);
    ArrayColumn<Double> rows(table, "x");
    TableRecord& layoutKeywords = rows.rwKeywordSet();
    layoutKeywords.merge(sourceRows.keywordSet(), RecordInterface::OverwriteDuplicates);
    if (!fixture.layout.empty()) {
        Vector<Int> layout(fixture.layout.size());
        for (std::size_t i = 0; i < fixture.layout.size(); ++i) layout[i] = fixture.layout[i];
        layoutKeywords.define("Description", layout);
    }

    ScalarColumn<Double> start(table, "MJD");
    rownr_t written = 0;
    // k numbers the rows of the copy before any is left out, and leftOut and changed both use it,
    // while written numbers the rows stored. With leftOut {1}, the row k = 2 is stored as row 1
    // but keeps its own MJD, which makes the gap.
    for (std::size_t k = 0; k < fixture.rowCount; ++k) {
        if (fixture.leftOut.count(k)) continue;
        const rownr_t from = fixture.firstRow + k;
        const Array<Double> original = sourceRows(from);
        // Filled with zeros first, so a width beyond the source row is padded, while the loop's
        // second bound cuts a narrower one: 1016 drops the last two of 1018.
        Vector<Double> values(fixture.coefficients, 0.0);
        std::size_t i = 0;
        for (auto v = original.begin(); v != original.end() && i < fixture.coefficients; ++v, ++i) values[i] = *v;
        // Applied after the copy, which would otherwise overwrite them. A change past the cut
        // width is passed over.
        for (const auto& [where, value] : fixture.changed) {
            if (where.first == k && where.second < fixture.coefficients) values[where.second] = value;
        }
        table.addRow();
        start.put(written, sourceStart(from));
        rows.put(written, values);
        ++written;
    }
    table.flush();
}

}  // namespace velnori
