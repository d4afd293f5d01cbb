#pragma once
// The byte tables of the save and coach files as written down in
// data/record_tables.txt, and the means to hold a record writer against them:
// every field of a record is given a value of its own through the object's own
// members and accessors (never through the record layout), the record is
// written, and each field's bytes are looked for at the offset and width the
// table gives.
#include "persistence/RecordBytes.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace persistence_test {

struct TableField {
    std::size_t nOffset = 0, nBytes = 0;
    std::string sType; // Integer, Long, Double, Text or block
    int iElements = 1;
    std::string sName;
    int iFirst = 0, iLast = 0; // the entries used
    std::string sCountField;   // used entries end at this field's value
    std::string sBlockRecord;  // a block: the record it is laid out as
    std::size_t Width() const { return iElements > 0 ? nBytes / static_cast<std::size_t>(iElements) : 0; }
};

struct RecordTable {
    std::string sName;
    std::size_t nBytes = 0;
    std::vector<TableField> fields;
    const TableField& Field(const std::string& sField) const;
};

// One block of a file: its number, its shape in words and where it must begin.
struct FileBlock {
    int iNumber = 0;
    std::vector<std::string> shape;
    long long lAt = -1;
    std::string sWhat;
};

const RecordTable& Table(const std::string& sRecord);
const std::vector<FileBlock>& FileBlocks(const std::string& sFile);

// A value as a field holds it.
struct Value {
    long long l = 0;
    double d = 0;
    std::string s;
    std::int16_t I16() const { return static_cast<std::int16_t>(l); }
    std::int32_t I32() const { return static_cast<std::int32_t>(l); }
};
template <std::integral I>
Value AsValue(I l) {
    Value v;
    v.l = static_cast<long long>(l);
    return v;
}
// A real is also a whole number for an Integer field kept as a real (the
// formation shares are whole numbers read back as reals).
inline Value AsValue(double d) {
    Value v;
    v.d = d;
    v.l = std::llround(d);
    return v;
}
inline Value AsValue(const std::string& s) { Value v; v.s = s; return v; }
inline void Assign(std::int16_t& i, const Value& v) { i = v.I16(); }
inline void Assign(std::int32_t& l, const Value& v) { l = v.I32(); }
inline void Assign(double& d, const Value& v) { d = v.d; }
inline std::int16_t Entry(int i) { return static_cast<std::int16_t>(i); }

// How a test reaches one field of an object: what the object holds at entry i,
// and how to give it a value there (none when the writer takes the field from
// elsewhere, such as the size of a list). The setter keeps values lLow to
// lHigh as given.
template <class T>
struct Bound {
    std::string sName;
    // Plain function pointers: every field's accessors are captureless
    // lambdas, and a std::function for each of several hundred of them made
    // this the slowest file of the tests to compile.
    Value (*get)(T&, int) = nullptr;
    void (*set)(T&, int, const Value&) = nullptr;
    long long lLow = LLONG_MIN, lHigh = LLONG_MAX;
};

// A public member, given and read as it is.
#define RT_MEMBER(T, F)                                                                                          \
    persistence_test::Bound<T> {                                                                                 \
        #F, [](T& o, int) { return persistence_test::AsValue(o.F); },                                            \
            [](T& o, int, const persistence_test::Value& v) { persistence_test::Assign(o.F, v); }              \
    }
// Entries reached through accessors: GET and SET are expressions in the object
// o, the entry i and the value v.
#define RT_ENTRIES(T, NAME, GET, SET)                                                                            \
    persistence_test::Bound<T> {                                                                                 \
        NAME, [](T& o, int i) { (void)i; return persistence_test::AsValue(GET); },                             \
            [](T& o, int i, const persistence_test::Value& v) { (void)i; SET; }                                 \
    }
// A field the writer takes from elsewhere; GET says what it must hold.
#define RT_DERIVED(T, NAME, GET)                                                                                 \
    persistence_test::Bound<T> {                                                                                 \
        NAME, [](T& o, int i) { (void)o; (void)i; return persistence_test::AsValue(GET); }, nullptr             \
    }

// A value of its own for the k-th value given in a test, inside [lLow, lHigh]
// and never 0 (which cannot be told from an entry left out).
Value Pick(const TableField& f, long long lLow, long long lHigh, int k);

// The bytes the writer must lay for a field's entry.
Bytes Expected(const TableField& f, const Value& v);

template <class T>
const Bound<T>* FindBound(const std::vector<Bound<T>>& binds, const std::string& sName) {
    for (const auto& b : binds)
        if (b.sName == sName)
            return &b;
    return nullptr;
}

// Gives every field of the table that the test can set a value of its own
// (k counts the values given so far), writes the record and holds every field
// against the table: the entries used at their offsets, every other entry as
// zero bytes. Blocks are left to the caller. Returns the written bytes.
template <class T, class Layout>
Bytes HoldToTable(const std::string& sTable, const Layout& layout, T& obj, const std::vector<Bound<T>>& binds, int& k) {
    const RecordTable& t = Table(sTable);
    EXPECT_EQ(layout.Size(), t.nBytes) << sTable;
    auto rangeOf = [&](const std::string& sName) -> std::pair<long long, long long> {
        for (const auto& f : layout.Fields())
            if (f.sName == sName)
                return {f.lMin, f.lMax};
        return {LLONG_MIN, LLONG_MAX};
    };
    for (const TableField& f : t.fields) {
        if (f.sType == "block")
            continue;
        const Bound<T>* b = FindBound<T>(binds, f.sName);
        if (!b) {
            ADD_FAILURE() << sTable << " field " << f.sName << ": the test has no way to it";
            continue;
        }
        if (!b->set || !f.sCountField.empty())
            continue;
        auto [lMin, lMax] = rangeOf(f.sName);
        lMin = std::max(lMin, b->lLow);
        lMax = std::min(lMax, b->lHigh);
        for (int i = f.iFirst; i <= f.iLast; ++i)
            b->set(obj, i, Pick(f, lMin, lMax, k++));
    }
    platform::BinaryWriter w;
    layout.Write(obj, w);
    const Bytes bytes = w.Bytes();
    if (bytes.size() != t.nBytes)
        return bytes;
    for (const TableField& f : t.fields) {
        if (f.sType == "block")
            continue;
        const Bound<T>* b = FindBound<T>(binds, f.sName);
        if (!b)
            continue;
        int iFirst = f.iFirst, iLast = f.iLast;
        if (!f.sCountField.empty()) {
            const Bound<T>* pCount = FindBound<T>(binds, f.sCountField);
            iFirst = 1;
            iLast = pCount ? static_cast<int>(pCount->get(obj, 0).l) : 0;
        }
        for (int i = 0; i < f.iElements; ++i) {
            const std::size_t nAt = f.nOffset + static_cast<std::size_t>(i) * f.Width();
            const Bytes got(bytes.begin() + static_cast<std::ptrdiff_t>(nAt),
                            bytes.begin() + static_cast<std::ptrdiff_t>(nAt + f.Width()));
            if (i >= iFirst && i <= iLast)
                EXPECT_EQ(got, Expected(f, b->get(obj, i))) << sTable << " field " << f.sName << " entry " << i
                                                            << " at offset " << nAt;
            else
                EXPECT_TRUE(ZeroBytes(bytes, nAt, f.Width())) << sTable << " field " << f.sName << " entry " << i
                                                             << " at offset " << nAt << " is not empty";
        }
    }
    return bytes;
}

// The block of a record the table names, as the bytes of the record hold it.
Bytes BlockBytes(const std::string& sTable, const std::string& sBlock, const Bytes& record);

} // namespace persistence_test
