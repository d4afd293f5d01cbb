// The season awards: the preseason watch lists of the eleven position awards,
// each player's award score, and the finalists of week 13.
#include "season/modRanking.h"

#include "season/AwardBands.h"

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "league/modRosterAI.h"
#include "core/clsCoach.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace modRanking {

namespace {

// Replaces a candidate list with the ids of entries 1 on (players, or coaches
// with iCoaches 1), A to Z by last and first name; empty entries list nobody.
void ListByName(clsWatchList& list, std::vector<SortEntry>& ids, std::int16_t iCoaches) {
    list = clsWatchList{};
    modRosterAI::SortIdsByName(ids, static_cast<std::int16_t>(ids.size() - 1), 0, iCoaches);
    for (std::size_t i = 1; i < ids.size(); ++i) {
        if (ids[i].lId <= 0)
            continue;
        auto pWatch = std::make_shared<clsWatch>();
        pWatch->Id = ids[i].lId;
        list.Add(pWatch);
    }
}

} // namespace

void FillAwardWatchList(std::int16_t iAward) {
    auto& list = modGlobals::g_oAwardFinalists[iAward];
    list = clsWatchList{};
    std::vector<SortEntry> entries(1);
    for (std::int32_t i = 1; i <= modGlobals::g_oTeams->Count(); ++i)
        for (const std::int32_t lId : bands::WatchedEntries(iAward, *modGlobals::g_oTeams->Item(i)))
            entries.push_back({lId, 0.0});
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const auto pPlayer = entries[i].lId > 0 ? modGlobals::g_oPlayers->ItemById(entries[i].lId) : nullptr;
        if (!pPlayer)
            continue;
        if (iAward == 11)
            entries[i].dScore = std::max(pPlayer->PlayerSkills().KickReturn, pPlayer->PlayerSkills().PuntReturn);
        else
            entries[i].dScore = pPlayer->GetOverall();
    }
    const auto iCount = static_cast<std::int16_t>(entries.size() - 1);
    modRosterAI::SortIdsByScore(entries, iCount, 0);
    const double dTeams = modGlobals::g_oTeams->Count();
    const std::size_t n = bands::WatchListCount(dTeams);
    // The best n, then by name. A player met twice (a starter in two watched
    // slots) is listed once and the list goes on; empty slots list nobody.
    std::vector<SortEntry> best(1);
    for (std::size_t i = 1; i <= std::min(n, entries.size() - 1); ++i)
        best.push_back(entries[i]);
    ListByName(list, best, 0);
}

void SetPreseasonWatchLists() {
    for (std::int16_t iAward = 1; iAward <= 11; ++iAward)
        FillAwardWatchList(iAward);
}

double AwardScore(const clsPlayerSeasonStats& st, std::int16_t iPos) {
    const auto& s = st;
    switch (iPos) {
    case 1:
        return s.iQBYardsPassing / 32.0 + 5 * s.iQBPassingTDs - 2 * s.iQBPassingInts - s.iRBFumblesLost +
               s.iRBRushingYards / 15.0 + 4 * s.iRBRushingTDs;
    case 2:
        return s.iRBRushingYards / 15.0 + 5 * s.iRBRushingTDs - s.iRBFumblesLost + s.iWRYardsReceiving / 15.0 +
               5 * s.iWRReceivingTDs;
    case 3: // a fullback's catches count only when they score
        return s.iRBRushingYards / 8.0 + 6 * s.iRBRushingTDs - s.iRBFumblesLost + 6 * s.iWRReceivingTDs -
               s.iWRDroppedPasses / 2.0 + 2 * s.iOLRunBlocks;
    case 4:
        return s.iRBRushingYards / 12.0 + 6 * s.iRBRushingTDs + s.iWRYardsReceiving / 9.0 + 6 * s.iWRReceivingTDs -
               s.iWRDroppedPasses / 2.0 + 4;
    case 5:
        return s.iWRYardsReceiving / 8.0 + 6 * s.iWRReceivingTDs + 1.5 * s.iOLRunBlocks - s.iWRDroppedPasses / 2.0;
    case 6:
    case 7:
    case 8:
        return 3 * (s.iOLRunBlocks + s.iOLPancakes) - 2 * s.iOLSacksAllowed - s.iOLHoldingCalls - s.iOLFalseStarts -
               s.iOLMissedBlocks;
    case 9:
    case 10: {
        double d = s.iDefSoloTackles + s.iDefAstTackles / 1.5 + 7 * s.iDefSacks + 4.5 * s.iDefStuffs +
                   2 * s.iDefDeflectedPasses + 2 * s.iDefForcedFumbles + 4 * s.iDefInts - s.iDefMissedTackles -
                   s.iDefOutofPosition - s.iDefBigPlaysAllowed + 5 * s.iDefTDs;
        if (iPos == 9)
            d -= s.iDefSoloTackles / 3; // an end's tackles weigh less than a tackle's
        return d;
    }
    case 11:
    case 12:
        return s.iDefSoloTackles / 1.5 + s.iDefAstTackles / 2.5 + 4 * s.iDefSacks + 2 * s.iDefStuffs +
               2 * s.iDefForcedFumbles + 3 * s.iDefInts + 5 * s.iDefTDs - s.iDefMissedTackles - s.iDefOutofPosition -
               s.iDefBigPlaysAllowed + s.iDefDeflectedPasses + s.iDefPassDefenses;
    case 13:
    case 14:
    case 15: {
        double d = s.iDefAstTackles / 2.2 + s.iDefSoloTackles / 1.5 + 3 * s.iDefSacks + 2 * s.iDefStuffs +
                   2 * s.iDefForcedFumbles + 7 * s.iDefInts + 2 * s.iDefPassDefenses + 5 * s.iDefTDs -
                   s.iDefMissedTackles - s.iDefOutofPosition - s.iDefBigPlaysAllowed - 5;
        if (iPos == 13)
            d += 2 * s.iDefInts; // a corner's interceptions are the rarer feat
        return d;
    }
    case 16: return s.GetPoints();
    case 17: return s.GetPuntingAve() / 2 + s.GetNetPuntingAve() + 2 * s.iPNIn20;
    default: return 0;
    }
}

