#pragma once
// Position codes and their abbreviations and names. Code 1 QB .. 17 P, 18 AL
// (athlete). Unlisted input gives an empty text or 0; comparisons are exact.
#include <cstdint>
#include <string>

namespace modRanking {

// The league-wide rankings a new league opens with. Until the rankings are
// built they change nothing: the recruiting classes and the preseason polls
// stay unranked.
void RankRecruitClasses();
void SetPreseasonRankings();

std::string GetPosAbbr(std::int16_t iPos);
std::int16_t GetPosFromAbbr(const std::string& sAbbr);
std::string GetPosName(std::int16_t iPos);
std::string GetAbbrFromPosName(const std::string& sName);

// Ranks every team's schedule strength again for the preseason, after each
// bidding round has added games. Until the rankings are built it changes nothing.
void RankPreseasonSchedules();

// --- The week's rankings, awards and academics calendar ---
void UpdateWeeklyRankings();
void AnnounceAwardFinalists();
void FinalizeAwards();
// Mode 0 is the in-season blend.
void UpdateFanInterest(std::int32_t lMode);

// --- Study hall hours: each season's pool, set in week 2 with a letter to every
// human coach, and the reminder of each term update ---
// Every team's pool for the season from its athletic director's academics
// rating and its tutors, replacing what was left.
void SetStudyHallHours();
// One mail to every inbox to hand out the term's hours.
void SendStudyHallReminder();

} // namespace modRanking
