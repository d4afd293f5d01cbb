// The steps that bracket a game: the depth-chart copy and the starters before
// the kickoff; the grades and the player of the game, the schedule entry with
// the game's leaders, the season team totals and the standings after it.
#include "stats/modUpdateStats.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Database.h"
#include "platform/ErrorWords.h"
#include "platform/Numbers.h"
#include "season/modRanking.h"

#include <functional>
#include <span>

namespace modUpdateStats {

namespace {

using namespace modSimEngine;

template <class Chart>
void CopyEntries(const Chart& oFrom, Chart& oTo) {
    using eSlot = typename Chart::eSlot;
    for (std::int16_t s = 0; s < Chart::kSlots; ++s) {
        const auto eWhich = static_cast<eSlot>(s);
        for (std::int16_t e = 1; e <= Chart::SlotEntries(eWhich); ++e)
            oTo.SetSlotEntry(eWhich, e, oFrom.GetSlotEntry(eWhich, e));
    }
}

// The entry (from 1) that sorting highest first puts at the top: the first
// of the highest scores, as the sort's first pass finds it. Only the top is
// read, and sorting a game's lines in full cost a fifth of its storing.
const SortEntry& FirstOfHighest(const std::vector<SortEntry>& entries) {
    std::size_t iBest = 1;
    for (std::size_t j = 2; j < entries.size(); ++j)
        if (entries[j].dScore > entries[iBest].dScore)
            iBest = j;
    return entries[iBest];
}

} // namespace

std::string GameInPlay() {
    if (!g_oHomeTeam || !g_oAwayTeam)
        return "the game";
    return g_oAwayTeam->GetTeamName() + " at " + g_oHomeTeam->GetTeamName();
}

void RunAfterGameStep(const std::string& sWhat, const std::function<void()>& fnStep) {
    try {
        fnStep();
    } catch (const GameAbandoned&) {
        throw;
    } catch (const platform::TransactionLost&) {
        // The database gave up the whole game's writes, not this step's
        // alone: the game as a whole does not count (the week names it).
        throw;
    } catch (const std::exception& e) {
        // A damaged file fails the same step of every game of the week: the
        // week tells it once.
        NoteStepNotDone(sWhat, platform::ErrorWords(e));
    }
}

void NoteStepNotDone(const std::string& sWhat, const std::string& sWhy) {
    if (g_asStepsNotDone.empty())
        g_sFirstStepFailure = sWhy;
    g_asStepsNotDone.push_back(sWhat);
}

// ---------------------------------------------------------------- before the game

void CopyChartEntries(const clsOffDepth& oFrom, clsOffDepth& oTo) { CopyEntries(oFrom, oTo); }
void CopyChartEntries(const clsDefDepth& oFrom, clsDefDepth& oTo) { CopyEntries(oFrom, oTo); }
void CopyChartEntries(const clsSTDepth& oFrom, clsSTDepth& oTo) { CopyEntries(oFrom, oTo); }

void CopyDepthCharts(std::int16_t iTeam, clsOffDepth& oOff, clsDefDepth& oDef, clsSTDepth& oST) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    CopyChartEntries(*pTeam->OffDepth(), oOff);
    CopyChartEntries(*pTeam->DefDepth(), oDef);
    CopyChartEntries(*pTeam->STDepth(), oST);
}