namespace {

// A season row's player and the award score the row holds, when it holds a real.
struct HeldScore {
    std::int32_t lId = 0;
    bool bReal = false;
    double dScore = 0;
};

// The season table's rows in the table's order, which is the order the scores
// are written in. None when an id stands on two rows (a table without its
// unique index): each write reaches every row of the id, so each row must be
// scored from its own line, in turn, as it is read.
std::optional<std::vector<HeldScore>> HeldScores(platform::Database& db, const std::string& sTable) {
    std::vector<HeldScore> held;
    std::unordered_set<std::int32_t> seen;
    bool bTwice = false;
    db.QueryEach("Select PlayerId, Award from " + sTable + " Order by rowid", [&](const platform::DbCells& row) {
        HeldScore h;
        h.lId = static_cast<std::int32_t>(row.AsLong(0));
        h.bReal = row.KindOf(1) == platform::DbCells::Kind::Real;
        h.dScore = h.bReal ? row.AsDouble(1) : 0;
        bTwice = bTwice || !seen.insert(h.lId).second;
        held.push_back(h);
    });
    if (bTwice)
        return std::nullopt;
    return held;
}

} // namespace

void ComputeAwardScores() {
    auto& db = modDatabase::g_dbStats;
    const std::int16_t iYear = modGlobals::g_oConfig->iYearStart;
    const std::string sTable = SeasonStatsTable(iYear);
    const auto held = HeldScores(db, sTable);
    // The lines come from the season's rows kept in memory when those are
    // current, else from one read of the table: reading every wide row again,
    // twice a season, cost more than scoring them.
    clsPlayerSeasonStats lines;
    std::vector<platform::DbRow> rows;
    if (held) {
        lines.OpenPlayerRecordset(iYear, 0);
        lines.ReadWholeTableLines();
    } else {
        rows = db.Query("Select * from " + sTable);
    }
    platform::Database::KeptSql update("Update " + sTable + " set Award = ? where PlayerId = ?");
    platform::Database::Savepoint save(db, "award_scores");
    const std::size_t n = held ? held->size() : rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t lId = held ? (*held)[i].lId : static_cast<std::int32_t>(rows[i]["PlayerId"].AsLong());
        // The player's position now, not the one the row was started with.
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        if (!pPlayer)
            continue; // a row of nobody keeps the score it had
        double dRaw = 0;
        if (!held) {
            clsPlayerSeasonStats line;
            line.LoadRecordsetStats(rows[i], 0);
            dRaw = AwardScore(line, pPlayer->pos);
        } else if (lines.FindPlayerRecord(lId)) {
            lines.LoadAllStats();
            dRaw = AwardScore(lines, pPlayer->pos);
        } else {
            continue; // the row could not be read again: it keeps its score
        }
        const double dScore = platform::RoundTo(dRaw, 2);
        // A row that holds this very score already is left unwritten: the
        // write would leave every byte of the file as it was, and still mark
        // the table changed, so that the season's kept rows are read again.
        if (held && (*held)[i].bReal &&
            std::bit_cast<std::uint64_t>((*held)[i].dScore) == std::bit_cast<std::uint64_t>(dScore))
            continue;
        const platform::DbValue values[] = {dScore, lId};
        db.Execute(update, values);
    }
    save.Release();
}

std::string AwardNameWith(const std::string& sName, const std::string& sWord) {
    const auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // The word ends the name when it stands as a word of its own there.
    const std::string sTail = " " + lower(modGlobalFunctions::TrimText(sWord));
    const std::string sLower = " " + lower(sName);
    if (sTail.size() > 1 && sLower.size() >= sTail.size() &&
        sLower.compare(sLower.size() - sTail.size(), sTail.size(), sTail) == 0)
        return sName;
    return sName + sWord;
}

