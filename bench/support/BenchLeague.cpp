/*
 * Builds a synthetic league for benchmarks in a private temporary data folder and reads the
 * process's time and memory for them. BenchFolders has to be constructed first, since it sets the
 * host and the folders that the database paths depend on. BuildLeague then lays out fresh
 * databases, seeds the random generator and fills the global collections of modGlobals in a fixed
 * order: teams, playbooks, plans, recruits, record books, season. Later steps look up what earlier
 * ones stored, and id counters are handed from step to step by reference.
 * CreateLeagueFromTemplates takes the other route, through the game's own league creation and
 * first save.
 */
#include "support/BenchLeague.h"

#include "league/modLeagueSetup.h"
#include "common/modNavigation.h"
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "league/modPlayerCreation.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/Database.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modFormations.h"
#include "playbook/modPlays.h"
#include "playbook/modSituation.h"
#include "season/modSchedule.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench_support {

namespace fs = std::filesystem;
using namespace modGlobals;
using modRandom::RandomInteger;

namespace {

// Stands in for the screen: it takes what the game reports and shows nothing, so a run never waits
// for a user.
class BenchHost : public platform::HeadlessHost {
public:
    // Each message replaces the one before, so only the latest can be read back.
    void ShowMessage(const std::string& sText) override { sLast = sText; }
    void WeekGamePlayed(std::int32_t) override { ++lGamesPlayed; }
    std::string sLast;
    long lGamesPlayed = 0;
};

// The host is built on the first call, which happens inside the BenchFolders constructor. Its
// construction therefore ends before that of a static BenchFolders does, and at program exit it is
// destroyed after it, so the folder object's destructor still finds it alive.
BenchHost& TheHost() {
    static BenchHost host;
    return host;
}

} // namespace

const std::string& BenchFolders::LastMessage() { return TheHost().sLast; }

// The count belongs to the process-wide host and is not reset by a new BenchFolders or a new
// league. To count the games of one run, take the difference of two calls.
long BenchFolders::GamesPlayed() { return TheHost().lGamesPlayed; }

// The host is set before anything else so that messages from the later steps already reach it.
BenchFolders::BenchFolders() {
    platform::SetHost(&TheHost());
    // The process id in the name keeps benchmark processes that run at the same time out of each
    // other's files.
    m_data = fs::temp_directory_path() / ("sideline-bench-" + std::to_string(::getpid()));
    // A folder left by an earlier process that had the same id is cleared, so the run starts with
    // no old saves.
    fs::remove_all(m_data);
    fs::create_directories(m_data);
    platform::SetProgramFolder(SIDELINE_PROGRAM_DIR);
    // Has to come before EnsureUserFolders, which takes no argument and works from the folder set
    // here.
    platform::SetUserDataFolder(m_data);
    platform::EnsureUserFolders();
}

// Undoes the set-up: the databases are closed before their folder is deleted, and the host pointer
// is cleared so the platform layer no longer refers to the benchmark host.
BenchFolders::~BenchFolders() {
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    ResetGameData(0);
    platform::SetHost(nullptr);
    std::error_code ec;
    // The overload with an error code reports a failed removal through ec instead of throwing,
    // because an exception leaving a destructor would end the program.
    fs::remove_all(m_data, ec);
}

