/*
 * Builds the texts and advantage levels of a two-team preview from the global team, ranking,
 * player and play-tracker lists. LoadMatchupInfo makes one side's header and yardage captions, and
 * LoadMarkers needs both finished sides, because it reads those captions back as numbers and turns
 * the differences into levels with FindAdv. The formation breakdowns and the key matchup are
 * independent of that path and work from team ids alone. No state is kept between calls; season
 * statistics are opened and closed within GetKeyMatchup.
 */
#include "season/clsMatchupModel.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "platform/TextCodec.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "playbook/modFormations.h"
#include "playbook/modOffPlayDiag.h"
#include "stats/clsPlayerSeasonStats.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

std::string N(double d) { return platform::FormatNumber(d); }

int Nearest(double d) { return static_cast<int>(platform::RoundHalfEven(d)); }

// A caption read back as a number, as the markers compare them ("289.2" gives 289).
int CaptionNumber(const std::string& s) { return Nearest(std::atof(s.c_str())); }

// Gives a borrowed pointer that the team list keeps alive; callers must not delete it. It is null
// for an id the list does not hold.
clsTeam* TeamById(std::int16_t iTeamId) { return modGlobals::g_oTeams->ItemById(iTeamId).get(); }

// Only a count of 1 is singular, so none reads "0 touchdowns".
std::string TouchdownWord(long lCount) { return lCount == 1 ? "touchdown" : "touchdowns"; }

} // namespace

std::string clsMatchupModel::DisplayName(const clsTeam& oTeam) {
    const std::string s = oTeam.GetTeamName();
    return platform::CharacterCount(s) > 17 ? oTeam.GetTeamAbbr() : s;
}

std::vector<std::pair<std::string, std::int16_t>> clsMatchupModel::TeamRows() {
    std::vector<std::pair<std::string, std::int16_t>> rows;
    for (const auto& p : *modGlobals::g_oTeams)
        rows.emplace_back(DisplayName(*p), p->Id);
    return rows;
}

clsMatchupModel::Side clsMatchupModel::LoadMatchupInfo(std::int16_t iTeamId) {
    Side s;
    const clsTeam* pTeam = TeamById(iTeamId);
    // An unknown team gives a side with empty texts and zero colours.
    if (!pTeam)
        return s;
    const clsTeam& t = *pTeam;
    s.sName = modGlobalFunctions::UpperText(DisplayName(t));
    if (const auto pConf = modGlobals::g_oConferences->ItemById(t.iConference))
        s.sConf = pConf->GetConfName();
    s.sNick = modGlobalFunctions::UpperText(t.GetNickname());
    const auto pStanding = t.TeamStanding();
    const auto pRank = modGlobals::g_oRankings->ItemById(t.Id);
    const std::int16_t iRank = pRank ? pRank->MediaPollRank : std::int16_t{0};
    // A team at 8-3 ranked 14th reads "8-3 (14)"; from rank 26 on the bracket holds NR.
    s.sRecord = std::to_string(pStanding->TotalWins) + "-" + std::to_string(pStanding->TotalLosses) +
                (iRank > 25 ? std::string(" (NR)") : " (" + std::to_string(iRank) + ")");
    const std::string sFull = modGlobalFunctions::UpperText(t.GetFullTeamName());
    s.sBanner = sFull + "    " + sFull + "    " + sFull;
    s.sHelmet = modNavigation::GetHelmetPath(t.GetTeamAbbr());
    s.lPrimary = t.GetPrimaryColor();
    s.lSecondary = t.GetSecondaryColor();
    s.lText = t.GetTextColor();
    const auto pOwn = t.TeamStats();
    // Avoids a division by zero. The exact text "0" also tells LoadMarkers that there are no
    // yardage figures yet; a team that has played without gaining a yard gets "0.0" instead, so
    // the two cases stay distinct.
    if (pOwn->Games < 1) {
        s.sTotalOffense = "0";
        s.sTotalDefense = "0";
    } else {
        // The cast keeps the fraction: 3470 yards in 12 games give "289.2". Defence divides the
        // yards of the opponents by the team's own number of games.
        s.sTotalOffense = platform::FormatPattern(static_cast<double>(pOwn->GetTotalYards()) / pOwn->Games, "0.0");
        s.sTotalDefense =
            platform::FormatPattern(static_cast<double>(t.OppTeamStats()->GetTotalYards()) / pOwn->Games, "0.0");
    }
    s.asOffense = {modRanking::GetTeamPassingLeader(t.Id), modRanking::GetTeamRushingLeader(t.Id),
                   modRanking::GetTeamReceivingLeader(t.Id), modRanking::GetTeamBlockingLeader(t.Id)};
    s.asDefense = {modRanking::GetTeamTackleLeader(t.Id), modRanking::GetTeamSackLeader(t.Id),
                   modRanking::GetTeamInterceptionLeader(t.Id), modRanking::GetTeamPassDefenseLeader(t.Id)};
    s.asST = {modRanking::GetTeamKickingLeader(t.Id), modRanking::GetTeamPuntingLeader(t.Id),
              modRanking::GetTeamKickReturnLeader(t.Id), modRanking::GetTeamPuntReturnLeader(t.Id)};
    return s;
}

