// Building a new league from the working databases: every team with its
// roster, staff, depth charts, styles, game plans and trackers, then the
// league-wide schedule, rankings, recruit class and opening calendar.
#include "league/modLeagueSetup.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "league/modCreateTeam.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "persistence/modMultiplayer.h"
#include "platform/OwnFiles.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "playbook/modDefGameplan.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"
#include "playbook/modPlays.h"
#include "recruiting/ModRecruitSetup.h"
#include "recruiting/modRecruiting.h"
#include "recruiting/modScouting.h"
#include "season/modSchedule.h"
#include "staff/modStaff.h"
#include "stats/modDBStats.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace modLeagueSetup {

namespace {

// The progress window's budget for a whole build, less the players already
// listed; the build's steps tick against it.
constexpr std::int32_t kProgressBudget = 15700;

void Yield() { modGlobalFunctions::YieldIfInputPending(); }
void Tick() { modGlobalFunctions::ProgressTick(0); }
void Message(const std::string& s) { platform::Host().ProgressMessage(s); }

// Conferences whose prestige was never set (0) take the default levels by id;
// other ids keep theirs.
void SetDefaultConferencePrestige() {
    auto& db = modDatabase::g_dbStats;
    db.Execute("UPDATE Conference SET Prestige = 1 WHERE Id < 6 OR Id = 10 OR Id = 11");
    db.Execute("UPDATE Conference SET Prestige = 2 WHERE Id = 6 OR Id = 9 OR Id = 13");
    db.Execute("UPDATE Conference SET Prestige = 3 WHERE Id = 8 OR Id = 12");
    db.Execute("UPDATE Conference SET Prestige = 4 WHERE Id = 7");
}

// One tracker per play of a catalogue, in catalogue order. A side's trackers
// are made in one allocation that each shares: every team has one per play,
// tens of thousands in a league, and one block is quicker to take and to walk.
template <class Catalogue>
void AddTrackers(clsPlayTrackerList& trackers, const Catalogue& catalogue) {
    const auto pAll = std::make_shared<clsPlayTracker[]>(catalogue.Size());
    trackers.Reserve(trackers.Size() + catalogue.Size());
    std::size_t i = 0;
    for (const auto& pPlay : catalogue) {
        clsPlayTracker& t = pAll[i++];
        t.Id = pPlay->Id;
        t.Formation = pPlay->Formation;
        t.PlayType = pPlay->PlayType;
        trackers.Add(std::shared_ptr<clsPlayTracker>(pAll, &t));
    }
}

void MakeTrackers(std::int16_t iTeam) {
    AddTrackers(modGlobals::g_aoOffTrackers[iTeam], *modGlobals::g_oOffPlays);
    AddTrackers(modGlobals::g_aoDefTrackers[iTeam], *modGlobals::g_oDefPlays);
}

} // namespace

void CreateNewLeague() {
    const auto lMax = static_cast<long>(kProgressBudget - modGlobals::g_oPlayers->Count());
    platform::ProgressScope progress(lMax, "Creating new league");
    // Every write of the build is committed at once: each commit waits for
    // the disk, and a build that fails leaves nothing half-written.
    auto& db = modDatabase::g_dbStats;
    std::optional<platform::Database::Transaction> tx;
    if (!db.InTransaction())
        tx.emplace(db);
    Yield();
    modNavigation::LoadNameFiles();
    modPlays::BuildPlayCatalogue();
    modFormations::BuildFormations();
    LoadMoraleTable();
    BuildNewLeague();
    modGlobals::g_oConfig->iSeason = 0;
    if (tx)
        tx->Commit();
    modGlobals::MarkLeagueWhole(); // a league of its own, whatever broke the one before
    Yield();
}

