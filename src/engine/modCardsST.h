#pragma once
// The special-teams dice cards. Every kick and every return is decided the way a
// snap from scrimmage is: a d66 roll (two dice read as tens and units, 11 to 66)
// read on the acting player's card gives a row 1 to 36 of the play's chart. Each
// player carries one grade per kind of action, 5 the best; a better grade's card
// sends more rolls to the good rows. Rolls 23, 43 and 63 lead to rows 31 to 36,
// where the charts keep most of their penalties, injuries and fumbles, on every
// card. The cards are constant tables; nothing here keeps state.
#include <cstdint>

namespace modCardsST {

// The kind of action a card serves, and the grade it is read from:
// KO the kickoff man's CardKO (kickoffs, onside kicks, free kicks after a safety),
// KR the kick returner's CardKR, PR the punt returner's CardPR, Punt the punter's
// CardPunt, FG the place kicker's CardFG (field goals and tries), DefRet the
// CardDefRet of a defender with the ball (interceptions, fumbles, blocked kicks).
enum class eSTCard : std::int8_t { KO, KR, PR, Punt, FG, DefRet };

// Reads the card of the grade: for KO, KR, PR, Punt and FG grades 2 to 5 read
// their own card and any other value the grade-1 card; for DefRet grades 1 to 5
// read their own card and any other value the "other" card. A value that is no
// d66 roll gives row 0, which no chart lists.
std::int16_t ReadCardByGrade(eSTCard eKind, std::int16_t iGrade, std::int32_t lRoll);

// The 31 cards one by one: the row for a roll, 0 for a value that is no d66 roll.
std::int16_t ReadCardKO5(std::int32_t lRoll);
std::int16_t ReadCardKO4(std::int32_t lRoll);
std::int16_t ReadCardKO3(std::int32_t lRoll);
std::int16_t ReadCardKO2(std::int32_t lRoll);
std::int16_t ReadCardKO1(std::int32_t lRoll);
std::int16_t ReadCardKR5(std::int32_t lRoll);
std::int16_t ReadCardKR4(std::int32_t lRoll);
std::int16_t ReadCardKR3(std::int32_t lRoll);
std::int16_t ReadCardKR2(std::int32_t lRoll);
std::int16_t ReadCardKR1(std::int32_t lRoll);
std::int16_t ReadCardPR5(std::int32_t lRoll);
std::int16_t ReadCardPR4(std::int32_t lRoll);
std::int16_t ReadCardPR3(std::int32_t lRoll);
std::int16_t ReadCardPR2(std::int32_t lRoll);
std::int16_t ReadCardPR1(std::int32_t lRoll);
std::int16_t ReadCardPunt5(std::int32_t lRoll);
std::int16_t ReadCardPunt4(std::int32_t lRoll);
std::int16_t ReadCardPunt3(std::int32_t lRoll);
std::int16_t ReadCardPunt2(std::int32_t lRoll);
std::int16_t ReadCardPunt1(std::int32_t lRoll);
std::int16_t ReadCardFG5(std::int32_t lRoll);
std::int16_t ReadCardFG4(std::int32_t lRoll);
std::int16_t ReadCardFG3(std::int32_t lRoll);
std::int16_t ReadCardFG2(std::int32_t lRoll);
std::int16_t ReadCardFG1(std::int32_t lRoll);
std::int16_t ReadCardDefRet5(std::int32_t lRoll);
std::int16_t ReadCardDefRet4(std::int32_t lRoll);
std::int16_t ReadCardDefRet3(std::int32_t lRoll);
std::int16_t ReadCardDefRet2(std::int32_t lRoll);
std::int16_t ReadCardDefRet1(std::int32_t lRoll);
std::int16_t ReadCardDefRetOther(std::int32_t lRoll);

} // namespace modCardsST
