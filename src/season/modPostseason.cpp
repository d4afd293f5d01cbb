// Stand-in until the postseason is built.
#include "season/modPostseason.h"

#include "common/SortEntry.h"
#include "common/modRosterAI.h"
#include "core/modGlobals.h"

namespace modPostseason {

void SetConferenceChampionships() {}
void SeedSixteenTeamPlayoff() {}
void SelectFourTeamPlayoff() {}
void SelectTitleGame() {}
void SelectBowlTeams() {}
void AdvancePlayoffRound() {}
void SetPlayoffFinal() {}

// By record grade alone until head-to-head breaks the ties.
std::int16_t GetConferenceStandings(std::int16_t iConference, std::vector<std::int16_t>& aiTeams,
                                    std::int16_t iDivision) {
    std::vector<SortEntry> teams(1);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (pTeam->iConference == iConference && (iDivision == 0 || pTeam->iDivision == iDivision))
            teams.push_back({pTeam->Id, pTeam->TeamStanding()->GetRecordGrade(0)});
    const auto n = static_cast<std::int16_t>(teams.size() - 1);
    if (n == 0)
        return 0;
    modRosterAI::SortIdsByScore(teams, n, 0);
    aiTeams.assign(1, 0);
    for (std::size_t i = 1; i < teams.size(); ++i)
        aiTeams.push_back(static_cast<std::int16_t>(teams[i].lId));
    return n;
}

} // namespace modPostseason
