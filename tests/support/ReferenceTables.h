#pragma once
// Reads the plain-text reference tables kept under tests/<area>/data/: tables
// written down by hand, which the tests hold the code's
// own tables and bands against cell by cell.
//
// The format:
//   # a comment line (also after a cell: "4 | 5  # why"; a "#" inside a
//   quoted text is part of the text)
//   [table name]
//   cell | cell | cell
// Cells are separated by "|" and trimmed; blank lines are skipped. A row keeps
// its line number so that a failure names the file, the table, the row and the
// column.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct ReferenceRow {
    std::string sFile, sTable;
    int iLine = 0;
    std::vector<std::string> asCells;

    std::size_t Size() const { return asCells.size(); }
    const std::string& Text(std::size_t iCol) const;
    std::int32_t Int(std::size_t iCol) const;
    double Real(std::size_t iCol) const;
    // "file:line [table] column N" for failure messages.
    std::string Where(std::size_t iCol) const;
};

class ReferenceTables {
public:
    // A path relative to the source tree, e.g. "tests/recruiting/data/recruiting_tables.txt".
    explicit ReferenceTables(const std::string& sRelativePath);

    // The rows of a table; an unknown or empty table fails the test that asks.
    const std::vector<ReferenceRow>& Table(const std::string& sName) const;
    // Every row of the table keyed by its first cell (the first cell must be unique).
    std::map<std::string, ReferenceRow> ByKey(const std::string& sName) const;

private:
    std::string m_sFile;
    std::map<std::string, std::vector<ReferenceRow>> m_tables;
};

} // namespace testing_support
