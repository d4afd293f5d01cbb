// Season leaders of a statistic, league-wide or within one team, from the
// current season's player statistics table, and the leader lines of a team.
#include "season/modRanking.h"

#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "stats/clsPlayerSeasonStats.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace modRanking {

namespace {

struct LeaderCategory {
    const char* sName;
    const char* sValue;     // the figure returned, an expression of the row's columns
    const char* sCondition; // who qualifies
    const char* sOrder;     // best first; equal leaders go to the lower player id
};

constexpr std::array<LeaderCategory, 9> kLeaderCategories{{
    {"Pass", "QBYardsPassing", "QBAttempts > 0", "QBYardsPassing Desc"},
    {"Rushing", "RBRushingYards", "RBRushes > 0", "RBRushingYards Desc"},
    {"Receiving", "WRYardsReceiving", "WRAttempts > 0", "WRYardsReceiving Desc"},
    {"Int", "DefInts", "DefInts > 0", "DefInts Desc, DefIntYards Desc"},
    {"Sack", "DefSacks", "DefSacks > 0", "DefSacks Desc, DefSacksYL Desc"},
    {"Tackles", "(DefSoloTackles + DefAstTackles)", "(DefSoloTackles + DefAstTackles) > 0",
     "(DefSoloTackles + DefAstTackles) Desc"},
    {"Pass Rush", "(DefSacks + DefQBHurrys + DefDeflectedPasses)", "(DefSacks + DefQBHurrys + DefDeflectedPasses) > 0",
     "(DefSacks + DefQBHurrys + DefDeflectedPasses) Desc"},
    {"DB", "(DefInts + DefPassDefenses)", "(DefInts + DefPassDefenses) > 0", "(DefInts + DefPassDefenses) Desc"},
    {"Toast", "DefBigPlaysAllowed", "DefBigPlaysAllowed > 0", "DefBigPlaysAllowed Desc"},
}};

} // namespace

std::string SeasonStatsTable(std::int16_t iYear) { return "PlayerStats" + std::to_string(iYear); }

namespace {

const LeaderCategory* FindLeaderCategory(const std::string& sCategory) {
    for (const auto& c : kLeaderCategories)
        if (sCategory == c.sName)
            return &c;
    return nullptr;
}

// The category's query over the season table, best first: of the league, of
// the team bound to its one parameter, or of the league with each row's team
// in a first column.
enum class LeaderScope { League, OneTeam, ByTeam };
std::string LeaderQuery(const LeaderCategory& c, LeaderScope scope) {
    std::string sSql = std::string("Select ") + (scope == LeaderScope::ByTeam ? "TeamId, " : "") + "PlayerId, " +
                       c.sValue + " from " + SeasonStatsTable(modGlobals::g_oConfig->iYearStart) + " where ";
    if (scope == LeaderScope::OneTeam)
        sSql += "TeamId = ? and ";
    return sSql + c.sCondition + " Order by " + c.sOrder + ", PlayerId";
}

} // namespace

double GetStatLeader(const std::string& sCategory, std::int16_t iTeam, std::int32_t& lPlayerId) {
    const LeaderCategory* pCategory = FindLeaderCategory(sCategory);
    if (!pCategory)
        return 0;
    try {
        std::vector<platform::DbValue> params;
        if (iTeam > 0)
            params.emplace_back(static_cast<int>(iTeam));
        const auto rows = modDatabase::g_dbStats.Query(
            LeaderQuery(*pCategory, iTeam > 0 ? LeaderScope::OneTeam : LeaderScope::League), params);
        if (rows.empty())
            return 0;
        lPlayerId = static_cast<std::int32_t>(rows.front()[0].AsLong());
        return rows.front()[1].AsDouble();
    } catch (const platform::DatabaseError&) {
        // No season table yet: no leader.
        return 0;
    }
}

