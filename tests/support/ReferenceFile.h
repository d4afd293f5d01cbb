#pragma once
// Reader of the reference tables kept as test data (tests/<area>/data/*.txt):
// tables written down by hand, never from the program, so
// a test can hold the code's own tables against them cell by cell.
//
// The format is plain text. A line starting with '#' is a comment; blank lines
// separate blocks. A block is a title line of words, optionally followed by a
// table in pipe form:
//
//     chart ShortPassChart 1To9
//     | Row | O-R | O-N | ...
//     |---|---|---|
//     | 1 | 100 | 100 | ...
//
// The first pipe line is the head; a line of dashes under it is skipped. Cells
// are trimmed of blanks. A title line with no table is a block on its own (one
// line of words, such as "band ShortPassChart 1To9 below 10").
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A cell without the spaces, tabs and carriage return around it.
std::string TrimCell(const std::string& s);

struct ReferenceBlock {
    std::vector<std::string> aTitle;          // the title line's words
    int iTitleLine = 0;                       // its line number in the file
    std::vector<std::string> aHead;           // the table's head, empty without a table
    std::vector<std::vector<std::string>> aRows;
    std::vector<int> aRowLines;               // the line number of each row

    // The title's word i, or "" past its end.
    const std::string& Word(std::size_t i) const;
};

class ReferenceFile {
public:
    // Reads tests/<sRelative> under the source folder; a missing file or a
    // malformed table throws std::runtime_error naming the file and line.
    explicit ReferenceFile(const std::string& sRelative);

    const std::string& Name() const { return m_sName; }
    const std::vector<ReferenceBlock>& Blocks() const { return m_aBlocks; }
    // Every block whose first title word is sKind, in file order.
    std::vector<const ReferenceBlock*> Blocks(const std::string& sKind) const;
    // The one block of a kind; throws when there is none or more than one.
    const ReferenceBlock& Block(const std::string& sKind) const;
    // "tests/engine/data/x.txt:42", for failure messages.
    std::string Where(int iLine) const;

private:
    std::string m_sName;
    std::vector<ReferenceBlock> m_aBlocks;
};

// A band of whole numbers in the tables' words: "more than 30", "less than -80",
// "fewer than 3", "above 20", "below -20", "21 to 30", "13 or more",
// "120 or less", "0".
struct ReferenceRange {
    int iLow = 0;  // INT_MIN for an open lower end
    int iHigh = 0; // INT_MAX for an open upper end
    bool Contains(int v) const { return v >= iLow && v <= iHigh; }
    // The values a band's edges stand on, both when it has two; an open end
    // stands iFar past the closed one.
    std::vector<int> Edges(int iFar) const;
};
ReferenceRange ReferenceBand(const std::string& s);

// Whole-number cell; throws std::runtime_error on anything else.
int ReferenceInt(const std::string& s);
// Splits on blanks.
std::vector<std::string> ReferenceWords(const std::string& s);

} // namespace testing_support
