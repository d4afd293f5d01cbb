#include "persistence/modGameFlowsPages.h"

#include "persistence/modGameFlows.h"
#include "persistence/modSaveFolder.h"
#include "platform/ErrorWords.h"
#include "platform/OpenFd.h"
#include "platform/OwnFiles.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <sys/random.h>
#include <unistd.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace modGameFlows {

namespace fs = std::filesystem;

// Whether an error of a database tells of damaged pages (a file that is no
// database at all among them, or whose schema's own text or format number is
// damaged), not of memory or the disk. A connection knows it by SQLite's
// result code (Database::ToldDamaged); these are the words of those codes,
// and of a schema format no SQLite writes, which SQLite gives as an error
// of no code of its own.
bool TellsOfDamagedPages(const std::exception& e) {
    const std::string_view sError = e.what();
    for (const char* sWords : {"database disk image is malformed", "file is not a database",
                               "malformed database schema", "unsupported file format"})
        if (sError.find(sWords) != std::string_view::npos)
            return true;
    return false;
}

std::uint32_t FileNumber(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

std::uint32_t LockBytePage(std::uint32_t nPageSize) { return 0x40000000 / nPageSize + 1; }

namespace {

// The pages of a database file read as they lie, one at a time or a run at a
// time; a page past the end of the file reads as zeros, as SQLite reads it.
class FilePages {
public:
    FilePages(const fs::path& path, std::size_t nPageSize)
        : m_path(path), m_fd(platform::OpenRegularFile(path)), m_nPageSize(nPageSize), m_page(nPageSize) {}

    // The page (counted from 1), valid until the next one is read.
    const std::uint8_t* Read(std::uint32_t iPage) {
        ReadInto(iPage, 1, m_page.data());
        return m_page.data();
    }
    // nPages pages from iFirst on into buffer, which holds them.
    void ReadInto(std::uint32_t iFirst, std::size_t nPages, std::uint8_t* buffer) {
        const std::size_t nBytes = nPages * m_nPageSize;
        const off_t lAt = static_cast<off_t>(iFirst - 1) * static_cast<off_t>(m_nPageSize);
        std::size_t nRead = 0;
        while (nRead < nBytes) {
            const ssize_t n = ::pread(m_fd.Get(), buffer + nRead, nBytes - nRead, lAt + static_cast<off_t>(nRead));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw platform::SystemFileError("cannot read " + m_path.string(), errno);
            if (n == 0)
                break;
            nRead += static_cast<std::size_t>(n);
        }
        std::fill(buffer + nRead, buffer + nBytes, std::uint8_t{0});
    }

private:
    fs::path m_path;
    platform::OpenFd m_fd; // closed however the check ends
    std::size_t m_nPageSize;
    std::vector<std::uint8_t> m_page;
};

// ---------------------------------------------------------------- page digests

// A page's digest: two sums of NH, the hash of UMAC, each under a key of its
// own as long as the largest page. Each sums, over the page's pairs of 32-bit
// words, the product of the two words each added to its word of the key,
// modulo 2^64; for two pages that differ, the chance that a random key gives
// them the same sum is at most 2^-32, and 2^-64 for both. The keys are drawn
// from the system's random source when the first page is digested and live
// only in this process's memory: no one who can write a file can know them, so
// no changed page can be made to match the page found sound at its place.
struct PageDigest {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    friend bool operator==(const PageDigest&, const PageDigest&) = default;
};

constexpr std::size_t kMostPageWords = 65536 / 4;

struct DigestKeys {
    std::vector<std::uint32_t> a, b; // kMostPageWords words each
};

std::optional<DigestKeys> MakeDigestKeys() {
    DigestKeys keys;
    std::vector<std::uint32_t> words(2 * kMostPageWords);
    auto* p = reinterpret_cast<unsigned char*>(words.data());
    std::size_t nLeft = words.size() * sizeof(std::uint32_t);
    while (nLeft > 0) {
        const ssize_t n = ::getrandom(p, nLeft, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        p += n;
        nLeft -= static_cast<std::size_t>(n);
    }
    keys.a.assign(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(kMostPageWords));
    keys.b.assign(words.begin() + static_cast<std::ptrdiff_t>(kMostPageWords), words.end());
    return keys;
}

// The keys, or none when the system gave no random bytes (then every file is
// checked whole and nothing is kept).
const DigestKeys* TheDigestKeys() {
    static const std::optional<DigestKeys> keys = MakeDigestKeys();
    return keys ? &*keys : nullptr;
}

// The digest of a page of nBytes (a multiple of 16, at most 65536).
PageDigest DigestOf(const std::uint8_t* p, std::size_t nBytes, const DigestKeys& keys) {
    const std::uint32_t* kA = keys.a.data();
    const std::uint32_t* kB = keys.b.data();
#if defined(__SSE2__)
    __m128i sumA = _mm_setzero_si128(), sumB = _mm_setzero_si128();
    for (std::size_t i = 0; i < nBytes; i += 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i x = _mm_add_epi32(m, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kA + i / 4)));
        const __m128i y = _mm_add_epi32(m, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kB + i / 4)));
        // Each 64-bit half: its low word times its high word.
        sumA = _mm_add_epi64(sumA, _mm_mul_epu32(x, _mm_srli_epi64(x, 32)));
        sumB = _mm_add_epi64(sumB, _mm_mul_epu32(y, _mm_srli_epi64(y, 32)));
    }
    std::uint64_t a[2], b[2];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(a), sumA);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(b), sumB);
    return {a[0] + a[1], b[0] + b[1]};
