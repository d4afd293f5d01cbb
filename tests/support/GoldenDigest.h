#pragma once
// The pieces of a golden run: a digest of what a piece of work made, one line
// per record, row or file, compared line by line with a copy recorded before a
// change. SIDELINE_RECORD_GOLDEN=1 rewrites the copy instead, and its diff
// shows what moved.
#include "platform/BinaryFile.h"
#include "platform/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace testing_support {

// A 64-bit FNV-1a hash as 16 hexadecimal digits.
inline std::string Hash(const void* pData, std::size_t n) {
    std::uint64_t h = 14695981039346656037ull;
    const auto* p = static_cast<const unsigned char*>(pData);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
    return s;
}

inline std::string Hash(const std::string& s) { return Hash(s.data(), s.size()); }

// The hash of the bytes write puts in a record writer.
template <class Write>
std::string RecordHash(Write write) {
    platform::BinaryWriter w;
    write(w);
    return Hash(w.Bytes().data(), w.Bytes().size());
}

// A database value as text; a real with every digit it holds.
inline std::string DbText(const platform::DbValue& v) {
    if (v.IsNull())
        return "NULL";
    if (const auto* d = std::get_if<double>(&v.Raw())) {
        char s[32];
        std::snprintf(s, sizeof s, "%.17g", *d);
        return s;
    }
    return v.AsText();
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::vector<std::string> lines;
    for (std::string s; std::getline(f, s);)
        lines.push_back(s);
    return lines;
}

// Compares the digest with the golden copy (or records it), reporting the
// first line that differs. Call it last in a test: it returns on a failure.
inline void ExpectGolden(const std::vector<std::string>& digest, const std::filesystem::path& golden) {
    if (const char* s = std::getenv("SIDELINE_RECORD_GOLDEN"); s && std::string(s) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream out(golden);
        for (const auto& sLine : digest)
            out << sLine << '\n';
        GTEST_SKIP() << "recorded " << golden;
    }
    const auto expected = ReadLines(golden);
    ASSERT_FALSE(expected.empty()) << golden;
    for (std::size_t i = 0; i < std::max(digest.size(), expected.size()); ++i)
        ASSERT_EQ(i < digest.size() ? digest[i] : "<missing>", i < expected.size() ? expected[i] : "<missing>")
            << "line " << i + 1;
}

} // namespace testing_support