std::unordered_map<std::int16_t, TeamStatLeader> GetTeamStatLeaders(const std::string& sCategory) {
    std::unordered_map<std::int16_t, TeamStatLeader> leaders;
    const LeaderCategory* pCategory = FindLeaderCategory(sCategory);
    if (!pCategory)
        return leaders;
    try {
        // The league's list in the leaders' order: a team's first row is the
        // one its own query would find first. Only teams above 0 have leaders.
        for (const auto& row : modDatabase::g_dbStats.Query(LeaderQuery(*pCategory, LeaderScope::ByTeam))) {
            // A team's own query matches its id as a number: NULL, text or a
            // fraction matches no team.
            const auto& team = row[0].Raw();
            long long lTeam = 0;
            if (const auto* pWhole = std::get_if<long long>(&team))
                lTeam = *pWhole;
            else if (const auto* pReal = std::get_if<double>(&team); pReal && *pReal == std::floor(*pReal))
                lTeam = static_cast<long long>(*pReal);
            else
                continue;
            if (lTeam > 0 && lTeam <= std::numeric_limits<std::int16_t>::max())
                leaders.try_emplace(static_cast<std::int16_t>(lTeam),
                                    TeamStatLeader{static_cast<std::int32_t>(row[1].AsLong()), row[2].AsDouble()});
        }
    } catch (const platform::DatabaseError&) {
        leaders.clear(); // no season table yet: no leaders
    }
    return leaders;
}

namespace {

using platform::FormatNumber;
using S = clsPlayerSeasonStats;

std::string N(long long l) { return std::to_string(l); }

// A team's leader in one statistic: who qualifies, who leads (equal leaders go
// to the lower player id), and his figures.
struct TeamLeaderLine {
    const char* sCondition;
    const char* sOrder;
    std::string (*fnFigures)(const S&);
};

const TeamLeaderLine kPassing{"QBAttempts > 0", "QBYardsPassing Desc", [](const S& s) {
    return N(s.iQBYardsPassing) + " YDS, " + N(s.iQBPassingTDs) + "-" + N(s.iQBPassingInts) + " TD/INT, " +
           FormatNumber(s.GetQBRating(), 1) + " RAT)";
}};
const TeamLeaderLine kRushing{"RBRushes > 0", "RBRushingYards Desc", [](const S& s) {
    return N(s.iRBRushingYards) + " YDS, " + FormatNumber(s.GetRBYardsPerCarry(), 2) + " YPC, " +
           N(s.iRBRushingTDs) + " TD)";
}};
const TeamLeaderLine kReceiving{"WRAttempts > 0", "WRYardsReceiving Desc", [](const S& s) {
    return N(s.iWRCatches) + " REC, " + N(s.iWRYardsReceiving) + " YDS, " + N(s.iWRReceivingTDs) + " TD)";
}};
const TeamLeaderLine kBlocking{"OLRunBlocks > 0", "OLRunBlocks Desc", [](const S& s) {
    return N(s.iOLRunBlocks) + " KRB, " + N(s.iOLPancakes) + " PAN, " + N(s.iOLSacksAllowed) + " SA)";
}};
const TeamLeaderLine kInterception{"DefInts > 0", "DefInts Desc, DefIntYards Desc", [](const S& s) {
    return N(s.iDefInts) + " INT, " + N(s.iDefIntYards) + " YDS, " + N(s.iDefTDs) + " TD)";
}};
const TeamLeaderLine kPassDefense{"DefPassDefenses > 0", "DefPassDefenses Desc",
                                  [](const S& s) { return N(s.iDefPassDefenses) + " PDEF)"; }};
const TeamLeaderLine kSack{"DefSacks > 0", "DefSacks Desc, DefSacksYL Desc", [](const S& s) {
    return FormatNumber(s.iDefSacks) + (s.iDefSacks == 1 ? " SACK - " : " SACKS - ") + N(s.iDefSackYL) + " YDS)";
}};
const TeamLeaderLine kTackle{"(DefSoloTackles + DefAstTackles) > 0", "(DefSoloTackles + DefAstTackles) Desc",
                             [](const S& s) {
    return FormatNumber(s.GetDefTotalTackles()) + " TOT, " + FormatNumber(s.iDefSoloTackles) + " SOLO, " +
           FormatNumber(s.iDefAstTackles) + " AST)";
}};
// The kicker who made the most extra points among those who tried one.
const TeamLeaderLine kKicking{"KXPA > 0", "KXPM Desc", [](const S& s) {
    return N(s.GetTotalFGM()) + "/" + N(s.GetTotalFGA()) + " FG, " + N(s.iKFGLong) + " LNG, " + N(s.iKXPM) + "/" +
           N(s.iKXPA) + " XP)";
}};
const TeamLeaderLine kPunting{"PUYards > 0", "PUYards Desc", [](const S& s) {
    return FormatNumber(s.GetPuntingAve(), 1) + " AVG, " + FormatNumber(s.GetNetPuntingAve(), 1) + " NET, " +
           N(s.iPNLG) + " LNG, " + N(s.iPNIn20) + " In20)";
}};
const TeamLeaderLine kPuntReturn{"STPuntRetYards > 0", "STPuntRetYards Desc", [](const S& s) {
    return FormatNumber(s.GetPuntRetAve(), 1) + " AVG, " + N(s.iLongPuntRet) + " LNG, " + N(s.iPuntRetTDs) + " TD)";
}};
const TeamLeaderLine kKickReturn{"STKickoffRetYards > 0", "STKickoffRetYards Desc", [](const S& s) {
    return FormatNumber(s.GetKickRetAve(), 1) + " AVG, " + N(s.iLongKickRet) + " LNG, " + N(s.iKORetTDs) + " TD)";
}};

// "-" when the team has no leader or the season has no table yet.
std::string LeaderLine(const TeamLeaderLine& l, std::int16_t iTeam) {
    try {
        const auto row = modDatabase::g_dbStats.QueryRow(
            "Select * from " + SeasonStatsTable(modGlobals::g_oConfig->iYearStart) + " where " + l.sCondition +
                " and TeamId = ? Order by " + l.sOrder + ", PlayerId",
            {iTeam});
        if (!row || (*row)["PlayerId"].AsLong() <= 0)
            return "-";
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(static_cast<std::int32_t>((*row)["PlayerId"].AsLong()));
        if (!pPlayer)
            return "-";
        clsPlayerSeasonStats line;
        line.LoadRecordsetStats(*row, 0);
        return pPlayer->GetAbbrName() + " (" + l.fnFigures(line);
    } catch (const platform::DatabaseError&) {
        return "-";
    }
}

} // namespace

