/*
 * Builds the databases and the small in-memory league that persistence tests work on.
 * CreateDatabases writes the setup and stats files, while BuildSmallLeague fills the global
 * collections, using BuildTeam and BuildPlayer for the two teams and their players. Objects refer
 * to one another by id, so the numbers in these functions have to agree. The LeagueFixture
 * constructor creates the files, opens them, resets the globals and then builds the league; its
 * destructor closes the files and resets the globals again. StripPlayerCount works on the bytes of
 * a saved file and needs the league that was saved to be still loaded.
 */
#include "persistence/LeagueFixture.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "persistence/modMultiplayer.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "playbook/modPlays.h"
#include "season/modSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace persistence_test {

namespace fs = std::filesystem;
using namespace modGlobals;

// Writes a minimal setup file and stats file, with one Teams row for each id in aiTeams; an empty
// list leaves that table empty. The CREATE TABLE statements carry no IF NOT EXISTS, so neither
// file may already hold these tables.
void CreateDatabases(const fs::path& setup, const fs::path& stats, const std::vector<std::int16_t>& aiTeams) {
    fs::create_directories(setup.parent_path());
    fs::create_directories(stats.parent_path());
    {
        // The inner block ends this connection's lifetime before the stats file is opened.
        platform::Database db;
        db.Open(setup, true);
        // Springfield is stored with a blank on each side, so an expected city name depends on
        // whether the reader trims it.
        db.ExecuteScript("CREATE TABLE City (Id INTEGER PRIMARY KEY, CityName TEXT, State TEXT, Abbr TEXT);"
                         "INSERT INTO City VALUES (11, ' Springfield ', 'Ohio', 'OH');"
                         "INSERT INTO City VALUES (12, 'Riverton', 'Atlantis', 'AT');"
                         // Every column of the rule a morale row carries: the game refuses a table without one.
                         "CREATE TABLE Morale (Id INTEGER PRIMARY KEY, Phrase TEXT, pos TEXT, YearMin INTEGER, YearMax INTEGER, PlayingTimeMin INTEGER, PlayingTimeMax INTEGER, Morale INTEGER, ExpectationsMin INTEGER, ExpectationsMax INTEGER, EgoMin INTEGER, EgoMax INTEGER, TeamPerformMin INTEGER, TeamPerformMax INTEGER, PlayerPerformMin INTEGER, PlayerPerformMax INTEGER, Injured INTEGER, PlayforWinnerMin INTEGER, PlayforWinnerMax INTEGER, WorkEthicMin INTEGER, WorkEthicMax INTEGER, CharacterRiskMin INTEGER, CharacterRiskMax INTEGER, CurrentOVRMin INTEGER, CurrentOVRMax INTEGER, PotentialOVRMin INTEGER, PotentialOVRMax INTEGER);"
                         "INSERT INTO Morale VALUES (1, 'Happy to play', 'QB', 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);");
    }
    platform::Database db;
    db.Open(stats, true);
    // The conference ids jump from 1 to 6, so a row's position and its id differ: West is the
    // second row but has id 6. Two of the emails belong to team 3 and one to team 7, which lets a
    // test tell a filter by team from a plain count.
    db.ExecuteScript("CREATE TABLE League (Id INTEGER PRIMARY KEY, LeagueName TEXT, LeagueAbr TEXT, ChampGame TEXT);"
                     "INSERT INTO League VALUES (1, 'Test League', 'TL', 'Bowl');"
                     "CREATE TABLE Conference (Id INTEGER PRIMARY KEY, ConfName TEXT, ConfAbbr TEXT, Divs INTEGER, Prestige INTEGER);"
                     "INSERT INTO Conference VALUES (1, 'East', 'E', 1, 0), (6, 'West', 'W', 2, 0), (7, 'North', 'N', 1, 0);"
                     "CREATE TABLE Teams (Id INTEGER PRIMARY KEY, SchoolName TEXT, Nickname TEXT, Abbr TEXT,"
                     " Conference INTEGER, Division INTEGER, Capacity INTEGER, CityId INTEGER, PrimaryColor INTEGER,"
                     " SecondaryColor INTEGER);"
                     "CREATE TABLE Emails (Id INTEGER PRIMARY KEY, Subject TEXT, TeamId INTEGER);"
                     "INSERT INTO Emails VALUES (1, 'one', 3), (2, 'two', 3), (3, 'three', 7);");
    // The names and the capacity follow from the id: team 3 would be School 3 with a capacity of
    // 50003. BuildTeam repeats the same formulas, so change both together.
    for (std::int16_t iTeam : aiTeams)
        db.Execute("INSERT INTO Teams VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {iTeam, "School " + std::to_string(iTeam), "Nick" + std::to_string(iTeam), "T" + std::to_string(iTeam),
                    1, 2, 50000 + iTeam, iTeam == kTeamA ? 11 : 12, 4, 5});
}

