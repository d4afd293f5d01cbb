/*
 * Defines the league's shared objects and tables and the operations that swap them as a whole.
 * ForEachLeagueGlobal is the one list of what counts as a league global: ResetGameData walks it
 * twice, to release and then to create, and LeagueSnapshot walks it to record what is held. A new
 * league global has to be added there, or neither would reach it. A snapshot must be built before
 * the reset, since it gives back what was held at that moment.
 */
#include "core/modGlobals.h"
#include "core/TaskMarks.h"

#include "common/modMainWindow.h"
#include "season/modSchedule.h"

namespace modGlobals {

GlobalObject<clsGameInfo> g_oGameInfo;
GlobalObject<clsConfig> g_oConfig;
GlobalObject<clsOptions> g_oOptions;
GlobalObject<clsMoraleList> g_oMoraleList;
GlobalObject<clsTeamList> g_oTeams;
GlobalTable<clsTeamRecordList, kRecordKinds> g_oTeamRecords;
GlobalObject<clsCoachList> g_oCoaches;
GlobalObject<clsPlayerList> g_oPlayers;
GlobalObject<clsPlayerTransferList> g_oTransfers;
GlobalObject<clsRecruitList> g_oRecruits;
GlobalObject<clsRecruitServiceList> g_oRecruitServices;
GlobalObject<clsOffPlayList> g_oOffPlays;
GlobalObject<clsDefPlayList> g_oDefPlays;
GlobalObject<clsSTPlayList> g_oSTPlays;
GlobalObject<clsOffFormList> g_oOffForms;
GlobalObject<clsDefFormList> g_oDefForms;
GlobalObject<clsOffPlayBookList> g_oOffPlaybooks;
GlobalObject<clsDefPlaybookList> g_oDefPlaybooks;
GlobalObject<clsRankingList> g_oRankings;
GlobalObject<clsConfList> g_oConferences;
GlobalObject<clsLeague> g_oLeague;
GlobalObject<clsWatchList> g_oWatchGames;
GlobalObject<clsNameList> g_oFirstNames;
GlobalObject<clsNameList> g_oLastNames;
GlobalObject<clsMusicModule> g_oMusic;

GlobalTable<clsOffPlayList, kOffFormSlots> g_aoOffFormPlays;
GlobalTable<clsWatchList, kAwardSlots> g_oAwardFinalists;
GlobalTable<clsDefPlayList, kDefFormSlots> g_aoDefFormPlays;
GlobalTable<clsOffGameplanList, kTeamSlots> g_aoOffGameplans;
GlobalTable<clsDefGameplanList, kTeamSlots> g_aoDefGameplans;
GlobalTable<clsAD, kTeamSlots> g_aoAD;
GlobalTable<clsWatchList, kTeamSlots> g_aoWatchList;
GlobalTable<clsWatchList, kTeamSlots> g_aoVisitList;
GlobalTable<clsPlayTrackerList, kTeamSlots> g_aoOffTrackers;
GlobalTable<clsPlayTrackerList, kTeamSlots> g_aoDefTrackers;
GlobalTable<clsScheduleList, kWeekSlots> g_oWeekSchedule;

std::array<std::int16_t, kTeamSlots> g_aiSummaryTeams{};
std::array<std::array<std::int16_t, 32>, kTeamSlots> g_iScheduleBids{};
std::array<ReportCardScores, kTeamSlots> g_aReportCards{};

// Of the plain values from here down, ResetGameData clears only g_iCommishLogin and the two
// saved-mix maps.
std::int16_t g_iDebugLevel = 0;
std::string g_sSkinPath;
std::string g_sBrowserPath;
std::int16_t g_iCommishLogin = 0;
std::int16_t g_iLargeWindow = 0;
std::int16_t g_iScreen = 0;
std::int16_t g_iReady = 0;
std::map<std::string, SavedOffMix> g_SavedOffMix;
std::map<std::string, SavedDefMix> g_SavedDefMix;
std::int16_t g_iSimming = 0;
std::array<std::int16_t, 13> g_aiTaskChecked{};

namespace {

// Runs fn on every league global and slot, always in the same order: first the
// single objects, then the tables slot by slot, last the rankings, the
// conferences, the league and the name pools.
template <class Fn>
void ForEachLeagueGlobal(Fn&& fn) {
    fn(g_oGameInfo);
    fn(g_oConfig);
    fn(g_oOptions);
    fn(g_oMoraleList);
    fn(g_oTeams);
    // Slot 0 is unused, so the table walks start at 1: with kRecordKinds at 7 this visits slots 1
    // to 6.
    for (long long i = 1; i < static_cast<long long>(kRecordKinds); ++i)
        fn(g_oTeamRecords.Slot(i));
    fn(g_oCoaches);
    fn(g_oPlayers);
    fn(g_oTransfers);
    fn(g_oRecruits);
    fn(g_oRecruitServices);
    fn(g_oOffPlays);
    fn(g_oDefPlays);
    fn(g_oSTPlays);
    fn(g_oOffForms);
    fn(g_oDefForms);
    fn(g_oOffPlaybooks);
    fn(g_oDefPlaybooks);
    for (long long i = 1; i < static_cast<long long>(kOffFormSlots); ++i) {
        fn(g_aoOffFormPlays.Slot(i));
        // Shares this loop because kAwardSlots and kOffFormSlots are both 16; if either changes,
        // the finalists need a loop of their own.
        fn(g_oAwardFinalists.Slot(i));
    }
    for (long long i = 1; i < static_cast<long long>(kDefFormSlots); ++i)
        fn(g_aoDefFormPlays.Slot(i));
    for (long long i = 1; i < static_cast<long long>(kTeamSlots); ++i) {
        fn(g_aoOffGameplans.Slot(i));
        fn(g_aoDefGameplans.Slot(i));
        fn(g_aoAD.Slot(i));
        fn(g_aoWatchList.Slot(i));
        fn(g_aoVisitList.Slot(i));
        fn(g_aoOffTrackers.Slot(i));
        fn(g_aoDefTrackers.Slot(i));
    }
    for (long long i = 1; i < static_cast<long long>(kWeekSlots); ++i)
        fn(g_oWeekSchedule.Slot(i));
    fn(g_oRankings);
    fn(g_oConferences);
    fn(g_oLeague);
    fn(g_oWatchGames);
    fn(g_oFirstNames);
    fn(g_oLastNames);
}

} // namespace

void ResetGameData(std::int16_t iExit) {
    if (iExit == 1)
        modMainWindow::HideMainWindow();

    g_aiSummaryTeams.fill(0);
    for (auto& row : g_iScheduleBids)
        row.fill(0);
    g_aReportCards.fill(ReportCardScores{});
    modSchedule::g_iGameCount.fill(0);
    g_SavedOffMix.clear();
    g_SavedDefMix.clear();

    // The release pass ends before the create pass begins, so the two must not be merged into one
    // walk. Objects a LeagueSnapshot also holds live on through the release.
    ForEachLeagueGlobal([](auto& global) { global.Release(); });
    g_iCommishLogin = 0;
    ForEachLeagueGlobal([](auto& global) { global.Create(); });
}

LeagueSnapshot::LeagueSnapshot() {
    ForEachLeagueGlobal([this](auto& global) {
        // The global is captured by reference, which stays valid because the globals and their
        // slots have static storage; p keeps hold of the object in place now.
        m_restore.push_back([&global, p = global.Held()] { global.Set(p); });
    });
    // Plain values have no shared object to hold on to, so each closure carries its own full copy.
    m_restore.push_back([v = g_aiSummaryTeams] { g_aiSummaryTeams = v; });
    m_restore.push_back([v = g_iScheduleBids] { g_iScheduleBids = v; });
    m_restore.push_back([v = g_aReportCards] { g_aReportCards = v; });
    m_restore.push_back([v = modSchedule::g_iGameCount] { modSchedule::g_iGameCount = v; });
    m_restore.push_back([v = g_iCommishLogin] { g_iCommishLogin = v; });
}

// Undoes replacement, not editing: an object changed in place after the snapshot comes back with
// its changes. The steps are not used up, so a second call sets the same objects and values again.
void LeagueSnapshot::Restore() {
    for (const auto& fn : m_restore)
        fn();
}

} // namespace modGlobals