void BuildNewLeague() {
    using namespace modGlobals;
    auto& db = modDatabase::g_dbStats;
    clsConfig& config = *g_oConfig;

    g_oTeams.Create();
    // A new league starts the random source afresh, seeded from the source
    // itself: the same seed before the build gives the same league.
    platform::Randomize(static_cast<std::uint64_t>(platform::Rnd() * 9007199254740992.0));

    if (const auto first = db.QueryRow("SELECT Prestige FROM Conference WHERE Id > 0 ORDER BY Prestige"))
        if ((*first)[0].AsLong() == 0)
            SetDefaultConferencePrestige();

    config.iYear = config.iCareerStart;
    config.iYearStart = config.iYear;
    config.iConfMovement = 0;
    config.iPrestigeChange = 1;
    config.iOffPlayBooks = 0;
    config.iDefPlayBooks = 0;

    NamePool firstPool, lastPool;
    BuildNamePools(firstPool, lastPool);
    HighSchoolPicks picks;
    for (std::int16_t iRegion = 1; iRegion <= 5; ++iRegion)
        ModRecruitSetup::LoadHighSchools(iRegion, picks[static_cast<std::size_t>(iRegion)]);
    modStaff::LoadRecruitServices();

    Message("Creating teams");
    std::vector<std::int16_t> aiTeamIds;
    GetTeamIds(aiTeamIds);

    // The conferences' record books, then the national ones (TeamId 0).
    const auto& confs = *g_oConferences;
    for (std::int32_t i = 1; i <= confs.Count() + 1; ++i) {
        const std::int16_t iId = i <= confs.Count() ? confs.Item(i)->Id : std::int16_t{0};
        for (int iKind = 4; iKind <= 6; ++iKind) {
            auto pBook = std::make_shared<clsTeamRecord>();
            pBook->TeamId = iId;
            g_oTeamRecords[iKind].Add(pBook);
        }
    }
    if (!modDatabase::TableExists("RecruitRanking"))
        modDBStats::CreateRecruitRankingTable();

    {
        // Every team's all-time roster table and rows in one transaction. The
        // tables come first: a change of the schema makes SQLite prepare every
        // kept statement again, so none happens while the teams are made.
        std::optional<platform::Database::Transaction> tx;
        if (!db.InTransaction())
            tx.emplace(db);
        std::vector<std::int16_t> aiTeams;
        for (const auto& row : db.Query("SELECT Id FROM Teams ORDER BY Id"))
            aiTeams.push_back(static_cast<std::int16_t>(row[0].AsLong()));
        for (const std::int16_t iTeam : aiTeams)
            modOffseason::CreateTeamPlayersTable(iTeam);
        for (const std::int16_t iTeam : aiTeams) {
            modCreateTeam::CreateTeam(iTeam, firstPool, lastPool, picks);
            modStaff::CreateTeamStaff(iTeam, firstPool, lastPool, aiTeamIds, 1);
            MakeTrackers(iTeam);
            Yield();
            if (iTeam == 50)
                Message("Creating teams and staffs");
            // Three coaches without a team for each team: the pool the
            // offseason hires from.
            modStaff::CreateTeamStaff(0, firstPool, lastPool, aiTeamIds, 0);
        }
        if (tx)
            tx->Commit();
    }
    if (g_iDebugLevel == 1)
        WriteRatingsReport(0);
    AssignADPersonalities();

    Message("Setting depth charts and rosters");
    std::int32_t i = 0;
    for (const auto& pTeam : *g_oTeams) {
        ++i;
        const std::string sId = std::to_string(pTeam->Id);
        Yield();
        for (const auto& pEntry : *pTeam->RosterPlayer())
            if (const auto p = g_oPlayers->ItemById(pEntry->lId))
                p->Active = 1;
        Tick();
        modStaff::SetCpuStaffAndService(pTeam->Id, 0);
        modStaff::SetCpuScoutSalaries(pTeam->Id);
        modDepthChartAI::FillDepthCharts(sId, 0);
        Tick();
        modRandom::ChooseOffensiveStyle(sId);
        Tick();
        modDefGameplan::ChooseDefPhilosophy(sId);
        Tick();
        if (i == 30)
            Message("Setting offensive gameplans");
        if (i == 60)
            Message("Setting offensive formations");
        modGameplan::CreateDefaultGameplans(pTeam->Id);
        modFormations::GenerateTeamStrategy(sId);
        Tick();
        Tick();
    }

    Yield();
    Message("Creating schedule");
    modSchedule::CreateLeagueSchedule();
    modRanking::RankRecruitClasses();
    modRanking::SetPreseasonRankings();
    Tick();
    Tick();
    modSchedule::SetGameOfTheWeek();
    modRosterAI::SetAllTeamNeeds();
    Yield();

    Message("Creating recruit pool");
    modRecruiting::CreateRecruitClass();
    if (g_iDebugLevel == 1)
        WriteRatingsReport(10);
    i = 0;
    for (const auto& pPlayer : *g_oPlayers) {
        ++i;
        modScouting::ScoutPotential(pPlayer->Id, pPlayer->Team);
        if (i % 3 == 0) {
            Yield();
            Tick();
        }
    }
    modDBStats::CreatePlayerStatsTable(config.iYear);

    Message("Initializing player morale");
    modRosterAI::UpdatePlayerMorale(0);
    modRanking::UpdateFanInterest();
    config.iSeason = 0;
    config.iWeek = 1;
    config.SetStage("Training Camp");
    modDBStats::RebuildStatQueries();

    const auto first = db.QueryRow("SELECT Prestige FROM Conference WHERE Id > 0");
    if (!first || (*first)[0].AsLong() == 0)
        SetDefaultConferencePrestige();
}

