// The individual leader lists: one statement over a season's player table,
// filtered and ordered by the database, read back as player ids. The passer
// rating is the one column the table does not hold, so it is rated here.
#include "stats/modStatSupport.h"

#include "common/SortEntry.h"
#include "league/modRosterAI.h"
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/clsPlayerSeasonStats.h"

#include <array>
#include <string_view>

namespace modStatSupport {

namespace {

// The expression is pasted into the statement after "Order by", so it may be a plain column or a
// calculation over several. It only orders the rows; the figure shown comes from the matching
// entry in the column table.
struct SortKey {
    const char* sExpr = nullptr; // nullptr: the code orders nothing
    bool bDesc = true;           // the column's natural order, the best first
};

constexpr std::size_t kMostCodes = 14;

struct LeaderCategory {
    // LeaderCategoryIndex compares this text exactly, case included. The archive statements look
    // up their category through it as well, so a changed name affects both kinds of listing.
    std::string_view sName;
    // Joined directly behind "where" or "And", so it opens with a space and brings no joining
    // word. It drops players without figures in the category, and for passing it also makes sure
    // that QBAttempts is above zero before the ratios divide by it.
    const char* sCondition;
    // The qualifier, and the second one that codes from iSplitCode on use.
    const char* sQualifier;
    const char* sQualifierFrom;
    // The first code judged by the second mark. Punting splits at 11: code 10 asks for enough
    // punts, code 12, kickoff yards, for enough kickoffs. Where sQualifierFrom is null, this
    // number is not used.
    std::int16_t iSplitCode;
    // A ratio divides by the bare column only where sCondition guarantees that it is above zero,
    // as with RBRushes. Other divisors get 1 added, as in Games+1, because they can be zero. A new
    // ratio has to follow the same rule.
    std::array<SortKey, kMostCodes + 1> aKeys; // by code; slot 0 unused
};

constexpr bool kMostFirst = true;
constexpr bool kFewestFirst = false;

// Ratios divide as reals: SQLite divides whole numbers whole, which would turn
// every completion rate below one into 0.
// clang-format off
constexpr std::array<LeaderCategory, kLeaderCategories + 1> kCategories{{
    {},
    {"Passing", " QBAttempts > 0", " and QBAttempts > Games*10", nullptr, 0,
     {{{}, {"QBAttempts", kMostFirst}, {"QBCompletions", kMostFirst}, {"(QBCompletions*1.0/QBAttempts)", kMostFirst}, {"QBYardsPassing", kMostFirst},
       {"(QBYardsPassing*1.0/QBAttempts)", kMostFirst}, {"QBPassingTDs", kMostFirst}, {"(QBPassingTDs*1.0/QBAttempts)", kMostFirst},
       {"QBPassingInts", kFewestFirst}, {"(QBPassingInts*1.0/QBAttempts)", kFewestFirst}, {"QBLongestCompl", kMostFirst}, {"QBGreatPass", kMostFirst},
       {"QBBadPass", kFewestFirst}, {"QBSacked", kFewestFirst}, {}}}},
    {"Rushing", " RBRushes > 0", " and RBRushes > Games*12", nullptr, 0,
     {{{}, {"RBRushes", kMostFirst}, {"RBRushingYards", kMostFirst}, {"(RBRushingYards*1.0/(Games+1))", kMostFirst},
       {"(RBRushingYards*1.0/RBRushes)", kMostFirst}, {"RBLongestRun", kMostFirst}, {"RBRushingTDs", kMostFirst}, {"RBCreateRun", kMostFirst},
       {"RBMissedHoles", kFewestFirst}, {"RBFumbles", kFewestFirst}, {"RBFumblesLost", kFewestFirst}}}},
    {"Receiving", " WRAttempts > 0", " and WRCatches > Games*2", nullptr, 0,
     {{{}, {"WRAttempts", kMostFirst}, {"WRCatches", kMostFirst}, {"WRYardsReceiving", kMostFirst}, {"(WRYardsReceiving*1.0/(Games+1))", kMostFirst},
       {"(WRYardsReceiving*1.0/(WRCatches+1))", kMostFirst}, {"WRYAC", kMostFirst}, {"WRLongestRec", kMostFirst}, {"WRReceivingTDs", kMostFirst},
       {"WRGreatCatches", kMostFirst}, {"WRDroppedPasses", kFewestFirst}, {"(WRDroppedPasses*1.0/WRAttempts)", kFewestFirst},
       {"WRIncorrectRoutes", kFewestFirst}, {"RBFumbles", kFewestFirst}, {"RBFumblesLost", kFewestFirst}}}},
    {"Offensive Line",
     " (OLRunBlocks+OLPancakes+OLSacksAllowed+OLHoldingCalls+OLFalseStarts+OLMissedBlocks) > 0", nullptr, nullptr, 0,
     {{{}, {"OLRunBlocks", kMostFirst}, {"OLPancakes", kMostFirst}, {"OLSacksAllowed", kFewestFirst}, {"OLHoldingCalls", kFewestFirst},
       {"OLFalseStarts", kFewestFirst}, {"OLMissedBlocks", kFewestFirst}}}},
    {"Kicking", " (KXPA+KFGA29+KFGA39+KFGA49+KFGA50) > 0", nullptr, nullptr, 0,
     {{{}, {"KXPM", kMostFirst}, {"KXPA", kMostFirst}, {"KFGM29", kMostFirst}, {"KFGA29", kMostFirst}, {"KFGM39", kMostFirst}, {"KFGA39", kMostFirst}, {"KFGM49", kMostFirst},
       {"KFGA49", kMostFirst}, {"KFGM50", kMostFirst}, {"KFGA50", kMostFirst}, {"(KFGM29+KFGM39+KFGM49+KFGM50)", kMostFirst},
       {"(KFGA29+KFGA39+KFGA49+KFGA50)", kMostFirst}, {"KFGLong", kMostFirst}}}},
    {"Punting/Kickoffs", " (PUPunts > 0 or Kickoffs > 0)", " and PUPunts > Games*2", " and Kickoffs > Games*2", 11,
     {{{}, {"PUPunts", kMostFirst}, {"PUYards", kMostFirst}, {"(PUYards*1.0/(PUPunts+1))", kMostFirst}, {"(PUNetYards*1.0/(PUPunts+1))", kMostFirst},
       {"PUTB", kMostFirst}, {"PUIn20", kMostFirst}, {"PULG", kMostFirst}, {"PUBlocked", kMostFirst}, {"PUPReturns", kFewestFirst}, {"PUPRetYards", kFewestFirst},
       {"Kickoffs", kMostFirst}, {"KOYards", kMostFirst}, {"(KOYards*1.0/(Kickoffs+1))", kMostFirst}, {"KTB", kMostFirst}}}},
    {"Kick/Punt Returns", " (STKickoffReturns > 0 or STPuntReturns > 0)", " and STKickoffReturns > Games*2",
     " and STPuntReturns > Games*2", 6,
     {{{}, {"STKickoffReturns", kMostFirst}, {"STKickoffRetYards", kMostFirst}, {"(STKickoffRetYards*1.0/(STKickoffReturns+1))", kMostFirst},
       {"STLongKickRet", kMostFirst}, {"STKORetTDs", kMostFirst}, {"STPuntReturns", kMostFirst}, {"STPuntRetYards", kFewestFirst},
       {"(STPuntRetYards*1.0/(STPuntReturns+1))", kFewestFirst}, {"STLongPuntRet", kMostFirst}, {"STPuntRetTDs", kMostFirst}, {"STPuntFC", kMostFirst}}}},
    {"Defense",
     " (DefSoloTackles+DefAstTackles+DefSacks+DefStuffs+DefQBHurrys+DefDeflectedPasses+"
     "DefForcedFumbles+DefPassDefenses+DefMissedTackles+DefOutofPosition+DefBigPlaysAllowed) > 0",
     nullptr, nullptr, 0,
     {{{}, {"(DefSoloTackles+DefAstTackles)", kMostFirst}, {"DefSoloTackles", kMostFirst}, {"DefAstTackles", kMostFirst}, {"DefSacks", kMostFirst},
       {"DefSacksYL", kMostFirst}, {"DefStuffs", kMostFirst}, {"DefStuffsYL", kMostFirst}, {"DefQBHurrys", kMostFirst}, {"DefDeflectedPasses", kMostFirst},
       {"DefForcedFumbles", kMostFirst}, {"DefPassDefenses", kMostFirst}, {"DefMissedTackles", kFewestFirst}, {"DefOutofPosition", kFewestFirst},
       {"DefBigPlaysAllowed", kFewestFirst}}}},
    {"Defensive Turnovers", " (DefInts+DefRecFumbles+DefTDs) > 0", nullptr, nullptr, 0,
     {{{}, {"DefInts", kMostFirst}, {"DefIntYards", kMostFirst}, {"(DefIntYards*1.0/(DefInts+1))", kMostFirst}, {"DefRecFumbles", kMostFirst},
       {"DefRecFumbleYards", kMostFirst}, {"(DefRecFumbleYards*1.0/(DefRecFumbles+1))", kMostFirst}, {"DefTDs", kMostFirst}}}},
}};
// clang-format on

constexpr std::int16_t kPasserRating = 14;
// The limit on players rated in one call. It also keeps their count well inside the 16-bit number
// that the sort takes.
constexpr std::size_t kMostRated = 3000;
constexpr std::int16_t kNoLimit = 10000;

bool IsPasserRating(std::int16_t iCategory, std::int16_t iColumn) {
    return iCategory == 1 && iColumn == kPasserRating;
}

} // namespace

// The search starts at 1 because slot 0 is the empty entry. Its number stands for "not found", and
// callers test for it before they index a table.
std::int16_t LeaderCategoryIndex(const std::string& sCategory) {
    for (std::size_t i = 1; i < kCategories.size(); ++i)
        if (kCategories[i].sName == sCategory)
            return static_cast<std::int16_t>(i);
    return 0;
}

std::string LeaderCategoryName(std::int16_t iCategory) {
    if (iCategory < 1 || iCategory > kLeaderCategories)
        return {};
    return std::string(kCategories[static_cast<std::size_t>(iCategory)].sName);
}

// In the offseason the lists belong to the year before iYearStart: with 2010 there, the table read
// is that of 2009. In every other stage it is iYearStart itself.
std::int16_t StatSeasonYear() {
    const auto& cfg = *modGlobals::g_oConfig;
    return static_cast<std::int16_t>(cfg.GetStage() == "Offseason" ? cfg.iYearStart - 1 : cfg.iYearStart);
}

// Only builds the text, and leaves it empty for an unknown category or a code below 1. Passing
// code 4 with the mark on and team 5 filters on TeamId = ?, QBAttempts > 0 and QBAttempts >
// Games*10, and orders by QBYardsPassing DESC.
StatQuery GetStatLeadersSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t iQualify,
                            std::int16_t iDirection, std::int16_t iConference, std::int16_t iTeam,
                            std::int16_t iYear) {
    StatQuery q;
    const std::int16_t iCategory = LeaderCategoryIndex(sCategory);
    if (iCategory == 0 || iColumn < 1)
        return q;
    const LeaderCategory& cat = kCategories[static_cast<std::size_t>(iCategory)];
    const bool bRating = IsPasserRating(iCategory, iColumn);
    const std::string sTable = "PlayerStats" + std::to_string(iYear);

    // Only the id is read back, but the rating needs the whole line to rate it.
    q.sSql = bRating ? "Select " + sTable + ".* from " + sTable : "Select " + sTable + ".PlayerId from " + sTable;
    // A conference takes precedence, and iTeam is then ignored. The conference is held in Teams,
    // hence the join; the selected columns carry the table's name so that those of Teams stay out
    // of the result.
    if (iConference >= 1) {
        q.sSql += ", Teams where TeamId = Teams.Id and Conference = ? and ";
        q.aParams.emplace_back(iConference);
    } else {
        q.sSql += " where";
        if (iTeam > 0) {
            q.sSql += " TeamId = ? And ";
            q.aParams.emplace_back(iTeam);
        }
    }
    q.sSql += cat.sCondition;
    if (iQualify == 1) {
        const char* sQualifier = cat.sQualifierFrom && iColumn >= cat.iSplitCode ? cat.sQualifierFrom : cat.sQualifier;
        if (sQualifier)
            q.sSql += sQualifier;
    }
    // A code above 14 still gives a statement, but one without an order. The pointer stays null
    // then, so the key array is not read past its end.
    const SortKey* pKey = static_cast<std::size_t>(iColumn) <= kMostCodes
                              ? &cat.aKeys[static_cast<std::size_t>(iColumn)]
                              : nullptr;
    // One key only: equal figures, a code that orders nothing and the rows to
    // be rated come in the table's own order.
    if (pKey && pKey->sExpr && !bRating) {
        // Direction 2 reverses the column's own order and does not simply mean descending:
        // interceptions thrown run ASC by default and DESC for direction 2.
        const bool bDesc = iDirection == 2 ? !pKey->bDesc : pKey->bDesc;
        q.sSql += std::string(" Order by ") + pKey->sExpr + (bDesc ? " DESC" : " ASC");
    }
    return q;
}

