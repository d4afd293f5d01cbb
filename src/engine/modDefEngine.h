#pragma once
// The defence's side of a snap: credit and blame of the tacklers, the coverage
// and the pass rush; the sacker, the tacklers, the interceptor and the fumble's
// forcer and recoverer, with what each of these does to the ball.
#include <cstdint>

namespace modDefEngine {

// --- Credit and blame: each may write its one mark in the game state ---
void CheckRunMissedTackle();
void CheckPassMissedTackle();
void CheckRunOutOfPosition();
void CheckPassOutOfPosition();
void CreditPassDefense();
void CheckDeflectedPass();
void CheckBigPlayAllowed();
void CheckQBHurry();
// The defender may still be credited with a pass defence: the id, else 0.
std::int32_t IsPassDefenseCandidate(std::int32_t lPlayerId);

// --- The players of the play ---
// The sacker into lTackler1, then the blocker who allowed the sack.
void ChooseSacker();
// The tackler into lTackler1 and, on a shared tackle, the second into lTackler2.
void ChooseTacklers();
// The defender may take part in this tackle: the id, else 0.
std::int32_t IsTacklerCandidate(std::int32_t lPlayerId);
// An interception: the interceptor, the turnover, the sentence, the ball to the
// defence, then a touchback, a knee on a try, or a return (that may score).
void ResolveInterception();
// A fumble that stands: the forcer and the recoverer (written to the two
// arguments), the change of possession when the other side recovers, the
// sentences, and the return of a lost fumble.
void ResolveFumble(std::int32_t& lRecoverer, std::int32_t& lForcer);

} // namespace modDefEngine
