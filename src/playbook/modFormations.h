#pragma once
// The fifteen offensive and ten defensive formations, the six offensive
// philosophies and the seven defensive fronts: the builders of the formation
// records of a new league and the lookups between ids, names and fits.
#include <cstdint>
#include <string>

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

// Name of defensive formation 1-10; empty otherwise.
std::string GetDefFormationName(std::int16_t iFormation);
// The id whose name equals the text exactly; 0 otherwise.
std::int16_t GetDefFormationId(const std::string& sName);
// Name of defensive front 1-7; "4-3" for any other id.
std::string GetDefPhilosophyName(std::int16_t iDefense);
// Sets the team's front from its exact name; 1 ("4-3") for any other text.
// A key that names no team changes nothing.
void SetDefPhilosophyByName(const std::string& sTeamId, const std::string& sName);
// The base formation of a front: fronts below 7 are their own formation, 7 and up give 10.
std::int16_t GetBaseDefFormation(std::int16_t iDefense);

} // namespace modFormations