namespace {

// Creates one team whose staff and player ids are offsets from lBase: the head coach is lBase + 1
// and the players are lBase + 10 to lBase + 13. BuildSmallLeague must create coaches and players
// with the same numbers, or the references here point at nobody.
void BuildTeam(std::int16_t iId, std::int32_t lBase) {
    auto t = std::make_shared<clsTeam>();
    t->Id = iId;
    t->SetTeamName("School " + std::to_string(iId));
    t->SetCoachName("Coach " + std::to_string(iId));
    t->SetCoachEmail("coach" + std::to_string(iId) + "@example.org");
    t->iPassword = static_cast<std::int16_t>(1234 + iId);
    t->AthleticDir = 5;
    t->iStrikes = 1;
    // These fractions, like the morale and health below, are exact in binary, so they can be
    // compared for equality after being stored as doubles.
    t->dPrestige = 61.25;
    t->dAlumniPrestige = 55.5;
    t->dAcademics = 3.75;
    t->iRival = iId == kTeamA ? kTeamB : kTeamA;
    // For a base of 1000 these are 1001 to 1004. BuildSmallLeague gives the last three the jobs 1,
    // 2 and 3 in this order.
    t->HeadCoach = lBase + 1;
    t->OffCoord = lBase + 2;
    t->DefCoord = lBase + 3;
    t->STCoach = lBase + 4;
    t->Trainer = 100001;
    t->StrCoach = 100002;
    t->Tutors = 100003;
    for (std::int16_t i = 1; i <= 8; ++i)
        t->SetScoutRecruitSalary(i, 20000 + i);
    for (std::int16_t i = 1; i <= 5; ++i) {
        t->SetScoutRegionSalary(i, 30000 + i);
        t->SetServBonus(i, 40000 + i);
    }
    t->SetScoutCollegeSalary(1, 50001);
    t->SetScoutCollegeSalary(2, 50002);
    t->ScoutAdvanced = 60000;
    t->ScoutService = 2;
    t->iOffense = 2;
    t->iDefense = 3;
    t->SwitchOff = 1;
    t->SwitchDef = 2;
    t->iOffGameplan = 1;
    t->iDefGameplan = 1;
    t->iUseOffPlaybook = 1;
    t->iUseDefPlaybook = 0;
    t->dMorale = 3.5;
    t->dHealth = 0.875;
    // Slots 1 to 17 count down from code 17 to code 1, so slot 3 holds 15, and slots 18 to 20 hold
    // 0. The top and minimum values differ by a quarter in each slot, so swapping the two arrays
    // would show.
    for (std::int16_t i = 1; i <= 20; ++i) {
        t->SetTeamNeeds(i, static_cast<std::int16_t>(i <= 17 ? 18 - i : 0)); // position codes, greatest need first
        t->SetTeamTop(i, i + 0.5);
        t->SetTeamMin(i, i + 0.25);
    }
    for (std::int16_t i = 1; i <= 21; ++i)
        t->SetGame(i, 900 + i);
    t->SetUniformNumber(12, lBase + 10);
    t->SetUniformNumber(99, lBase + 11);
    t->iRecruitClass = 4;
    t->iFanInterest = 77;
    t->iSeasonHours = 8;
    t->lCapacity = 50000 + iId; // as its Teams row holds it
    t->lAttendance = 312345;
    t->iHomeGames = 6;
    t->RecBudget = 700000;
    t->CurRecBudget = 650000;
    t->StaffBudget = 800000;
    t->RecPerOffer = 1500;
    for (std::int16_t i = 1; i <= 2; ++i) {
        t->SetRBRun(i, static_cast<std::int16_t>(60 + i));
        t->SetFBRun(i, static_cast<std::int16_t>(10 + i));
        t->SetQBKeeper(i, static_cast<std::int16_t>(5 + i));
        t->SetWREnd(i, static_cast<std::int16_t>(2 + i));
    }
    // Each array gets its own block of ten numbers, from 1 to 10 for the first up to 51 to 60 for
    // the last. A value that turns up in the wrong array therefore tells which one it came from.
    for (std::int16_t i = 1; i <= 10; ++i) {
        t->SetShortPrimary(i, i);
        t->SetMedPrimary(i, static_cast<std::int16_t>(i + 10));
        t->SetLongPrimary(i, static_cast<std::int16_t>(i + 20));
        t->SetDefRun(i, static_cast<std::int16_t>(i + 30));
        t->SetDefNorm(i, static_cast<std::int16_t>(i + 40));
        t->SetDefPass(i, static_cast<std::int16_t>(i + 50));
    }
    // The same scheme in blocks of fifteen, from 1 to 75.
    for (std::int16_t i = 1; i <= 15; ++i) {
        t->SetInsideRun(i, i);
        t->SetOutsideRun(i, static_cast<std::int16_t>(i + 15));
        t->SetShortPass(i, static_cast<std::int16_t>(i + 30));
        t->SetMedPass(i, static_cast<std::int16_t>(i + 45));
        t->SetLongPass(i, static_cast<std::int16_t>(i + 60));
    }
    t->iFourthDown = 2;
    t->iMaxFG = 32;
    // Here the blocks are three wide, from 1 to 18.
    for (std::int16_t i = 1; i <= 3; ++i) {
        t->SetBlitz1(i, i);
        t->SetBlitz2(i, static_cast<std::int16_t>(i + 3));
        t->SetBlitzMore(i, static_cast<std::int16_t>(i + 6));
        t->SetZoneBlitz(i, static_cast<std::int16_t>(i + 9));
        t->SetMan(i, static_cast<std::int16_t>(i + 12));
        t->SetZone(i, static_cast<std::int16_t>(i + 15));
    }
    for (std::int16_t i = 1; i <= 8; ++i)
        t->SetBlitzPos(i, static_cast<std::int16_t>(i * 3));

    // The depth charts are filled in place through the handles the team returns, with just a few
    // slots set in each. The players used are the four on the roster: lBase + 12 has position code
    // 9 and starts at LDE, and lBase + 13 has code 16 and is the first K.
    auto od = t->OffDepth();
    od->SetQB(1, lBase + 10);
    od->SetQB(2, lBase + 11);
    od->SetWingback(5, lBase + 12);
    od->SetLockPos(1, 1);
    od->SetLockPos(100, 1);
    od->PlayQB = 90;
    od->PlayWB = 15;
    auto dd = t->DefDepth();
    dd->SetLDE(1, lBase + 12);
    dd->SetDBDepth(5, lBase + 13);
    dd->SetLockPos(50, 1);
    dd->PlayLDE = 80;
    dd->PlayNDB = 20;
    dd->Captain = lBase + 13;
    auto st = t->STDepth();
    st->SetCoverage(1, lBase + 12);
    st->SetCoverage(12, lBase + 13);
    st->SetK(1, lBase + 13);
    st->SetHolder(3, lBase + 10);
    st->SetLockPos(7, 1);
    auto roster = t->RosterPlayer();
    // A roster entry holds just the id; the player himself is created later by BuildPlayer.
    for (std::int32_t l : {lBase + 10, lBase + 11, lBase + 12, lBase + 13}) {
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = l;
        roster->Add(e);
    }
    // These counts are set by hand and do not follow from the four entries above, so code that
    // recounts the roster would change them.
    roster->QB = 2;
    roster->LS = 1;
    roster->Starters = 22;
    roster->PriorityCount = 2;
    roster->SetPriority(1, "OLB");
    roster->SetPriority(2, "CB");
    auto standing = t->TeamStanding();
    // Nine wins and three losses agree with the game index and with the twelve games in both sets
    // of statistics.
    standing->TotalWins = 9;
    standing->TotalLosses = 3;
    standing->iConfChamp = 1;
    standing->GameIndex = 12;
    standing->SetLastFour(1, 1);
    standing->SetLastFour(4, 2);
    t->TeamStats()->Games = 12;
    t->TeamStats()->TimeofPos = 40000;
    t->OppTeamStats()->Games = 12;
    t->OppTeamStats()->TotalPuntReturns = 3;
    // The two decisions differ in id, points and offer: the first has 10.5 points and offer 0, the
    // second 11.5 and offer 1. The order of the list can therefore be checked.
    for (int i = 0; i < 2; ++i) {
        auto dec = std::make_shared<clsRecruitDecision>();
        dec->lId = lBase + 500 + i;
        dec->dPoints = 10.5 + i;
        dec->dCurrPoints = 2.25;
        dec->iVisit = 1;
        dec->iOffer = static_cast<std::int16_t>(i);
        dec->iPitch = 3;
        dec->iScout = 2;
        t->Add(dec);
    }
    g_oTeams->Add(t);
}

// Creates one player who differs from the others only in id, team and position; a test that needs
// two players to differ in something else has to change them itself.
void BuildPlayer(std::int32_t lId, std::int16_t iTeam, std::int16_t iPos) {
    auto p = std::make_shared<clsPlayer>();
    p->Id = lId;
    p->lFirstName = 3;
    p->lLastName = 4;
    p->SetPhoto("QB017");
    p->iYear = 2;
    p->dGPA = 3.1;
    p->iMonth = 7;
    p->iDYear = 1990;
    p->iNumber = 12;
    p->RecruitRank = 44;
    p->RecruitPosRank = 5;
    p->pos = iPos;
    p->Height = 75;
    p->Weight = 220;
    p->lHS = 1234;
    p->Team = iTeam;
    p->Active = 1;
    p->iRedshirt = 2;
    p->iAcadHours = 6;
    p->TimeInjured = 1.5;
    p->Morale = 4;
    p->iTargetWeight = 215;
    // The player's setters take the value first and the level last, the reverse of the team's
    // indexed setters. Level 3 gets a current value of 4.5 and a future value of 5.5.
    for (std::int16_t i = 1; i <= 5; ++i) {
        p->SetCurrValue(1.5 + i, i);
        p->SetFutureValue(2.5 + i, i);
        p->SetScoutPotential(i, i);
        p->SetRecord(static_cast<std::int16_t>(100 + i), static_cast<std::int16_t>(i), static_cast<std::int16_t>(2000 + i), i);
    }
    for (std::int16_t i = 1; i <= 40; ++i)
        p->SetLastYearRatings(static_cast<std::int16_t>(40 + i), i);
    p->CurrOverall = 71.5;
    p->FutureOverall = 82.25;
    p->dGameScore = -1.5;
    p->SetCardQB("ABCD");
    p->SetCardRB("EF");
    p->CardPunt = 9;
    // The true rating and the scouted one beside it differ, 88 against 87 at level 3, so reading
    // one in place of the other is noticed. The current and potential sets are told apart in the
    // same way.
    p->PlayerAttr().Speed = 88;
    p->PlayerAttr().Leadership = 60;
    p->PlayerAttr().SetSpeed(87, 3);
    p->PotPlayerAttr().Speed = 95;
    p->PlayerSkills().Hands = 70;
    p->PlayerSkills().SetHands(69, 5);
    p->PotPlayerSkills().KickReturn = 33;
    p->PotPlayerSkills().SetKickReturn(40, 1);
    g_oPlayers->Add(p);
}

} // namespace

