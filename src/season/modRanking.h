#pragma once
// Position codes and their abbreviations and names. Code 1 QB .. 17 P, 18 AL
// (athlete). Unlisted input gives an empty text or 0; comparisons are exact.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class clsTeam;
class clsPlayerSeasonStats;

namespace modRanking {

// The most poll points a team can get.
inline constexpr double kMaxMediaVotes = 1625;
inline constexpr double kMaxCoachVotes = 1525;
// The league template's city whose team counts as a major program wherever it plays.
inline constexpr std::int16_t kMajorCity = 132;
// Tables indexed by team id.
inline constexpr std::size_t kPollSlots = 201;

// What the week's games tell the polls, by team id: the opponent's strength
// adjusted by the margin (-2 to 6), the result (1 won, -1 lost, 0 no game),
// and the major flag (a conference with a championship-series bid, or the
// major city).
struct PollInputs {
    std::array<std::int16_t, kPollSlots> aiGrade{};
    std::array<std::int16_t, kPollSlots> aiResult{};
    std::array<std::int16_t, kPollSlots> aiMajor{};
};

// --- Ranking by one stored value ---
// Ranks every team 1 to N by the category's value, highest first (equal values
// keep the ranking list's order), writing the rank field and, where the
// category keeps one, the order of teams by rank. The texts: "Offense",
// "Defense", "Media Poll", "Coach Poll", "Schedule", "RPI", "CPURank",
// "DMCSRank", "Recruit", "PresTalent"; any other text ranks talent.
void RankTeamsByCategory(const std::string& sCategory);
// Talent points from both depth charts' starters, then ranked.
void RankTeamTalent();
// Prestige-and-talent points (talent relative to the best team, and prestige),
// then ranked; talent must be ranked first.
void RankPrestigeTalent();
// Yards per game gained, then allowed, each ranked.
void RankOffenseDefense();
// Team ids in entries 1 to N, highest prestige first (ties in team-list order);
// the vector grows to hold them.
void SortTeamsByPrestige(std::vector<std::int16_t>& aiOrder);

// The league-wide rankings a new league opens with: the recruiting classes
// ranked by their best first-year players; talent, the preseason polls with
// their points, schedule strength and the predicted conference places.
void RankRecruitClasses();
void SetPreseasonRankings();

std::string GetPosAbbr(std::int16_t iPos);
std::int16_t GetPosFromAbbr(const std::string& sAbbr);
std::string GetPosName(std::int16_t iPos);
std::string GetAbbrFromPosName(const std::string& sName);

// Schedule strength before any result: talent stands in for the win fraction.
// League creation runs it, and each bidding round after adding games.
void RankPreseasonSchedules();

// --- Team statistic ranks and grades ---
// Ranks every team in one of nine team statistics (1 "TeamRushing", 2
// "TeamPassing", 3 "TeamPoints", 4 "TeamRushingAgainst", 5 "TeamPassingAgainst",
// 6 "TeamPointsAgainst", 7 "TeamPunting", 8 "TeamPuntReturn", 9
// "TeamKickReturn"), best first, ties in team-list order; the rank of each team
// lands at its id in aiRanks (grown to hold it).
void RankTeamStats(std::int16_t iCategory, std::vector<std::int16_t>& aiRanks);
// One team's rank in the named statistic, the league ranked afresh.
std::int16_t GetTeamStatRank(std::int16_t iTeam, const std::string& sCategory);
// An award's name followed by its word (" Award", " award"), said once: the
// league's names mostly end in "Award" already.
std::string AwardNameWith(const std::string& sName, const std::string& sWord);
// A season grade out of 100 as a school letter, "A+" to "F".
std::string GetLetterGrade(std::int16_t iGrade);

// --- Season leaders ---
// The season leader of a category ("Pass", "Rushing", "Receiving", "Int",
// "Sack", "Tackles", "Pass Rush", "DB", "Toast") in one team (id above 0) or
// the league: his figure, and his id in lPlayerId. Without a leader (or an
// unknown category) 0, and lPlayerId is left as it was.
double GetStatLeader(const std::string& sCategory, std::int16_t iTeam, std::int32_t& lPlayerId);
// Every team's leader of a category at once, as GetStatLeader gives each team's
// (one read in place of one per team): by team id, the player and his figure.
// Teams without a leader are not in it.
struct TeamStatLeader {
    std::int32_t lPlayerId = 0;
    double dValue = 0;
};
std::unordered_map<std::int16_t, TeamStatLeader> GetTeamStatLeaders(const std::string& sCategory);
// A team's season leader as one line, "F. Name (figures)", or "-" without one.
std::string GetTeamPassingLeader(std::int16_t iTeam);
std::string GetTeamRushingLeader(std::int16_t iTeam);
std::string GetTeamReceivingLeader(std::int16_t iTeam);
std::string GetTeamBlockingLeader(std::int16_t iTeam);
std::string GetTeamInterceptionLeader(std::int16_t iTeam);
std::string GetTeamPassDefenseLeader(std::int16_t iTeam);
std::string GetTeamSackLeader(std::int16_t iTeam);
std::string GetTeamTackleLeader(std::int16_t iTeam);
std::string GetTeamKickingLeader(std::int16_t iTeam);
std::string GetTeamPuntingLeader(std::int16_t iTeam);
std::string GetTeamPuntReturnLeader(std::int16_t iTeam);
std::string GetTeamKickReturnLeader(std::int16_t iTeam);

// --- Point spread ---
// The predicted spread of a game between the first (home) and second team, a
// whole number; positive favours the second team. The advantage level (-5 to
// 5, same sign) is written unless the spread is exactly even.
double GetPointSpread(std::int16_t iFirst, std::int16_t iSecond, std::int16_t& iLevel);
// Half the difference of the starting quarterbacks' and halfbacks' overalls, A
// over B; 0 when any of the four is missing.
double GetBackfieldEdge(std::int16_t iTeamA, std::int16_t iTeamB);

// --- Polls ---
// Orders one poll (1 media, 2 coaches) from last week's order, the scores and
// the week's results; rewrites its ranks, scores and order.
void UpdatePollRanking(std::int16_t iPoll, const PollInputs& in);
// Points of both polls from their orders, fading down the table.
void SetPollVotes();

// --- The weekly pass ---
// After weeks 1 to 16 and 21: records, schedule strength, RPI, yards, talent,
// the computer rating (week 4 on), the national champion (week 21), both polls
// and the championship series (weeks 4 to 16).
void UpdateWeeklyRankings();
// The team's game of week W (week 21: its latest postseason game) graded into
// the poll inputs: the opponent's strength from last week's media poll, one up
// for a win by more than 13, one down for such a loss.
void GradeTeamWeek(const clsTeam& team, std::int16_t W, PollInputs& in);
// Mean win fraction (mode 1) or mean opponents' mean (mode 2) of the teams a
// team is scheduled to play in weeks 1 to 17, played or not.
void SetTeamOpponentWinPercent(std::int16_t iTeam, std::int16_t iMode);
void SetOpponentWinPercents(std::int16_t iMode);
void SetComputerRating(std::int16_t iTeam);
void RankComputerRating();
void RankDMCS();
bool IsMajor(const clsTeam& team);
// --- Awards ---
// Awards 1 to 11 by position (1 QB, 2 RB, 3 WR, 4 TE, 5 OL, 6 DL, 7 LB, 8 DB,
// 9 K, 10 P, 11 returners), 12 and 13 the offensive and defensive players of
// the year, 14 the coach of the year.
// A new watch list for a position award: every team's watched starters, the
// best (league size / 2.75 plus 1 to 3) of them, listed by name.
void FillAwardWatchList(std::int16_t iAward);
// The watch lists of awards 1 to 11, at the start of the season.
void SetPreseasonWatchLists();
// The season table of player statistics of a year ("PlayerStats" and the year).
std::string SeasonStatsTable(std::int16_t iYear);
// Every row of the current season's table gets its award score (column Award,
// two decimals) by the player's position; one transaction. Errors pass on.
void ComputeAwardScores();
// A player's award score from his season line and his current position.
double AwardScore(const clsPlayerSeasonStats& line, std::int16_t iPos);
// In week 13: the scores, fifteen finalists for each award, and one e-mail per
// award to the user's team and every human team. An error ends it quietly.
void AnnounceAwardFinalists();
// The fifteen best of a player award (1 to 13) by score, listed by name.
void SelectAwardFinalists(std::int16_t iAward);
// The head coaches of the fifteen best teams by ranks, listed by name.
void SelectCoachFinalists();
// A winner's human team hears of his award, with his season's line.
void SendAwardWinnerEmail(std::int16_t iAward, std::int32_t lWinner);
// Up to six players of a position (1 to 17) or group (20 offence, 30 defence,
// 40 freshmen except kickers and punters), best award score first, in the
// nation (conference 0) or one conference. Picks 4 to 6 are written only for
// the two-place positions; picks not found are 0.
void GetAllTeamSelections(std::int16_t iCode, std::int16_t iConference, std::int32_t& l1, std::int32_t& l2,
                          std::int32_t& l3, std::int32_t& l4, std::int32_t& l5, std::int32_t& l6);
// The winner of a player award (1 to 13) among its ten best by score, lifted by
// the team's computer rank and a draw of 1 to 15 each; 0 without candidates.
std::int32_t SelectAwardWinner(std::int16_t iAward);
// The head coach of the best season in a conference (0 the league).
std::int32_t SelectCoachOfTheYear(std::int16_t iConference);
// In week 16: national and conference teams, conference honours and the
// fourteen winners, stored together (all or nothing), then the e-mails.
void FinalizeAwards();
// Every team's fan interest (30 to 100) from its talent rank, record, media
// poll rank and prestige: set outright outside the season, moved 9 percent of
// the way towards the week's score in it.
void UpdateFanInterest();

// --- Study hall hours: each season's pool, set in week 2 with a letter to every
// human coach, and the reminder of each term update ---
// Every team's pool for the season from its athletic director's academics
// rating and its tutors, replacing what was left.
void SetStudyHallHours();
// One mail to every inbox to hand out the term's hours.
void SendStudyHallReminder();

// --- The athletic directors' budgets for the coming year, at the rollover ---
// For every team in list order: the director's finance level, the staff
// budget, the weekly recruiting budget and offer cost, the director's
// academics drift (kept within 1 to 100), and for a team a human coaches the
// mail "<year> Financial Constraints" with the amounts.
void SetTeamBudgets();

} // namespace modRanking