// Fills alIds from index 1, with a 0 in slot 0, so iCount is one less than the size of the vector.
// An old content of alIds is replaced on every path.
void GetStatLeaders(std::int16_t iColumn, const std::string& sCategory, std::int16_t iQualify,
                    std::vector<std::int32_t>& alIds, std::int16_t& iCount, std::int16_t iDirection,
                    std::int16_t iConference, std::int16_t iTeam, std::int16_t& iLimit) {
    // The caller's variable is changed too: a limit of 0 comes back as 10000.
    if (iLimit == 0)
        iLimit = kNoLimit;
    const StatQuery q =
        GetStatLeadersSQL(iColumn, sCategory, iQualify, iDirection, iConference, iTeam, StatSeasonYear());
    // A season without a player table gives an empty list. The check has to come before the query,
    // which names that table.
    if (q.sSql.empty() || !modDatabase::g_dbStats.TableExists("PlayerStats" + std::to_string(StatSeasonYear()))) {
        alIds.assign(1, 0);
        iCount = 0;
        return;
    }
    const auto rows = modDatabase::g_dbStats.Query(q.sSql, q.aParams);
    const auto& players = *modGlobals::g_oPlayers;
    // A negative limit becomes 0, and both loops below then stop before they add the first player.
    const std::size_t nLimit = iLimit > 0 ? static_cast<std::size_t>(iLimit) : 0;

    alIds.assign(1, 0);
    if (IsPasserRating(LeaderCategoryIndex(sCategory), iColumn)) {
        // Slot 0 is a placeholder here as well, so the players stand at 1 to n, as in alIds.
        std::vector<SortEntry> entries(1);
        clsPlayerSeasonStats oStats;
        for (const auto& row : rows) {
            if (entries.size() > kMostRated)
                break;
            const auto lId = static_cast<std::int32_t>(row["PlayerId"].AsLong());
            // Players no longer in the player list are passed over before they are rated, so they
            // use up neither the rating limit nor the caller's.
            if (!players.Exists(lId))
                continue;
            oStats.LoadRecordsetStats(row, 0);
            entries.push_back({lId, oStats.GetQBRating()});
        }
        const auto n = static_cast<std::int16_t>(entries.size() - 1);
        modRosterAI::SortIdsByScore(entries, n, iDirection == 2 ? 1 : 0);
        // The caller's limit applies only after the sort. The rows arrive unordered, so stopping
        // earlier would keep the first players read and not the leaders.
        for (std::size_t i = 1; i < entries.size() && alIds.size() <= nLimit; ++i)
            alIds.push_back(entries[i].lId);
    } else {
        for (const auto& row : rows) {
            // Here the database has already ordered the rows, so reading can stop early. With a
            // limit of 10 it stops once alIds holds 11 entries, the placeholder and ten players.
            if (alIds.size() > nLimit)
                break;
            const auto lId = static_cast<std::int32_t>(row[0].AsLong());
            // A skipped player does not count towards the limit; the loop reads on and the next
            // row takes the place.
            if (players.Exists(lId))
                alIds.push_back(lId);
        }
    }
    iCount = static_cast<std::int16_t>(alIds.size() - 1);
}

} // namespace modStatSupport