namespace {

// The award's candidates, best first: player id and score. Equal scores go to
// the lower id, so a season replays the same.
std::string AwardQuery(std::int16_t iAward) {
    const std::string sFrom = SeasonStatsTable(modGlobals::g_oConfig->iYearStart);
    if (iAward == 11) {
        // Return men of any position, by yards and touchdowns on returns.
        const char* sScore = "(STKickoffRetYards / 50.0 + STPuntRetYards / 25.0 + (STPuntRetTDs + STKORetTDs) * 10)";
        return std::string("Select PlayerId, ") + sScore + " from " + sFrom + " Order by " + sScore +
               " DESC, PlayerId";
    }
    const char* sWhere = "";
    switch (iAward) {
    case 1: sWhere = "pos = 1"; break;
    case 2: sWhere = "pos = 2"; break;
    case 3: sWhere = "pos = 4"; break;
    case 4: sWhere = "pos = 5"; break;
    case 5: sWhere = "pos > 5 and pos < 9"; break;
    case 6: sWhere = "pos = 9 or pos = 10"; break;
    case 7: sWhere = "pos = 11 or pos = 12"; break;
    case 8: sWhere = "pos > 12 and pos < 16"; break;
    case 9: sWhere = "pos = 16"; break;
    case 10: sWhere = "pos = 17"; break;
    case 12: sWhere = "pos = 1 or pos = 2 or pos = 4"; break;
    case 13: sWhere = "pos > 8 and pos < 16"; break;
    default: sWhere = "0"; break;
    }
    return "Select PlayerId, Award from " + sFrom + " where " + sWhere + " Order by Award DESC, PlayerId";
}

// The award's name as the league calls it; sDefault when it has none.
std::string AwardName(std::int16_t iAward, const std::string& sDefault) {
    const auto row = modDatabase::g_dbStats.QueryRow("Select AwardName from AwardTitle where Id = ?", {iAward});
    return row ? (*row)[0].AsText() : sDefault;
}

double CoachFinalistScore(const clsRanking& r, std::int32_t N) {
    return bands::CoachFinalistScore(r.CPCSRank, r.CoachPollRank, r.MediaPollRank, r.TalentRank, N);
}

} // namespace

void SelectAwardFinalists(std::int16_t iAward) {
    auto& list = modGlobals::g_oAwardFinalists[iAward];
    list = clsWatchList{};
    std::vector<SortEntry> best(1);
    for (const auto& row : modDatabase::g_dbStats.Query(AwardQuery(iAward))) {
        if (best.size() > 15)
            break;
        best.push_back({static_cast<std::int32_t>(row[0].AsLong()), 0.0});
    }
    ListByName(list, best, 0);
}

void SelectCoachFinalists() {
    const std::int32_t N = modGlobals::g_oTeams->Count();
    std::vector<SortEntry> teams(1);
    for (std::int32_t i = 1; i <= N; ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        const auto pRank = modGlobals::g_oRankings->ItemById(pTeam->Id);
        teams.push_back({pTeam->Id, pRank ? CoachFinalistScore(*pRank, N) : 0.0});
    }
    modRosterAI::SortIdsByScore(teams, static_cast<std::int16_t>(N), 0);
    std::vector<SortEntry> coaches(1);
    for (std::size_t i = 1; i < teams.size() && coaches.size() <= 15; ++i)
        coaches.push_back({modGlobals::g_oTeams->ItemById(static_cast<std::int16_t>(teams[i].lId))->HeadCoach, 0.0});
    ListByName(modGlobals::g_oAwardFinalists[14], coaches, 1); // a vacant post names nobody
}

namespace {

// One line of a finalists' e-mail: position, name and team of a player, or
// name and team of a coach; empty when the id names nobody.
std::string FinalistLine(std::int16_t iAward, std::int32_t lId) {
    auto teamName = [](std::int16_t iTeam) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        return pTeam ? pTeam->GetTeamName() : std::string();
    };
    if (iAward == 14) {
        const auto pCoach = modGlobals::g_oCoaches->ItemById(lId);
        return pCoach ? pCoach->GetFullName() + ", " + teamName(pCoach->Team) + "\r\n" : std::string();
    }
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
    return pPlayer ? pPlayer->GetPos() + " " + pPlayer->GetFullName() + ", " + teamName(pPlayer->Team) + "\r\n"
                   : std::string();
}

} // namespace