#else
    PageDigest d;
    for (std::size_t i = 0; i < nBytes / 4; i += 2) {
        std::uint32_t w[2];
        std::memcpy(w, p + 4 * i, sizeof w);
        d.a += std::uint64_t{static_cast<std::uint32_t>(w[0] + kA[i])} * static_cast<std::uint32_t>(w[1] + kA[i + 1]);
        d.b += std::uint64_t{static_cast<std::uint32_t>(w[0] + kB[i])} * static_cast<std::uint32_t>(w[1] + kB[i + 1]);
    }
    return d;
#endif
}

// ---------------------------------------------------------------- what was found sound

// A table's or an index's b-tree as dbstat walks it (the schema's own, on page
// 1, among them), with the table whose integrity check covers it.
struct Tree {
    std::string sName;
    std::string sTable;
    long long lRoot = 0;
    std::vector<std::uint32_t> pages; // as dbstat lists them, its overflow pages with them
    bool bKnown = false;              // the same as a tree found sound: its pages are known
};

// A database file found sound, as its check found it.
struct SoundFile {
    std::string sFolder; // its key
    std::string sFile;
    std::uint32_t nPageSize = 0;
    std::array<std::uint8_t, 100> header{};
    std::vector<PageDigest> digests;              // page i at i - 1
    std::map<std::string, std::string> schemaOf;  // each table's rows of the schema, by its name folded
    std::map<std::string, Tree> trees;            // by name
};

// At most one a file of the league (setup.dat, stats.dat): the last found
// sound, whichever folder it was checked for.
std::vector<SoundFile>& SoundFiles() {
    static std::vector<SoundFile> files;
    return files;
}

PageCheckCounts& Counts() {
    static PageCheckCounts counts;
    return counts;
}

