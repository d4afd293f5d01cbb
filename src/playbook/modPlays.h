#pragma once
// The play catalogue: the kicking and return plays, the 221 offensive and the 162
// defensive plays, built in code into the global play lists every time a league
// comes into memory (it is never saved), and the names of the play types.
#include <cstdint>
#include <string>
#include <string_view>

namespace modPlays {

// Runs the seven builders in their fixed order on the lists the league reset has
// just emptied. Building on lists that already hold plays throws KeyedListError
// at the first duplicate Id (the plays added before it stay).
void BuildPlayCatalogue();

// The five kicking plays (to the offensive catalogue only) and the two return
// plays (to the defensive catalogue only).
void BuildSpecialTeamsPlays();
// The offensive builders: 80, 80 and 61 plays from scrimmage.
void BuildOffPlaysA();
void BuildOffPlaysB();
void BuildOffPlaysC();
// The defensive builders: Ids 20-79, 80-139 and 140-181.
void BuildDefPlaysA();
void BuildDefPlaysB();
void BuildDefPlaysC();

// 1 "Inside Run" .. 9 "Safety KO"; empty for any other type.
std::string GetOffPlayTypeName(std::int16_t iType);
// 1 "Stop Run" .. 5 "Punt Return"; empty for any other type.
std::string GetDefPlayTypeName(std::int16_t iType);
// The same names without a copy (the game log names both calls of every snap).
std::string_view OffPlayTypeNameView(std::int16_t iType);
std::string_view DefPlayTypeNameView(std::int16_t iType);

} // namespace modPlays