void AnnounceAwardFinalists() {
    auto& cfg = *modGlobals::g_oConfig;
    try {
        ComputeAwardScores();
        std::string sName;
        for (std::int16_t iAward = 1; iAward <= 14; ++iAward) {
            if (iAward <= 13)
                SelectAwardFinalists(iAward);
            else
                SelectCoachFinalists();
            sName = AwardName(iAward, sName);
            const std::string sYear = std::to_string(cfg.iYearStart);
            std::string sText = sYear + " " + sName + " finalists:\r\n\r\n";
            for (const auto& pEntry : modGlobals::g_oAwardFinalists[iAward])
                if (pEntry->Id > 0)
                    sText += FinalistLine(iAward, pEntry->Id);
            sText += "\r\nThis award is based only on play during the " + sYear +
                     " regular season. A winner will be announced after week 15 games have been completed.";
            for (std::int32_t i = 1; i <= modGlobals::g_oTeams->Count(); ++i) {
                const std::int16_t iTeam = modGlobals::g_oTeams->Item(i)->Id;
                if (iTeam == cfg.iTeamSelected || cfg.GetTeamHuman(iTeam) == 1)
                    modEmails::AddEmail("League office", AwardNameWith(sName, " Award") + " finalists announced!",
                                        sText, cfg.iWeek, "Season", 3, iTeam, 0, 0, 0);
            }
        }
    } catch (const std::exception&) {
        // The awards not reached keep their lists and send nothing.
    }
}

// --- Week 16: the winners and the all-star teams ---