std::string FoldedName(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string KeyFolder(const fs::path& folder) { return folder.lexically_normal().string(); }

// Whether two headers hold the same in every field a check depends on: all
// but the change counter and the page count (bytes 24 to 31), the freelist's
// first trunk page and its count (32 to 39), which the page account reads
// each time, the schema's cookie (40 to 43), which counts the changes of a
// schema that is compared table by table, and the version that last wrote
// the file (92 to 99).
bool SameHeaderFields(const std::array<std::uint8_t, 100>& a, const std::array<std::uint8_t, 100>& b) {
    return std::equal(a.begin(), a.begin() + 24, b.begin()) && std::equal(a.begin() + 44, a.begin() + 92, b.begin() + 44);
}

// Each table's rows of the schema (its own, its indexes', its triggers'), by
// the table's name folded: what its integrity check reads of the schema.
std::map<std::string, std::string> SchemaOf(platform::Database& db) {
    std::map<std::string, std::string> schemaOf;
    for (const auto& row : db.Query("SELECT tbl_name, type, name, rootpage, sql FROM sqlite_schema "
                                    "ORDER BY tbl_name, type, name")) {
        std::string& s = schemaOf[FoldedName(row[0].AsText())];
        for (std::size_t i = 1; i < row.Size(); ++i) {
            const std::string sValue = row[i].AsText();
            s += (row[i].IsNull() ? "null:" : std::to_string(sValue.size()) + ":") + sValue;
        }
        s += ';';
    }
    return schemaOf;
}

// The file's b-trees in the order dbstat walks them (the schema's own, then
// the schema's rows as they lie), each with its table and its root page.
std::vector<Tree> TreesOf(platform::Database& db) {
    std::vector<Tree> trees;
    for (const auto& row : db.Query("SELECT name, tbl_name, rootpage FROM (SELECT 'sqlite_schema' AS name, "
                                    "'sqlite_schema' AS tbl_name, 1 AS rootpage UNION ALL SELECT name, tbl_name, "
                                    "rootpage FROM sqlite_schema WHERE rootpage != 0)"))
        trees.push_back(Tree{row[0].AsText(), row[1].AsText(), row[2].AsLong(), {}, false});
    return trees;
}

// Why a database's pages are not all accounted for; empty when they are.
// Every page of the file is one of its tables' or indexes' (their overflow
// pages with them, as dbstat lists them), one of its freelist's, or the page
// of the lock bytes, which SQLite never uses; each is one of these only once;
// a file that vacuums itself, whose pointer maps say which page is whose
// (none of the game's does, and the load refuses one), is not one this
// account can take; and the freelist,
// followed from the file's header through its trunk pages, lies inside the
// file and holds as many pages as the header counts. SQLite's own check sees
// this only when it checks the whole file: with a view first among the tables
// it finds, it checks the tables and indexes alone, so that a header naming a
// freelist past the end of the file, or pages that belong to nothing, pass
// unseen (and the first write that needs a page fails). The freelist is read
// from the file itself, which holds every commit of a database kept with a
// rollback journal, as the copies a load checks are.
// The pages are claimed in the order of dbstat's walk of the whole file, tree
// by tree as listed by TreesOf; a tree known from a file found sound
// (bKnown: its pages there all match the copy's) lists the pages it listed
// there, which a walk of it would list again. bListed tells whether each
// tree's pages are now its own (a walk whose trees were not those listed
// leaves them not).
std::string UnaccountedPage(platform::Database& db, std::vector<Tree>& trees, const SoundFile* pSound,
                            bool& bListed) {
    bListed = false;
    for (Tree& tree : trees)
        tree.pages.clear();
    std::optional<platform::Database::Transaction> read;
    if (!db.InTransaction())
        read.emplace(db); // the pages stay as they are while they are counted
    const long long lPageSize = db.QueryValue("PRAGMA page_size").AsLong();
    const long long lPages = db.QueryValue("PRAGMA page_count").AsLong();
    const long long lFree = db.QueryValue("PRAGMA freelist_count").AsLong();
    if (db.QueryValue("PRAGMA auto_vacuum").AsLong() != 0)
        return "it keeps pointer-map pages to vacuum itself, as no file the game writes does";
    if (lPageSize < 512 || lPageSize > 65536 || lPages < 1 || lPages > 0xffffffffLL)
        return "its header gives " + std::to_string(lPages) + " pages of " + std::to_string(lPageSize) + " bytes";
    const auto nPages = static_cast<std::uint32_t>(lPages);
    std::vector<bool> used(std::size_t{nPages} + 1, false);
    const auto claim = [&](std::uint64_t iPage, const char* sWhose) -> std::string {
        if (iPage < 1 || iPage > nPages)
            return std::string(sWhose) + " names page " + std::to_string(iPage) + ", outside the file's " +
                   std::to_string(nPages) + " pages";
        if (used[iPage])
            return std::string(sWhose) + " names page " + std::to_string(iPage) + ", which is in use already";
        used[iPage] = true;
        return std::string();
    };
    FilePages pages(db.Path(), static_cast<std::size_t>(lPageSize));
    const std::uint8_t* pHeader = pages.Read(1);
    std::uint32_t iTrunk = FileNumber(pHeader + 32);
    const std::uint32_t nUsable = static_cast<std::uint32_t>(lPageSize) - pHeader[20];

    // The page no list holds.
    if (const std::uint64_t iLockPage = LockBytePage(static_cast<std::uint32_t>(lPageSize)); iLockPage <= nPages)
        used[iLockPage] = true;
    // The tables' and indexes' pages: one walk of the whole file, each tree
    // starting at its root (the row of path "/"); or, when most of the pages
    // are known (a walk of one tree costs SQLite about as much as twenty
    // pages' worth of the walk), the trees not known walked one by one.
    std::string sFault;
    std::size_t nUnknown = 0, nKnownPages = 0;
    for (const Tree& tree : trees) {
        if (tree.bKnown && pSound)
            nKnownPages += pSound->trees.at(tree.sName).pages.size();
        else
            ++nUnknown;
    }
    if (!pSound || 20 * nUnknown >= nKnownPages) {
        // Each tree's pages follow its root's row: the tree is the one of
        // that root page, found by it (a root that is no tree's, or a
        // tree's second, leaves the trees' pages not known).
        std::map<long long, std::size_t> treeOfRoot;
        for (std::size_t i = 0; i < trees.size(); ++i)
            treeOfRoot.emplace(trees[i].lRoot, i);
        bool bAttributed = treeOfRoot.size() == trees.size();
        std::vector<bool> walked(trees.size(), false);
        Tree* pTree = nullptr;
        db.QueryEach("SELECT pageno, path = '/' FROM dbstat", [&](const platform::DbCells& cells) {
            if (!sFault.empty())
                return;
            const long long lPage = cells.AsLong(0);
            if (cells.AsLong(1) != 0) {
                const auto it = treeOfRoot.find(lPage);
                pTree = it != treeOfRoot.end() && !walked[it->second] ? &trees[it->second] : nullptr;
                if (pTree)
                    walked[it->second] = true;
                else
                    bAttributed = false;
            }
            sFault = claim(static_cast<std::uint64_t>(lPage), "a table or index");
            if (sFault.empty() && pTree)
                pTree->pages.push_back(static_cast<std::uint32_t>(lPage));
        });
        if (!sFault.empty())
            return sFault;
        bListed = bAttributed && std::all_of(walked.begin(), walked.end(), [](bool b) { return b; });
    } else {
        for (Tree& tree : trees) {
            if (tree.bKnown) {
                tree.pages = pSound->trees.at(tree.sName).pages;
                for (const std::uint32_t iPage : tree.pages)
                    if (sFault = claim(iPage, "a table or index"); !sFault.empty())
                        return sFault;
                continue;
            }
            db.QueryEach("SELECT pageno FROM dbstat WHERE name = ?1", {tree.sName}, [&](const platform::DbCells& cells) {
                if (!sFault.empty())
                    return;
                const long long lPage = cells.AsLong(0);
                sFault = claim(static_cast<std::uint64_t>(lPage), "a table or index");
                if (sFault.empty())
                    tree.pages.push_back(static_cast<std::uint32_t>(lPage));
            });
            if (!sFault.empty())
                return sFault;
        }
        bListed = true;
    }
    // The freelist: each trunk page names the next and the free pages it lists.
    std::uint64_t nListed = 0;
    while (iTrunk != 0) {
        if (sFault = claim(iTrunk, "the freelist"); !sFault.empty())
            return sFault;
        ++nListed;
        const std::uint8_t* pTrunk = pages.Read(iTrunk);
        const std::uint32_t iNext = FileNumber(pTrunk);
        const std::uint32_t nLeaves = FileNumber(pTrunk + 4);
        if (nLeaves > nUsable / 4 - 2)
            return "the freelist's page " + std::to_string(iTrunk) + " lists " + std::to_string(nLeaves) +
                   " pages, more than a page holds";
        for (std::uint32_t i = 0; i < nLeaves; ++i) {
            if (sFault = claim(FileNumber(pTrunk + 8 + 4 * std::size_t{i}), "the freelist"); !sFault.empty())
                return sFault;
            ++nListed;
        }
        iTrunk = iNext;
    }
    if (nListed != static_cast<std::uint64_t>(lFree))
        return "the freelist holds " + std::to_string(nListed) + " pages where the file's header counts " +
               std::to_string(lFree);
    for (std::uint32_t i = 1; i <= nPages; ++i)
        if (!used[i])
            return "page " + std::to_string(i) + " is in no table, index or the freelist";
    return std::string();
}

// SQLite's check of the whole file; "ok" when it finds it sound.
std::string WholeIntegrityCheck(platform::Database& db) { return db.QueryValue("PRAGMA integrity_check(1)").AsText(); }

// The check of a file as it was before anything was kept: SQLite's check of
// the whole file, then the page account.
std::string WholeFileFault(platform::Database& db) {
    std::string sFault = WholeIntegrityCheck(db);
    if (sFault != "ok")
        return sFault;
    std::vector<Tree> trees = TreesOf(db);
    bool bListed = false;
    return UnaccountedPage(db, trees, nullptr, bListed);
}

// The check of a file under its key. Its pages are read and digested first.
// When a file found sound is kept under the key, with the same page size and
// the same header fields, a b-tree of the copy is known when the sound file
// had a tree of that name, of the same table, whose pages all match the
// copy's at their places, and its table's rows of the schema are the same:
// such a tree is the sound one byte for byte, and so is what its walk and its
// table's check read. SQLite then checks (with their indexes) only the tables
// that own a tree not known: those own every page that differs, by the copy's
// structure (a tree whose pages all match walks no other page) and by the
// sound file's (a tree that owned it there is not known). A copy with every
// tree known needs no check of SQLite's. The page account runs whole each
// time. A file with nothing kept under its key, or another header, is checked
// whole. What is found sound is kept under the key in place of what was; a
// check that fails keeps nothing.
std::string KeyedFileFault(platform::Database& db, const SoundPagesKey& key, const DigestKeys& digestKeys) {
    PageCheckCounts& counts = Counts();
    counts = {};
    std::optional<platform::Database::Transaction> read;
    if (!db.InTransaction())
        read.emplace(db); // the file stays as it is while it is digested and checked
    const long long lPageSize = db.QueryValue("PRAGMA page_size").AsLong();
    const long long lPages = db.QueryValue("PRAGMA page_count").AsLong();
    if (lPageSize < 512 || lPageSize > 65536 || lPages < 1 || lPages > 0xffffffffLL) {
        counts.bWhole = true;
        return WholeFileFault(db); // the account tells what is wrong
    }
    SoundFile found;
    found.sFolder = KeyFolder(key.folder);
    found.sFile = key.sFile;
    found.nPageSize = static_cast<std::uint32_t>(lPageSize);
    const auto nPages = static_cast<std::uint32_t>(lPages);
    found.digests.resize(nPages);
    {
        FilePages pages(db.Path(), found.nPageSize);
        constexpr std::size_t kRun = 1 << 20; // bytes read at a time
        const std::size_t nRun = std::max<std::size_t>(1, kRun / found.nPageSize);
        std::vector<std::uint8_t> buffer(nRun * found.nPageSize);
        for (std::uint32_t iFirst = 1; iFirst <= nPages;) {
            const std::size_t n = std::min<std::size_t>(nRun, nPages - iFirst + 1);
            pages.ReadInto(iFirst, n, buffer.data());
            if (iFirst == 1)
                std::copy(buffer.begin(), buffer.begin() + 100, found.header.begin());
            for (std::size_t i = 0; i < n; ++i)
                found.digests[iFirst - 1 + i] = DigestOf(buffer.data() + i * found.nPageSize, found.nPageSize, digestKeys);
            iFirst += static_cast<std::uint32_t>(n);
        }
    }
    counts.nPages = nPages;
    found.schemaOf = SchemaOf(db);
    std::vector<Tree> trees = TreesOf(db);

    auto& files = SoundFiles();
    const auto itSound =
        std::find_if(files.begin(), files.end(), [&](const SoundFile& f) { return f.sFile == found.sFile; });
    const SoundFile* pSound = itSound != files.end() && itSound->sFolder == found.sFolder &&
                                      itSound->nPageSize == found.nPageSize &&
                                      SameHeaderFields(itSound->header, found.header)
                                  ? &*itSound
                                  : nullptr;
    std::string sFault;
    if (pSound) {
        const auto sameAt = [&](std::uint32_t iPage) {
            return iPage >= 1 && iPage <= nPages && iPage <= pSound->digests.size() &&
                   found.digests[iPage - 1] == pSound->digests[iPage - 1];
        };
        for (std::uint32_t i = 1; i <= nPages; ++i)
            if (!sameAt(i))
                ++counts.nChanged;
        std::map<std::string, std::string> tablesToCheck; // by the name folded
        for (Tree& tree : trees) {
            const std::string sTable = FoldedName(tree.sTable);
            const auto itTree = pSound->trees.find(tree.sName);
            const auto itNow = found.schemaOf.find(sTable);
            const auto itThen = pSound->schemaOf.find(sTable);
            tree.bKnown = itTree != pSound->trees.end() && FoldedName(itTree->second.sTable) == sTable &&
                          (itNow == found.schemaOf.end()) == (itThen == pSound->schemaOf.end()) &&
                          (itNow == found.schemaOf.end() || itNow->second == itThen->second) &&
                          std::all_of(itTree->second.pages.begin(), itTree->second.pages.end(), sameAt);
            if (!tree.bKnown)
                tablesToCheck.emplace(sTable, tree.sTable);
        }
        for (const auto& [sFolded, sTable] : tablesToCheck) {
            ++counts.nTablesChecked;
            sFault = db.QueryValue("SELECT * FROM pragma_integrity_check(?1)", {sTable}).AsText();
            if (sFault != "ok")
                return sFault;
        }
    } else {
        counts.bWhole = true;
        counts.nChanged = nPages;
        sFault = WholeIntegrityCheck(db);
        if (sFault != "ok")
            return sFault;
    }
    bool bListed = false;
    sFault = UnaccountedPage(db, trees, pSound, bListed);
    if (!sFault.empty() || !bListed)
        return sFault; // sound, but nothing to keep when the trees' pages are not known
    for (Tree& tree : trees) {
        std::string sName = tree.sName;
        found.trees.emplace(std::move(sName), std::move(tree));
    }
    if (itSound != files.end())
        *itSound = std::move(found);
    else
        files.push_back(std::move(found));
    return std::string();
}

} // namespace