std::int16_t SetStarters(const clsTeam& oTeam) {
    try {
        const clsOffDepth& o = *oTeam.OffDepth();
        const clsDefDepth& d = *oTeam.DefDepth();
        const clsSTDepth& st = *oTeam.STDepth();
        const std::int32_t alStarters[] = {
            o.GetQB(1), o.GetRB(1), o.GetFB(1), o.GetTE(1), o.GetC(1), o.GetLG(1), o.GetRG(1), o.GetLT(1), o.GetRT(1),
            o.GetSE(1), o.GetFL(1), d.GetLDE(1), d.GetRDE(1), d.GetLDT(1), d.GetSLB(1), d.GetWLB(1), d.GetMLB(1),
            d.GetPCB(1), d.GetSCB(1), d.GetFS(1), d.GetSS(1),
            // The fourth man of the front: a tackle in the four-man front, else a linebacker.
            oTeam.iDefense == 1 ? d.GetRDT(1) : d.GetRILB(1), st.GetP(1), st.GetK(1)};
        // By id, without making its text; a starter the set-up gave no line
        // gets his line here, as any player credited in the game does.
        for (std::int32_t lId : alStarters)
            if (lId != 0)
                g_oGameStats.Line(lId)->iStart = 1;
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

// ---------------------------------------------------------------- grades

namespace {

// The position codes the grades tell apart (clsPlayer::pos).
enum eGradedPos : std::int16_t {
    kQB = 1, kRB, kFB, kWR, kTE, kOT, kOG, kC, kDE, kDT, kILB, kOLB, kCB, kFS, kSS, kK
};

} // namespace

double GradeLine(const clsGameStats& l, std::int16_t iPos) {
    const double dRB = l.iRBRushingYards / 10.0 + 6 * l.iRBRushingTDs - 2 * l.iRBFumblesLost +
                       l.iWRYardsReceiving / 10.0 + 6 * l.iWRReceivingTDs - l.iWRIncorrectRoutes -
                       2 * l.iWRDroppedPasses;
    const double dTackles = l.iDefSoloTackles + l.iDefAstTackles;
    const double dBlame = 2 * l.iDefMissedTackles + l.iDefOutofPosition + l.iDefBigPlaysAllowed;
    switch (iPos) {
    case kQB:
        return l.iQBYardsPassing / 30.0 + 5 * l.iQBPassingTDs - 2 * l.iQBPassingInts - 2 * l.iRBFumblesLost -
               l.iQBSacked + l.iRBRushingYards / 10.0 + 6 * l.iRBRushingTDs;
    case kRB:
    case kWR:
        return dRB;
    case kFB:
        return dRB + 2.5 * l.iOLRunBlocks - l.iOLMissedBlocks;
    case kTE:
        return l.iWRYardsReceiving / 10.0 - 2 * l.iRBFumblesLost + 6 * l.iWRReceivingTDs - l.iWRIncorrectRoutes -
               2 * l.iWRDroppedPasses + 2 * l.iOLRunBlocks - l.iOLMissedBlocks;
    case kC:
    case kOT:
    case kOG:
        return 3 * l.iOLRunBlocks + 3 * l.iOLPancakes - 2 * l.iOLSacksAllowed - l.iOLHoldingCalls -
               l.iOLFalseStarts - l.iOLMissedBlocks;
    case kK:
        return 3 * l.GetTotalFGM() - l.GetTotalFGA() + l.GetTotalFGM();
    case kDE:
    case kDT:
        return dTackles + 4 * l.iDefSacks + 4 * l.iDefStuffs + 2 * l.iDefDeflectedPasses + 2 * l.iDefForcedFumbles +
               3 * l.iDefInts - dBlame + 5 * l.iDefTDs;
    case kILB:
    case kOLB:
        return dTackles / 2 + 4 * l.iDefSacks + 2 * l.iDefStuffs + 2 * l.iDefForcedFumbles + 2 * l.iDefInts +
               5 * l.iDefTDs - dBlame + l.iDefDeflectedPasses + l.iDefPassDefenses;
    case kCB:
    case kFS:
    case kSS:
        return dTackles + 4 * l.iDefSacks + 4 * l.iDefStuffs + 3 * l.iDefForcedFumbles + 4 * l.iDefInts +
               2 * l.iDefPassDefenses + 5 * l.iDefTDs - dBlame;
    default:
        return l.dScore;
    }
}

double GradeLine(const clsGameStats& l, const std::string& sPos) {
    return GradeLine(l, modRanking::GetPosFromAbbr(sPos));
}

void SetGameGrades() {
    RunAfterGameStep("grade the players", [] {
        clsGameInfo& g = *modGlobals::g_oGameInfo;
        // Entry 0 is never used; a line of a player no longer in the league takes none.
        std::vector<SortEntry> aGrades(1);
        aGrades.reserve(static_cast<std::size_t>(g_oGameStats.Count()) + 1);
        for (const auto& pLine : g_oGameStats) {
            if (const clsPlayer* pPlayer = modGlobals::g_oPlayers->Lookup(pLine->GameId)) {
                // By the position's code: comparing its text with every
                // position's cost more than the grade itself.
                pLine->dScore = GradeLine(*pLine, pPlayer->pos);
                aGrades.push_back({pLine->GameId, pLine->dScore});
            }
            modGlobalFunctions::YieldIfInputPending();
        }
        g.lPOG = aGrades.size() > 1 ? FirstOfHighest(aGrades).lId : 0;
    });
}

// ---------------------------------------------------------------- leaders

namespace {

using YardsOf = double (*)(const clsGameStats&);

double PassYards(const clsGameStats& l) { return l.iQBYardsPassing; }
double RushYards(const clsGameStats& l) { return l.iRBRushingYards; }
double ReceivingYards(const clsGameStats& l) { return l.iWRYardsReceiving; }
double NoYards(const clsGameStats&) { return 0; }

// One team's leader of one category: the first of its lines of known players
// with the most yards.
struct LeaderSearch {
    std::int16_t iTeam = 0;
    YardsOf fnYards = NoYards;
    std::int32_t lId = 0;
    double dYards = 0;
    bool bAny = false;
    void Found(std::int32_t& lPlayer, std::int16_t& iYards) const {
        lPlayer = bAny ? lId : 0;
        iYards = bAny ? platform::CInt(dYards) : std::int16_t{0};
    }
};

// Every search in one walk of the game's lines: the six leaders of a game
// each walked them on their own before.
void FindLeaders(std::span<LeaderSearch> searches) {
    for (const auto& pLine : g_oGameStats) {
        if (modGlobals::g_oPlayers->Exists(pLine->GameId))
            for (LeaderSearch& s : searches) {
                if (pLine->TeamId != s.iTeam)
                    continue;
                const double dYards = s.fnYards(*pLine);
                if (!s.bAny || dYards > s.dYards) {
                    s.lId = pLine->GameId;
                    s.dYards = dYards;
                    s.bAny = true;
                }
            }
        modGlobalFunctions::YieldIfInputPending();
    }
}

YardsOf CategoryYards(const std::string& sCategory) {
    return sCategory == "Pass" ? PassYards : sCategory == "Rushing" ? RushYards
                                         : sCategory == "Receiving" ? ReceivingYards : NoYards;
}

} // namespace

void FindTeamLeader(const std::string& sCategory, std::int16_t iTeam, std::int32_t& lPlayer, std::int16_t& iYards) {
    LeaderSearch search{iTeam, CategoryYards(sCategory)};
    FindLeaders(std::span(&search, 1));
    search.Found(lPlayer, iYards);
}

namespace {

std::string TeamAbbr(std::int16_t iTeam) {
    const auto p = modGlobals::g_oTeams->ItemById(iTeam);
    return p ? p->GetTeamAbbr() : std::string();
}

// "J. Smith (ABCD)" of the better of the two sides (the home side on equal
// yards); the other side's man when the better side had no lines, nothing
// when neither had.
std::string LeaderText(std::int16_t iAway, std::int16_t iHome, std::int32_t lAway, std::int32_t lHome,
                       const clsSchedule& e) {
    const bool bAway = (iAway > iHome && lAway != 0) || lHome == 0;
    const std::int32_t lId = bAway ? lAway : lHome;
    const auto p = modGlobals::g_oPlayers->ItemById(lId);
    if (lId == 0 || !p)
        return std::string();
    return p->GetAbbrName() + " (" + TeamAbbr(bAway ? e.AwayId : e.HomeId) + ")";
}

} // namespace

void SetGameLeaders() {
    RunAfterGameStep("enter the result in the schedule", [] {
        const clsGameInfo& g = *modGlobals::g_oGameInfo;
        const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
        const auto pEntry = iWeek >= 1 && iWeek <= 21 ? modGlobals::g_oWeekSchedule[iWeek].ItemById(g.GameId) : nullptr;
        if (!pEntry) {
            modGlobalFunctions::ShowMessage("The game " + GameInPlay() + " (game " + std::to_string(g.GameId) +
                                            ") is not in the schedule of week " + std::to_string(iWeek) +
                                            ": its score and leaders could not be entered there.");
            return;
        }
        clsSchedule& e = *pEntry;
        const std::int16_t iHome = g_oHomeTeam->Id;
        const std::int16_t iAway = g_oAwayTeam->Id;
        LeaderSearch leaders[] = {{iHome, PassYards}, {iAway, PassYards},      {iHome, RushYards},
                                  {iAway, RushYards}, {iHome, ReceivingYards}, {iAway, ReceivingYards}};
        FindLeaders(leaders);
        leaders[0].Found(e.lHomePassP, e.iHomePassing);
        leaders[1].Found(e.lAwayPassP, e.iAwayPassing);
        leaders[2].Found(e.lHomeRushP, e.iHomeRushing);
        leaders[3].Found(e.lAwayRushP, e.iAwayRushing);
        leaders[4].Found(e.lHomeRecP, e.iHomeReceiving);
        leaders[5].Found(e.lAwayRecP, e.iAwayReceiving);
        for (std::int16_t q = 1; q <= 5; ++q)
            e.SetAwayScore(q, g.GetAwayScore(q));
        for (std::int16_t q = 1; q <= 5; ++q)
            e.SetHomeScore(q, g.GetHomeScore(q));
        e.lPOG = g.lPOG;
        std::string sPOG;
        if (const auto p = g.lPOG > 0 ? modGlobals::g_oPlayers->ItemById(g.lPOG) : nullptr)
            sPOG = p->GetPos() + " " + p->GetAbbrName() + " (" + TeamAbbr(p->Team) + ")";
        e.SetPOG(sPOG);
        e.SetPassLeader(LeaderText(e.iAwayPassing, e.iHomePassing, e.lAwayPassP, e.lHomePassP, e));
        e.SetRushLeader(LeaderText(e.iAwayRushing, e.iHomeRushing, e.lAwayRushP, e.lHomeRushP, e));
        e.SetRecLeader(LeaderText(e.iAwayReceiving, e.iHomeReceiving, e.lAwayRecP, e.lHomeRecP, e));
    });
}

// ---------------------------------------------------------------- season totals and standings

void UpdateTeamStats() {
    RunAfterGameStep("add the game to the season team statistics", [] {
        const auto fold = [](clsTeamStats& oTarget, const clsTeamStats& oSource) {
            ++oTarget.Games;
            oTarget.AddCounts(oSource);
        };
        const auto pHome = modGlobals::g_oTeams->ItemById(g_oHomeTeam->Id);
        const auto pAway = modGlobals::g_oTeams->ItemById(g_oAwayTeam->Id);
        fold(*pHome->TeamStats(), g_oHomeStats);
        fold(*pAway->TeamStats(), g_oAwayStats);
        fold(*pHome->OppTeamStats(), g_oAwayStats);
        fold(*pAway->OppTeamStats(), g_oHomeStats);
    });
}

void UpdateStandings() {
    RunAfterGameStep("enter the result in the standings", [] {
        const clsGameInfo& g = *modGlobals::g_oGameInfo;
        const std::int16_t A = g.GetTotalAwayScore();
        const std::int16_t H = g.GetTotalHomeScore();
        if (A == H)
            return;
        const auto pHome = modGlobals::g_oTeams->ItemById(g_oHomeTeam->Id);
        const auto pAway = modGlobals::g_oTeams->ItemById(g_oAwayTeam->Id);
        const bool bAwayWon = A > H;
        clsTeam& oWinner = bAwayWon ? *pAway : *pHome;
        clsTeam& oLoser = bAwayWon ? *pHome : *pAway;
        const std::int16_t iWon = bAwayWon ? A : H;
        const std::int16_t iLost = bAwayWon ? H : A;
        // Championship games and the postseason are no conference games.
        const bool bConference = oWinner.iConference == oLoser.iConference && modGlobals::g_oConfig->iWeek < 16;
        // One side's result: its home or road count, its record, the points,
        // the streak and the next of the last four results.
        auto book = [bConference](clsTeamStanding& s, bool bWon, bool bHome, std::int16_t iFor, std::int16_t iAgainst) {
            auto add = [](std::int16_t& a, int b) { a = static_cast<std::int16_t>(a + b); };
            if (bWon) {
                add(bHome ? s.HomeWins : s.RoadWins, 1);
                add(s.TotalWins, 1);
            } else {
                add(bHome ? s.HomeLosses : s.RoadLosses, 1);
                add(s.TotalLosses, 1);
            }
            if (bConference) {
                add(bWon ? s.ConfWins : s.ConfLosses, 1);
                add(s.ConfPtsFor, iFor);
                add(s.ConfPtsAllowed, iAgainst);
            }
            add(s.PtsFor, iFor);
            add(s.PtsAllowed, iAgainst);
            if (bWon)
                s.Streak = static_cast<std::int16_t>(s.Streak < 0 ? 1 : s.Streak + 1);
            else
                s.Streak = static_cast<std::int16_t>(s.Streak > 0 ? -1 : s.Streak - 1);
            s.GameIndex = static_cast<std::int16_t>(s.GameIndex + 1 > 4 ? 1 : s.GameIndex + 1);
            s.SetLastFour(s.GameIndex, bWon ? 1 : 2);
        };
        book(*oWinner.TeamStanding(), true, !bAwayWon, iWon, iLost);
        book(*oLoser.TeamStanding(), false, bAwayWon, iLost, iWon);
    });
}

} // namespace modUpdateStats