namespace {

const char* const kBreak = "\r\n";

std::string Real(double d) { return platform::FormatNumber(d); }
std::string Whole(long long l) { return std::to_string(l); }

// "one X" for a single one, else the count and the plural.
std::string CountOf(long long n, const std::string& sOne, const std::string& sMany) {
    return n == 1 ? sOne : Whole(n) + sMany;
}

// The season line that fits the award the player won.
std::string StatLine(std::int16_t iAward, const clsPlayerSeasonStats& s) {
    switch (iAward) {
    case 1:
        return "He completed " + Whole(s.iQBCompletions) + " of " + Whole(s.iQBAttempts) + " passes for " +
               Whole(s.iQBYardsPassing) + " yards with " + Whole(s.iQBPassingTDs) + " touchdowns, " +
               Whole(s.iQBPassingInts) + " interceptions and a quarterback rating of " + Real(s.GetQBRating()) + ".";
    case 2:
        return "He ran for " + Whole(s.iRBRushingYards) + " yards on " + Whole(s.iRBRushes) + " attempts, averaging " +
               Real(s.GetRBYardsPerCarry()) + " yards per carry. He added " + Whole(s.iRBRushingTDs) +
               " touchdowns, with a season long run of " + Whole(s.iRBLongestRun) + " yards.";
    case 3:
    case 4:
        return "He caught " + Whole(s.iWRCatches) + " balls for " + Whole(s.iWRYardsReceiving) + " yards, averaging " +
               Real(s.GetWRYardsPerCatch()) + " yards per catch. He added " + Whole(s.iWRReceivingTDs) +
               " touchdowns and had " +
               (iAward == 4 ? Whole(s.iOLRunBlocks) + " key run blocks." : Whole(s.iWRYAC) + " yards after contact.");
    case 5:
        return "He collected " + Whole(s.iOLPancakes) + " pancakes and " + Whole(s.iOLRunBlocks) +
               " run blocks. He also limited opponents to " +
               (s.iOLSacksAllowed == 1 ? std::string("just one sack all season.")
                                       : "only " + Whole(s.iOLSacksAllowed) + " sacks all year.");
    case 6: {
        std::string t = "He sacked the QB " + Real(s.iDefSacks) + " times for a loss of " + Whole(s.iDefSackYL) +
                        " yards, while also managing " + Whole(s.iDefStuffs) + " stuffs, " +
                        Real(s.GetDefTotalTackles()) + " tackles, " + Whole(s.iDefQBHurrys) + " hurries and " +
                        CountOf(s.iDefInts, "one interception.", " interceptions.");
        if (s.iDefTDs == 1)
            t += " He finished with one defensive touchdown as well.";
        else if (s.iDefTDs > 1)
            t += " He finished with " + Whole(s.iDefTDs) + " defensive touchdowns as well.";
        return t;
    }
    case 7:
    case 8: {
        std::string t = "He finished the year with  " + Real(s.GetDefTotalTackles()) + " total tackles (" +
                        Real(s.iDefSoloTackles) + " solo), " + Real(s.iDefSacks) + " sacks and " +
                        (iAward == 7 ? Whole(s.iDefStuffs) + " stuffs. " : Whole(s.iDefPassDefenses) + " passes defensed. ") +
                        "He managed ";
        t += s.iDefInts == 1 ? "one interception for " + Whole(s.iDefIntYards) + " yards and finished with "
                             : Whole(s.iDefInts) + " interceptions for " + Whole(s.iDefIntYards) +
                                   " yards and finished with ";
        if (s.iDefTDs == 1)
            t += "one defensive touchdown as well.";
        else if (s.iDefTDs > 1)
            t += Whole(s.iDefTDs) + " defensive touchdowns as well.";
        else
            t += "no defensive touchdowns.";
        return t;
    }
    case 9:
        return "He made " + Whole(s.GetTotalFGM()) + " field goals on " + Whole(s.GetTotalFGA()) +
               " attempts, with a season long of " + Whole(s.iKFGLong) + " yards. He converted " + Whole(s.iKXPM) +
               " of " + Whole(s.iKXPA) + " extra point attempts and totaled " + Whole(s.GetPoints()) +
               " overall points.";
    case 10:
        return "He averaged " + Real(s.GetPuntingAve()) + " yards per punt, with a NET of " +
               Real(s.GetNetPuntingAve()) + ". He managed to angle in " + Whole(s.iPNIn20) +
               " punts inside the opposing 20 and had a season long of " + Whole(s.iPNLG) + " yards.";
    case 11: {
        const double KA = s.GetKickRetAve(), PA = s.GetPuntRetAve();
        // With neither average above 0 only the touchdown clause is said.
        std::string t;
        if (KA > 0 && PA > 0)
            t = "He averaged " + Real(KA) + " yards per kickoff return, while running for " + Real(PA) +
                " yards on each punt return. He finished with ";
        else if (KA > 0)
            t = "He averaged " + Real(KA) + " yards per kickoff return for a total of " + Whole(s.iKickoffRetYards) +
                " yards. He finished with ";
        else if (PA > 0)
            t = "He averaged " + Real(PA) + " yards per punt return for a total of " + Whole(s.iPuntRetYards) +
                " yards. He finished with ";
        const long long T = s.iPuntRetTDs + s.iKORetTDs;
        if (T == 1)
            return t + "one touchdown as well.";
        if (T > 1)
            return t + Whole(T) + " touchdowns as well.";
        return t + "no touchdowns.";
    }
    default: return "";
    }
}

// The coach of the year's record and where his team finished.
std::string CoachCitation(const clsCoach& coach, const clsTeam& team) {
    const auto pStanding = team.TeamStanding();
    const auto& st = *pStanding;
    std::string t = "We ended up with an overall record of " + Whole(st.TotalWins) + "-" + Whole(st.TotalLosses) +
                    ", " + Whole(st.ConfWins) + "-" + Whole(st.ConfLosses) + " in the conference. Coach " +
                    coach.GetLastName() + "'s leadership also helped us finish";
    const auto pRank = modGlobals::g_oRankings->ItemById(team.Id);
    const clsRanking r = pRank ? *pRank : clsRanking{};
    if (r.MediaPollRank <= 25) {
        t += " ranked No. " + Whole(r.MediaPollRank) + " in the Media Top 25 poll";
        t += r.DMCSRank > 25 ? std::string(".")
                             : ", as well as a No. " + Whole(r.DMCSRank) + " ranking in the Dunmarrow Championship Series.";
    } else if (r.DMCSRank <= 25) {
        t += " ranked No. " + Whole(r.DMCSRank) + " in the Dunmarrow Championship Series.";
    } else {
        t += " ranked No. " + Whole(r.CPCSRank) + " in the Dunmarrow computer poll.";
    }
    return t;
}

// The winner score of the coach of a team's season.
double CoachOfTheYearScore(const clsRanking& r, std::int32_t N) {
    return bands::CoachOfTheYearScore(r.WinPercent, r.CPCSRank, r.CoachPollRank, r.MediaPollRank, r.TalentRank, N);
}

using bands::TwoPlaces;

// Places 1 to 24 by position; on the first team also 25 the offensive, 26 the
// defensive and 27 the freshman player of the year and 28 the coach of the year.
using TeamPlaces = std::array<std::int32_t, 31>;

} // namespace