// ---------------------------------------------------------------- settings

void ApplyNewLeagueSettings(const NewLeagueSettings& s) {
    using namespace modGlobals;
    g_oLeague->SetLeagueAbbr(s.sLeagueAbbr);
    g_oLeague->SetLeagueName(s.sLeagueName);
    g_oLeague->SetSaveName(s.sSaveName);
    clsConfig& config = *g_oConfig;
    config.iPostseason = s.iPostseason;
    config.iRatingType = 1;
    config.iOverallType = 4;
    modDatabase::g_dbStats.Execute("UPDATE League SET LeagueName = ?, LeagueAbr = ?, ChampGame = ? WHERE Id = 1",
                                   {s.sLeagueName, s.sLeagueAbbr, s.sTrophy});
    config.iCareerStart = s.iStartYear;
    modMultiplayer::ClearDeletedEmails();
    clsOptions& options = *g_oOptions;
    options.iFireOK = s.aiOptions[1];
    options.iPlayoffStats = s.aiOptions[2];
    config.iDeclare = s.aiOptions[3];
    options.iAcademics = s.aiOptions[4];
    for (std::int16_t i = 1; i <= 200; ++i)
        config.SetTeamHuman(0, i);
    config.iTeamSelected = s.iUserTeam;
    config.SetTeamHuman(1, s.iUserTeam);
    using Setter = void (clsOptions::*)(std::int16_t, std::int16_t);
    constexpr std::array<Setter, 10> kSwitches = {
        nullptr, &clsOptions::SetHumanBudgetAI, &clsOptions::SetHumanSchedulingAI, &clsOptions::SetHumanRosterAI,
        &clsOptions::SetHumanGameplanAI, &clsOptions::SetHumanStaffAI, &clsOptions::SetHumanTransferAI,
        &clsOptions::SetHumanRecruitAI, &clsOptions::SetHumanTrainAI, &clsOptions::SetHumanAcademicsAI};
    for (std::size_t k = 1; k < kSwitches.size(); ++k) {
        for (std::int16_t i = 1; i <= 300; ++i)
            (options.*kSwitches[k])(0, i);
        (options.*kSwitches[k])(s.aiAssist[k], s.iUserTeam);
    }
    config.iInjury = 0;
}

void SetUserHeadCoach(const NewLeagueSettings& s) {
    using namespace modGlobals;
    const auto pTeam = g_oTeams->ItemById(g_oConfig->iTeamSelected);
    const auto pCoach = pTeam ? g_oCoaches->ItemById(pTeam->HeadCoach) : nullptr;
    if (pCoach && !s.sCoachFirst.empty())
        pCoach->lFirstName = FindOrAddName(true, s.sCoachFirst);
    if (pCoach && !s.sCoachLast.empty())
        pCoach->lLastName = FindOrAddName(false, s.sCoachLast);
    // Names just added join the name lists in memory.
    modNavigation::LoadNameFiles();
    if (pTeam && g_oConfig->iMultiplayer > 0)
        pTeam->iPassword = 0;
    if (pCoach)
        pCoach->iCollege = s.iAlmaMater;
}

// ---------------------------------------------------------------- ratings report

