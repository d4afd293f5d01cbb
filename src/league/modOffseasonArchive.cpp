// The season's archive rows: the team's history line and its three
// coordinators' lines, with leaders, most valuable player and how it ended.
#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/clsCoach.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "season/clsRanking.h"
#include "season/clsTeamStanding.h"
#include "season/modPostseason.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/clsTeamStats.h"

#include <array>
#include <cmath>
#include <exception>
#include <unordered_map>
#include <variant>

namespace modOffseason {

namespace {

using platform::DbValue;

double Round1(double d) { return platform::RoundHalfEven(d * 10) / 10; }

// A coach's id and name ids; a post whose id names no coach keeps name ids 0.
std::array<DbValue, 3> CoachColumns(std::int32_t lCoach) {
    std::int32_t lFirst = 0, lLast = 0;
    if (const auto p = modGlobals::g_oCoaches->ItemById(lCoach)) {
        lFirst = p->lFirstName;
        lLast = p->lLastName;
    }
    // The id goes out as it came in, even when no coach was found, so a post pointing at a coach
    // who is gone is still archived under his id.
    return {DbValue(static_cast<long long>(lCoach)), DbValue(static_cast<long long>(lFirst)),
            DbValue(static_cast<long long>(lLast))};
}

// Each position group has its own weights, yet MVPOf compares the results directly, so changing
// one formula shifts the balance between positions. A quarterback with 3000 passing yards, 25
// touchdowns and 10 interceptions gets 100 + 125 - 20 = 205 before sacks, fumbles and rushing.
double MVPScore(const clsPlayerSeasonStats& s, const std::string& sPos) {
    // Shared by RB, WR and FB. Dividing by 10.0 keeps the fraction that integer division would
    // drop: 1205 rushing yards with 10 touchdowns and one lost fumble give 120.5 + 60 - 2 = 178.5.
    const double dRB = s.iRBRushingYards / 10.0 + 6 * s.iRBRushingTDs - 2 * s.iRBFumblesLost +
                       s.iWRYardsReceiving / 10.0 + 6 * s.iWRReceivingTDs - s.iWRIncorrectRoutes -
                       2 * s.iWRDroppedPasses;
    const double dTackles = s.iDefSoloTackles + s.iDefAstTackles;
    // Subtracted in all three defensive formulas; a missed tackle costs twice as much as being out
    // of position or allowing a big play.
    const double dFaults = 2 * s.iDefMissedTackles + s.iDefOutofPosition + s.iDefBigPlaysAllowed;
    if (sPos == "QB")
        return s.iQBYardsPassing / 30.0 + 5 * s.iQBPassingTDs - 2 * s.iQBPassingInts - 2 * s.iRBFumblesLost -
               s.iQBSacked + s.iRBRushingYards / 10.0 + 6 * s.iRBRushingTDs;
    if (sPos == "RB" || sPos == "WR")
        return dRB;
    if (sPos == "FB")
        return dRB + 3 * s.iOLRunBlocks - s.iOLMissedBlocks;
    if (sPos == "TE")
        return s.iWRYardsReceiving / 10.0 - 2 * s.iRBFumblesLost + 6 * s.iWRReceivingTDs - s.iWRIncorrectRoutes -
               2 * s.iWRDroppedPasses + 2 * s.iOLRunBlocks - s.iOLMissedBlocks;
    if (sPos == "C" || sPos == "OT" || sPos == "OG")
        return 3 * (s.iOLRunBlocks + s.iOLPancakes) - 2 * s.iOLSacksAllowed - s.iOLHoldingCalls -
               s.iOLFalseStarts - s.iOLMissedBlocks;
    // A made kick nets 3 and a miss costs 1: 20 made out of 25 tried gives 80 - 25 = 55.
    if (sPos == "K")
        return 4 * s.GetTotalFGM() - s.GetTotalFGA();
    if (sPos == "DE" || sPos == "DT")
        return dTackles + 4 * s.iDefSacks + 4 * s.iDefStuffs + 2 * s.iDefDeflectedPasses + 2 * s.iDefForcedFumbles +
               3 * s.iDefInts - dFaults + 5 * s.iDefTDs;
    // Tackles count half here, against full weight for the other defenders. dTackles is a double,
    // so an odd total keeps its half point.
    if (sPos == "ILB" || sPos == "OLB")
        return dTackles / 2 + 4 * s.iDefSacks + 2 * s.iDefStuffs + 2 * s.iDefForcedFumbles + 2 * s.iDefInts +
               5 * s.iDefTDs - dFaults + s.iDefDeflectedPasses + s.iDefPassDefenses;
    if (sPos == "CB" || sPos == "FS" || sPos == "SS")
        return dTackles + 4 * s.iDefSacks + 4 * s.iDefStuffs + 3 * s.iDefForcedFumbles + 4 * s.iDefInts +
               2 * s.iDefPassDefenses + 5 * s.iDefTDs - dFaults;
    // A position without a formula still competes with 0 points, and so ranks above a teammate
    // whose score is negative.
    return 0;
}

std::string PlaceText(std::int16_t iPlace) {
    switch (iPlace) {
    case 1: return "Won conference";
    case 2: return "2nd place conference";
    case 3: return "3rd place conference";
    default: return std::to_string(iPlace) + "th place conference";
    }
}

// One leader column pair: the name, and the value only when there is a leader.
void AddLeader(std::vector<DbValue>& row, const std::unordered_map<std::int16_t, modRanking::TeamStatLeader>& leaders,
               std::int16_t iTeam) {
    // A team missing from the map is treated as having leader id 0. Both outcomes below append
    // exactly two values, because the INSERT in RecordTeamHistory matches values to columns by
    // position alone.
    const auto it = leaders.find(iTeam);
    const std::int32_t lId = it == leaders.end() ? 0 : it->second.lPlayerId;
    const auto p = lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
    if (p) {
        row.emplace_back(p->GetAbbrName());
        row.emplace_back(it->second.dValue);
    } else {
        row.emplace_back("-");
        // NULL rather than 0, so that having no leader can be told from a leader whose value is 0.
        row.emplace_back(nullptr);
    }
}

// The most valuable player among a team's season rows, taken in table order.
std::int32_t MVPOf(const std::vector<const platform::DbRow*>& rows) {
    // Slot 0 is a filler: the sort and the reads after it count places from 1.
    std::vector<SortEntry> entries(1);
    for (const platform::DbRow* pRow : rows) {
        const platform::DbRow& row = *pRow;
        const std::int32_t lId = static_cast<std::int32_t>(row["PlayerId"].AsLong());
        if (lId <= 0)
            continue;
        const auto p = modGlobals::g_oPlayers->ItemById(lId);
        // A row whose player is not in the list ends the search with nobody chosen, even if
        // earlier rows were scored. A row without a positive id, by contrast, is only passed over.
        if (!p)
            return 0;
        clsPlayerSeasonStats s;
        s.LoadRecordsetStats(row, 0);
        entries.push_back({lId, MVPScore(s, p->GetPos())});
        // The size includes the filler, so the loop stops once 200 players are scored. Rows after
        // that cannot win, which is why the table order of the rows matters.
        if (entries.size() > 200)
            break;
    }
    // Leaves out the filler; with no scored player the result is 0, which callers read as nobody.
    const auto n = static_cast<std::int16_t>(entries.size() - 1);
    if (n == 0)
        return 0;
    modRosterAI::SortIdsByScoreTop(entries, n, 0, 1); // only the first place is read
    return entries[1].lId;
}

// The season table's rows by team, each team's in table order, as a team's
// own query reads them; none when the table cannot be read.
struct RowsByTeam {
    // Owns the rows that byTeam points into, so it must not be refilled or changed while those
    // pointers are in use.
    platform::DbRows rows;
    std::unordered_map<long long, std::vector<const platform::DbRow*>> byTeam;
    // Set only after the whole table has been grouped, so a true value means byTeam is complete.
    bool bRead = false;
};

// Fills the caller's object in place, because the stored pointers must refer to rows that outlive
// this call. The season is part of the table name, which cannot be a bound parameter: season 2030
// reads PlayerStats2030.
void ReadRowsByTeam(RowsByTeam& out, std::int16_t iSeason) {
    try {
        out.rows = modDatabase::g_dbStats.Query("SELECT * FROM PlayerStats" + std::to_string(iSeason));
        for (const auto& row : out.rows) {
            // Matched as a team's query matches its id: a whole number.
            const auto& team = row["TeamId"].Raw();
            // An id stored as a real joins its whole number, so 12.0 lands with team 12. 12.5,
            // text or an empty value lands with no team.
            if (const auto* pWhole = std::get_if<long long>(&team))
                out.byTeam[*pWhole].push_back(&row);
            else if (const auto* pReal = std::get_if<double>(&team); pReal && *pReal == std::floor(*pReal))
                out.byTeam[static_cast<long long>(*pReal)].push_back(&row);
        }
        out.bRead = true;
    } catch (const std::exception&) {
        // A failure is not passed on: the archive is still written, with a dash for each team's
        // most valuable player. Clearing drops groups that were only partly filled.
        out.byTeam.clear();
        out.bRead = false;
    }
}

// How the season ended for the team, given the playoff games it played that
// season (read only in the playoff formats).
std::string SeasonResultText(std::int16_t iTeam, std::int16_t iSeason, std::int16_t iConfPlace, long long lCount) {
    // The checks run from the strongest ending to the weakest: playoff round by number of games
    // played, then a bowl game, then the conference place. An empty text means the ending could
    // not be named.
    auto& db = modDatabase::g_dbStats;
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    // The number of games shows only that a team reached the final; this flag tells the winner
    // from the loser.
    const bool bChamp = pTeam && pTeam->TeamStanding()->iNatChamp == 1;
    const std::int16_t iFormat = modGlobals::g_oConfig->iPostseason;
    const char* sFinal = bChamp ? "National championship" : "Championship game";
    // Four rounds here: a team with 3 playoff games went out in the semifinals, and one with 4
    // played the final. No games leaves the switch and goes on to the bowl lookup, while a count
    // beyond the last round gives an empty text.
    if (iFormat == 1) {
        switch (lCount) {
        case 0: break;
        case 1: return "Round 1 of the playoffs";
        case 2: return "Round 2 of the playoffs";
        case 3: return "Playoff semifinals";
        case 4: return sFinal;
        default: return "";
        }
    } else if (iFormat == 2) {
        switch (lCount) {
        case 0: break;
        case 1: return "Playoff semifinals";
        case 2: return sFinal;
        default: return "";
        }
    }
    // Reached with any other format, or with no playoff game played. The team may stand on either
    // side of the bowl, so its id is bound twice.
    if (const auto bowl = db.QueryRow(
            "SELECT BowlId, Winner FROM BowlHistory WHERE (Team1 = ? OR Team2 = ?) AND Year = ?",
            {static_cast<int>(iTeam), static_cast<int>(iTeam), static_cast<int>(iSeason)})) {
        const auto name = db.QueryRow("SELECT Name FROM BowlGames WHERE Id = ?", {(*bowl)["BowlId"]});
        // A bowl that was played but has no entry in BowlGames gives an empty text, not the
        // conference place.
        if (!name)
            return "";
        return ((*bowl)["Winner"].AsLong() == iTeam ? "Won the " : "Lost the ") + (*name)["Name"].AsText();
    }
    return PlaceText(iConfPlace);
}

// Has to name the same formats that SeasonResultText handles by game count. For a format missing
// here the count stays 0, and playoff teams would be described by bowl or conference place.
bool PlayoffFormat() {
    const std::int16_t iFormat = modGlobals::g_oConfig->iPostseason;
    return iFormat == 1 || iFormat == 2;
}

// The season's playoff games of every team, read at once: the table keeps every
// season's games, and a count for each team read all of them. A row counts for
// the team whose id its TeamId equals as a number, as the count's own match
// has it; one holding no number counts for nobody.
std::unordered_map<long long, long long> PlayoffGamesByTeam(std::int16_t iSeason) {
    std::unordered_map<long long, long long> games;
    const auto rows = modDatabase::g_dbStats.Query("SELECT TeamId FROM Playoffs WHERE Year = ?",
                                                    {static_cast<int>(iSeason)});
    for (const auto& row : rows) {
        const auto& team = row[0].Raw();
        // The map starts a new team at 0 before adding. For reals, 7.0 counts for team 7 and 7.5
        // for nobody; the bound takes in every 16-bit id and keeps a huge or infinite value from
        // reaching the conversion to long long, where it would not fit.
        if (const auto* pWhole = std::get_if<long long>(&team))
            ++games[*pWhole];
        else if (const auto* pReal = std::get_if<double>(&team);
                 pReal && *pReal == std::floor(*pReal) && std::abs(*pReal) <= 32768)
            ++games[static_cast<long long>(*pReal)];
    }
    return games;
}

} // namespace

// Answers for one team with a query of its own, but scores through the same MVPOf as the archive.
// The result is 0 when the team has no rows or the season's table cannot be read.
std::int32_t GetTeamMVP(std::int16_t iTeam) {
    try {
        const std::int16_t iSeason = modGlobals::g_oConfig->iYearStart;
        const auto rows = modDatabase::g_dbStats.Query(
            "SELECT * FROM PlayerStats" + std::to_string(iSeason) + " WHERE TeamId = ?", {static_cast<int>(iTeam)});
        // These pointers refer into rows, which has to stay alive until MVPOf returns.
        std::vector<const platform::DbRow*> team;
        team.reserve(rows.size());
        for (const auto& row : rows)
            team.push_back(&row);
        return MVPOf(team);
    } catch (const std::exception&) {
        return 0;
    }
}

// Counts one team's playoff games and leaves the wording to SeasonResultText, as the archive does
// with its counts for the whole league. Database errors are not caught here and reach the caller.
std::string GetSeasonResult(std::int16_t iTeam, std::int16_t iSeason, std::int16_t iConfPlace) {
    long long lCount = 0;
    if (PlayoffFormat())
        lCount = modDatabase::g_dbStats
                     .QueryValue("SELECT COUNT(*) FROM Playoffs WHERE TeamId = ? AND Year = ?",
                                 {static_cast<int>(iTeam), static_cast<int>(iSeason)})
                     .AsLong();
    return SeasonResultText(iTeam, iSeason, iConfPlace, lCount);
}

// Gathers the ranks, conference places, leaders, player rows and playoff counts for the whole
// league first, then writes four rows per team inside one transaction. aiConfPlace is an output as
// well: its old content is replaced, and the caller gets each team's place indexed by team id, 0
// where none was found.
void RecordTeamHistory(std::vector<std::int16_t>& aiConfPlace) {
    // Slot 0 stays empty so that categories 1 to 9 index directly. Below, 1 to 3 go to the
    // offensive coordinator's row, 4 to 6 to the defensive coordinator's and 7 to 9 to the special
    // teams coach's.
    std::array<std::vector<std::int16_t>, 10> aiRanks;
    for (std::int16_t i = 1; i <= 9; ++i)
        modRanking::RankTeamStats(i, aiRanks[static_cast<std::size_t>(i)]);
    // A team the ranking has no slot for gets rank 0 instead of a read past the end.
    const auto Rank = [&](int iCategory, std::int16_t iTeam) -> int {
        const auto& v = aiRanks[static_cast<std::size_t>(iCategory)];
        return iTeam >= 0 && static_cast<std::size_t>(iTeam) < v.size() ? v[static_cast<std::size_t>(iTeam)] : 0;
    };

    // The table gets at least 201 slots and grows when a team id is above 200, so each positive
    // team id has a slot.
    std::int16_t iMaxId = 200;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        iMaxId = std::max(iMaxId, pTeam->Id);
    aiConfPlace.assign(static_cast<std::size_t>(iMaxId) + 1, 0);
    for (const auto& pConf : *modGlobals::g_oConferences) {
        std::vector<std::int16_t> aiTeams;
        const std::int16_t n = modPostseason::GetConferenceStandings(pConf->Id, aiTeams, 0);
        // The standings count from 1, so j is both the index and the place. Both limits are
        // needed: n for the entries filled in, GetTotalTeams for the size of the conference.
        for (std::int16_t j = 1; j <= n && j <= pConf->GetTotalTeams(); ++j) {
            const std::int16_t iTeam = aiTeams[static_cast<std::size_t>(j)];
            if (iTeam >= 0 && iTeam <= iMaxId)
                aiConfPlace[static_cast<std::size_t>(iTeam)] = j;
        }
    }

    auto& db = modDatabase::g_dbStats;
    const std::int16_t iSeason = modGlobals::g_oConfig->iYearStart;
    // The season's leaders and rows are read once for every team: a query of
    // each team's leaders and most valuable player scanned the whole table each time.
    const auto passing = modRanking::GetTeamStatLeaders("Pass");
    const auto rushing = modRanking::GetTeamStatLeaders("Rushing");
    const auto receiving = modRanking::GetTeamStatLeaders("Receiving");
    RowsByTeam seasonRows;
    ReadRowsByTeam(seasonRows, iSeason);
    // Outside the playoff formats the table is not queried and each team looks up as 0 games.
    const auto playoffGames = PlayoffFormat() ? PlayoffGamesByTeam(iSeason) : std::unordered_map<long long, long long>{};
    // The rows of all teams are committed together after the loop, so a season is not committed
    // with only some of its teams.
    platform::Database::Transaction tx(db);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        const std::int16_t t = pTeam->Id;
        modGlobalFunctions::ProgressTick(1);
        platform::Host().DoEvents();
        modGlobalFunctions::ProgressTick(1);
        const auto oStats = pTeam->TeamStats();
        const auto oOpp = pTeam->OppTeamStats();
        const auto oStand = pTeam->TeamStanding();

        // One writer for both coordinator tables, which share their columns. The table name is
        // joined into the text because it cannot be bound, so pass only fixed names.
        const auto WriteCoord = [&](const char* sTable, std::int32_t lCoach, double dRush, double dPass, int iPoints,
                                    int iRushRank, int iPassRank, int iPointsRank) {
            const auto c = CoachColumns(lCoach);
            db.Execute(std::string("INSERT INTO ") + sTable +
                           " (CoachId, FirstName, LastName, TeamId, Season, RushingYards, PassingYards, "
                           "SeasonPoints, RushingRank, PassingRank, PointsRank) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                       {c[0], c[1], c[2], static_cast<int>(t), static_cast<int>(iSeason), dRush, dPass, iPoints,
                        iRushRank, iPassRank, iPointsRank});
            modGlobalFunctions::ProgressTick(1);
        };
        WriteCoord("OffCoord", pTeam->OffCoord, oStats->GetRushingYardsPerGame(), oStats->GetPassingYardsPerGame(),
                   oStand->PtsFor, Rank(1, t), Rank(2, t), Rank(3, t));
        // The defence is measured by what opponents gained: their yards per game, the points
        // allowed and categories 4 to 6.
        WriteCoord("DefCoord", pTeam->DefCoord, oOpp->GetRushingYardsPerGame(), oOpp->GetPassingYardsPerGame(),
                   oStand->PtsAllowed, Rank(4, t), Rank(5, t), Rank(6, t));

