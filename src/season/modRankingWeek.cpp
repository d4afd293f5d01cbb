// The league's rankings after a week of games, and before the season from
// talent and schedules: records, schedule strength, RPI, computer rating, the
// championship-series value and the national champion.
#include "season/modRanking.h"

#include "season/PollBands.h"

#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"

#include <algorithm>
#include <string>

namespace modRanking {

namespace {

std::int32_t LeagueTeamCount() { return modGlobals::g_oTeams->Count(); }

// The pointer is borrowed from the rankings list, which keeps ownership, and can be null, so
// callers test it before use.
clsRanking* RankOf(std::int16_t iTeam) { return modGlobals::g_oRankings->ItemById(iTeam).get(); }

// The game a team has in a week, or nullptr.
const clsSchedule* GameOf(const clsTeam& team, std::int16_t iWeek) {
    // The range test comes before the week is used as an index. A game number of 0 marks an open
    // week.
    if (iWeek < 1 || iWeek > 21)
        return nullptr;
    const std::int32_t lGame = team.GetGame(iWeek);
    if (lGame == 0)
        return nullptr;
    return modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame).get();
}

// A tick of the progress window at the first of every ten teams.
void TickEveryTenth(std::int32_t i) {
    if (i % 10 == 1)
        modGlobalFunctions::ProgressTick(0);
}

// The national champion from the postseason results of the season; false when
// the title bowl format has no title bowl to read.
bool SetNationalChampion() {
    // False comes back only in format 0 when no title bowl exists, and the caller then falls back
    // to the coach poll. A bowl that exists but has no result row for the year still returns true,
    // so that fallback stays off.
    auto& cfg = *modGlobals::g_oConfig;
    auto& db = modDatabase::g_dbStats;
    std::int16_t iChampion = 0;
    if (cfg.iPostseason == 0) {
        const auto bowl = db.QueryRow("Select Id from BowlGames where DMCS = 4");
        if (!bowl)
            return false;
        if (const auto row = db.QueryRow("Select Winner from BowlHistory where BowlId = ? and Year = ?",
                                         {(*bowl)[0].AsLong(), static_cast<int>(cfg.iYearStart)}))
            iChampion = static_cast<std::int16_t>((*row)[0].AsInt());
    } else if (const auto row = db.QueryRow("Select TeamId from Playoffs where Week = 21 and Win = 1 and Year = ?",
                                            {static_cast<int>(cfg.iYearStart)})) {
        iChampion = static_cast<std::int16_t>((*row)[0].AsInt());
    }
    if (const auto pTeam = modGlobals::g_oTeams->ItemById(iChampion))
        pTeam->TeamStanding()->iNatChamp = 1;
    return true;
}

} // namespace

// --- The week's result for the polls ----------------------------------------------

// Grades the team's game of the week into the poll inputs.
void GradeTeamWeek(const clsTeam& team, std::int16_t W, PollInputs& in) {
    // In week 21 the search runs back to week 17 and takes the latest game found, so a team whose
    // last game was in week 18 is graded on that one. Other weeks look at their own game alone,
    // and a team without one gets grade and result 0.
    const clsSchedule* pGame = nullptr;
    if (W != 21)
        pGame = GameOf(team, W);
    else
        for (std::int16_t w = 21; w >= 17 && !pGame; --w)
            pGame = GameOf(team, w);
    const auto iTeam = static_cast<std::size_t>(team.Id);
    in.aiGrade[iTeam] = 0;
    in.aiResult[iTeam] = 0;
    if (!pGame)
        return;
    const bool bAway = pGame->AwayId == team.Id;
    const std::int16_t iOpp = bAway ? pGame->HomeId : pGame->AwayId;
    const int iOwn = bAway ? pGame->GetTotalAwayScore() : pGame->GetTotalHomeScore();
    const int iTheirs = bAway ? pGame->GetTotalHomeScore() : pGame->GetTotalAwayScore();
    const clsRanking* pOpp = RankOf(iOpp);
    std::int16_t iResult = 0;
    // The opponent's rank must still be the one from before this week's games, so grading has to
    // run ahead of the poll update. An opponent without a ranking entry counts as place 0.
    const std::int16_t iGrade = bands::GradeGame(iOwn, iTheirs, pOpp ? pOpp->MediaPollRank : 0, iResult);
    in.aiGrade[iTeam] = iGrade;
    in.aiResult[iTeam] = iResult;
}