namespace {

// Shared by both breakdowns. Offence uses the team's own plays, defence the plays its opponents
// ran against it. The formation order is the one the top-formation call returns.
clsMatchupModel::Breakdown BreakdownOf(std::int16_t iTeamId, bool bOffence) {
    clsMatchupModel::Breakdown rows{};
    const clsTeam* pTeam = TeamById(iTeamId);
    if (!pTeam)
        return rows;
    // Nine places because the ids are read from 1 to 8; index 0 is not used.
    std::array<std::int16_t, 9> aiIds{};
    if (bOffence)
        modOffPlayDiag::GetTopOffFormations(aiIds, iTeamId);
    else
        modOffPlayDiag::GetTopDefFormations(aiIds, iTeamId);
    const auto pStats = bOffence ? pTeam->TeamStats() : pTeam->OppTeamStats();
    const int iTeamPlays = pStats->TotalRushes + pStats->TotalPassAttempts;
    const clsPlayTrackerList& trackers =
        bOffence ? modGlobals::g_aoOffTrackers[iTeamId] : modGlobals::g_aoDefTrackers[iTeamId];
    // Advances only for a formation that has been played, so the filled rows stand together at the
    // top and the unused ones stay blank at the bottom.
    std::size_t r = 0;
    for (std::size_t j = 1; j <= 8; ++j) {
        const clsPlayTracker t = trackers.GetPlayTrack(aiIds[j], 0);
        const int iPlays = t.iRuns + t.iPasses;
        if (iPlays <= 0)
            continue;
        clsMatchupModel::BreakdownRow& row = rows[r++];
        row.sFormation = bOffence ? modFormations::GetOffFormationName(aiIds[j])
                                  : modFormations::GetDefFormationName(aiIds[j]);
        // Without team plays there is no total to divide by, and the percentage stays blank.
        if (iTeamPlays > 0) {
            // 30 of 120 plays give "25.0". A full share is shortened to "100".
            row.sPercent = platform::FormatPattern(static_cast<double>(iPlays) / iTeamPlays * 100, "###.0");
            if (row.sPercent == "100.0")
                row.sPercent = "100";
        }
        const double y = t.GetTotalYardsPerPlay();
        // Only the offence replaces a zero average with a plain "0"; the defence sends it through
        // the pattern.
        row.sYds = bOffence && y == 0 ? "0" : platform::FormatPattern(y, "#.0");
    }
    return rows;
}

} // namespace

clsMatchupModel::Breakdown clsMatchupModel::LoadOffBreakdown(std::int16_t iTeamId) { return BreakdownOf(iTeamId, true); }
clsMatchupModel::Breakdown clsMatchupModel::LoadDefBreakdown(std::int16_t iTeamId) { return BreakdownOf(iTeamId, false); }

// Both ends of a band belong to it and no two bands overlap, so their order does not matter. 45
// gives 2 and -45 gives -2; totals from -15 to 15 match no band and give 0.
std::int16_t clsMatchupModel::FindAdv(int iTotal) {
    struct Band {
        int iFrom, iTo;
        std::int16_t iLevel;
    };
    static constexpr Band kBands[] = {{151, INT32_MAX, 5},   {101, 150, 4},   {61, 100, 3},    {31, 60, 2},
                                      {16, 30, 1},         {INT32_MIN, -151, -5}, {-150, -101, -4}, {-100, -61, -3},
                                      {-60, -31, -2},      {-30, -16, -1}};
    for (const Band& b : kBands)
        if (iTotal >= b.iFrom && iTotal <= b.iTo)
            return b.iLevel;
    return 0;
}