namespace {

struct RatingsCounters {
    std::array<double, 18> adCurrent{};
    std::array<double, 18> adFuture{};
    std::array<std::int16_t, 18> aiCount{};
    std::array<double, 10> adQBBands{};
    std::array<double, 10> adRBBands{};
};

RatingsCounters& Counters() {
    static RatingsCounters counters;
    return counters;
}

constexpr std::array<const char*, 10> kBandLabels = {"> 90: ", "> 80: ", "> 75: ", "> 65: ", "> 60: ",
                                                     "> 55: ", "> 50: ", "> 45: ", "> 40: ", "< 41: "};
// The lower limits of the bands; the quarterbacks' first band starts lower.
constexpr std::array<double, 9> kQBBands = {77, 73, 69, 65, 60, 55, 50, 45, 40};
constexpr std::array<double, 9> kRBBands = {80, 73, 69, 65, 60, 55, 50, 45, 40};

std::size_t BandOf(const std::array<double, 9>& limits, double dOverall) {
    for (std::size_t i = 0; i < limits.size(); ++i)
        if (dOverall > limits[i])
            return i;
    return limits.size();
}

// A number rounded to two decimals, written without trailing zeros.
std::string TwoDecimals(double d) {
    char s[64];
    std::snprintf(s, sizeof s, "%.2f", platform::RoundHalfEven(d * 100.0) / 100.0);
    std::string t = s;
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == '.')
        t.pop_back();
    return t;
}

} // namespace

void ResetRatingsCounters() { Counters() = RatingsCounters{}; }

void WriteRatingsReport(std::int16_t iMode) {
    ResetRatingsCounters();
    RatingsCounters& c = Counters();
    for (const auto& p : *modGlobals::g_oPlayers) {
        Yield();
        if (iMode == 0 ? p->Team <= 0 : p->Team != -1)
            continue;
        if (p->pos < 1 || p->pos > 17)
            continue;
        const auto i = static_cast<std::size_t>(p->pos);
        c.adCurrent[i] += p->CurrOverall;
        c.adFuture[i] += p->FutureOverall;
        ++c.aiCount[i];
        if (p->pos == 1)
            c.adQBBands[BandOf(kQBBands, p->CurrOverall)] += 1;
        if (p->pos == 2)
            c.adRBBands[BandOf(kRBBands, p->CurrOverall)] += 1;
    }
    const std::string sName =
        std::string(iMode == 0 ? "Ratings" : "RecruitRatings") + std::to_string(modGlobals::g_oConfig->iYear) + ".txt";
    std::ofstream out;
    try {
        platform::OpenFreshStream(out, platform::DataPath("testing") / sName);
    } catch (const std::exception&) {
        throw std::runtime_error("the ratings report " + sName + " cannot be written");
    }
    // Positions in the report's order: QB RB FB WR TE OT OG C DE DT ILB OLB CB SS FS K P.
    constexpr std::array<std::int16_t, 17> kOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 16, 17};
    constexpr std::array<const char*, 18> kNames = {"",   "QB", "RB", "FB",  "WR",  "TE", "OT", "OG", "C",
                                                    "DE", "DT", "ILB", "OLB", "CB", "FS", "SS", "K",  "P"};
    auto average = [&c](const std::array<double, 18>& sums, std::int16_t iPos) {
        const auto i = static_cast<std::size_t>(iPos);
        return c.aiCount[i] == 0 ? std::string("0") : TwoDecimals(sums[i] / c.aiCount[i]);
    };
    for (std::int16_t iPos : kOrder)
        out << "Average " << kNames[static_cast<std::size_t>(iPos)] << ": " << average(c.adCurrent, iPos) << "\r\n";
    out << "\r\n";
    for (std::int16_t iPos : kOrder)
        out << "Average " << kNames[static_cast<std::size_t>(iPos)] << " pot: " << average(c.adFuture, iPos) << "\r\n";
    out << "\r\n" << "QB Levels " << "\r\n";
    for (std::size_t i = 0; i < kBandLabels.size(); ++i)
        out << kBandLabels[i] << static_cast<long long>(c.adQBBands[i]) << "\r\n";
    out << "\r\n" << "RB Levels " << "\r\n";
    for (std::size_t i = 0; i < kBandLabels.size(); ++i)
        out << kBandLabels[i] << static_cast<long long>(c.adRBBands[i]) << "\r\n";
}

} // namespace modLeagueSetup