// --- Opponents' averages, schedule strength ----------------------------------------

void SetTeamOpponentWinPercent(std::int16_t iTeam, std::int16_t iMode) {
    // Mode 1 averages the opponents' WinPercent into OppWinPer; mode 2 averages their OppWinPer
    // into OppOppWinPer. Games in weeks 1 to 17 count whether or not they have been played, and an
    // opponent met twice counts twice. A team with no usable game gets 0 instead of a division by
    // zero.
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    clsRanking* pRank = RankOf(iTeam);
    if (!pTeam || !pRank)
        return;
    double dSum = 0;
    int iCount = 0;
    for (std::int16_t w = 1; w <= 17; ++w) {
        const clsSchedule* pGame = GameOf(*pTeam, w);
        if (!pGame)
            continue;
        std::int16_t iOpp = 0;
        if (pGame->AwayId == iTeam)
            iOpp = pGame->HomeId;
        else if (pGame->HomeId == iTeam)
            iOpp = pGame->AwayId;
        const clsRanking* pOpp = RankOf(iOpp);
        if (!pOpp)
            continue;
        dSum += iMode == 1 ? pOpp->WinPercent : pOpp->OppWinPer;
        ++iCount;
    }
    const double dMean = iCount > 0 ? dSum / iCount : 0.0;
    (iMode == 1 ? pRank->OppWinPer : pRank->OppOppWinPer) = dMean;
}

// Mode 1 has to finish for the whole league before mode 2 starts, because mode 2 reads the
// OppWinPer of other teams.
void SetOpponentWinPercents(std::int16_t iMode) {
    for (std::int32_t i = 1; i <= LeagueTeamCount(); ++i)
        SetTeamOpponentWinPercent(modGlobals::g_oTeams->Item(i)->Id, iMode);
}

// The averages are on the scale of talent points here, not fractions, so SchedStr is good for
// ordering teams but not for comparison with in-season values. UpdateWeeklyRankings later
// overwrites the borrowed WinPercent with the real one.
void RankPreseasonSchedules() {
    for (std::int32_t i = 1; i <= LeagueTeamCount(); ++i) {
        if (clsRanking* p = RankOf(modGlobals::g_oTeams->Item(i)->Id)) {
            // Before any result, talent stands in for the win fraction.
            p->WinPercent = p->TalentPoints;
            p->OppWinPer = p->OppOppWinPer = 0;
        }
    }
    SetOpponentWinPercents(1);
    SetOpponentWinPercents(2);
    for (std::int32_t i = 1; i <= LeagueTeamCount(); ++i)
        if (clsRanking* p = RankOf(modGlobals::g_oTeams->Item(i)->Id))
            p->SchedStr = bands::ScheduleStrength(p->OppWinPer, p->OppOppWinPer);
    RankTeamsByCategory("Schedule");
}