void SendAwardWinnerEmail(std::int16_t iAward, std::int32_t lWinner) {
    auto& cfg = *modGlobals::g_oConfig;
    if (lWinner <= 0)
        return;
    std::shared_ptr<clsPlayer> pPlayer;
    std::shared_ptr<clsCoach> pCoach;
    std::int16_t iTeam = 0;
    if (iAward == 14) {
        pCoach = modGlobals::g_oCoaches->ItemById(lWinner);
        if (!pCoach)
            return;
        iTeam = pCoach->Team;
    } else {
        pPlayer = modGlobals::g_oPlayers->ItemById(lWinner);
        if (!pPlayer)
            return;
        iTeam = pPlayer->Team;
    }
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam || cfg.GetTeamHuman(iTeam) == 0)
        return;
    const std::string sName = AwardName(iAward, "");
    std::string sText = "We are pleased to announce that the recipient of the " + Whole(cfg.iYearStart) + " " +
                        AwardNameWith(sName, " Award") + " is our own ";
    std::string sLastName;
    if (pCoach) {
        sLastName = pCoach->GetLastName();
        sText += pCoach->GetFullName() + "." + kBreak + kBreak + CoachCitation(*pCoach, *pTeam);
    } else {
        sLastName = pPlayer->GetLastName();
        sText += pPlayer->GetFullName() + "." + kBreak + kBreak;
        std::int16_t iLine = iAward;
        if (iAward == 12) {
            sText += pPlayer->GetFirstName() +
                     " was a difference maker on offense and feared by all opposing defensive coordinators this "
                     "season. He often took games over and leaves a legacy of offensive accomplishments. ";
            iLine = pPlayer->pos == 1 ? 1 : pPlayer->pos == 2 ? 2 : 3;
        } else if (iAward == 13) {
            sText += pPlayer->GetFirstName() +
                     " routinely frustrated offenses with his athleticism and big-play ability. Teams are still "
                     "trying to figure out how to handle a player of his ability on the defensive end. ";
            iLine = pPlayer->pos <= 10 ? 6 : pPlayer->pos <= 12 ? 7 : 8;
        }
        const auto row = modDatabase::g_dbStats.QueryRow(
            "Select * from " + SeasonStatsTable(cfg.iYearStart) + " where PlayerId = ?", {lWinner});
        if (row) {
            clsPlayerSeasonStats line;
            line.LoadRecordsetStats(*row, 0);
            sText += StatLine(iLine, line);
        }
    }
    modEmails::AddEmail("League office", sLastName + " wins " + sName + "!", sText, cfg.iWeek, "Season", 3, iTeam, 0,
                        0, 0);
}

namespace {

// A season row as the all-team selections read it: the player, his position
// and, through the join with Teams, the conference of the team the row was
// recorded for (none on the national list).
struct SelectionRow {
    std::int32_t lId = 0;
    std::optional<long long> pos, conference; // none where the column is NULL
    double dAward = 0; // the award score (a NULL reads as 0)
};

// Every row in the order each selection takes them, best award score first
// and equal scores by player id: the national list from the table alone, a
// conference's from the table joined with Teams, as the selections' own
// queries read them.
struct SelectionRows {
    std::vector<SelectionRow> nation, conferences;
};

std::optional<long long> NumberOrNone(const platform::DbValue& v) {
    return v.IsNull() ? std::nullopt : std::optional<long long>(v.AsLong());
}

SelectionRows ReadSelectionRows() {
    const std::string sTable = SeasonStatsTable(modGlobals::g_oConfig->iYearStart);
    auto& db = modDatabase::g_dbStats;
    SelectionRows rows;
    for (const auto& row : db.Query("Select PlayerId, pos, Award from " + sTable + " Order by Award DESC, PlayerId"))
        rows.nation.push_back(
            {static_cast<std::int32_t>(row[0].AsLong()), NumberOrNone(row[1]), std::nullopt, row[2].AsDouble()});
    for (const auto& row : db.Query("Select s.PlayerId, s.pos, t.Conference from " + sTable +
                                    " s join Teams t on s.TeamId = t.Id Order by s.Award DESC, s.PlayerId"))
        rows.conferences.push_back(
            {static_cast<std::int32_t>(row[0].AsLong()), NumberOrNone(row[1]), NumberOrNone(row[2])});
    return rows;
}

// Whether a position fits the selection's code: 20 the offence, 30 the
// defence, 40 both (freshmen), else the one position. NULL fits none.
bool FitsSelection(std::int16_t iCode, const std::optional<long long>& pos) {
    if (!pos)
        return false;
    switch (iCode) {
    case 20: return *pos < 9;
    case 30: return *pos > 8 && *pos < 16;
    case 40: return *pos < 16;
    default: return *pos == iCode;
    }
}

// The selections of one list from the rows read once for them all.
void SelectFrom(const SelectionRows& rows, std::int16_t iCode, std::int16_t iConference, std::int32_t& l1,
                std::int32_t& l2, std::int32_t& l3, std::int32_t& l4, std::int32_t& l5, std::int32_t& l6) {
    std::array<std::int32_t, 7> picks{};
    std::size_t n = 0;
    for (const SelectionRow& row : iConference != 0 ? rows.conferences : rows.nation) {
        if (n == 6)
            break;
        if (!FitsSelection(iCode, row.pos) || (iConference != 0 && row.conference != iConference))
            continue;
        const std::int32_t lId = row.lId;
        if (iCode == 40) {
            const auto pPlayer = lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
            if (!pPlayer || pPlayer->iYear != 1)
                continue;
        }
        picks[++n] = lId;
    }
    l1 = picks[1];
    l2 = picks[2];
    l3 = picks[3];
    if (iCode < 20 && TwoPlaces(iCode)) {
        l4 = picks[4];
        l5 = picks[5];
        l6 = picks[6];
    }
}

// Whether a position is a candidate of a position award (not the return
// award, 11, which scores every position its own way). NULL fits none.
bool FitsAward(std::int16_t iAward, const std::optional<long long>& pos) {
    if (!pos)
        return false;
    const long long p = *pos;
    switch (iAward) {
    case 1: return p == 1;
    case 2: return p == 2;
    case 3: return p == 4;
    case 4: return p == 5;
    case 5: return p > 5 && p < 9;
    case 6: return p == 9 || p == 10;
    case 7: return p == 11 || p == 12;
    case 8: return p > 12 && p < 16;
    case 9: return p == 16;
    case 10: return p == 17;
    case 12: return p == 1 || p == 2 || p == 4;
    case 13: return p > 8 && p < 16;
    default: return false;
    }
}

// The winner among the best ten candidates (entry 0 unused), each score
// weighed by his team's computer ranking.
std::int32_t WinnerOf(std::vector<SortEntry>& entries) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].lId <= 0)
            continue;
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(entries[i].lId);
        const auto pRank = pPlayer ? modGlobals::g_oRankings->ItemById(pPlayer->Team) : nullptr;
        if (!pRank)
            return 0;
        entries[i].dScore = bands::WinnerScore(entries[i].dScore, pRank->CPCSRank);
    }
    // Only candidates take part: with fewer than ten an empty entry must
    // not beat a real one whose score went below 0.
    modRosterAI::SortIdsByScore(entries, static_cast<std::int16_t>(entries.size() - 1), 0);
    return entries.size() > 1 ? entries[1].lId : 0;
}

