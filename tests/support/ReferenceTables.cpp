/*
 * Loads bracket-titled tables of bar-separated cells into a map from table name to rows, and
 * converts cells on request. Problems are reported as test failures and a harmless value is
 * returned, so a test runs on and can report several bad cells at once. Each row carries its own
 * file, table and line, which lets it describe its place without the ReferenceTables it came from.
 */
#include "support/ReferenceTables.h"

#include "support/ReferenceFile.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

// A column past the end records a failure and gives an empty text. Int and Real then record a
// second one, since an empty text is no number.
const std::string& ReferenceRow::Text(std::size_t iCol) const {
    static const std::string sNone;
    if (iCol >= asCells.size()) {
        ADD_FAILURE() << Where(iCol) << ": the row has only " << asCells.size() << " cells";
        return sNone;
    }
    return asCells[iCol];
}

std::int32_t ReferenceRow::Int(std::size_t iCol) const {
    const std::string& s = Text(iCol);
    std::size_t n = 0;
    try {
        const long v = std::stol(s, &n);
        // The number must fill the cell: "5 %" parses as 5 but uses one character of three, so it
        // falls through to the failure.
        if (n == s.size())
            return static_cast<std::int32_t>(v);
    } catch (const std::exception&) {
    }
    ADD_FAILURE() << Where(iCol) << ": \"" << s << "\" is not a whole number";
    return 0;
}

double ReferenceRow::Real(std::size_t iCol) const {
    const std::string& s = Text(iCol);
    std::size_t n = 0;
    try {
        const double v = std::stod(s, &n);
        if (n == s.size())
            return v;
    } catch (const std::exception&) {
    }
    ADD_FAILURE() << Where(iCol) << ": \"" << s << "\" is not a number";
    return 0;
}

std::string ReferenceRow::Where(std::size_t iCol) const {
    std::ostringstream o;
    // Columns are counted from 1 in messages, so iCol 0 reads as "column 1". The row's first cell
    // is added as a label.
    o << sFile << ":" << iLine << " [" << sTable << "] column " << iCol + 1;
    if (!asCells.empty())
        o << " (row " << asCells[0] << ")";
    return o.str();
}

ReferenceTables::ReferenceTables(const std::string& sRelativePath) : m_sFile(sRelativePath) {
    std::ifstream in(TempFolders::SourceFolder() / sRelativePath);
    if (!in) {
        // The map stays empty after this, so each later request for a table fails as well.
        ADD_FAILURE() << "cannot read " << sRelativePath;
        return;
    }
    std::string sTable;
    int iLine = 0;
    for (std::string s; std::getline(in, s);) {
        ++iLine;
        // A '#' starts a comment, except inside a quoted text ("COV. #2 (1)").
        bool bQuoted = false;
        // For the line "COV. #2 (1)" | 4 # why, the first # lies between quotes and stays, while
        // the second cuts off the rest. The cut comes before trimming, so a table title may carry
        // a comment too.
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '"')
                bQuoted = !bQuoted;
            else if (s[i] == '#' && !bQuoted) {
                s.erase(i);
                break;
            }
        }
        s = TrimCell(s);
        if (s.empty())
            continue;
        if (s.front() == '[' && s.back() == ']') {
            // Rows that follow go to this name until the next title; a name used twice collects
            // the rows of both places. Rows ahead of the first title are filed under an empty
            // name.
            sTable = TrimCell(s.substr(1, s.size() - 2));
            continue;
        }
        ReferenceRow row;
        row.sFile = sRelativePath;
        row.sTable = sTable;
        row.iLine = iLine;
        std::size_t b = 0;
        for (;;) {
            const auto e = s.find('|', b);
            row.asCells.push_back(TrimCell(s.substr(b, e == std::string::npos ? std::string::npos : e - b)));
            if (e == std::string::npos)
                break;
            b = e + 1;
        }
        m_tables[sTable].push_back(std::move(row));
    }
}

const std::vector<ReferenceRow>& ReferenceTables::Table(const std::string& sName) const {
    static const std::vector<ReferenceRow> none;
    const auto it = m_tables.find(sName);
    // A title without rows never enters the map, so it is reported just like an unknown name.
    if (it == m_tables.end() || it->second.empty()) {
        ADD_FAILURE() << m_sFile << ": no table [" << sName << "]";
        return none;
    }
    return it->second;
}

std::map<std::string, ReferenceRow> ReferenceTables::ByKey(const std::string& sName) const {
    std::map<std::string, ReferenceRow> m;
    // On a repeated key the first row is kept and the later one is reported by its own line.
    for (const ReferenceRow& r : Table(sName))
        if (!m.emplace(r.Text(0), r).second)
            ADD_FAILURE() << r.Where(0) << ": key repeated";
    return m;
}

} // namespace testing_support
