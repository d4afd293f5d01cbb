/*
 * Parses a text file of record and file layouts into two maps and answers lookups from them, so
 * the tests can compare written bytes with a source other than the writer's own layout. The parse
 * runs on the first lookup, and later ones share the same read-only result. Separate helpers
 * choose a test value for a field and build the bytes that value should become. HoldToTable in the
 * header joins the two: it sets the picked values, writes the record and compares it entry by
 * entry.
 */
#include "persistence/RecordTables.h"
#include "support/TempFolders.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace persistence_test {

namespace {

struct Tables {
    std::map<std::string, RecordTable> records;
    std::map<std::string, std::vector<FileBlock>> files;
};

// The static is filled on the first call. If the file can't be opened the throw leaves it unset,
// so the next call tries again.
const Tables& Read() {
    static const Tables tables = [] {
        Tables t;
        std::ifstream in(testing_support::TempFolders::SourceFolder().string() + "/tests/persistence/data/record_tables.txt");
        if (!in)
            throw std::runtime_error("the record tables are missing");
        // At most one of these is set, and it decides how a numbered line is read. Map nodes stay
        // put on insertion, so the pointers hold while the maps grow.
        RecordTable* pRecord = nullptr;
        std::vector<FileBlock>* pFile = nullptr;
        std::string sLine;
        while (std::getline(in, sLine)) {
            if (sLine.empty() || sLine[0] == '#')
                continue;
            std::istringstream ss(sLine);
            std::string sFirst;
            ss >> sFirst;
            if (sFirst == "record") {
                RecordTable r;
                ss >> r.sName >> r.nBytes;
                pRecord = &(t.records[r.sName] = r);
                pFile = nullptr;
            } else if (sFirst == "file") {
                std::string sName;
                ss >> sName;
                pFile = &t.files[sName];
                pRecord = nullptr;
            } else if (pFile) {
                FileBlock b;
                b.iNumber = std::stoi(sFirst);
                const auto bar = sLine.find(" | ");
                b.sWhat = bar == std::string::npos ? "" : sLine.substr(bar + 3);
                // The number must start in the first column, since its length is cut from the
                // front of the line. "3 Long at 120 | x" gives shape {Long} and lAt 120.
                std::istringstream shape(sLine.substr(0, bar).substr(sFirst.size()));
                std::string sWord;
                while (shape >> sWord) {
                    if (sWord == "at") {
                        shape >> b.lAt;
                        continue;
                    }
                    b.shape.push_back(sWord);
                }
                pFile->push_back(b);
            } else if (pRecord) {
                TableField f;
                f.nOffset = std::stoul(sFirst);
                ss >> f.nBytes >> f.sType;
                if (f.sType == "block") {
                    ss >> f.sBlockRecord >> f.sName;
                } else {
                    ss >> f.iElements >> f.sName;
                    // An array's entry 0 counts as unused unless a range says otherwise: 11
                    // elements give entries 1 to 10.
                    f.iFirst = f.iElements > 1 ? 1 : 0;
                    f.iLast = f.iElements - 1;
                    std::string sUsed;
                    if (ss >> sUsed) {
                        if (sUsed.rfind("count=", 0) == 0) {
                            f.sCountField = sUsed.substr(6);
                        } else {
                            // A lone number works too: without a dash, npos + 1 wraps to 0, so "4"
                            // gives first and last entry 4.
                            const auto dash = sUsed.find('-');
                            f.iFirst = std::stoi(sUsed.substr(0, dash));
                            f.iLast = std::stoi(sUsed.substr(dash + 1));
                        }
                    }
                }
                pRecord->fields.push_back(f);
            }
        }
        return t;
    }();
    return tables;
}

} // namespace

const TableField& RecordTable::Field(const std::string& sField) const {
    for (const auto& f : fields)
        if (f.sName == sField)
            return f;
    throw std::logic_error(sName + " has no field " + sField);
}

const RecordTable& Table(const std::string& sRecord) {
    const auto& records = Read().records;
    const auto it = records.find(sRecord);
    if (it == records.end())
        throw std::logic_error("no table of " + sRecord);
    return it->second;
}

const std::vector<FileBlock>& FileBlocks(const std::string& sFile) { return Read().files.at(sFile); }

Value Pick(const TableField& f, long long lLow, long long lHigh, int k) {
    if (f.sType == "Double")
        return AsValue(k + 0.5);
    if (f.sType == "Text") {
        std::string s = "v" + std::to_string(k);
        // The tail is kept because the digits tell values apart: "v12" in width 2 becomes "12".
        if (s.size() > f.Width())
            s = s.substr(s.size() - f.Width());
        return AsValue(s);
    }
    const bool bInteger = f.sType == "Integer";
    // Narrowing to the type's limits first also keeps the subtraction below from overflowing when
    // no range was declared.
    lLow = std::max<long long>(lLow, bInteger ? INT16_MIN : INT32_MIN);
    lHigh = std::min<long long>(lHigh, bInteger ? INT16_MAX : INT32_MAX);
    long long l = (bInteger ? 1 : 70000) + k;
    // Wraps into the range, which must not be empty: for 0 to 3, k = 5 gives 6, then 0 + 5 % 4 =
    // 1. Narrow ranges therefore repeat values.
    if (l < lLow || l > lHigh)
        l = lLow + k % (lHigh - lLow + 1);
    if (l == 0)
        l = lHigh > 0 ? 1 : -1;
    return AsValue(l);
}

Bytes Expected(const TableField& f, const Value& v) {
    Bytes b(f.Width(), 0);
    if (f.sType == "Integer") {
        const auto i = v.I16();
        std::memcpy(b.data(), &i, 2);
    } else if (f.sType == "Long") {
        const auto l = v.I32();
        std::memcpy(b.data(), &l, 4);
    } else if (f.sType == "Double") {
        std::memcpy(b.data(), &v.d, 8);
    } else {
        std::string s = platform::Utf8ToCp1252(v.s);
        // Pads with spaces or cuts to the width, after the conversion so that the width counts
        // encoded bytes.
        s.resize(f.Width(), ' ');
        b.assign(s.begin(), s.end());
    }
    return b;
}

Bytes BlockBytes(const std::string& sTable, const std::string& sBlock, const Bytes& record) {
    const TableField& f = Table(sTable).Field(sBlock);
    // A record too short to hold the block gives an empty result instead of a read past its end.
    if (f.nOffset + f.nBytes > record.size())
        return {};
    return Bytes(record.begin() + static_cast<std::ptrdiff_t>(f.nOffset),
                 record.begin() + static_cast<std::ptrdiff_t>(f.nOffset + f.nBytes));
}

} // namespace persistence_test