// The order matters: the schedule pass reads TalentPoints, the poll values read SchedRank, and the
// predicted finish reads the finished media poll.
void SetPreseasonRankings() {
    RankTeamTalent();
    RankPrestigeTalent();
    RankPreseasonSchedules();
    const std::int32_t N = LeagueTeamCount();
    for (std::int32_t i = 1; i <= N; ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        clsRanking* p = RankOf(pTeam->Id);
        if (!p)
            continue;
        const double TP = p->TalentPoints, P = pTeam->dPrestige;
        p->MediaPollValue = bands::PreseasonPollValue(1, TP, N, p->SchedRank, P);
        p->CoachPollValue = bands::PreseasonPollValue(2, TP, N, p->SchedRank, P);
    }
    RankTeamsByCategory("Media Poll");
    RankTeamsByCategory("Coach Poll");
    SetPollVotes();
    // Predicted conference finish: the conference's teams in media poll order.
    auto& list = *modGlobals::g_oRankings;
    for (std::int32_t c = 1; c <= modGlobals::g_oConferences->Count(); ++c) {
        const auto pConf = modGlobals::g_oConferences->Item(c);
        std::int16_t iPlace = 0;
        // Walking the poll from the top and counting only this conference's teams turns overall
        // ranks into places: members ranked 3, 8 and 20 become 1, 2 and 3. The place is stored in
        // both the ranking and the conference, which have to agree.
        for (std::int32_t r = 1; r <= N; ++r) {
            const auto pTeam = modGlobals::g_oTeams->ItemById(list.GetMediaPoll(static_cast<std::int16_t>(r)));
            if (!pTeam || pTeam->iConference != pConf->Id)
                continue;
            ++iPlace;
            if (clsRanking* p = RankOf(pTeam->Id))
                p->ConfRank = iPlace;
            pConf->SetConfRank(pTeam->Id, iPlace);
        }
    }
}

// --- Computer rating and championship series --------------------------------------

void SetComputerRating(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    clsRanking* pRank = RankOf(iTeam);
    if (!pTeam || !pRank)
        return;
    const double R = pRank->RPIValue;
    const std::int16_t W = modGlobals::g_oConfig->iWeek;
    double dSum = 0;
    int iGames = 0;
    for (std::int16_t w = 1; w <= std::min<std::int16_t>(W, 21); ++w) {
        const clsSchedule* pGame = GameOf(*pTeam, w);
        // Games with no positive lPOG are left out of both the sum and the count, so they do not
        // pull the average toward 0.
        if (!pGame || pGame->lPOG <= 0)
            continue;
        ++iGames;
        const bool bAway = pGame->AwayId == iTeam;
        const std::int16_t iOpp = bAway ? pGame->HomeId : pGame->AwayId;
        const int iMargin = bAway ? pGame->GetTotalAwayScore() - pGame->GetTotalHomeScore()
                            : pGame->GetTotalHomeScore() - pGame->GetTotalAwayScore();
        const clsRanking* pOpp = RankOf(iOpp);
        const double oR = pOpp ? pOpp->RPIValue : 0.0;
        dSum += bands::GameValue(iMargin, R, oR);
    }
    const double dAverage = iGames > 0 ? dSum / iGames : 0.0;
    const auto& s = *pTeam->TeamStanding();
    pRank->CPValue = bands::ComputerRating(R, dAverage, s.TotalWins, s.TotalLosses, pRank->SchedStr);
}

void RankComputerRating() {
    for (std::int32_t t = 1; t <= LeagueTeamCount(); ++t)
        SetComputerRating(static_cast<std::int16_t>(t));
    RankTeamsByCategory("CPURank");
}

void RankDMCS() {
    for (std::int32_t i = 1; i <= modGlobals::g_oRankings->Count(); ++i) {
        clsRanking& r = *modGlobals::g_oRankings->Item(i);
        // The old rank is saved before the sort replaces it, so a second call in the same week
        // would overwrite last week's rank with this week's. The votes and the computer rank must
        // already be current.
        r.PrevDMCSRank = r.DMCSRank;
        r.DMCSValue = bands::SeriesValue(r.CoachPollVotes, r.MediaPollVotes, r.CPCSRank);
    }
    RankTeamsByCategory("DMCSRank");
}

// --- The weekly pass -------------------------------------------------------------