std::string clsMatchupModel::AdvPicture(int iLevel) {
    if (iLevel < -5 || iLevel > 5)
        return {};
    // The number is the size and the letter the side: 3 gives "3l" for the away team on the left,
    // -3 gives "3r" for the home team, 0 gives "none".
    std::string sName = iLevel == 0 ? "none" : std::to_string(std::abs(iLevel)) + (iLevel > 0 ? "l" : "r");
    return platform::AssetPath("\\graphics\\screens\\matchup\\advantage-indicator-" + sName + ".gif").string();
}

// Each total is built so that a positive value favours the away team. Both ids must belong to
// teams in the list, since the special-teams part uses them without a check. The sides must come
// from LoadMatchupInfo in the same away, home order.
clsMatchupModel::Markers clsMatchupModel::LoadMarkers(std::int16_t iAway, std::int16_t iHome, const Side& away,
                                                      const Side& home) {
    Markers m;
    std::int16_t iLevel = 0;
    // This call takes the home team first, unlike the backfield call below; swapping the ids would
    // compare the teams the other way round.
    modRanking::GetPointSpread(iHome, iAway, iLevel);
    m.iOverall = iLevel;

    const double dEdge = modRanking::GetBackfieldEdge(iAway, iHome);
    int iTotal = 0;
    // Captions "420.4" and "380.6" with an edge of 4 give 420 - 381 + 10 = 49, which is level 2.
    // If either team has not played, the edge alone counts, with weight 3: 12, level 0.
    if (away.sTotalOffense != "0" && home.sTotalOffense != "0")
        iTotal = Nearest(CaptionNumber(away.sTotalOffense) - CaptionNumber(home.sTotalOffense) + 2.5 * dEdge);
    else
        iTotal = Nearest(3 * dEdge);
    m.iOffense = FindAdv(iTotal);

    const double dA = modRosterAI::GetDefenseStarterTotal(iAway);
    const double dH = modRosterAI::GetDefenseStarterTotal(iHome);
    // Home minus away here, because fewer yards allowed is better: 350 at home against 300 away
    // counts 50 for the away team, before the difference of the starters is added.
    if (away.sTotalDefense != "0" && home.sTotalDefense != "0")
        iTotal = Nearest(CaptionNumber(home.sTotalDefense) - CaptionNumber(away.sTotalDefense) + dA - dH);
    else
        iTotal = Nearest(dA - dH);
    m.iDefense = FindAdv(iTotal);

    // Adds up the kicking figures, with field goals at half weight and punt returns at double.
    // Values of 80, 38, 21 and 9 give 40 + 38 + 21 + 18 = 117.
    const auto Kick = [](std::int16_t iTeam) {
        const auto p = TeamById(iTeam)->TeamStats();
        return p->GetFGPercent() / 2 + p->GetNetAverage() + p->GetKickRetAverage() + 2 * p->GetPuntRetAverage();
    };
    const double sA = modRosterAI::GetSpecialTeamsTotal(iAway);
    const double sH = modRosterAI::GetSpecialTeamsTotal(iHome);
    if (TeamById(iAway)->TeamStats()->Games != 0 && TeamById(iHome)->TeamStats()->Games != 0) {
        // The away total is rounded before the subtraction and the difference again after it. With
        // 150.4 against 134.6 this gives 150 - 134.6 = 15.4, so 15 and level 0; a single rounding
        // would give 16 and level 1.
        const int a = Nearest(Kick(iAway) + sA);
        iTotal = Nearest(a - (sH + Kick(iHome)));
    } else {
        const int a = Nearest(sA);
        iTotal = Nearest(a - sH);
    }
    m.iST = FindAdv(iTotal);
    return m;
}

