/*
 * Turns one team's stored grades, texts and schedule into the strings a report card shows.
 * LoadReportCard keeps the team's key in g_sTeamId before anything else, because LoadSchedule and
 * ResultGame look the team up by that key rather than take it as an argument. Each week's game
 * number leads to the game in that week's schedule, and from there to the opponent, score and poll
 * rank. An unknown key ends each of these methods early, and the two loaders then leave the
 * strings they would fill as they were.
 */
#include "staff/clsReportCardModel.h"

#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "season/clsRanking.h"

namespace {

std::string Picture(const std::string& sLetter) { return "/graphics/screens/reportcard/" + sLetter + ".jpg"; }

} // namespace

std::string clsReportCardModel::GetGrade(std::int16_t iGrade) {
    switch (iGrade) {
    case 1: return "A";
    case 2: return "B";
    case 3: return "C";
    case 4: return "D";
    default: return "F";
    }
}

std::string clsReportCardModel::GradeLetter(std::int16_t iIndex, double dGrade) {
    const std::int16_t iGrade = platform::CInt(dGrade);
    // Index 6, the overall score, is the one that fails the test: kGrades is itself 6, so < and
    // not <= keeps it away from GetGrade, where a score such as 85 would come out as "F".
    return iIndex < kGrades ? GetGrade(iGrade) : modRanking::GetLetterGrade(iGrade);
}

void clsReportCardModel::LoadReportCard(const std::string& sTeamId) {
    g_sTeamId = sTeamId;
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    sExpectations = modRosterAI::GetExpectationsText(pTeam->Id);
    sOffense = modRosterAI::GetTeamScoutingText(pTeam->Id, 1, 1);
    sDefense = modRosterAI::GetTeamScoutingText(pTeam->Id, 2, 1);
    LoadSchedule();
    for (std::int16_t i = 1; i <= kGrades; ++i) {
        const std::string sLetter = GradeLetter(i, pTeam->GetGrades(i));
        asLetter[static_cast<std::size_t>(i)] = sLetter;
        asPicture[static_cast<std::size_t>(i)] = Picture(sLetter);
    }
}

void clsReportCardModel::LoadSchedule() {
    const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId);
    if (!pTeam)
        return;
    for (std::int16_t iWeek = 1; iWeek <= kWeeks; ++iWeek) {
        std::string& sOpp = asOpp[static_cast<std::size_t>(iWeek)];
        std::string& sResult = asResult[static_cast<std::size_t>(iWeek)];
        const std::int32_t lGame = pTeam->GetGame(iWeek);
        if (lGame <= 0) {
            sOpp = "OPEN";
            sResult = "-";
            continue;
        }
        const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame);
        if (!pGame) {
            sOpp = "-";
            sResult = "-";
            continue;
        }
        const bool bAway = pGame->AwayId == pTeam->Id;
        sOpp = bAway ? "at " : "";
        const std::int16_t iOpp = bAway ? pGame->HomeId : pGame->AwayId;
        const std::int16_t iOwn = bAway ? pGame->GetTotalAwayScore() : pGame->GetTotalHomeScore();
        const std::int16_t iTheirs = bAway ? pGame->GetTotalHomeScore() : pGame->GetTotalAwayScore();
        // No points on either side shows as a dash rather than a result. Otherwise the larger
        // score comes first, even in a loss: 14 against 21 reads "L 21-14".
        if (iOwn + iTheirs == 0)
            sResult = "-";
        else if (iOwn > iTheirs)
            sResult = "W " + std::to_string(iOwn) + "-" + std::to_string(iTheirs);
        else
            sResult = "L " + std::to_string(iTheirs) + "-" + std::to_string(iOwn);
        // The rank goes between the "at " set above and the name added below, so the order of
        // these steps matters: "at #12 " and then the team name.
        if (const auto pRank = modGlobals::g_oRankings->ItemById(iOpp); pRank && pRank->MediaPollRank < 26)
            sOpp += "#" + std::to_string(pRank->MediaPollRank) + " ";
        if (const auto pOpp = modGlobals::g_oTeams->ItemById(iOpp))
            sOpp += pOpp->GetTeamName();
    }
}

std::int32_t clsReportCardModel::ResultGame(std::int16_t iWeek) const {
    const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId);
    if (!pTeam || iWeek < 1 || iWeek > kWeeks)
        return 0;
    const std::int32_t lGame = pTeam->GetGame(iWeek);
    if (lGame <= 0)
        return 0;
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame);
    return pGame && pGame->lPOG > 0 ? lGame : 0;
}
