#pragma once
// The fifteen offensive and ten defensive formations, the six offensive
// philosophies and the seven defensive fronts: the builders of the formation
// records of a new league and the lookups between ids, names and fits; and the
// computer's team strategy, the formation mixes and the runner, target,
// coverage and blitz shares it writes from a team's philosophy and depth charts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class clsTeam;
namespace modGlobals {
struct SavedOffMix;
struct SavedDefMix;
} // namespace modGlobals

namespace modFormations {

// Personnel of an offensive formation beside the quarterback and the five linemen.
struct OffPersonnel {
    std::int16_t NumRB, NumFB, NumWR, NumTE, NumWB;
};
// Personnel of a defensive formation, in the record's field order.
struct DefPersonnel {
    std::int16_t NumDE, NumDT, NumOLB, NumILB, NumCB, NumFS, NumSS, NumS, NumDL, NumLB, NumDB;
};

// The fixed personnel of offensive formation 1-15 / defensive formation 1-10;
// an id outside the range throws std::out_of_range.
const OffPersonnel& OffFormationPersonnel(std::int16_t iFormation);
const DefPersonnel& DefFormationPersonnel(std::int16_t iFormation);

// Builds the offensive formations, then the defensive ones, into the global
// lists; runs once when a league is created, on the lists the reset emptied.
void BuildFormations();
void BuildOffFormations();
void BuildDefFormations();

// Display name of offensive formation 1-15 ("Single Back" for 9); empty otherwise.
std::string GetOffFormationName(std::int16_t iFormation);
// The same name without a copy.
std::string_view OffFormationNameView(std::int16_t iFormation);
// The id whose display name equals the text exactly; 0 otherwise.
std::int16_t GetOffFormationId(const std::string& sName);
// Name of offensive philosophy 1-6; "Balanced" for any other id.
std::string GetOffPhilosophyName(std::int16_t iOffense);
// Sets the team's philosophy from its exact name; 5 ("Balanced") for any other text.
// A key that names no team changes nothing.
void SetOffPhilosophyByName(const std::string& sTeamId, const std::string& sName);
// Fit 0, 1 or 2 of a formation to a philosophy; 1 outside the table.
std::int16_t GetFormationFit(std::int16_t iPhilosophy, std::int16_t iFormation);
// Writes the personnel of the formation of the current snap (the game state's
// iOffForm), found by the record's name; writes nothing when the formation has
// no record or its name is none of the fifteen.
void GetFormationPersonnel(std::int16_t& iRB, std::int16_t& iFB, std::int16_t& iWR, std::int16_t& iTE,
                           std::int16_t& iWB);
// The same personnel as a value, all 0 where GetFormationPersonnel writes
// nothing: the snap asks at every play, and a value costs it no references.
OffPersonnel SnapOffPersonnel();

// Name of defensive formation 1-10; empty otherwise.
std::string GetDefFormationName(std::int16_t iFormation);
// The same name without a copy.
std::string_view DefFormationNameView(std::int16_t iFormation);
// The id whose name equals the text exactly; 0 otherwise.
std::int16_t GetDefFormationId(const std::string& sName);
// Name of defensive front 1-7; "4-3" for any other id.
std::string GetDefPhilosophyName(std::int16_t iDefense);
// Sets the team's front from its exact name; 1 ("4-3") for any other text.
// A key that names no team changes nothing.
void SetDefPhilosophyByName(const std::string& sTeamId, const std::string& sName);
// Fit of defensive formation 1-10 to front 1-7, as the offence's: 2 for the
// front's own formation, 0 for the formations it works against, 1 for the
// others (and outside the table). "Nickel", "Dime" and "Goal Line" are always 1.
std::int16_t GetDefFormationFit(std::int16_t iFront, std::int16_t iFormation);
// The base formation of a front: fronts below 7 are their own formation, 7 and up give 10.
std::int16_t GetBaseDefFormation(std::int16_t iDefense);

// --- The computer's offensive strategy ---
// Each generation draws fresh shares within ranges set by the team's philosophy
// and its offensive starters, so two generations rarely agree. The shares of a
// play type's five formations add up to 100; "Goal Line" and "Spread" get
// nothing. Shares are stored as drawn, a negative one included.

// The ratings the offensive strategy compares, read from the offensive chart
// (an empty entry rates 0): QB the starter's scrambling, RB the starter's
// overall rounded, FB, FL, TE1 and TE2 overalls (FBPass, TE1Pass and TE2Pass the
// receiving overalls short passes compare), WR3 and WR4 the two third
// receivers, WB1 and WB2 the wingbacks, and the run cards of the starting split
// end, flanker and third receiver.
struct OffStrategyRatings {
    double dQB = 0, dRB = 0, dFB = 0, dFBPass = 0, dFL = 0, dWR3 = 0, dWR4 = 0;
    double dTE1 = 0, dTE1Pass = 0, dTE2 = 0, dTE2Pass = 0, dWB1 = 0, dWB2 = 0;
    std::array<std::string, 3> asReceiverCards;
};
OffStrategyRatings ReadOffStrategyRatings(const clsTeam& team);

// The whole offensive strategy: every formation mix zeroed, then the five play
// types in order. A key that names no team changes nothing.
void GenerateOffStrategy(const std::string& sTeamId);
// One play type's formation mix with its runner or target shares.
void GenerateInsideRunStrategy(const std::string& sTeamId);
void GenerateOutsideRunStrategy(const std::string& sTeamId);
void GenerateShortPassStrategy(const std::string& sTeamId);
void GenerateMediumPassStrategy(const std::string& sTeamId);
void GenerateLongPassStrategy(const std::string& sTeamId);
// The same from ratings already read.
void GenerateOffStrategy(clsTeam& team, const OffStrategyRatings& r);
void GenerateInsideRunStrategy(clsTeam& team, const OffStrategyRatings& r);
void GenerateOutsideRunStrategy(clsTeam& team, const OffStrategyRatings& r);
void GenerateShortPassStrategy(clsTeam& team, const OffStrategyRatings& r);
void GenerateMediumPassStrategy(clsTeam& team, const OffStrategyRatings& r);
void GenerateLongPassStrategy(clsTeam& team, const OffStrategyRatings& r);

// --- The computer's defensive strategy ---

// The whole strategy: offence, then defence. A key that names no team changes nothing.
void GenerateTeamStrategy(const std::string& sTeamId);
// The formation shares of the three focuses by the base front and the margin
// of the nickel-and-dime linebacker over the nickel back, then the blitz and
// coverage shares.
void GenerateDefStrategy(const std::string& sTeamId);
// The blitz shares by the defensive chart's blitz score (which also deals the
// team's blitzer shares), then man and zone by its coverage score.
void GenerateCoverageAndBlitz(const std::string& sTeamId);

// The margin of the nickel-and-dime linebacker slot's third entry (fourth for
// the three-man fronts) over the nickel back, each overall rounded, an empty
// entry 0.
std::int16_t DefFormationMargin(const clsTeam& team);
// Each focus's formation shares: the base front, "Nickel" and "Dime", 100 in
// all, drawn by front and margin; the other formations 0.
void SetDefFormationShares(clsTeam& team, std::int16_t iMargin);
// The blitz shares of the three strategy columns by the blitz score's band.
void SetBlitzShares(clsTeam& team, std::int16_t iBlitzScore);
// Man coverage of the three columns by the coverage score (-2 to 2), zone the rest.
void SetCoverageShares(clsTeam& team, std::int16_t iCoverScore);

// --- The week's saved suggestions (modGlobals::g_SavedOffMix, g_SavedDefMix) ---

// Copies the team's strategy into the saved record and marks it filled: the
// 75 formation shares, the carrier shares (the inside-run WR share as 0) and
// the target shares.
void FillSavedOffMix(const clsTeam& team, modGlobals::SavedOffMix& mix);
// Writes the saved record into the team: the formation shares, and with
// bAllShares the carrier shares (never the inside-run WR share) and the target
// shares as well.
void WriteSavedOffMix(const modGlobals::SavedOffMix& mix, clsTeam& team, bool bAllShares);
// The same for the defence: the 30 formation shares, the coverage and blitz
// values of the three iDefType columns and the eight blitzer shares.
void FillSavedDefMix(const clsTeam& team, modGlobals::SavedDefMix& mix);
void WriteSavedDefMix(const modGlobals::SavedDefMix& mix, clsTeam& team, bool bAllShares);

} // namespace modFormations