// Fills the globals with at least one object of most kinds the game keeps. It adds to the
// collections without emptying them, so they have to be reset first.
void BuildSmallLeague() {
    modPlays::BuildPlayCatalogue();
    g_oLeague->SetSaveName("Small League");
    g_oLeague->SetLeagueName("Test League");
    g_oLeague->SetLeagueAbbr("TL");
    clsConfig& c = *g_oConfig;
    c.iCareerStart = 2010;
    c.SetSkin("Default");
    // This lies above the ids of the players and the recruit built below, the highest of which is
    // 4000.
    c.lNextId = 5000;
    c.lNextStaffId = 600;
    c.lNextGameNo = 70;
    c.iOffPlayBooks = 1;
    c.iDefPlayBooks = 1;
    c.iPostseason = 2;
    c.iDeclare = 1;
    c.iSeason = 1;
    c.iPrestigeChange = 2;
    c.iConfMovement = 1;
    c.iYear = 2012;
    c.iYearStart = 2010;
    c.iWeek = 5;
    c.SetWeekDay("Saturday");
    c.SetStage("Season");
    c.iTeamSelected = kTeamA;
    // The flag comes first and the team second, as in the budget and roster options below.
    c.SetTeamHuman(1, kTeamA);
    c.iMultiplayer = 0;
    c.iInjury = 3;
    c.lCoachId = 1001;
    c.iOverallType = 1;
    c.iRatingType = 2;
    c.iAutosave = 1;
    clsOptions& o = *g_oOptions;
    o.iAcademics = 1;
    o.iAllSound = 1;
    o.iFireOK = 1;
    o.iPlayoffStats = 1;
    o.SetHumanBudgetAI(1, kTeamA);
    o.SetHumanRosterAI(1, kTeamA);
    o.SetMPOffseasonAI(1, 300);
    // The two teams get different game counts, so an entry read from the wrong team's slot shows.
    modSchedule::g_iGameCount[kTeamA] = 12;
    modSchedule::g_iGameCount[kTeamB] = 11;

    // The bases 1000 and 2000 keep the two teams' ids apart. The players that follow must use base
    // + 10 to base + 13, which the rosters and depth charts already name.
    BuildTeam(kTeamA, 1000);
    BuildTeam(kTeamB, 2000);
    BuildPlayer(1010, kTeamA, 1);
    BuildPlayer(1011, kTeamA, 1);
    BuildPlayer(1012, kTeamA, 9);
    BuildPlayer(1013, kTeamA, 16);
    BuildPlayer(2010, kTeamB, 1);
    BuildPlayer(2011, kTeamB, 2);
    BuildPlayer(2012, kTeamB, 9);
    BuildPlayer(2013, kTeamB, 16);

    // These are the head coaches that BuildTeam stored as lBase + 1, and 1001 is also the coach id
    // in the configuration.
    for (std::int32_t lId : {1001, 2001}) {
        auto coach = std::make_shared<clsCoach>();
        coach->Id = lId;
        coach->Team = static_cast<std::int16_t>(lId == 1001 ? kTeamA : kTeamB);
        coach->iJob = 4;
        coach->dPrestige = 66.5;
        coach->Salary = 250000;
        coach->DevST = 55;
        // Each head coach has playbooks of his own; only the first has any yet.
        coach->iOffPlayBook = static_cast<std::int16_t>(lId == 1001 ? 1 : 0);
        coach->iDefPlayBook = static_cast<std::int16_t>(lId == 1001 ? 1 : 0);
        coach->iBids = 2;
        g_oCoaches->Add(coach);
        for (std::int16_t iJob = 1; iJob <= 3; ++iJob) { // the three coordinators
            auto coord = std::make_shared<clsCoach>();
            // With a head coach of 1001 the coordinators become 1002, 1003 and 1004, matching
            // OffCoord, DefCoord and STCoach of his team.
            coord->Id = lId + iJob;
            coord->Team = coach->Team;
            coord->iJob = iJob;
            g_oCoaches->Add(coord);
        }
    }

    auto off = std::make_shared<ClsOffFullPlaybook>();
    // The id 1 is what the first head coach holds in iOffPlayBook, and lCoach points back at him;
    // the defensive book below is tied to him in the same way.
    off->Id = 1;
    off->iTeam = kTeamA;
    off->lCoach = 1001;
    off->SetName("Spread");
    auto ir = off->IRPlaybook();
    ir->Id = 11;
    ir->iType = 1;
    // The shares add up to 100 but are in neither rising nor falling order when they are added.
    for (auto [id, pct] : {std::pair<int, int>{101, 30}, {102, 50}, {103, 20}}) {
        auto e = std::make_shared<clsPlayBookEntry>();
        e->Id = static_cast<std::int16_t>(id);
        e->iPercent = static_cast<std::int16_t>(pct);
        ir->Add(e);
    }
    // Sorting follows the last Add, since an entry added afterwards would not take part in it.
    ir->SortPlaybook();
    off->LPPlaybook()->Id = 15;
    g_oOffPlaybooks->Add(off);
    auto def = std::make_shared<ClsDefFullPlayBook>();
    def->Id = 1;
    def->iTeam = kTeamA;
    def->lCoach = 1001;
    def->SetName("Blitz");
    auto run = def->RunPlaybook();
    run->Id = 21;
    run->iType = 1;
    auto e = std::make_shared<clsPlayBookEntry>();
    e->Id = 40;
    e->iPercent = 100;
    run->Add(e);
    run->SetPlayOrder(40, 2); // a defensive order is kept as it stands
    g_oDefPlaybooks->Add(def);

    auto plan = std::make_shared<clsOffGamePlan>();
    plan->Id = 1;
    plan->SetName("Balanced");
    plan->iOffense = 2;
    plan->iType = 0;
    plan->iTeam = kTeamA;
    // Every cell gets five equal shares that add up to 100. The single entry below is set after
    // this fill because the fill writes to each cell in turn.
    for (int cell = 0; cell < modSituation::kCells; ++cell)
        plan->SetOffGameplan(cell, 20, 20, 20, 20, 20);
    plan->SetOffGameplanLP(4, 4, 3, 4, 3, 7);
    g_aoOffGameplans[kTeamA].Add(plan);
    auto dplan = std::make_shared<clsDefGameplan>();
    dplan->Id = 1;
    dplan->SetName("Base");
    dplan->iDefense = 3;
    dplan->iType = 2;
    dplan->iTeam = kTeamA;
    // The three shares add up to 100 in every cell here too.
    for (int cell = 0; cell < modSituation::kCells; ++cell)
        dplan->SetDefGameplan(cell, 30, 40, 30);
    g_aoDefGameplans[kTeamA].Add(dplan);
    auto tracker = std::make_shared<clsPlayTracker>();
    // Trackers use the ids of plays: 101 is in the offensive book above and 40 in the defensive
    // one. The offensive tracker is stored under the first team and the defensive one under the
    // second.
    tracker->Id = 101;
    tracker->dRushYards = 1234.5;
    tracker->iCompletions = 12;
    g_aoOffTrackers[kTeamA].Add(tracker);
    auto dtracker = std::make_shared<clsPlayTracker>();
    dtracker->Id = 40;
    dtracker->iInts = 2;
    g_aoDefTrackers[kTeamB].Add(dtracker);

    // Books 1 to 3 hold one record set for each team, while books 4 to 6 hold a single set with
    // team id 0. The stored value depends on k, 100.5 in the first book and 101.5 in the second,
    // so mixed-up books can be told apart.
    for (int k = 1; k <= 3; ++k)
        for (std::int16_t iTeam : {kTeamA, kTeamB}) {
            auto book = std::make_shared<clsTeamRecord>();
            book->TeamId = iTeam;
            book->Records(1).BinarySetValue(1, 99.5 + k);
            book->Records(10).BinarySetOpp(40, 777);
            g_oTeamRecords[k].Add(book);
        }
    for (int k = 4; k <= 6; ++k) {
        auto book = std::make_shared<clsTeamRecord>();
        book->TeamId = 0;
        book->Records(2).BinarySetYear(3, static_cast<std::int16_t>(2000 + k));
        g_oTeamRecords[k].Add(book);
    }

    for (std::int16_t iTeam : {kTeamA, kTeamB}) {
        auto r = std::make_shared<clsRanking>();
        r->TeamId = iTeam;
        r->MediaPollRank = static_cast<std::int16_t>(iTeam);
        r->MarginVict = 7.5;
        r->Games = 12;
        g_oRankings->Add(r);
    }
    g_oRankings->SetCoachPoll(1, kTeamA);
    g_oRankings->SetCoachPoll(2, kTeamB);
    g_oRankings->SetScheduleRank(200, kTeamB);

    auto form = std::make_shared<clsOffFormation>();
    form->Id = 1;
    form->SetName("I-Form");
    // One RB, one FB, two WR and one TE make five, which with a quarterback and five linemen gives
    // a full side of eleven.
    form->NumRB = 1;
    form->NumFB = 1;
    form->NumWR = 2;
    form->NumTE = 1;
    g_oOffForms->Add(form);
    auto dform = std::make_shared<clsDefFormation>();
    dform->Id = 1;
    dform->SetName("4-3");
    dform->NumDE = 2;
    dform->NumDT = 2;
    dform->NumSS = 1;
    dform->NumS = 0;
    g_oDefForms->Add(dform);

    // The game is stored under week 1, and its id 31 is also that week's lGOW. The id in lPOG is
    // the home team's first player.
    auto game = std::make_shared<clsSchedule>();
    game->GameId = 31;
    game->HomeId = kTeamA;
    game->AwayId = kTeamB;
    game->dSpread = -3.5;
    game->SetHomeScore(1, 7);
    game->SetAwayScore(5, 3);
    game->lPOG = 1010;
    game->SetPOG("J. Smith");
    g_oWeekSchedule[1].Add(game);
    g_oWeekSchedule[1].lGOW = 31;

    auto recruit = std::make_shared<clsRecruit>();
    recruit->Id = 4000;
    recruit->lSchool = 321;
    recruit->iYear = 1;
    recruit->iPos = 18;
    recruit->dGradeDMS = 88.5;
    recruit->SetFinalStats(10, 1234.5);
    recruit->SetSchoolList(1, kTeamA);
    recruit->SetStars(5, 4.5);
    recruit->SetCovering(3, 71);
    g_oRecruits->Add(recruit);
    g_oRecruits->SetDMSRank(1, 4000);
    // The rank comes first and the id second. Rank and id are one apart here, so exchanging the
    // two arguments would give a different result.
    g_oRecruits->SetDMSRank(4000, 4001);

    auto service = std::make_shared<clsRecruitService>();
    service->Id = 2;
    service->SetName("Scouts Inc");
    service->iRank = 1;
    service->dCost = 12500.0;
    service->iRegion = 3;
    g_oRecruitServices->Add(service);
    // Rank 1 points to service 2, in agreement with the iRank set above; both teams name the same
    // service in ScoutService.
    g_oRecruitServices->SetRankId(1, 2);

    g_aoAD[kTeamA].Id = 9;
    g_aoAD[kTeamA].lLastName = 77;
    auto transfer = std::make_shared<clsPlayerTransfer>();
    // The transfer is a player of the second team, and the interest recorded is the first team's.
    transfer->Id = 2011;
    transfer->SetInterest(kTeamA, 3);
    g_oTransfers->Add(transfer);
    auto watch = std::make_shared<clsWatch>();
    watch->Id = 4000;
    // The same watch goes to one team's watch list and the other team's visit list, and its id is
    // that of the recruit built above. The award finalist needs an object of his own because his
    // id names a player.
    g_aoWatchList[kTeamA].Add(watch);
    g_aoVisitList[kTeamB].Add(watch);
    auto finalist = std::make_shared<clsWatch>();
    finalist->Id = 1010;
    g_oAwardFinalists[1].Add(finalist);
}

