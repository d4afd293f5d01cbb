/*
 * Parses hand-written pipe tables into blocks and turns their cells into numbers and ranges. The
 * constructor does all the reading in one pass, keeping the currently open block as its only
 * state: a title opens it, pipe lines fill it and a blank line closes it. The lookups afterwards
 * only search the stored blocks. Malformed input throws instead of being skipped, so a typing slip
 * in a table cannot quietly shrink a test.
 */
#include "ReferenceFile.h"

#include "TempFolders.h"

#include <climits>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

// The carriage return counts as blank so that files with Windows line ends give the same cells.
// Text of blanks only gives an empty string.
std::string TrimCell(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

namespace {

// "| a | b |" -> {"a", "b"}.
std::vector<std::string> PipeCells(const std::string& sLine) {
    // The outer bars go first, or the split would yield an extra empty cell at either end. Empty
    // cells between bars are kept: "| 1 | | 3 |" gives "1", "" and "3", so the columns stay
    // aligned.
    std::vector<std::string> cells;
    std::string s = TrimCell(sLine);
    if (!s.empty() && s.front() == '|')
        s.erase(0, 1);
    if (!s.empty() && s.back() == '|')
        s.pop_back();
    std::size_t start = 0;
    while (true) {
        const auto bar = s.find('|', start);
        cells.push_back(TrimCell(s.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return cells;
}

// True when nothing but bars, dashes, colons and spaces is left. A row whose cells are all dashes
// or empty counts as a rule as well, so it cannot serve as data.
bool IsRule(const std::string& sLine) {
    return TrimCell(sLine).find_first_not_of("|-: ") == std::string::npos;
}

} // namespace

const std::string& ReferenceBlock::Word(std::size_t i) const {
    // Static, because the function returns a reference and a local string would be gone by then.
    static const std::string sNone;
    return i < aTitle.size() ? aTitle[i] : sNone;
}

std::vector<std::string> ReferenceWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

int ReferenceInt(const std::string& s) {
    std::size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole cell must be consumed: "12a" stops after 2 of 3 characters and is refused. Empty,
    // non-numeric and overflowing text ends here too, through the catch above.
    if (used == 0 || used != s.size())
        throw std::runtime_error("not a whole number: \"" + s + "\"");
    return v;
}

ReferenceRange ReferenceBand(const std::string& s) {
    const auto w = ReferenceWords(s);
    // The "than", "above" and "below" forms leave the named number out, hence the step of one:
    // "more than 30" starts at 31 and "less than -80" ends at -81. The "or more", "or less" and
    // "to" forms below include it, so "13 or more" starts at 13.
    if (w.size() == 3 && (w[0] == "more" || w[0] == "less" || w[0] == "fewer") && w[1] == "than") {
        const int v = ReferenceInt(w[2]);
        return w[0] == "more" ? ReferenceRange{v + 1, INT_MAX} : ReferenceRange{INT_MIN, v - 1};
    }
    if (w.size() == 2 && (w[0] == "above" || w[0] == "below")) {
        const int v = ReferenceInt(w[1]);
        return w[0] == "above" ? ReferenceRange{v + 1, INT_MAX} : ReferenceRange{INT_MIN, v - 1};
    }
    if (w.size() == 3 && w[1] == "or" && (w[2] == "more" || w[2] == "less")) {
        const int v = ReferenceInt(w[0]);
        return w[2] == "more" ? ReferenceRange{v, INT_MAX} : ReferenceRange{INT_MIN, v};
    }
    if (w.size() == 3 && w[1] == "to")
        return {ReferenceInt(w[0]), ReferenceInt(w[2])};
    if (w.size() == 1)
        return {ReferenceInt(w[0]), ReferenceInt(w[0])};
    throw std::runtime_error("not a band: \"" + s + "\"");
}

std::vector<int> ReferenceRange::Edges(int iFar) const {
    std::vector<int> v;
    // With iFar 10, "more than 30" gives 31 and 41, "less than -80" gives -91 and -81, and the
    // single value "0" gives just 0. At least one end must be closed, as an open end is measured
    // from the other.
    v.push_back(iLow == INT_MIN ? iHigh - iFar : iLow);
    if (iHigh != iLow)
        v.push_back(iHigh == INT_MAX ? iLow + iFar : iHigh);
    return v;
}

ReferenceFile::ReferenceFile(const std::string& sRelative) : m_sName("tests/" + sRelative) {
    std::ifstream in(TempFolders::SourceFolder() / m_sName);
    if (!in)
        throw std::runtime_error("cannot read " + m_sName);
    std::string sLine;
    int iLine = 0;
    ReferenceBlock* pOpen = nullptr; // the block a pipe line belongs to
    while (std::getline(in, sLine)) {
        ++iLine;
        const std::string s = TrimCell(sLine);
        // Closes the block, so a table separated from its title by a blank line is an error. A
        // comment line leaves the block open and may stand inside a table.
        if (s.empty()) {
            pOpen = nullptr;
            continue;
        }
        if (s.front() == '#')
            continue;
        if (s.front() != '|') {
            m_aBlocks.push_back({ReferenceWords(s), iLine, {}, {}, {}});
            // Taken afresh after each push_back, because growing the vector may move the blocks
            // and leave an older pointer dangling.
            pOpen = &m_aBlocks.back();
            continue;
        }
        if (pOpen == nullptr)
            throw std::runtime_error(Where(iLine) + ": a table line without a title");
        if (IsRule(s))
            continue;
        auto cells = PipeCells(s);
        if (pOpen->aHead.empty()) {
            pOpen->aHead = std::move(cells);
            continue;
        }
        if (cells.size() != pOpen->aHead.size())
            throw std::runtime_error(Where(iLine) + ": " + std::to_string(cells.size()) + " cells under a head of " +
                                     std::to_string(pOpen->aHead.size()));
        // Both lists grow together, so aRowLines[i] is always the line of aRows[i].
        pOpen->aRows.push_back(std::move(cells));
        pOpen->aRowLines.push_back(iLine);
    }
}

std::vector<const ReferenceBlock*> ReferenceFile::Blocks(const std::string& sKind) const {
    // The pointers lead into m_aBlocks and are good only as long as this ReferenceFile lives.
    std::vector<const ReferenceBlock*> found;
    for (const ReferenceBlock& b : m_aBlocks)
        if (b.Word(0) == sKind)
            found.push_back(&b);
    return found;
}

const ReferenceBlock& ReferenceFile::Block(const std::string& sKind) const {
    const auto found = Blocks(sKind);
    if (found.size() != 1)
        throw std::runtime_error(m_sName + ": " + std::to_string(found.size()) + " blocks \"" + sKind +
                                 "\" where one is expected");
    return *found.front();
}

std::string ReferenceFile::Where(int iLine) const {
    return m_sName + ":" + std::to_string(iLine);
}

} // namespace testing_support
