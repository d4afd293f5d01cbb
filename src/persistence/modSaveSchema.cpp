#include "persistence/modSaveSchema.h"

#include "league/modOffseason.h"
#include "platform/BinaryFile.h"
#include "platform/Database.h"
#include "platform/TextCodec.h"
#include "stats/modDBStats.h"

#include <cctype>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace modSaveSchema {

namespace {

using platform::FileFormatError;

// A statement as the schema keeps it, compared without regard to the blanks
// between its words or a closing semicolon.
std::string Normal(const std::string& sSql) {
    std::string s;
    bool bBlank = false;
    for (char c : sSql) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            bBlank = true;
            continue;
        }
        if (bBlank && !s.empty())
            s += ' ';
        bBlank = false;
        s += c;
    }
    while (!s.empty() && (s.back() == ';' || s.back() == ' '))
        s.pop_back();
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The number in a name made of sPrefix, a number the game writes (no sign, no
// leading zero, within 16 bits) and sSuffix.
std::optional<std::int16_t> NumberIn(const std::string& sName, const std::string& sPrefix, const std::string& sSuffix) {
    if (sName.size() <= sPrefix.size() + sSuffix.size() || sName.compare(0, sPrefix.size(), sPrefix) != 0 ||
        sName.compare(sName.size() - sSuffix.size(), sSuffix.size(), sSuffix) != 0)
        return std::nullopt;
    const std::string sDigits = sName.substr(sPrefix.size(), sName.size() - sPrefix.size() - sSuffix.size());
    if (sDigits.size() > 5 || sDigits.front() == '0')
        return std::nullopt;
    long l = 0;
    for (char c : sDigits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        l = l * 10 + (c - '0');
    }
    if (l > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(l);
}

// The statement the game makes a table or index of the name with, when it is
// one the game adds to a league as the seasons go.
std::optional<std::string> GameMade(const std::string& sType, const std::string& sName) {
    const std::size_t i = sType == "table" ? 0 : 1;
    const std::string sTable = sType == "table" ? sName : sName.rfind("IdIndex_", 0) == 0 ? sName.substr(8) : "";
    if (sTable.empty())
        return std::nullopt;
    std::vector<std::string> schema;
    if (const auto iYear = NumberIn(sTable, "PlayerStats", ""))
        schema = modDBStats::PlayerStatsTableSchema(*iYear);
    else if (const auto iTeam = NumberIn(sTable, "Team", "Players"))
        schema = modOffseason::TeamPlayersTableSchema(*iTeam);
    else if (sTable == "RecruitRanking")
        schema = modDBStats::RecruitRankingTableSchema();
    if (schema.size() <= i)
        return std::nullopt;
    return schema[i];
}

struct Entry {
    std::string sType, sName, sSql;
    bool bHasSql = false;
};

std::vector<Entry> SchemaOf(platform::Database& db) {
    std::vector<Entry> entries;
    for (const auto& row : db.Query("SELECT type, name, sql FROM sqlite_master"))
        entries.push_back({row[0].AsText(), row[1].AsText(), row[2].AsText(), !row[2].IsNull()});
    return entries;
}

} // namespace

void CheckDatabase(platform::Database& db, const std::filesystem::path& templateFile, const std::string& sFile) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(templateFile, ec))
        throw FileFormatError("the league template " + templateFile.filename().string() +
                              " is missing from the program folder, so its " + sFile + " cannot be checked");
    // Every file the game writes keeps its pages as the template does, with no
    // pointer maps: a file that vacuums itself is another program's.
    if (db.QueryValue("PRAGMA auto_vacuum").AsLong() != 0)
        throw FileFormatError("its " + sFile + " is kept to vacuum itself, which no league file the game writes is");
    // The template's tables and indexes by kind and name (names without case, as the engine takes them).
    // The engine's own tables (made by AUTOINCREMENT and by ANALYZE) have
    // the engine's text.
    std::map<std::pair<std::string, std::string>, std::string> reference{
        {{"table", "sqlite_sequence"}, "CREATE TABLE sqlite_sequence(name,seq)"},
        {{"table", "sqlite_stat1"}, "CREATE TABLE sqlite_stat1(tbl,idx,stat)"},
    };
    {
        platform::Database tmpl;
        tmpl.Open(templateFile);
        for (const Entry& e : SchemaOf(tmpl))
            reference[{e.sType, Lower(e.sName)}] = e.sSql;
    }
    for (const Entry& e : SchemaOf(db)) {
        auto refuse = [&](const std::string& sWhy) {
            // The names are the file's, anyone's to give: quoted as a message shows them.
            return FileFormatError("its " + sFile + " holds the " + platform::ShownName(e.sType) + " " +
                                   platform::ShownName(e.sName) + ", " + sWhy);
        };
        if (e.sType == "trigger")
            throw refuse("and the game makes no triggers");
        if (e.sType == "view" && modDBStats::IsBuiltView(e.sName))
            continue; // to DropForeignViews
        if (e.sType == "index" && !e.bHasSql && e.sName.rfind("sqlite_autoindex_", 0) == 0)
            continue; // the engine's own key of a table checked on its own row
        std::optional<std::string> expected;
        if (const auto it = reference.find({e.sType, Lower(e.sName)}); it != reference.end())
            expected = it->second;
        else if (e.sType == "table" || e.sType == "index")
            expected = GameMade(e.sType, e.sName);
        if (!expected)
            throw refuse("which the game does not make");
        if (!e.bHasSql || Normal(e.sSql) != Normal(*expected))
            throw refuse("made otherwise than the game makes it");
    }
}

void DropForeignViews(platform::Database& db, const std::map<std::string, std::string>& own) {
    std::vector<std::string> asForeign;
    for (const Entry& e : SchemaOf(db)) {
        if (e.sType != "view" || !modDBStats::IsBuiltView(e.sName))
            continue;
        // Byte for byte the game's own statement for that name: then it is
        // the game's view, whichever file it came in.
        const auto it = own.find(e.sName);
        if (!e.bHasSql || it == own.end() || e.sSql != it->second)
            asForeign.push_back(e.sName);
    }
    for (const std::string& sView : asForeign)
        db.Execute("DROP VIEW \"" + sView + "\"");
}

} // namespace modSaveSchema
