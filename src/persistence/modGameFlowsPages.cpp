#include "persistence/modGameFlowsPages.h"

#include "persistence/modGameFlows.h"
#include "persistence/modSaveFolder.h"
#include "platform/ErrorWords.h"
#include "platform/OpenFd.h"
#include "platform/OwnFiles.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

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

// A number of four bytes as the database file lays it, the highest first.
namespace {

std::uint32_t FileNumber(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

} // namespace

std::uint32_t LockBytePage(std::uint32_t nPageSize) { return 0x40000000 / nPageSize + 1; }

namespace {

// The pages of a database file read as they lie, one at a time; a page past
// the end of the file reads as zeros, as SQLite reads it.
class FilePages {
public:
    FilePages(const fs::path& path, std::size_t nPageSize)
        : m_path(path), m_fd(platform::OpenRegularFile(path)), m_page(nPageSize) {}

    // The page (counted from 1), valid until the next one is read.
    const std::uint8_t* Read(std::uint32_t iPage) {
        std::fill(m_page.begin(), m_page.end(), std::uint8_t{0});
        const off_t lAt = static_cast<off_t>(iPage - 1) * static_cast<off_t>(m_page.size());
        std::size_t nRead = 0;
        while (nRead < m_page.size()) {
            const ssize_t n = ::pread(m_fd.Get(), m_page.data() + nRead, m_page.size() - nRead, lAt + static_cast<off_t>(nRead));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw platform::SystemFileError("cannot read " + m_path.string(), errno);
            if (n == 0)
                break;
            nRead += static_cast<std::size_t>(n);
        }
        return m_page.data();
    }

private:
    fs::path m_path;
    platform::OpenFd m_fd; // closed however the check ends
    std::vector<std::uint8_t> m_page;
};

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
std::string UnaccountedPage(platform::Database& db) {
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
    // The tables' and indexes' pages.
    std::string sFault;
    db.QueryEach("SELECT pageno FROM dbstat", [&](const platform::DbCells& cells) {
        if (sFault.empty())
            sFault = claim(static_cast<std::uint64_t>(cells.AsLong(0)), "a table or index");
    });
    if (!sFault.empty())
        return sFault;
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

} // namespace

// Whether the database's pages are sound: SQLite's integrity check finds them
// so (every page and record, and each index holding exactly the entries of its
// table's rows: an index that disagrees with its table would show one team's
// rows as another's), and each page of the file is accounted for
// (UnaccountedPage). The first
// fault found goes to the standard error after sWhere (the file's path): a
// message says only that the file is damaged, never the check's own text. A
// check that fails gives its error's words in sWords; bDamaged is false only
// when that error is not one of damaged pages (memory, the disk).
bool PagesSound(platform::Database& db, const std::string& sWhere, bool& bDamaged, std::string& sWords) {
    bDamaged = true;
    sWords.clear();
    std::string sFault;
    try {
        sFault = db.QueryValue("PRAGMA integrity_check(1)").AsText();
        if (sFault == "ok")
            sFault = UnaccountedPage(db);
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