// Picks the highest-scoring starter of both offences and sets him against the other team's
// defence. His texts go to his own side's index, those of the defence to the opposite one. The
// home id comes first here, while LoadMarkers takes the away id first. Early returns leave the
// remaining texts empty.
clsMatchupModel::KeyMatchup clsMatchupModel::GetKeyMatchup(std::int16_t iHome, std::int16_t iAway) {
    KeyMatchup k;
    const clsTeam* pHome = TeamById(iHome);
    const clsTeam* pAway = TeamById(iAway);
    if (!pHome || !pAway)
        return k;
    const clsConfig& cfg = *modGlobals::g_oConfig;
    // Defence figures by side: 1 away, 2 home.
    const std::array<const clsTeam*, 3> aTeam = {nullptr, pAway, pHome};
    std::array<std::int16_t, 3> aiGames{}, aiPassRank{}, aiRunRank{};
    std::array<double, 3> adPassYpg{}, adRunYpg{};
    for (std::size_t s = 1; s <= 2; ++s)
        aiGames[s] = aTeam[s]->TeamStats()->Games;
    for (std::size_t s = 1; s <= 2; ++s)
        adPassYpg[s] = aTeam[s]->OppTeamStats()->GetPassingYardsPerGame();
    for (std::size_t s = 1; s <= 2; ++s)
        adRunYpg[s] = aTeam[s]->OppTeamStats()->GetRushingYardsPerGame();
    for (std::size_t s = 1; s <= 2; ++s)
        aiPassRank[s] = modRanking::GetTeamStatRank(aTeam[s]->Id, "TeamPassingAgainst");
    for (std::size_t s = 1; s <= 2; ++s)
        aiRunRank[s] = modRanking::GetTeamStatRank(aTeam[s]->Id, "TeamRushingAgainst");

    // The candidates: the starters at QB, RB, SE, FL and TE of both offences.
    const bool bWeekOne = cfg.iWeek == 1;
    // Index 0 is a placeholder: the best entry is read from index 1 after the sort, and a size
    // below 2 means that no candidate was found.
    std::vector<SortEntry> entries(1);
    clsPlayerSeasonStats stats;
    for (std::size_t s = 1; s <= 2; ++s) {
        const clsTeam& t = *aTeam[s];
        // Switches sides: 1 gives 2 and 2 gives 1.
        const std::size_t iOther = 3 - s;
        const auto pDepth = t.OffDepth();
        // The flag marks the running back, who is scored against the opponent's run defence; the
        // others are scored against its pass defence.
        const std::array<std::pair<std::int32_t, bool>, 5> slots = {
            std::pair{pDepth->GetQB(1), false}, std::pair{pDepth->GetRB(1), true}, std::pair{pDepth->GetSE(1), false},
            std::pair{pDepth->GetFL(1), false}, std::pair{pDepth->GetTE(1), false}};
        // In week one candidates are compared by overall rating, so no season records are opened.
        // Later the same stats object serves each team in turn, which is why every open is paired
        // with a close.
        if (!bWeekOne)
            stats.OpenPlayerRecordset(cfg.iYearStart, t.Id);
        for (const auto& [lId, bRun] : slots) {
            if (lId <= 0)
                continue;
            // After week one a starter without a season record keeps the score 0 and remains a
            // candidate.
            SortEntry e{lId, 0};
            if (bWeekOne) {
                // A starter the player list does not hold leaves the box empty.
                const auto p = modGlobals::g_oPlayers->ItemById(lId);
                if (!p)
                    return k;
                e.dScore = p->GetOverall();
            } else if (stats.FindPlayerRecord(lId)) {
                stats.LoadAllStats();
                // A strong opposing defence raises the score: one allowing 100 rushing yards adds
                // 5 to a back, one allowing 200 takes 5 off. For passing the middle is 250 yards.
                e.dScore = stats.GetStatScore() +
                           (bRun ? (150 - adRunYpg[iOther]) / 10 : (250 - adPassYpg[iOther]) / 10);
            }
            entries.push_back(e);
        }
        if (!bWeekOne)
            stats.CloseRecordset();
    }
    if (entries.size() < 2)
        return k;
    modRosterAI::SortIdsByScore(entries, static_cast<std::int16_t>(entries.size() - 1), 0);
    const auto pKey = modGlobals::g_oPlayers->ItemById(entries[1].lId);
    if (!pKey)
        return k;
    const clsPlayer& key = *pKey;

    // The stats object may have been left on the other team, so the records of the chosen player's
    // team are opened afresh.
    stats.OpenPlayerRecordset(cfg.iYearStart, key.Team);
    const std::size_t iSide = key.Team == iHome ? 2 : 1;
    const std::size_t iDef = 3 - iSide;
    const clsTeam& oDef = *aTeam[iDef];
    const std::int16_t iGames = aiGames[iSide];
    const std::string sPos = key.GetPos();
    const clsTeam* pOwn = TeamById(key.Team);
    k.asMatchup[iSide] = (pOwn ? pOwn->GetTeamName() : std::string()) + " " + sPos + " " + key.GetFullName();

    // Before his team's first game, or without a record of his own, the player gets a headline but
    // no description.
    if (iGames > 0 && stats.FindPlayerRecord(key.Id)) {
        stats.LoadAllStats();
        const clsPlayerSeasonStats& s = stats;
        std::string& d = k.asDesc[iSide];
        // The wording follows the player's own position, not the depth slot he was picked from,
        // and so does the choice of run or pass defence further down. Any position other than RB
        // and QB is described as a receiver.
        if (sPos == "RB") {
            d = key.GetLastName() + " has carried the ball " + N(s.iRBRushes) + " times for " + N(s.iRBRushingYards) +
                " yards (" + N(s.GetRBYardsPerCarry()) + " ypc) with " + N(s.iRBRushingTDs) + " rushing " +
                TouchdownWord(s.iRBRushingTDs) + ". He has created " + N(s.iRBCreateRuns) +
                " big runs on his own and averages " + N(s.GetRushYardsPerGame()) + " yards per game.";
        } else if (sPos == "QB") {
            d = key.GetLastName() + " has completed " + N(s.iQBCompletions) + " of " + N(s.iQBAttempts) + " passes (" +
                N(s.GetQBComplPercent()) + "%) for " + N(s.iQBYardsPassing) + " yards with " + N(s.iQBPassingTDs) +
                " " + TouchdownWord(s.iQBPassingTDs) + " and " + N(s.iQBPassingInts) +
                " interceptions. This adds up to a QB rating of " + N(s.GetQBRating()) + ".";
            // A quarterback averaging more than 20 rushing yards a game gets a sentence about his
            // running in place of the one about exceptional passes.
            if (s.GetRushYardsPerGame() > 20) {
                d += " He has also run for " + N(s.iRBRushingYards) + " yards on " + N(s.iRBRushes) + " carries (" +
                     platform::FormatPattern(s.GetRBYardsPerCarry(), "0.00") + " ypc) with " + N(s.iRBRushingTDs) +
                     " rushing " + TouchdownWord(s.iRBRushingTDs) + ".";
            } else {
                // 300 attempts with 24 touchdown passes read as one every 12.5 attempts.
                d += " He has made " + N(s.iQBGreatPass) + " exceptional passes";
                // Without a touchdown pass there is no rate of them to give.
                if (s.iQBPassingTDs > 0)
                    d += " and averages one TD every " +
                         platform::FormatPattern(static_cast<double>(s.iQBAttempts) / s.iQBPassingTDs, "0.0") +
                         " attempts.";
                else
                    d += ".";
            }
        } else {
            d = key.GetLastName() + " has caught " + N(s.iWRCatches) + " of " + N(s.iWRAttempts) +
                " passes thrown his way for " + N(s.iWRYardsReceiving) + " yards and " + N(s.iWRReceivingTDs) + " " +
                TouchdownWord(s.iWRReceivingTDs) + "." + " He's made " + N(s.iWRGreatCatches) +
                " great catches and has averaged " + N(s.GetWRYardsPerCatch()) + " yards per catch.";
        }
    }
    stats.CloseRecordset();

    const bool bRun = sPos == "RB";
    k.asMatchup[iDef] = oDef.GetTeamName() + (bRun ? " front seven." : " secondary.");
    // Both headlines are already set here, so before the first game the box shows names without
    // figures.
    if (iGames < 1)
        return k;
    const int iRank = bRun ? aiRunRank[iDef] : aiPassRank[iDef];
    // Ranks 1 to 44 are worded as praise, "has held opponents to just"; any other rank gets the
    // neutral "has allowed opponents".
    k.asDesc[iDef] = "The " + oDef.GetNickname() +
                     (iRank >= 1 && iRank <= 44 ? " defense has held opponents to just " : " defense has allowed opponents ") +
                     N(bRun ? adRunYpg[iDef] : adPassYpg[iDef]) + (bRun ? " rushing" : " passing") +
                     " yards per game and ranks No. " + std::to_string(iRank) + " against the " +
                     (bRun ? "run" : "pass") + " nationally.";
    return k;
}
