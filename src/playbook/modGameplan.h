// Stand-in until game plans are built: the game-plan module; for now it holds only the league reset, which modGlobals owns.
#pragma once
#include <cstdint>
#include <string>

namespace modGameplan {

// The league reset (see modGlobals::ResetGameData): 1 when the program is about to end.
void ResetGameData(std::int16_t iExit);

// 1 when every situation of downs 1 to 3 of the team's plan with that id adds up
// to 100 percent; else 0 with the explanation (also 0 when there is no such plan).
std::int16_t ValidateOffGameplan(std::int16_t iTeam, std::int16_t iPlan, std::string& sExplanation);
std::int16_t ValidateDefGameplan(std::int16_t iTeam, std::int16_t iPlan, std::string& sExplanation);

} // namespace modGameplan