// The folders member is constructed before the body runs, so the paths requested below are looked
// up with it in place. The files must exist before they are opened, and the reset must come before
// the build, or it would wipe the new league.
LeagueFixture::LeagueFixture(const fs::path& base) : folders(base) {
    // Every test's league is a new one, with no save folder yet.
    modGameFlows::g_sSaveFolder.clear();
    modGameFlows::g_sSaveFile.clear();
    modMultiplayer::ClearDeletedEmails();
    modMultiplayer::ImportsSaved(); // no earlier test's import is put back by this one's loads
    platform::EnsureUserFolders();
    CreateDatabases(modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath(), {kTeamA, kTeamB});
    // The small schema is this league's template: a loaded save is checked against it.
    CreateDatabases(folders.ProgramFolder() / "psetup.dat", folders.ProgramFolder() / "pstats.dat", {});
    modDatabase::OpenSetupDatabase();
    modDatabase::OpenStatsDatabase();
    modDatabase::SetWorkingFilesToldDamaged(false); // the files are new ones
    ResetGameData(0);
    BuildSmallLeague();
}

// Closes both files and empties the globals, so the next test does not inherit this league.
LeagueFixture::~LeagueFixture() {
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    ResetGameData(0);
}

// Removes the four-byte player count from a saved file's bytes, so that the first player's id
// stands where the count was and everything behind it moves up by four. The league must still hold
// the players that were saved, at least one of them, because the count and the id are read from
// the live collection.
void StripPlayerCount(std::vector<std::uint8_t>& b) {
    // The count alone, 8 in the small league, could match many places in a file. Followed directly
    // by the first player's id it forms an eight-byte pattern, in the byte order of the machine,
    // and the first match is used.
    const std::int32_t pattern[2] = {modGlobals::g_oPlayers->Count(), modGlobals::g_oPlayers->Item(1)->Id};
    const auto* p = reinterpret_cast<const std::uint8_t*>(pattern);
    const auto it = std::search(b.begin(), b.end(), p, p + sizeof pattern);
    // A failed ASSERT returns from this function only, before the erase could run on the end
    // iterator. The calling test goes on with the bytes unchanged unless it checks for a fatal
    // failure.
    ASSERT_NE(it, b.end()) << "no player count in the file";
    b.erase(it, it + 4);
}

} // namespace persistence_test
