/*
 * Supplies the two sides of a file comparison: plans whose contents can be recognised cell by
 * cell, and a table of where each field sits in the stored bytes. A test can build a marked plan,
 * take a file's raw bytes with FileBytes, find a field through FileLayout and decode it with the
 * little-endian readers. WriteBytes puts bytes back on disk, and ExpectSameCells compares two
 * plans in memory.
 */
#pragma once
// Game plans with a value of their own in every field and cell, in temporary
// folders, and the file layout as copied down in data/gameplan_files.txt.
#include "core/modGlobals.h"
#include "playbook/modGameplan.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace playbook_tests {

struct FileLayout {
    // (kind, field) -> offset, width
    std::map<std::pair<std::string, std::string>, std::pair<std::size_t, std::size_t>> fields;
    std::map<std::string, std::size_t> sizes;
    struct Cell {
        int k, iDown, iDistance, iField, iScore, iTime;
    };
    std::vector<Cell> cells;

    // Parsed on the first call and shared afterwards. Lines with another tag are skipped, and a
    // file that fails to open gives an empty layout, which shows up later as an exception from
    // Offset.
    static const FileLayout& Get() {
        static const FileLayout layout = [] {
            FileLayout l;
            std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/playbook/data/gameplan_files.txt");
            std::string sLine;
            while (std::getline(in, sLine)) {
                std::istringstream row(sLine);
                std::string sTag;
                row >> sTag;
                if (sTag == "field") {
                    std::string sKind, sName;
                    std::size_t nOffset = 0, nWidth = 0;
                    row >> sKind >> sName >> nOffset >> nWidth;
                    l.fields[{sKind, sName}] = {nOffset, nWidth};
                } else if (sTag == "size") {
                    std::string sKind;
                    std::size_t n = 0;
                    row >> sKind >> n;
                    l.sizes[sKind] = n;
                } else if (sTag == "cell") {
                    Cell c{};
                    row >> c.k >> c.iDown >> c.iDistance >> c.iField >> c.iScore >> c.iTime;
                    l.cells.push_back(c);
                }
            }
            return l;
        }();
        return layout;
    }
    // Throws std::out_of_range when the kind and field pair is not in the table.
    std::size_t Offset(const std::string& sKind, const std::string& sField) const {
        return fields.at({sKind, sField}).first;
    }
};

// Low byte first: 18 FC in hex joins to FC18, or 64536, and the cast makes it -1000. A read past
// the end throws through at().
inline std::int16_t Int16At(const std::vector<std::uint8_t>& b, std::size_t n) {
    return static_cast<std::int16_t>(b.at(n) | (b.at(n + 1) << 8));
}
// Each byte is widened to unsigned before its shift, so a top byte of 80 hex or more never shifts
// into an int's sign bit.
inline std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b.at(n)) | (static_cast<std::uint32_t>(b.at(n + 1)) << 8) |
                                     (static_cast<std::uint32_t>(b.at(n + 2)) << 16) |
                                     (static_cast<std::uint32_t>(b.at(n + 3)) << 24));
}

// A cell value that differs for every table and cell, some negative.
inline std::int16_t CellValue(int iTable, int iCell) {
    // Table 2 gives 2011 for cell 11 but -2010 for cell 10, since 10 % 7 is 3. Values stay
    // distinct only up to 1000 cells a table: cell 1000 of table 1 would equal cell 0 of table 2.
    return static_cast<std::int16_t>((iCell % 7 == 3 ? -1 : 1) * (iTable * 1000 + iCell));
}

// A plan with a value of its own in every field and cell; iPhilosophy is the
// offence's iOffense or the defence's iDefense.
template <class Plan>
std::shared_ptr<Plan> MarkedPlan(std::int16_t iId, const std::string& sName, std::int16_t iPhilosophy,
                                 std::int16_t iType) {
    auto p = std::make_shared<Plan>();
    p->Id = iId;
    p->SetName(sName);
    // The table count tells the plan types apart, so the two counts must differ. The branch not
    // taken is discarded, so Plan needs only one of the two members.
    if constexpr (Plan::kTables == clsOffGamePlan::kTables)
        p->iOffense = iPhilosophy;
    else
        p->iDefense = iPhilosophy;
    p->iType = iType;
    p->iTeam = 5;
    p->lCoach = 4321;
    for (int t = 0; t < Plan::kTables; ++t)
        for (int c = 0; c < modSituation::kCells; ++c) p->SetCell(t, c, CellValue(t, c));
    return p;
}
inline std::shared_ptr<clsOffGamePlan> MarkedOffPlan(std::int16_t iId, const std::string& sName) {
    return MarkedPlan<clsOffGamePlan>(iId, sName, 3, 2);
}
inline std::shared_ptr<clsDefGameplan> MarkedDefPlan(std::int16_t iId, const std::string& sName) {
    return MarkedPlan<clsDefGameplan>(iId, sName, 6, 3);
}

template <class Plan>
void ExpectSameCells(const Plan& a, const Plan& b) {
    // Counts every mismatch but details only the first five; twelve differences give five messages
    // and a final count of 12.
    int iDiffer = 0;
    for (int t = 0; t < Plan::kTables; ++t)
        for (int c = 0; c < modSituation::kCells; ++c)
            if (a.GetCell(t, c) != b.GetCell(t, c) && ++iDiffer <= 5)
                ADD_FAILURE() << "table " << t << " cell " << c << ": " << a.GetCell(t, c) << " vs " << b.GetCell(t, c);
    EXPECT_EQ(iDiffer, 0);
}

// A missing file reads as an empty vector.
inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The stream does not create folders itself.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace playbook_tests
