#pragma once
// The defence's side of a snap: credit and blame of the tacklers and the
// coverage, the sacker and the pass rush.
#include <cstdint>

namespace modDefEngine {

void CheckRunMissedTackle();
void CheckPassMissedTackle();
void CheckRunOutOfPosition();
void CheckPassOutOfPosition();
void CreditPassDefense();
void CheckDeflectedPass();
void CheckBigPlayAllowed();
void CheckQBHurry();
// The sacker into lTackler1.
void ChooseSacker();
// Tackler 1 and 2 of the play.
void ChooseTacklers();

} // namespace modDefEngine