// Whether the database's pages are sound: SQLite's integrity check finds them
// so (every page and record, and each index holding exactly the entries of its
// table's rows: an index that disagrees with its table would show one team's
// rows as another's), and each page of the file is accounted for
// (UnaccountedPage). The first
// fault found goes to the standard error after sWhere (the file's path): a
// message says only that the file is damaged, never the check's own text. A
// check that fails gives its error's words in sWords; bDamaged is false only
// when that error is not one of damaged pages (memory, the disk). Under a key,
// what was found sound of the file before spares SQLite's check of the tables
// whose pages have not changed since (KeyedFileFault).
bool PagesSound(platform::Database& db, const std::string& sWhere, bool& bDamaged, std::string& sWords,
                const SoundPagesKey* pKey) {
    bDamaged = true;
    sWords.clear();
    std::string sFault;
    try {
        const DigestKeys* pDigestKeys = pKey ? TheDigestKeys() : nullptr;
        if (!pDigestKeys)
            sFault = WholeFileFault(db);
        else {
            std::exception_ptr pDamage; // a check of what changed that broke off
            try {
                sFault = KeyedFileFault(db, *pKey, *pDigestKeys);
            } catch (const std::exception&) {
                if (Counts().bWhole)
                    throw;
                pDamage = std::current_exception();
            }
            // A file refused by the check of what changed, or whose check
            // broke off, is refused as the whole check refuses it, in its
            // words (SQLite's check of one table reads on past the first
            // fault, and of the schema's own table reads the freelist too);
            // should that pass it, the first refusal stands.
            if (pDamage || (!sFault.empty() && sFault != "ok" && !Counts().bWhole)) {
                std::string sWhole = WholeFileFault(db);
                if (!sWhole.empty() && sWhole != "ok")
                    sFault = std::move(sWhole);
                else if (pDamage)
                    std::rethrow_exception(pDamage);
            }
        }
        if (sFault == "ok")
            sFault.clear();
    } catch (const std::exception& e) {
        bDamaged = db.ToldDamaged() || TellsOfDamagedPages(e);
        sWords = platform::ErrorWords(e);
        return false;
    }
    if (sFault.empty())
        return true;
    constexpr std::string_view kHead = "*** in database main ***\n";
    if (sFault.starts_with(kHead))
        sFault.erase(0, kHead.size());
    platform::ToStandardError(sWhere + " holds a damaged page: " + sFault);
    return false;
}

void ForgetSoundPages() { SoundFiles().clear(); }

PageCheckCounts LastPageCheck() { return Counts(); }

// The tables the load reads of a database besides the save file.
void CheckTablesTheLoadReads(platform::Database& db, const char* sFile) {
    static const std::vector<const char*> asStats{"League", "Conference", "Teams"}, asSetup{"City", "Morale"};
    for (const char* sTable : std::string_view(sFile) == modSaveFolder::kStats ? asStats : asSetup)
        if (!db.TableExists(sTable))
            throw platform::FileFormatError(std::string("its ") + sFile + " has no table " + sTable);
}

platform::FileFormatError DamagedPages(const char* sFile, const std::string& sWords) {
    return platform::FileFormatError(std::string("its ") + sFile + " is damaged" +
                                     (sWords.empty() ? std::string() : " (" + sWords + ")"));
}

void CheckPages(platform::Database& db, const char* sFile) {
    bool bDamaged = true;
    std::string sWords;
    if (!PagesSound(db, db.Path().string(), bDamaged, sWords))
        throw DamagedPages(sFile, sWords);
}

} // namespace modGameFlows