// A position award's winner from the rows read for the selections: the
// national list is in the award query's order, so its first ten fitting rows
// are the query's ten.
std::int32_t AwardWinnerFrom(const SelectionRows& rows, std::int16_t iAward) {
    std::vector<SortEntry> entries(1);
    for (const SelectionRow& row : rows.nation) {
        if (entries.size() > 10)
            break;
        if (FitsAward(iAward, row.pos))
            entries.push_back({row.lId, row.dAward});
    }
    return WinnerOf(entries);
}

} // namespace

void GetAllTeamSelections(std::int16_t iCode, std::int16_t iConference, std::int32_t& l1, std::int32_t& l2,
                          std::int32_t& l3, std::int32_t& l4, std::int32_t& l5, std::int32_t& l6) {
    SelectFrom(ReadSelectionRows(), iCode, iConference, l1, l2, l3, l4, l5, l6);
}

std::int32_t SelectAwardWinner(std::int16_t iAward) {
    try {
        std::vector<SortEntry> entries(1);
        for (const auto& row : modDatabase::g_dbStats.Query(AwardQuery(iAward))) {
            if (entries.size() > 10)
                break;
            entries.push_back({static_cast<std::int32_t>(row[0].AsLong()), row[1].AsDouble()});
        }
        return WinnerOf(entries);
    } catch (const platform::DatabaseError&) {
        return 0;
    }
}

std::int32_t SelectCoachOfTheYear(std::int16_t iConference) {
    const std::int32_t N = modGlobals::g_oTeams->Count();
    std::vector<SortEntry> teams(1);
    for (std::int32_t i = 1; i <= N; ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        if (iConference != 0 && pTeam->iConference != iConference)
            continue;
        const auto pRank = modGlobals::g_oRankings->ItemById(pTeam->Id);
        teams.push_back({pTeam->Id, pRank ? CoachOfTheYearScore(*pRank, N) : 0.0});
    }
    if (teams.size() == 1)
        return 0;
    modRosterAI::SortIdsByScore(teams, static_cast<std::int16_t>(teams.size() - 1), 0);
    return modGlobals::g_oTeams->ItemById(static_cast<std::int16_t>(teams[1].lId))->HeadCoach;
}

