// The offseason transfer market: the weekly bidding of the computer (Offseason
// weeks 4 to 7), the candidates' decisions, and the Training Camp report on
// which young players may ask to leave. The week advance calls these; the
// transfer screen places the user's own bids beside the computer's offers.
//
// A transfer offer is a clsRecruitDecision in the offering team's own list of
// decisions, keyed by the candidate's id, with its score in dPoints; during the
// market a team's list holds transfer offers only.
#pragma once
#include <cstdint>
#include <string>

class clsPlayer;
class clsTeam;

namespace ModPlayerTransfer {

// The value of clsPlayer::iTransfer.
enum TransferStatus : std::int16_t {
    NotListed = 0,    // not on the market
    Listed = 1,       // a candidate this offseason
    Moved = 2,        // moved to a new school in this offseason's market
    MovedBefore = 3,  // moved in an earlier year
};

// The most scholarship players at a position below which a team still needs one
// (position codes 1 to 17; 0 for any other code).
std::int16_t PositionMinimum(std::int16_t iPos);
// A team's need at a position with iCount scholarship players there: the
// minimum less the count while the count is at most the minimum, else 0.5.
double PositionNeed(std::int16_t iPos, std::int16_t iCount);

// One weekly bidding: every candidate ranks the ten teams most interested in
// him and the computer makes up to seven offers for him. iFirstWeek is 1 in the
// first week of the market (no bonus for an earlier interest rank), else 0.
void RunTransferBidding(std::int16_t iFirstWeek);

// Every candidate still listed answers his offers: he moves to the best one,
// stays, or (unless iFinal is 1) waits for another week.
void DecideTransfers(std::int16_t iFinal);

// The staff's e-mail on the freshmen and sophomores likely to ask for a
// transfer, to the team at that 1-based place of the team list when a human
// coaches it.
void ReportTransferRisks(std::int16_t iTeamPosition);

// The home term of a team's offer for a player: a team of his home state
// Hometown / 6 + 45, one of his home region Hometown / 10 + 30, else 0.
double HomeTerm(const clsTeam& oTeam, const clsPlayer& oPlayer);

// The staff's risk words for a player of the report: the score and the level 1
// (Very High) to 6 (Very Low) that the report gives him.
double RiskScore(const clsPlayer& oPlayer);
std::int16_t RiskLevel(double dScore, double dMood);
std::string RiskWord(std::int16_t iLevel);

} // namespace ModPlayerTransfer
