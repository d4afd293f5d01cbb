/*
 * Builds the two-team league for the game-flow tests in the program's global state and clears it
 * away again. The fixture's constructor prepares the folders and the statistics database, then
 * BuildTwoTeamLeague fills teams, players, coaches and schedule, and StartGameState puts their
 * game in play. Situation and Clock then adjust that game, so they need StartGameState to have
 * run. Since the state is global, one fixture at a time can be alive, and its destructor resets
 * what the next one would otherwise inherit.
 */
#include "support/EngineFixture.h"

#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modPlayerCreation.h"
#include "persistence/modDatabase.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modFormations.h"
#include "playbook/modPlays.h"
#include "playbook/modGameplan.h"
#include "staff/modStaff.h"

#include <filesystem>
#include <functional>

namespace engine_test {

using namespace modGlobals;

namespace {

// Each team gets 56 players from the table below. The id counter is the caller's and runs on
// between teams, so the first team holds 1000 to 1055 and the second 1056 to 1111.
void AddPlayers(clsTeam& oTeam, std::int32_t& lNextId) {
    struct Group {
        int iCount;
        std::function<void(clsPlayer&)> create;
    };
    const Group groups[] = {
        {3, [](clsPlayer& p) { modPlayerCreation::CreateQB(3, p); }},
        {4, [](clsPlayer& p) { modPlayerCreation::CreateRB(3, p); }},
        {2, [](clsPlayer& p) { modPlayerCreation::CreateFB(3, p); }},
        {6, [](clsPlayer& p) { modPlayerCreation::CreateWR(3, p); }},
        {3, [](clsPlayer& p) { modPlayerCreation::CreateTE(3, p, 0); }},
        {4, [](clsPlayer& p) { modPlayerCreation::CreateOL(3, p, 3, 0); }},
        {4, [](clsPlayer& p) { modPlayerCreation::CreateOL(3, p, 2, 0); }},
        {3, [](clsPlayer& p) { modPlayerCreation::CreateOL(3, p, 1, 0); }},
        {4, [](clsPlayer& p) { modPlayerCreation::CreateDE(3, p); }},
        {4, [](clsPlayer& p) { modPlayerCreation::CreateDT(3, p); }},
        {3, [](clsPlayer& p) { modPlayerCreation::CreateILB(3, p); }},
        {5, [](clsPlayer& p) { modPlayerCreation::CreateOLB(3, p); }},
        {5, [](clsPlayer& p) { modPlayerCreation::CreateCB(3, p); }},
        {2, [](clsPlayer& p) { modPlayerCreation::CreateFS(3, p); }},
        {2, [](clsPlayer& p) { modPlayerCreation::CreateSS(3, p); }},
        {1, [](clsPlayer& p) { modPlayerCreation::CreateK(3, p); }},
        {1, [](clsPlayer& p) { modPlayerCreation::CreateP(3, p); }},
    };
    for (const Group& g : groups)
        for (int i = 0; i < g.iCount; ++i) {
            auto p = std::make_shared<clsPlayer>();
            p->Id = lNextId++;
            // Years restart with each group: six receivers get 1, 2, 3, 4, 1, 2, and a lone kicker
            // gets 1.
            p->iYear = static_cast<std::int16_t>(1 + i % 4);
            p->Team = oTeam.Id;
            g.create(*p);
            // Set after the creator has run, so the player ends up active whatever it put there.
            p->Active = 1;
            g_oPlayers->Add(p);
            // The roster holds its own entry carrying the id; the player himself lives in
            // g_oPlayers, so both lists must be filled.
            auto e = std::make_shared<clsRosterPlayer>();
            e->lId = p->Id;
            oTeam.RosterPlayer()->Add(e);
        }
}

void AddCoach(std::int32_t lId, std::int16_t iTeam, std::int16_t iJob) {
    auto c = std::make_shared<clsCoach>();
    c->Id = lId;
    c->Team = iTeam;
    c->iJob = iJob;
    c->OffGameplan = 60;
    c->DefGameplan = 60;
    c->iOffPlayBook = iTeam;
    c->iDefPlayBook = iTeam;
    g_oCoaches->Add(c);
}

// The league's own default game plans, the head coach's playbooks and the
// computer's strategy over the filled charts.
void GivePlaysTo(clsTeam& t) {
    modGameplan::CreateDefaultGameplans(t.Id);
    t.iOffGameplan = 1;
    t.iDefGameplan = 1;
    // The head coach is looked up by id and dereferenced, so AddCoach must have run for this team.
    modStaff::CreateCoachPlaybooks(*g_oCoaches->ItemById(t.HeadCoach), t.Id);
    modFormations::GenerateTeamStrategy(std::to_string(t.Id));
}

void AddTeam(std::int16_t iId, const std::string& sName, const std::string& sAbbr, std::int32_t& lNextId) {
    auto t = std::make_shared<clsTeam>();
    t->Id = iId;
    t->SetTeamName(sName);
    t->SetTeamAbbr(sAbbr);
    t->SetNickname("Owls");
    t->lCapacity = 50000;
    t->iFanInterest = 60;
    t->dPrestige = 50;
    // Coach ids come from the team's: team 1 has 11, 12 and 13, team 2 has 21, 22 and 23.
    t->HeadCoach = iId * 10 + 1;
    t->OffCoord = iId * 10 + 2;
    t->DefCoord = iId * 10 + 3;
    AddCoach(t->HeadCoach, iId, 4);
    AddCoach(t->OffCoord, iId, 1);
    AddCoach(t->DefCoord, iId, 2);
    t->iOffense = 5;
    t->iDefense = 1;
    // The team joins the global list before its charts and strategy are made, because those calls
    // are given just its id as text. The charts need the players, and the strategy needs the
    // charts.
    g_oTeams->Add(t);
    AddPlayers(*t, lNextId);
    modDepthChartAI::FillDepthCharts(std::to_string(iId), 0);
    GivePlaysTo(*t);
    t->SetGame(kWeek, kGameId);
}

} // namespace

// The reset comes first, as it would wipe anything built before it. Seeding after the catalogue
// and formations, right before the teams, makes the generated rosters depend on the seed and not
// on draws made earlier.
void BuildTwoTeamLeague(std::uint64_t seed) {
    ResetGameData(0);
    modPlays::BuildPlayCatalogue();
    modFormations::BuildFormations();
    platform::Randomize(seed);
    auto& cfg = *g_oConfig;
    cfg.iWeek = kWeek;
    cfg.iYear = 2015;
    cfg.iYearStart = 2015;
    cfg.iPostseason = 1;
    cfg.SetStage("Season");
    std::int32_t lNextId = 1000;
    AddTeam(kHome, "Northfield", "NOR", lNextId);
    AddTeam(kAway, "Southport", "SOU", lNextId);
    auto pGame = std::make_shared<clsSchedule>();
    // The same id and week that AddTeam gave both teams through SetGame; the two sides must agree.
    pGame->GameId = kGameId;
    pGame->HomeId = kHome;
    pGame->AwayId = kAway;
    g_oWeekSchedule[kWeek].Add(pGame);
}

// Gives a fresh game over the same league, so it can be called again without building the teams
// anew. Both teams must already be in g_oTeams.
void StartGameState() {
    g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modSimEngine::NewDriverState();
    modSimEngine::g_oHomeTeam = g_oTeams->ItemById(kHome);
    modSimEngine::g_oAwayTeam = g_oTeams->ItemById(kAway);
    modSimEngine::g_iDriveNo = 1;
}

// Changes the ball's place and the down, leaving the clock and score alone. Situation("Home",
// "Away", 20, 1, 10) is first and ten for the home side on the visitors' 20.
void Situation(const char* sBall, const char* sField, int iYardline, int iDown, int iDistance) {
    clsGameInfo& g = *g_oGameInfo;
    g.sTeamWBall = sBall;
    g.sField = sField;
    g.iYardline = static_cast<std::int16_t>(iYardline);
    g.iDown = static_cast<std::int16_t>(iDown);
    g.iDistance = static_cast<std::int16_t>(iDistance);
}

void Clock(int iQuarter, int iSeconds) {
    g_oGameInfo->iQuarter = static_cast<std::int16_t>(iQuarter);
    g_oGameInfo->iSecondsLeft = iSeconds;
}

clsTeam& Home() { return *g_oTeams->ItemById(kHome); }
clsTeam& Away() { return *g_oTeams->ItemById(kAway); }

EngineFixture::EngineFixture(std::uint64_t seed) {
    namespace fs = std::filesystem;
    // The temporary folders are a member, so they exist before this body runs. The user folders
    // must be made before the copy, which creates no directories and throws if the target file is
    // already there. Opening the copy leaves the template unchanged by what a test writes.
    platform::SetProgramFolder(testing_support::TempFolders::AssetSource());
    platform::EnsureUserFolders();
    fs::copy_file(testing_support::TempFolders::AssetSource() / "pstats.dat", modDatabase::StatsDatabasePath());
    modDatabase::OpenStatsDatabase();
    BuildTwoTeamLeague(seed);
    StartGameState();
}

EngineFixture::~EngineFixture() {
    // The body runs before the members are destroyed, so the database is closed while its folder
    // still exists.
    modDatabase::CloseStatsDatabase();
    // A hook left by a test may refer to that test's locals, so it must not outlive it.
    modSimEngine::g_fnAfterAction = nullptr;
    modSimEngine::ResetWeekServices();
    modSimEngine::NewDriverState();
    // The week keeps the names of failed games until it reports them; a test plays no week.
    modSimEngine::g_asFailedGames.clear();
    modSimEngine::g_asGamesWithStepsNotDone.clear();
    modSimEngine::g_sFirstGameFailure.clear();
    modGlobals::ResetGameData(0);
    platform::Randomize(1);
}

} // namespace engine_test