void UpdateWeeklyRankings() {
    const std::int16_t W = modGlobals::g_oConfig->iWeek;
    const std::int32_t N = LeagueTeamCount();
    PollInputs in;
    for (std::int32_t i = 1; i <= N; ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        clsRanking* p = RankOf(pTeam->Id);
        if (!p)
            continue;
        const auto& s = *pTeam->TeamStanding();
        p->WinPercent = s.GetOverallWinPercent();
        p->OppWinPer = 0;
        p->OppOppWinPer = 0;
        p->MarginVict = s.GetAveMargin();
        p->Games = pTeam->TeamStats()->Games;
        // Last week's poll ranks are kept here because the poll updates further down replace them.
        // Running the pass twice in one week would lose them.
        p->PrevMediaRank = p->MediaPollRank;
        p->PrevCoachRank = p->CoachPollRank;
        in.aiMajor[static_cast<std::size_t>(pTeam->Id)] = IsMajor(*pTeam) ? 1 : 0;
        GradeTeamWeek(*pTeam, W, in);
        TickEveryTenth(i);
    }
    SetOpponentWinPercents(1);
    SetOpponentWinPercents(2);
    for (std::int32_t i = 1; i <= N; ++i) {
        if (clsRanking* p = RankOf(modGlobals::g_oTeams->Item(i)->Id))
            p->SchedStr = bands::ScheduleStrength(p->OppWinPer, p->OppOppWinPer);
        TickEveryTenth(i);
    }
    modGlobalFunctions::ProgressTick(0);
    RankTeamsByCategory("Schedule");
    for (std::int32_t i = 1; i <= N; ++i) {
        if (clsRanking* p = RankOf(modGlobals::g_oTeams->Item(i)->Id))
            p->RPIValue = bands::RPIValue(p->WinPercent, p->OppWinPer, p->OppOppWinPer);
        TickEveryTenth(i);
    }
    RankTeamsByCategory("RPI");
    RankOffenseDefense();
    RankTeamTalent();
    // The computer rating starts in week 4, the same week as the series value that uses its rank.
    if (W > 3)
        RankComputerRating();
    // Starting as true keeps the coach poll fallback off in any week but 21.
    bool bTitleBowl = true;
    if (W == 21)
        bTitleBowl = SetNationalChampion();
    UpdatePollRanking(1, in);
    UpdatePollRanking(2, in);
    SetPollVotes();
    if (W >= 4 && W <= 16)
        RankDMCS();
    // With no title bowl to decide it, the top team of the coach poll becomes champion. This waits
    // until the polls have been updated, so that the final standing is used and not last week's.
    if (W == 21 && modGlobals::g_oConfig->iPostseason == 0 && !bTitleBowl)
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(modGlobals::g_oRankings->GetCoachPoll(1)))
            pTeam->TeamStanding()->iNatChamp = 1;
}

// A team counts as major through its city or through a conference whose iDMCSBid is 1. A team
// whose conference is not found can qualify by city alone.
bool IsMajor(const clsTeam& team) {
    if (team.CityId == kMajorCity)
        return true;
    const auto pConf = modGlobals::g_oConferences->ItemById(team.iConference);
    return pConf && pConf->iDMCSBid == 1;
}

