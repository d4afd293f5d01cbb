#pragma once
// The user's weekly actions on one recruit, shared by the recruiting board and
// the recruit card: effort with a pitch, scouting, a scholarship offer and the
// watch list, each with its undo. Each action checks first and changes the
// league only when it goes through; the caller then redraws. The board asks
// only before a withdrawal, the card before every change. In the last week of
// the offseason nothing reacts, and a recruit who has committed takes no
// effort, scouting or offer from anyone (the watch list stays open).
#include <cstdint>
#include <string>

namespace modRecruitActions {

enum class eAsker : std::int16_t { Board, Card };

// The action's state for the shown recruit: 1 it can be taken, 2 it was taken
// and the next use undoes it.
enum eState : std::int16_t { Available = 1, Taken = 2 };

// The week no recruiting action reacts in.
inline constexpr std::int16_t kClosedWeek = 18;
// Scholarships a school may hold, roster and open offers together.
inline constexpr std::int16_t kScholarships = 66;

bool IsClosedWeek();
// The rank 1 (best) to 3 of the team's recruiting service, which decides how
// much of a recruit's interest the team sees; 3 for a team without a service.
std::int16_t ServiceRank(std::int16_t iTeam);
// The recruit has committed to a school (any, the acting one included).
bool HasCommitted(std::int32_t lRecruit);

// Room for one more offer: the roster's scholarships and the offers standing
// at 1 or 2 together are below 66.
bool AllowOffer(std::int16_t iTeam);
// Decisions of the school whose offer stands (1 offered, 2 committed here).
std::int16_t OpenOffers(std::int16_t iTeam);

// Effort (state 1): sEffort dollars now, with the pitch named when no final
// pitch stands; or its undo (state 2). True when something was stored.
bool Effort(eAsker eWho, std::int32_t lRecruit, std::int16_t iTeam, std::int16_t iState, const std::string& sEffort,
            const std::string& sPitch);
// Scouting ordered this week (state 1) or the order taken back (state 2).
bool Scout(eAsker eWho, std::int32_t lRecruit, std::int16_t iTeam, std::int16_t iState);
// A scholarship offer (state 1) or its withdrawal (state 2).
bool Offer(eAsker eWho, std::int32_t lRecruit, std::int16_t iTeam, std::int16_t iState);
// Adds him to the school's watch list (state 1) or takes him off (state 2).
// True when the list changed.
bool Watch(std::int32_t lRecruit, std::int16_t iTeam, std::int16_t iState);
// The card's pitch box: a pitch named for this week, or "None chosen" taking
// back this week's pitch, while no final pitch stands. True when stored.
bool ChoosePitch(std::int32_t lRecruit, std::int16_t iTeam, const std::string& sPitch);

} // namespace modRecruitActions
