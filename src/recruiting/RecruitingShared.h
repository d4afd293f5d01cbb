#pragma once
// What the weekly recruiting routines share: who recruits by computer, which
// recruits are still open, per-team tables flat by team id and position, and
// the small lookups every pass makes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/SortEntry.h"
#include "core/clsTeam.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitDecision.h"

class clsPlayer;

namespace modRecruiting::shared {

// The highest team id any per-team table holds (more teams make the tables grow).
std::int16_t MaxTeamId();

// A table of doubles by team id and position code 1 to 17, built once per call.
// A team or position outside the table reads 0 and stores into a spare cell.
class TeamPosTable {
public:
    TeamPosTable() : m_iTeams(MaxTeamId()), m_ad(static_cast<std::size_t>(m_iTeams + 1) * 18, 0.0) {}
    double& At(std::int32_t iTeam, std::int32_t iPos) {
        if (iTeam < 0 || iTeam > m_iTeams || iPos < 0 || iPos > 17) {
            m_dSpare = 0;
            return m_dSpare;
        }
        return m_ad[static_cast<std::size_t>(iTeam) * 18 + static_cast<std::size_t>(iPos)];
    }

private:
    std::int16_t m_iTeams;
    std::vector<double> m_ad;
    double m_dSpare = 0;
};

// A recruit who may still be recruited: eligible this year and not committed.
inline bool IsOpen(const clsRecruit& r) { return r.iIneligible < 1000 && r.iIneligible != 1 && r.iCommitted == 0; }
// The computer runs the team's recruiting (its coach's switch is 0).
bool ComputerRecruits(std::int16_t iTeam);
// A human coach runs the team.
bool IsHuman(std::int16_t iTeam);
// The playing position of a recruit (his player's pos); 0 without a player.
std::int16_t RecruitPos(std::int32_t lRecruit);
std::shared_ptr<clsPlayer> PlayerOf(std::int32_t lId);
std::shared_ptr<clsRecruit> RecruitOf(std::int32_t lId);
std::shared_ptr<clsTeam> TeamOf(std::int32_t iTeam);
// The team's decision on a recruit, none when it has no stake in him.
std::shared_ptr<clsRecruitDecision> DecisionOn(const clsTeam& oTeam, std::int32_t lRecruit);
// State index 1 to 51 of the team's state, 0 when unlisted.
std::int16_t TeamStateIndex(const clsTeam& oTeam);
// Region number 1 to 5 of the team's state.
std::int16_t TeamRegion(const clsTeam& oTeam);
// The head coach's prestige, 0 without a coach.
double CoachPrestige(const clsTeam& oTeam);
// "QB John Smith".
std::string PosAndName(std::int32_t lPlayer);
std::int16_t Week();
std::string Stage();
// Sorts places 1 to n of a 1-based list (direction 0 highest first).
void Sort(std::vector<SortEntry>& entries, std::int16_t iDirection);
// Puts into places 1 to iTop what Sort puts there; the places after them are
// left in no particular order. For a caller that reads only the first few.
void SortTop(std::vector<SortEntry>& entries, std::int16_t iDirection, std::int32_t iTop);
// Place 1 to 10 of the team on the recruit's school list, 0 when absent.
std::int16_t PlaceOnList(const clsRecruit& r, std::int16_t iTeam);
// Grade at the sharpest scouting level, rounded halves to even.
double RoundedGrade(const clsRecruit& r);

inline constexpr const char* kCrLf = "\r\n";

// Scholarship players a team wants at each position code 1 to 17 (holders and
// prospects together) when it weighs its needs.
inline constexpr std::int16_t kNeedTarget[18]{0, 4, 4, 3, 6, 4, 5, 5, 3, 5, 4, 4, 4, 5, 3, 3, 2, 2};
inline std::int16_t NeedTarget(std::int16_t iPos) { return iPos >= 1 && iPos <= 17 ? kNeedTarget[iPos] : 0; }

} // namespace modRecruiting::shared