namespace bands {

// The better the opponent's place, the higher the grade: place 12 gives 3 and place 90 gives -2.
// Place 0 falls through every band to a neutral 0, the same as places 30 to 54.
std::int16_t OpponentGrade(int iPlace) {
    if (iPlace >= 1 && iPlace <= 4) return 5;
    if (iPlace >= 5 && iPlace <= 9) return 4;
    if (iPlace >= 10 && iPlace <= 14) return 3;
    if (iPlace >= 15 && iPlace <= 19) return 2;
    if (iPlace >= 20 && iPlace <= 29) return 1;
    if (iPlace >= 30 && iPlace <= 54) return 0;
    if (iPlace >= 55 && iPlace <= 79) return -1;
    if (iPlace >= 80) return -2;
    return 0; // unranked: no poll yet
}

// Beating the team in 3rd place by 20 gives 5 + 1 = 6, and losing to it by 20 gives 5 - 1 = 4. A
// margin of exactly 13 changes nothing, nor does a grade of 0 or below. An equal score takes the
// second branch and reports -1.
std::int16_t GradeGame(int iOwn, int iTheirs, int iPlace, std::int16_t& iResult) {
    std::int16_t iGrade = OpponentGrade(iPlace);
    // A lopsided score moves a grade above 0 by one.
    if (iOwn > iTheirs) {
        iResult = 1;
        if (iOwn - iTheirs > 13 && iGrade > 0)
            ++iGrade;
    } else {
        iResult = -1;
        if (iTheirs - iOwn > 13 && iGrade > 0)
            --iGrade;
    }
    return iGrade;
}

// Opponents weigh twice as much as their opponents: 0.6 and 0.45 give 0.4 + 0.15 = 0.55.
double ScheduleStrength(double dOppWin, double dOppOppWin) { return dOppWin * 2 / 3 + dOppOppWin / 3; }

// The weights add up to 1, so fractions give a fraction: 0.75 won, 0.6 and 0.5 make 0.3 + 0.1875 +
// 0.125 = 0.6125.
double RPIValue(double dWin, double dOppWin, double dOppOppWin) {
    return dOppWin * 0.5 + dWin * 0.25 + dOppOppWin * 0.25;
}

// The margin is capped at 35 either way and scaled by the RPI difference. With R = 0.5, beating a
// 0.6 team by 10 is worth 10 * 1.1 * 1.1 = 12.1, while losing to it by 10 costs just 10 * 0.9 *
// 0.9 = 8.1. The differences are swapped in the two branches so that a loss to a weaker team costs
// more.
double GameValue(int iMargin, double R, double oR) {
    if (iMargin > 0) {
        iMargin = std::min(iMargin, 35);
        return iMargin * (1 - (R - oR)) * (1 - (R - oR));
    }
    iMargin = std::max(iMargin, -35);
    return iMargin * (1 - (oR - R)) * (1 - (oR - R));
}

// With R = 0.6, a game average of 10, 8 wins, 3 losses and a strength of 0.5 the sum is 36 + 5 +
// 6.4 + 6.5 + 14.4 = 68.3. The loss term turns negative after the eleventh loss.
double ComputerRating(double R, double dGameAverage, int iWins, int iLosses, double dSchedStr) {
    return 100 * R * R + dGameAverage / 2 + iWins * 0.8 + dSchedStr * 13 + (11 - iLosses) * 1.8;
}

// Each poll gives up to 0.4 and the computer rank up to 0.2, so a team at the top of all three
// reaches 1. Rank 1 adds 25 * 0.2 / 25 = 0.2, rank 25 adds 0.008, and a rank outside 1 to 25 adds
// nothing.
double SeriesValue(double dCoachVotes, double dMediaVotes, int iComputerRank) {
    double d = dCoachVotes * 0.4 / kMaxCoachVotes + dMediaVotes * 0.4 / kMaxMediaVotes;
    if (iComputerRank >= 1 && iComputerRank <= 25)
        d += (26 - iComputerRank) * 0.2 / 25;
    return d;
}

// The media poll leans more on talent, the coach poll more on prestige. With TP 800, 120 teams,
// schedule rank 20 and P 50, the media value is 80 + 500 + 100 + 100 = 780 and the coach value 76
// + 500 + 100 + 125 = 801.
double PreseasonPollValue(std::int16_t iPoll, double TP, int n, int iSchedRank, double P) {
    const double dSched = n - iSchedRank;
    return iPoll == 1 ? TP / 100 * 10 + 500 + dSched + P * 2 : TP / 100 * 9.5 + 500 + dSched + P * 2.5;
}

} // namespace bands

} // namespace modRanking