void FinalizeAwards() {
    auto& cfg = *modGlobals::g_oConfig;
    auto& db = modDatabase::g_dbStats;
    // A season's teams and winners are stored whole or not at all; an error
    // still reaches the caller.
    platform::Database::Savepoint save(db, "award_winners");
    ComputeAwardScores();
    // Every list is taken from one read of the season's rows: a query for each
    // position of each conference scanned the whole table each time.
    const SelectionRows rows = ReadSelectionRows();
    const std::int32_t iConfs = modGlobals::g_oConferences->Count();
    for (std::int32_t c = 0; c <= iConfs; ++c) {
        const std::int16_t C = c == 0 ? 0 : modGlobals::g_oConferences->Item(c)->Id;
        std::array<TeamPlaces, 4> teams{};
        std::size_t s = 1;
        for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
            std::array<std::int32_t, 7> p{};
            SelectFrom(rows, iPos, C, p[1], p[2], p[3], p[4], p[5], p[6]);
            if (TwoPlaces(iPos)) {
                for (std::size_t t = 1; t <= 3; ++t) {
                    teams[t][s] = p[2 * t - 1];
                    teams[t][s + 1] = p[2 * t];
                }
                s += 2;
            } else {
                for (std::size_t t = 1; t <= 3; ++t)
                    teams[t][s] = p[t];
                s += 1;
            }
        }
        if (C != 0) {
            std::int32_t l2 = 0, l3 = 0, l4 = 0, l5 = 0, l6 = 0;
            SelectFrom(rows, 20, C, teams[1][25], l2, l3, l4, l5, l6);
            SelectFrom(rows, 30, C, teams[1][26], l2, l3, l4, l5, l6);
            SelectFrom(rows, 40, C, teams[1][27], l2, l3, l4, l5, l6);
            teams[1][28] = SelectCoachOfTheYear(C);
        }
        for (std::int16_t t = 1; t <= 3; ++t) {
            // By column position: year, conference, team, the row id, then the places.
            std::string sSql = "Insert into AwardTeam values (?, ?, ?, NULL";
            std::vector<platform::DbValue> values{cfg.iYearStart, C, t};
            for (std::size_t k = 1; k <= 28; ++k) {
                sSql += ", ?";
                values.emplace_back(t == 1 || k <= 24 ? teams[static_cast<std::size_t>(t)][k] : 0);
            }
            db.Execute(sSql + ")", values);
        }
        modGlobalFunctions::ProgressTick(0);
    }
    std::vector<platform::DbValue> winners{cfg.iYearStart};
    std::string sSql = "Insert into Awards values (?, NULL";
    for (std::int16_t iAward = 1; iAward <= 14; ++iAward) {
        // The position awards' candidates come from the rows already read.
        const std::int32_t lWinner = iAward == 11   ? SelectAwardWinner(iAward)
                                     : iAward <= 13 ? AwardWinnerFrom(rows, iAward)
                                                    : SelectCoachOfTheYear(0);
        winners.emplace_back(lWinner);
        sSql += ", ?";
        SendAwardWinnerEmail(iAward, lWinner);
        modGlobalFunctions::ProgressTick(0);
    }
    db.Execute(sSql + ")", winners);
    modEmails::AddEmail("League office", "Award winners announced!",
                        "The list of national and conference award winners for " + Whole(cfg.iYear) +
                            " have been released by the league today. You can view the winners by selecting the "
                            "'Award Winners' menu option under 'Season' click the 'Take Action' button on this email.",
                        cfg.iWeek, "Season", 3, 0, 0, 0, 2);
    save.Release();
}

namespace bands {

// The depth-chart entries an award watches on one team, in order. The
// defensive line and linebacker lists read the second man at RDE and WLB.
std::vector<std::int32_t> WatchedEntries(std::int16_t iAward, const clsTeam& team) {
    const auto& o = *team.OffDepth();
    const auto& d = *team.DefDepth();
    const auto& s = *team.STDepth();
    switch (iAward) {
    case 1: return {o.GetQB(1)};
    case 2: return {o.GetRB(1)};
    case 3: return {o.GetSE(1), o.GetFL(1)};
    case 4: return {o.GetTE(1)};
    case 5: return {o.GetLT(1), o.GetLG(1), o.GetC(1), o.GetRG(1), o.GetRT(1)};
    case 6: return {d.GetLDE(1), d.GetLDT(1), d.GetRDE(2)};
    case 7: return {d.GetMLB(1), d.GetSLB(1), d.GetWLB(2)};
    case 8: return {d.GetPCB(1), d.GetFS(1), d.GetSS(1)};
    case 9: return {s.GetK(1)};
    case 10: return {s.GetP(1)};
    case 11: {
        // One entry when the kick returner also returns punts.
        const std::int32_t lKR = s.GetKR(1), lPR = s.GetPR(1);
        if (lPR == lKR)
            return {lKR};
        return {lKR, lPR};
    }
    default: return {};
    }
}

std::size_t WatchListCount(double dTeams) {
    return static_cast<std::size_t>(platform::RoundHalfEven(dTeams / 2.75 + modRandom::RandomInteger(1, 3)));
}

// A worse talent rank counts for the coach: he did more with less.
double CoachFinalistScore(int iComputerRank, int iCoachRank, int iMediaRank, int iTalentRank, std::int32_t N) {
    double d = N - iComputerRank;
    if (iCoachRank > 0)
        d += N - iCoachRank;
    if (iMediaRank > 0)
        d += N - iMediaRank;
    return d + iTalentRank / 1.5;
}

double CoachOfTheYearScore(double dWinPercent, int iComputerRank, int iCoachRank, int iMediaRank, int iTalentRank,
                           std::int32_t N) {
    return 70 * dWinPercent + CoachFinalistScore(iComputerRank, iCoachRank, iMediaRank, iTalentRank, N);
}

// A strong team's man is seen more; the draw settles near things.
double WinnerScore(double dAwardScore, int iComputerRank) {
    return dAwardScore + 50 - iComputerRank + modRandom::RandomInteger(1, 15);
}

} // namespace bands

} // namespace modRanking