        const auto st = CoachColumns(pTeam->STCoach);
        // The column is called net but has always held the gross average.
        db.Execute("INSERT INTO STCoach (CoachId, FirstName, LastName, TeamId, Season, PuntNet, PuntRetAve, "
                   "KickRetAve, PuntNetRank, PuntRetRank, KickRetRank) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                   {st[0], st[1], st[2], static_cast<int>(t), static_cast<int>(iSeason),
                    Round1(oStats->GetPuntAverage()), Round1(oStats->GetPuntRetAverage()),
                    Round1(oStats->GetKickRetAverage()), Rank(7, t), Rank(8, t), Rank(9, t)});
        modGlobalFunctions::ProgressTick(1);

        // Starts from a default ranking, so a team with no entry still gets its history row.
        clsRanking oRank;
        if (const auto p = modGlobals::g_oRankings->ItemById(t))
            oRank = *p;
        const auto hc = CoachColumns(pTeam->HeadCoach);
        // The order must follow the column list of the TeamHistory INSERT. These 22 values, six
        // for the leaders, one for the most valuable player and one for the result make its 30
        // columns; adding or moving one means changing both places.
        std::vector<DbValue> row{hc[0],
                                 hc[1],
                                 hc[2],
                                 static_cast<int>(t),
                                 static_cast<int>(iSeason),
                                 static_cast<int>(oStand->TotalWins),
                                 static_cast<int>(oStand->TotalLosses),
                                 static_cast<int>(oStand->ConfWins),
                                 static_cast<int>(oStand->ConfLosses),
                                 static_cast<int>(oStand->PostseasonWins),
                                 static_cast<int>(oStand->PostseasonLosses),
                                 static_cast<int>(oStand->iConfChamp),
                                 static_cast<int>(oStand->iNatChamp),
                                 static_cast<int>(oRank.CoachPollRank),
                                 static_cast<int>(oRank.MediaPollRank),
                                 static_cast<int>(oRank.CPCSRank),
                                 static_cast<int>(oRank.DMCSRank),
                                 oRank.OffenseYards,
                                 static_cast<int>(oRank.OffenseRank),
                                 oRank.DefenseYards,
                                 static_cast<int>(oRank.DefenseRank),
                                 modRanking::GetLetterGrade(static_cast<std::int16_t>(
                                     platform::RoundHalfEven(pTeam->GetGrades(6))))};
        AddLeader(row, passing, t);
        AddLeader(row, rushing, t);
        AddLeader(row, receiving, t);
        // Stays 0, and so ends as a dash, when the season table could not be read or holds no rows
        // for this team.
        std::int32_t lMVP = 0;
        if (seasonRows.bRead) {
            const auto it = seasonRows.byTeam.find(t);
            if (it != seasonRows.byTeam.end())
                lMVP = MVPOf(it->second);
        }
        const auto pMVP = modGlobals::g_oPlayers->ItemById(lMVP);
        row.emplace_back(pMVP ? pMVP->GetPos() + " " + pMVP->GetAbbrName() : std::string("-"));
        // A negative id becomes a huge size_t, so the one comparison guards both ends.
        const std::int16_t iPlace =
            static_cast<std::size_t>(t) < aiConfPlace.size() ? aiConfPlace[static_cast<std::size_t>(t)] : 0;
        // Teams without a playoff game have no entry in the map, which counts as 0 games.
        const auto itGames = playoffGames.find(t);
        const std::string sResult =
            SeasonResultText(t, iSeason, iPlace, itGames == playoffGames.end() ? 0 : itGames->second);
        // An unnamed ending is stored as an empty database value, not as a text of length zero.
        if (sResult.empty())
            row.emplace_back();
        else
            row.emplace_back(sResult);
        db.Execute("INSERT INTO TeamHistory (CoachId, FirstName, LastName, TeamId, Season, SeasonWins, SeasonLosses, "
                   "ConfWins, ConfLosses, PostseasonWins, PostseasonLosses, ConfChamp, LeagueChamp, CoachPoll, "
                   "MediaPoll, CPURank, DMCSRank, OffenseYards, OffenseRank, DefenseYards, DefenseRank, "
                   "OverallGrade, PassingLeader, PassingValue, RushingLeader, RushingValue, ReceivingLeader, "
                   "ReceivingValue, TeamMVP, Result) "
                   "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                   row);
        modGlobalFunctions::ProgressTick(1);
    }
    // Reached only when the rows of every team were inserted; an exception in the loop skips it.
    tx.Commit();
}

} // namespace modOffseason