// Both databases are closed before their files are overwritten, then reopened on the fresh copies.
// An open connection would otherwise be left on a file replaced beneath it. A failed copy throws,
// with the databases still closed.
void MakeWorkingDatabases(int iTeams) {
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    fs::copy_file(platform::AssetPath("\\psetup.dat"), modDatabase::SetupDatabasePath(),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(platform::AssetPath("\\pstats.dat"), modDatabase::StatsDatabasePath(),
                  fs::copy_options::overwrite_existing);
    modDatabase::OpenSetupDatabase();
    modDatabase::OpenStatsDatabase();
    auto& db = modDatabase::g_dbStats;
    // Grows the league by copying rows through a temporary table. For 200 teams the copies with
    // ids above 80 are dropped and the rest move up by 120, so 1 to 80 become 121 to 200. The ids
    // are shifted before the insert because the copies would otherwise carry the ids of existing
    // teams. As the source is the template's 120 rows, this gives at most 240 teams.
    if (iTeams > kTemplateTeams) {
        db.ExecuteScript("CREATE TEMP TABLE ExtraTeams AS SELECT * FROM Teams;");
        db.Execute("DELETE FROM ExtraTeams WHERE Id > ?", {iTeams - kTemplateTeams});
        // The suffix tells a copied team from its original. Other columns, the conference and the
        // rival among them, keep the original's values.
        db.Execute("UPDATE ExtraTeams SET Id = Id + ?, SchoolName = SchoolName || ' B', Abbr = Abbr || 'B'",
                   {kTemplateTeams});
        db.ExecuteScript("INSERT INTO Teams SELECT * FROM ExtraTeams; DROP TABLE ExtraTeams;");
    } else {
        // Cuts a smaller league down to its first ids; at exactly 120 teams it deletes nothing.
        db.Execute("DELETE FROM Teams WHERE Id > ?", {iTeams});
    }
}

namespace {

// Runs before the build steps because they read some of these settings: BuildSeason uses iWeek to
// decide which games already have a score.
void Configure() {
    g_oLeague->SetSaveName("Bench League");
    clsConfig& c = *g_oConfig;
    c.iCareerStart = 2024;
    c.SetSkin("Default");
    c.iPostseason = 2;
    c.iDeclare = 1;
    c.iSeason = 1;
    c.iPrestigeChange = 1;
    c.iConfMovement = 1;
    c.iYear = 2024;
    c.iYearStart = 2024;
    // With week 6 as the current one, weeks 1 to 5 count as played. The figure of 5 games that
    // BuildSeason writes into rankings and team statistics depends on this, so change them
    // together.
    c.iWeek = 6;
    c.SetWeekDay("Saturday");
    c.SetStage("Season");
    c.iTeamSelected = 1;
    c.SetTeamHuman(1, 1);
    // Matches BuildTeams, which starts the coach ids at 1 and creates the head coach first, so
    // coach 1 leads the first team.
    c.lCoachId = 1;
    c.iOverallType = 1;
    c.iRatingType = 1;
    c.iAutosave = 1;
    clsOptions& o = *g_oOptions;
    o.iAcademics = 1;
    o.iAllSound = 1;
    o.iFireOK = 1;
    o.iPlayoffStats = 1;
    // All 200 team slots are written whatever the league's size, with the value 1 for team 1
    // alone.
    for (std::int16_t t = 1; t <= 200; ++t) {
        o.SetHumanBudgetAI(t == 1 ? 1 : 0, t);
        o.SetHumanRosterAI(t == 1 ? 1 : 0, t);
    }
}

// One player made by his position's generator; iPlan picks the position as the
// opening rosters spread them.
std::shared_ptr<clsPlayer> MakePlayer(std::int32_t lId, int iPlan, std::int16_t iTier) {
    using namespace modPlayerCreation;
    auto p = std::make_shared<clsPlayer>();
    p->Id = lId;
    p->iYear = static_cast<std::int16_t>(RandomInteger(1, 4));
    clsPlayer& pl = *p;
    // The remainder keeps any non-negative plan number within the 17 positions: 20 gives 3, a wide
    // receiver. The default branch stands for 16, the punter. Cases 5 to 7 share one generator and
    // differ in its third argument.
    switch (iPlan % 17) {
    case 0: CreateQB(iTier, pl); break;
    case 1: CreateRB(iTier, pl); break;
    case 2: CreateFB(iTier, pl); break;
    case 3: CreateWR(iTier, pl); break;
    case 4: CreateTE(iTier, pl, 0); break;
    case 5: CreateOL(iTier, pl, 3, 0); break;
    case 6: CreateOL(iTier, pl, 2, 0); break;
    case 7: CreateOL(iTier, pl, 1, 0); break;
    case 8: CreateDE(iTier, pl); break;
    case 9: CreateDT(iTier, pl); break;
    case 10: CreateILB(iTier, pl); break;
    case 11: CreateOLB(iTier, pl); break;
    case 12: CreateCB(iTier, pl); break;
    case 13: CreateSS(iTier, pl); break;
    case 14: CreateFS(iTier, pl); break;
    case 15: CreateK(iTier, pl); break;
    default: CreateP(iTier, pl); break;
    }
    SetCardPR(pl);
    SetCardKR(pl);
    SetCardDefRet(pl);
    // Names and the high school are stored as numbers, not text; BuildRecruits later copies lHS
    // into the recruit's school.
    p->lFirstName = RandomInteger(1, 500);
    p->lLastName = RandomInteger(1, 1000);
    p->lHS = RandomInteger(1, 1500);
    p->SetPhoto("p" + std::to_string(RandomInteger(1, 400)));
    p->dGPA = modRandom::RandomReal(1.8, 4.0);
    p->iMonth = static_cast<std::int16_t>(RandomInteger(1, 12));
    p->iDYear = static_cast<std::int16_t>(RandomInteger(2002, 2006));
    p->Morale = static_cast<std::int16_t>(RandomInteger(1, 5));
    p->Expectation = static_cast<std::int16_t>(RandomInteger(1, 5));
    for (std::int16_t i = 1; i <= 40; ++i)
        p->SetLastYearRatings(static_cast<std::int16_t>(RandomInteger(20, 99)), i);
    return p;
}

// The rosters' position plan: every position about as often as a 85-man
// roster carries it.
constexpr int kRosterPlan[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5,
                               6, 6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 10, 11, 11,
                               11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 16, 16};

// Creates each team together with its players and coaches. The two counters are references, so ids
// run on from team to team and the caller ends up with the first unused ones: with 85 players a
// team, team 1 has players 1 to 85 and team 2 starts at 86.
void BuildTeams(int iTeams, int iPlayersPerTeam, std::int32_t& lNextPlayer, std::int32_t& lNextCoach) {
    const auto rows = modDatabase::g_dbStats.Query("SELECT * FROM Teams ORDER BY Id");
    const int nPlan = static_cast<int>(std::size(kRosterPlan));
    for (const auto& row : rows) {
        auto t = std::make_shared<clsTeam>();
        t->Id = static_cast<std::int16_t>(row["Id"].AsLong());
        t->SetTeamName(row["SchoolName"].AsText());
        t->SetNickname(row["Nickname"].AsText());
        t->SetTeamAbbr(row["Abbr"].AsText());
        t->iConference = static_cast<std::int16_t>(row["Conference"].AsLong());
        t->iDivision = static_cast<std::int16_t>(row["Division"].AsLong());
        t->lCapacity = static_cast<std::int32_t>(row["Capacity"].AsLong());
        t->CityId = static_cast<std::int16_t>(row["CityId"].AsLong());
        t->dPrestige = row["Prestige"].AsDouble();
        t->dAlumniPrestige = t->dPrestige - 5;
        // A rival beyond the league's size becomes 0, so no team points at one that was cut. In a
        // league of 12, rival 40 turns into 0 while rival 7 stays.
        t->iRival = static_cast<std::int16_t>(row["Rival"].AsLong() > iTeams ? 0 : row["Rival"].AsLong());
        // Spreads the schemes over the teams by id: offenses run from 1 to 6 and defenses from 1
        // to 7. Team 6 gets offense 1 and defense 7, team 7 gets offense 2 and defense 1.
        t->iOffense = static_cast<std::int16_t>(1 + t->Id % 6);
        t->iDefense = static_cast<std::int16_t>(1 + t->Id % 7);
        t->SetCoachName("Coach " + std::to_string(t->Id));
        t->AthleticDir = 1 + t->Id % 36;
        t->Trainer = 250000;
        t->StrCoach = 200000;
        t->Tutors = 150000;
        for (std::int16_t i = 1; i <= 8; ++i)
            t->SetScoutRecruitSalary(i, 40000);
        for (std::int16_t i = 1; i <= 5; ++i)
            t->SetScoutRegionSalary(i, 30000);
        // Gives 1 to 10, the same range as the ids of the ten recruiting services that BuildSeason
        // adds.
        t->ScoutService = static_cast<std::int16_t>(1 + t->Id % 10);
        t->RecBudget = 900000;
        t->CurRecBudget = 600000;
        t->StaffBudget = 2500000;
        t->RecPerOffer = 1500;
        t->dMorale = 3;
        // The five shares of each offensive row add up to 100, as do the 30, 40 and 30 of each
        // defensive row below. Keep those sums when changing a value.
        for (std::int16_t i = 1; i <= 15; ++i) {
            t->SetInsideRun(i, 20);
            t->SetOutsideRun(i, 20);
            t->SetShortPass(i, 20);
            t->SetMedPass(i, 20);
            t->SetLongPass(i, 20);
        }
        for (std::int16_t i = 1; i <= 10; ++i) {
            t->SetDefRun(i, 30);
            t->SetDefNorm(i, 40);
            t->SetDefPass(i, 30);
        }
        t->iOffGameplan = 1;
        t->iDefGameplan = 1;
        // The team joins the global list before its players exist; the list and t share one
        // object, so the changes below reach it as well.
        g_oTeams->Add(t);

        for (int i = 0; i < iPlayersPerTeam; ++i) {
            const auto iTier = static_cast<std::int16_t>(RandomInteger(1, 5));
            // The plan has 66 entries and starts over after the last one: in a team of 85, players
            // 66 to 84 take entries 0 to 18 again.
            auto p = MakePlayer(lNextPlayer++, kRosterPlan[i % nPlan], iTier);
            p->Team = t->Id;
            p->Active = 1;
            p->iScholarship = 1;
            // Numbers run from 1 to 99 and stay unique within a team of up to 99 players; player
            // 99, counted from 0, would get number 1 again.
            p->iNumber = static_cast<std::int16_t>(1 + i % 99);
            t->SetUniformNumber(p->iNumber, p->Id);
            auto e = std::make_shared<clsRosterPlayer>();
            e->lId = p->Id;
            t->RosterPlayer()->Add(e);
            // The move empties p, so everything that needs the player's id or number has to stand
            // above this line.
            g_oPlayers->Add(std::move(p));
        }
        // Gets only the team's id, as text, and so works from the global lists. That is why it
        // follows the loop that fills the roster and the player list.
        modDepthChartAI::FillDepthCharts(std::to_string(t->Id), 1);

        // The head coach and the three coordinators.
        for (std::int16_t iJob : {4, 1, 2, 3}) {
            auto c = std::make_shared<clsCoach>();
            // Job 4 comes first in the loop, so a team's head coach has the lowest of its four
            // ids: team 1 has 1 to 4, team 2 has 5 to 8 with 5 as head coach.
            c->Id = lNextCoach++;
            c->Team = t->Id;
            c->iJob = iJob;
            c->iBirthYear = static_cast<std::int16_t>(RandomInteger(1950, 1985));
            c->lFirstName = RandomInteger(1, 500);
            c->lLastName = RandomInteger(1, 1000);
            c->dPrestige = modRandom::RandomReal(30, 90);
            c->Salary = RandomInteger(200000, 2000000);
            c->DevQB = c->DevRB = c->DevWR = static_cast<std::int16_t>(RandomInteger(40, 99));
            if (iJob == 4) {
                t->HeadCoach = c->Id;
                // BuildPlaybooks gives each playbook its team's id, so these references hold
                // without a lookup although the books are created later.
                c->iOffPlayBook = t->Id;
                c->iDefPlayBook = t->Id;
            } else {
                (iJob == 1 ? t->OffCoord : iJob == 2 ? t->DefCoord : t->STCoach) = c->Id;
            }
            g_oCoaches->Add(std::move(c));
        }
    }
}

// The head coaches' playbooks: ten plays of the fitting kind in every playbook.
void BuildPlaybooks() {
    // Copies only the pointers, in catalogue order; the plays themselves stay shared with the
    // catalogue.
    std::vector<std::shared_ptr<clsOffPlay>> offPlays(g_oOffPlays->begin(), g_oOffPlays->end());
    std::vector<std::shared_ptr<clsDefPlay>> defPlays(g_oDefPlays->begin(), g_oDefPlays->end());
    // A generic lambda, since offensive and defensive books and plays are different types with the
    // same member names. It takes the first ten plays of the wanted type in catalogue order.
    auto fill = [](auto pBook, const auto& plays, std::int16_t iType) {
        pBook->Id = iType;
        pBook->iType = iType;
        int n = 0;
        for (const auto& pPlay : plays) {
            // Passes over plays of another type, anything after the tenth entry and ids the book
            // already holds. A type with fewer than ten plays gives a shorter book.
            if (pPlay->PlayType != iType || n == 10 || pBook->Exists(pPlay->Id))
                continue;
            auto e = std::make_shared<clsPlayBookEntry>();
            e->Id = pPlay->Id;
            // Ten entries of 10 percent make 100; a shorter book adds up to less.
            e->iPercent = 10;
            pBook->Add(e);
            // The increment comes before the use, so play order counts from 1 to 10.
            pBook->SetPlayOrder(pPlay->Id, static_cast<std::int16_t>(++n));
        }
    };
    for (const auto& t : *g_oTeams) {
        auto off = std::make_shared<ClsOffFullPlaybook>();
        off->Id = t->Id;
        off->iTeam = t->Id;
        off->lCoach = t->HeadCoach;
        off->SetName(t->GetTeamAbbr() + " Offense");
        fill(off->IRPlaybook(), offPlays, 1);
        fill(off->ORPlaybook(), offPlays, 2);
        fill(off->SPPlaybook(), offPlays, 3);
        fill(off->MPPlaybook(), offPlays, 4);
        fill(off->LPPlaybook(), offPlays, 5);
        g_oOffPlaybooks->Add(off);
        auto def = std::make_shared<ClsDefFullPlayBook>();
        def->Id = t->Id;
        def->iTeam = t->Id;
        def->lCoach = t->HeadCoach;
        def->SetName(t->GetTeamAbbr() + " Defense");
        fill(def->RunPlaybook(), defPlays, 1);
        fill(def->NormalPlaybook(), defPlays, 2);
        fill(def->PassPlaybook(), defPlays, 3);
        g_oDefPlaybooks->Add(def);
    }
    // The configuration repeats the number of playbooks, so it is set after the loop has added
    // them all.
    g_oConfig->iOffPlayBooks = static_cast<std::int16_t>(g_oOffPlaybooks->Count());
    g_oConfig->iDefPlayBooks = static_cast<std::int16_t>(g_oDefPlaybooks->Count());
}

// Three offensive and three defensive game plans per team, and a tracker for
// every play of the catalogue on both sides.
void BuildPlansAndTrackers() {
    for (const auto& t : *g_oTeams) {
        for (std::int16_t k = 1; k <= 3; ++k) {
            auto plan = std::make_shared<clsOffGamePlan>();
            plan->Id = k;
            plan->SetName("Plan " + std::to_string(k));
            plan->iOffense = t->iOffense;
            // Offensive plan types count from 0 to 2, while the defensive ones below count from 1
            // to 3.
            plan->iType = static_cast<std::int16_t>(k - 1);
            plan->iTeam = t->Id;
            // Fills every situation cell, each with five equal shares that total 100; the
            // defensive cells total 100 as 30, 40 and 30.
            for (int cell = 0; cell < modSituation::kCells; ++cell)
                plan->SetOffGameplan(cell, 20, 20, 20, 20, 20);
            g_aoOffGameplans[t->Id].Add(plan);
            auto dplan = std::make_shared<clsDefGameplan>();
            dplan->Id = k;
            dplan->SetName("Plan " + std::to_string(k));
            dplan->iDefense = t->iDefense;
            dplan->iType = k;
            dplan->iTeam = t->Id;
            for (int cell = 0; cell < modSituation::kCells; ++cell)
                dplan->SetDefGameplan(cell, 30, 40, 30);
            g_aoDefGameplans[t->Id].Add(dplan);
        }
        for (const auto& pPlay : *g_oOffPlays) {
            if (pPlay->Id < 1) // the trick plays of the kicking game are not tracked
                continue;
            auto tr = std::make_shared<clsPlayTracker>();
            tr->Id = pPlay->Id;
            tr->Formation = pPlay->Formation;
            tr->PlayType = pPlay->PlayType;
            tr->iRuns = static_cast<std::int16_t>(RandomInteger(0, 30));
            // Yards follow from the runs so that the two agree: 10 runs give 45 yards, none gives
            // 0.
            tr->dRushYards = tr->iRuns * 4.5;
            g_aoOffTrackers[t->Id].Add(tr);
        }
        for (const auto& pPlay : *g_oDefPlays) {
            if (pPlay->Id < 1)
                continue;
            auto tr = std::make_shared<clsPlayTracker>();
            tr->Id = pPlay->Id;
            tr->PlayType = pPlay->PlayType;
            tr->iPasses = static_cast<std::int16_t>(RandomInteger(0, 30));
            g_aoDefTrackers[t->Id].Add(tr);
        }
    }
}

// The recruit class: a player of team -1 beside each recruit, ranked in order.
void BuildRecruits(int iRecruits, std::int32_t& lNextPlayer) {
    // The player and the recruit entry share one id, which ties them together. Ids continue after
    // the rostered players: with 120 teams of 85 the first recruit is 10201.
    for (int i = 1; i <= iRecruits; ++i) {
        auto p = MakePlayer(lNextPlayer++, RandomInteger(0, 16), static_cast<std::int16_t>(RandomInteger(1, 5)));
        p->iYear = 1;
        p->Team = -1;
        auto r = std::make_shared<clsRecruit>();
        r->Id = p->Id;
        r->lSchool = p->lHS;
        r->iYear = 1;
        r->iPos = p->pos;
        r->iState = static_cast<std::int16_t>(RandomInteger(1, 50));
        r->dTime40 = modRandom::RandomReal(4.3, 5.4);
        r->dGPA = p->dGPA;
        r->iDMRank = static_cast<std::int16_t>(i);
        // The grade falls as the rank number rises, so both give the same order: rank 1 has 99.99
        // and rank 2000 has 80.
        r->dGradeDMS = 100.0 - i * 0.01;
        for (std::int16_t k = 1; k <= 5; ++k) {
            r->SetStars(k, modRandom::RandomReal(1, 5));
            r->SetGrade(k, modRandom::RandomReal(50, 99));
            r->SetScoutRank(k, static_cast<std::int16_t>(i));
        }
        for (std::int16_t k = 1; k <= 10; ++k)
            r->SetSchoolList(k, static_cast<std::int16_t>(RandomInteger(1, g_oTeams->Count())));
        // Stores the way back from rank to recruit id; it has to agree with the iDMRank set above.
        g_oRecruits->SetDMSRank(static_cast<std::int16_t>(i), r->Id);
        // Both pointers are moved into the global lists here, so the fields copied from p and the
        // id taken from r must be read earlier.
        g_oPlayers->Add(std::move(p));
        g_oRecruits->Add(std::move(r));
    }
    // Every team watches thirty recruits, has made offers to ten of them and
    // has five visit candidates.
    std::vector<std::int32_t> ids;
    for (const auto& r : *g_oRecruits)
        ids.push_back(r->Id);
    for (const auto& t : *g_oTeams) {
        for (int k = 0; k < 30; ++k) {
            // Needs at least one recruit, as the index is drawn from 0 to iRecruits - 1. Each draw
            // is independent, so a team can draw the same recruit more than once.
            const std::int32_t lId = ids[static_cast<std::size_t>(RandomInteger(0, iRecruits - 1))];
            auto w = std::make_shared<clsWatch>();
            w->Id = lId;
            g_aoWatchList[t->Id].Add(w);
            // The groups are nested: draws 0 to 4 are watched, have an offer and are visit
            // candidates, 5 to 9 are watched with an offer, and 10 to 29 are only watched.
            if (k < 10) {
                auto d = std::make_shared<clsRecruitDecision>();
                d->lId = lId;
                d->dPoints = RandomInteger(0, 500);
                d->dCurrPoints = RandomInteger(0, 50);
                d->iOffer = 1;
                t->Add(d);
            }
            if (k < 5)
                g_aoVisitList[t->Id].Add(w);
        }
    }
}

// Record books of every team (kinds 1 to 3) and of the conferences and the
// league (kinds 4 to 6), each with its ten places of the first categories held.
void BuildRecordBooks() {
    // Fills 10 places in each of 38 categories, 380 entries a book. Team numbers are drawn from 1
    // to the team count, so the teams have to exist first.
    auto fill = [](clsTeamRecord& book) {
        for (std::int16_t s = 1; s <= 10; ++s)
            for (std::int16_t c = 1; c <= 38; ++c) {
                clsTeamRecordInd& slot = book.Records(s);
                slot.BinarySetFName(c, RandomInteger(1, 500));
                slot.BinarySetLName(c, RandomInteger(1, 1000));
                slot.BinarySetValue(c, RandomInteger(10, 5000));
                slot.BinarySetTeam(c, static_cast<std::int16_t>(RandomInteger(1, g_oTeams->Count())));
                slot.BinarySetYear(c, static_cast<std::int16_t>(RandomInteger(1990, 2023)));
            }
    };
    for (int k = 1; k <= 3; ++k)
        for (const auto& t : *g_oTeams) {
            auto book = std::make_shared<clsTeamRecord>();
            book->TeamId = t->Id;
            fill(*book);
            g_oTeamRecords[k].Add(book);
        }
    for (int k = 4; k <= 6; ++k) {
        for (const auto& c : *g_oConferences) {
            auto book = std::make_shared<clsTeamRecord>();
            book->TeamId = c->Id;
            fill(*book);
            g_oTeamRecords[k].Add(book);
        }
        // The league's own book follows the conference books of its kind and is the one whose
        // TeamId is not set here.
        auto national = std::make_shared<clsTeamRecord>();
        fill(*national);
        g_oTeamRecords[k].Add(national);
    }
}

// Rankings, a season of twelve weeks with every team playing every week, and
// the lists of the offices around the teams.
void BuildSeason(std::int32_t& lNextGame) {
    const int nTeams = g_oTeams->Count();
    for (const auto& t : *g_oTeams) {
        auto r = std::make_shared<clsRanking>();
        r->TeamId = t->Id;
        r->MediaPollRank = t->Id;
        r->CoachPollRank = t->Id;
        r->MediaPollValue = modRandom::RandomReal(0, 1500);
        r->WinPercent = modRandom::RandomReal(0, 1);
        r->Games = 5;
        g_oRankings->Add(r);
        g_aoAD[t->Id].Id = t->Id;
        g_aoAD[t->Id].iFinance = static_cast<std::int16_t>(RandomInteger(1, 5));
        // Twelve matches the number of weeks scheduled below, in each of which a team of an
        // even-sized league plays once.
        modSchedule::g_iGameCount[static_cast<std::size_t>(t->Id)] = 12;
        t->TeamStanding()->TotalWins = static_cast<std::int16_t>(RandomInteger(0, 5));
        t->TeamStats()->Games = 5;
        t->TeamStats()->NetYardsRushing = static_cast<std::int16_t>(RandomInteger(200, 1200));
        t->OppTeamStats()->Games = 5;
    }
    // The polls hold at most 150 places and a smaller league fills only as many as it has teams.
    // Place p goes to team p, in line with the ranks set above.
    for (std::int16_t p = 1; p <= 150 && p <= nTeams; ++p) {
        g_oRankings->SetCoachPoll(p, p);
        g_oRankings->SetMediaPoll(p, p);
    }
    for (std::int16_t w = 1; w <= 12; ++w) {
        clsScheduleList& week = g_oWeekSchedule[w];
        for (int i = 1; i + 1 <= nTeams; i += 2) {
            auto g = std::make_shared<clsSchedule>();
            g->GameId = lNextGame++;
            // Turns the pairing by one team each week. With 12 teams, week 1 starts with 3 against
            // 4 and ends with 1 against 2, and week 2 starts with 4 against 5. The remainder wraps
            // the ids back to 1, and an even number of teams gives each exactly one game a week.
            g->HomeId = static_cast<std::int16_t>((i + w) % nTeams + 1);
            g->AwayId = static_cast<std::int16_t>((i + w + 1) % nTeams + 1);
            g->iDay = 6;
            g->dSpread = modRandom::RandomReal(-20, 20);
            // Only weeks before the current one get scores and leaders; from the current week on
            // the games are still to be played.
            if (w < g_oConfig->iWeek) {
                for (std::int16_t q = 1; q <= 4; ++q) {
                    g->SetHomeScore(q, static_cast<std::int16_t>(RandomInteger(0, 14)));
                    g->SetAwayScore(q, static_cast<std::int16_t>(RandomInteger(0, 14)));
                }
                g->lPOG = RandomInteger(1, 5000);
                g->SetPOG("Player Of The Game");
                g->SetPassLeader("A. Passer 250");
            }
            // The lookup is by id and its result is used at once, so team ids must run from 1 to
            // the team count without gaps.
            g_oTeams->ItemById(g->HomeId)->SetGame(w, g->GameId);
            g_oTeams->ItemById(g->AwayId)->SetGame(w, g->GameId);
            week.Add(g);
        }
        // Takes the week's first game, so the league needs at least two teams.
        week.lGOW = week.Item(1)->GameId;
    }
    for (int i = 1; i <= 10; ++i) {
        auto s = std::make_shared<clsRecruitService>();
        s->Id = static_cast<std::int16_t>(i);
        s->SetName("Scouting Service " + std::to_string(i));
        s->iRank = static_cast<std::int16_t>(1 + i % 3);
        s->dCost = 10000.0 * i;
        s->iRegion = static_cast<std::int16_t>(1 + i % 5);
        g_oRecruitServices->Add(s);
        g_oRecruitServices->SetRankId(static_cast<std::int16_t>(i), static_cast<std::int16_t>(i));
    }
    for (int i = 1; i <= 50; ++i) {
        auto tr = std::make_shared<clsPlayerTransfer>();
        // Picks players at positions 37, 74 and so on up to 1850, which spreads them over many
        // rosters. The player list, recruits included, must hold at least that many.
        tr->Id = g_oPlayers->Item(i * 37)->Id;
        for (std::int16_t t = 1; t <= 200; ++t)
            tr->SetInterest(t, static_cast<std::int16_t>(RandomInteger(0, 100)));
        g_oTransfers->Add(tr);
    }
    for (int k = 1; k <= 14; ++k)
        for (int i = 1; i <= 10; ++i) {
            auto w = std::make_shared<clsWatch>();
            // Award k takes ten neighbouring players: 101 to 110 for the first, 1401 to 1410 for
            // the last, so no player is a finalist for two awards.
            w->Id = g_oPlayers->Item(k * 100 + i)->Id;
            g_oAwardFinalists[k].Add(w);
        }
}

} // namespace

// The order of the calls matters: the play catalogue has to exist before the playbooks and
// trackers, the settings before the season, and the teams before whatever is stored per team.
void BuildLeague(const LeagueSize& size, std::uint64_t seed) {
    ResetGameData(0);
    MakeWorkingDatabases(size.iTeams);
    // Seeded before the first draw of the build steps. They all use one sequence, so adding,
    // removing or moving a draw changes everything generated after it, even with the same seed.
    platform::Randomize(seed);
    // A league's stats.dat holds the name pools once it was made.
    modNavigation::LoadNameFiles();
    modLeagueSetup::LoadLeagueInfo();
    modLeagueSetup::LoadMoraleTable();
    modPlays::BuildPlayCatalogue();
    modFormations::BuildFormations();
    Configure();
    std::int32_t lNextPlayer = 1, lNextCoach = 1, lNextGame = 1;
    BuildTeams(size.iTeams, size.iPlayersPerTeam, lNextPlayer, lNextCoach);
    BuildPlaybooks();
    BuildPlansAndTrackers();
    BuildRecruits(size.iRecruits, lNextPlayer);
    BuildRecordBooks();
    BuildSeason(lNextGame);
    // The counters now hold the first unused ids. The default size gives 10200 rostered players
    // and 2000 recruits, so the next player id is 12201; 480 coaches make it 481 and 720 games
    // make it 721.
    g_oConfig->lNextId = lNextPlayer;
    g_oConfig->lNextStaffId = lNextCoach;
    g_oConfig->lNextGameNo = lNextGame;
    for (const auto& t : *g_oTeams) {
        g_oConfig->SetOffGameplans(static_cast<std::int16_t>(g_aoOffGameplans[t->Id].Count()), t->Id);
        g_oConfig->SetDefGameplans(static_cast<std::int16_t>(g_aoDefGameplans[t->Id].Count()), t->Id);
    }
}

void Build200TeamsOnce() {
    // Declared before the league so that the folders exist when it is built. Being static, they
    // stay until the program ends, and so do the open databases in them.
    static BenchFolders folders;
    // A static initialiser runs once, even with several threads calling. If the build throws, the
    // next call tries again.
    static const bool bBuilt = [] {
        LeagueSize size;
        size.iTeams = 200;
        BuildLeague(size);
        return true;
    }();
    (void)bBuilt;
}

// A BenchFolders must be alive, as the databases and the save go into its data folder. The global
// league is replaced.
bool CreateLeagueFromTemplates(bool bSmall, std::uint64_t seed) {
    ResetGameData(0);
    MakeWorkingDatabases();
    if (bSmall)
        MakeSmallTemplate(modDatabase::g_dbStats);
    modLeagueSetup::CountPlayerPhotos();
    modLeagueSetup::NewLeagueSettings settings;
    settings.sLeagueName = "Soak League";
    settings.sLeagueAbbr = "SL";
    settings.sSaveName = "SoakLeague";
    settings.iUserTeam = 1;
    settings.iAlmaMater = 1;
    modLeagueSetup::ApplyNewLeagueSettings(settings);
    // Stage, week and skin are set after the new-league settings were applied, so these values are
    // the ones in force when creation starts.
    g_oConfig->SetStage("Training Camp");
    g_oConfig->iWeek = 1;
    g_oConfig->SetSkin("Default");
    modLeagueSetup::LoadConferences();
    // Seeding directly before creation keeps random draws in the loading steps above from
    // influencing the new league.
    platform::Randomize(seed);
    modLeagueSetup::CreateNewLeague();
    // Follows creation, which has to put the league's staff in place first.
    modLeagueSetup::SetUserHeadCoach(settings);
    return modGameFlows::SaveNewLeague() == 1;
}

void ResetPeakResident() {
    // What an earlier benchmark freed goes back to the system first, so the
    // peak is this benchmark's own.
    ::malloc_trim(0);
    // On Linux, writing 5 here resets the peak that PeakResidentBytes reads as VmHWM. The
    // temporary stream closes at the end of the statement, which sends the text out at once. If
    // the file can't be opened nothing is thrown and the old peak stays.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Counts the time of all threads of the process together, so with several busy threads it can grow
// faster than the wall clock.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The steady clock's starting point is arbitrary, so only the difference between two calls means
// anything.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Scans the status file for the line that begins with VmHWM and converts its kilobytes: 2048 kB
// gives 2097152 bytes. The number parser skips the blanks before the figure and stops at the unit.
double PeakResidentBytes() {
    std::ifstream in("/proc/self/status");
    std::string sLine;
    while (std::getline(in, sLine))
        if (sLine.rfind("VmHWM:", 0) == 0)
            return std::stod(sLine.substr(6)) * 1024.0;
    // Reached when the file can't be read or has no such line, so 0 means that no measurement is
    // available.
    return 0;
}

} // namespace bench_support
