#pragma once
// Damage to a working database as a failing disk or another program leaves it:
// the first page of one table given a kind no page has. The file's change
// counter moves on, so a connection that has it open reads the page anew and
// SQLite tells the file damaged at the first statement that reaches the table.
#include "platform/Database.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

inline void DamageTable(const std::filesystem::path& file, const std::string& sTable) {
    long long lRoot = 0, lPageSize = 0;
    {
        platform::Database db;
        db.Open(file);
        lPageSize = db.QueryValue("PRAGMA page_size").AsLong();
        lRoot = db.QueryValue("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", {sTable}).AsLong();
    }
    ASSERT_GT(lRoot, 1) << sTable;
    std::vector<char> b;
    {
        std::ifstream in(file, std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto nAt = static_cast<std::size_t>((lRoot - 1) * lPageSize);
    ASSERT_LT(nAt, b.size()) << sTable;
    b[nAt] = 0x01;
    // The change counter (offset 24), one on, and the counter the page count is
    // valid for (92) with it.
    std::uint32_t lCounter = 0;
    for (std::size_t i = 0; i < 4; ++i)
        lCounter = lCounter << 8 | static_cast<unsigned char>(b[24 + i]);
    ++lCounter;
    for (std::size_t n : {std::size_t{24}, std::size_t{92}})
        for (std::size_t i = 0; i < 4; ++i)
            b[n + i] = static_cast<char>(lCounter >> (8 * (3 - i)) & 0xFF);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
}

} // namespace testing_support