std::string GetTeamPassingLeader(std::int16_t iTeam) { return LeaderLine(kPassing, iTeam); }
std::string GetTeamRushingLeader(std::int16_t iTeam) { return LeaderLine(kRushing, iTeam); }
std::string GetTeamReceivingLeader(std::int16_t iTeam) { return LeaderLine(kReceiving, iTeam); }
std::string GetTeamBlockingLeader(std::int16_t iTeam) { return LeaderLine(kBlocking, iTeam); }
std::string GetTeamInterceptionLeader(std::int16_t iTeam) { return LeaderLine(kInterception, iTeam); }
std::string GetTeamPassDefenseLeader(std::int16_t iTeam) { return LeaderLine(kPassDefense, iTeam); }
std::string GetTeamSackLeader(std::int16_t iTeam) { return LeaderLine(kSack, iTeam); }
std::string GetTeamTackleLeader(std::int16_t iTeam) { return LeaderLine(kTackle, iTeam); }
std::string GetTeamKickingLeader(std::int16_t iTeam) { return LeaderLine(kKicking, iTeam); }
std::string GetTeamPuntingLeader(std::int16_t iTeam) { return LeaderLine(kPunting, iTeam); }
std::string GetTeamPuntReturnLeader(std::int16_t iTeam) { return LeaderLine(kPuntReturn, iTeam); }
std::string GetTeamKickReturnLeader(std::int16_t iTeam) { return LeaderLine(kKickReturn, iTeam); }

} // namespace modRanking
