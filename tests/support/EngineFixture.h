#pragma once
// A small league for the game-flow tests: temporary folders with a working
// statistics database made from the built template, and a league in memory
// with the play catalogue, two teams (home 1, away 2) with coaches, generated
// rosters, the computer's depth charts, the default game plans and playbooks
// and the computer's strategy, and their one game in week 5.
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include "core/modGlobals.h"

#include <cstdint>

class clsTeam;

namespace engine_test {

constexpr std::int16_t kHome = 1;
constexpr std::int16_t kAway = 2;
constexpr std::int32_t kGameId = 501;
constexpr std::int16_t kWeek = 5;

// The game in play.
inline clsGameInfo& G() { return *modGlobals::g_oGameInfo; }

// Fills the league (after a reset) from the seed.
void BuildTwoTeamLeague(std::uint64_t seed);
// The game state, fresh, with the two teams as the game in play.
void StartGameState();
clsTeam& Home();
clsTeam& Away();
// The side with the ball ("Home" or "Away"), the half the ball is in, the yard
// line, the down and the distance.
void Situation(const char* sBall, const char* sField, int iYardline, int iDown, int iDistance);
// The quarter and the seconds left in it.
void Clock(int iQuarter, int iSeconds);

class EngineFixture {
public:
    explicit EngineFixture(std::uint64_t seed = 7);
    ~EngineFixture();

    testing_support::TempFolders folders;
    testing_support::ScriptedHost host;
};

} // namespace engine_test
