#pragma once
// The league in memory: every league-wide list, the configuration and options,
// the tables of lists by team, week or formation, and a few tables of plain
// values. Each object global is created empty the first time code touches it
// (modGlobals::g_oTeams->Item("12")). ResetGameData throws the league away.
#include "common/clsMusicModule.h"
#include "core/GlobalObject.h"
#include "core/clsCoachList.h"
#include "core/clsConfList.h"
#include "core/clsConfig.h"
#include "core/clsLeague.h"
#include "core/clsMoraleList.h"
#include "core/clsNameList.h"
#include "core/clsOptions.h"
#include "core/clsPlayerList.h"
#include "core/clsTeamList.h"
#include "core/clsWatchList.h"
#include "engine/clsGameInfo.h"
#include "engine/clsSTPlayList.h"
#include "league/ReportCardScores.h"
#include "league/clsPlayerTransferList.h"
#include "playbook/clsDefFormList.h"
#include "playbook/clsDefGameplanList.h"
#include "playbook/clsDefPlayList.h"
#include "playbook/clsDefPlaybookList.h"
#include "playbook/clsOffFormList.h"
#include "playbook/clsOffGameplanList.h"
#include "playbook/clsOffPlayBookList.h"
#include "playbook/clsOffPlayList.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "staff/clsAD.h"
#include "staff/clsRecruitServiceList.h"
#include "stats/clsPlayTrackerList.h"
#include "stats/clsTeamRecordList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace modGlobals {

constexpr std::size_t kTeamSlots = 201;  // team ids 1 to 200
constexpr std::size_t kWeekSlots = 22;   // weeks 1 to 21
constexpr std::size_t kOffFormSlots = 16; // offensive formations 1 to 15
constexpr std::size_t kDefFormSlots = 11; // defensive formations 1 to 10
constexpr std::size_t kAwardSlots = 16;  // awards 1 to 15
constexpr std::size_t kRecordKinds = 7;  // record books 1 to 6

// --- Single objects ---
extern GlobalObject<clsGameInfo> g_oGameInfo;
extern GlobalObject<clsConfig> g_oConfig;
extern GlobalObject<clsOptions> g_oOptions;
extern GlobalObject<clsMoraleList> g_oMoraleList;
extern GlobalObject<clsTeamList> g_oTeams;
extern GlobalTable<clsTeamRecordList, kRecordKinds> g_oTeamRecords;
extern GlobalObject<clsCoachList> g_oCoaches;
extern GlobalObject<clsPlayerList> g_oPlayers;
extern GlobalObject<clsPlayerTransferList> g_oTransfers;
extern GlobalObject<clsRecruitList> g_oRecruits;
extern GlobalObject<clsRecruitServiceList> g_oRecruitServices;
extern GlobalObject<clsOffPlayList> g_oOffPlays;
extern GlobalObject<clsDefPlayList> g_oDefPlays;
extern GlobalObject<clsSTPlayList> g_oSTPlays;
extern GlobalObject<clsOffFormList> g_oOffForms;
extern GlobalObject<clsDefFormList> g_oDefForms;
extern GlobalObject<clsOffPlayBookList> g_oOffPlaybooks;
extern GlobalObject<clsDefPlaybookList> g_oDefPlaybooks;
extern GlobalObject<clsRankingList> g_oRankings;
extern GlobalObject<clsConfList> g_oConferences;
extern GlobalObject<clsLeague> g_oLeague;
// The games of the current week the user chose to play in the game screen.
extern GlobalObject<clsWatchList> g_oWatchGames;
// The name pools. They are refilled from the name files whenever a league is
// created or loaded, and the reset empties them so that a second league of the
// same run never shows the first league's names.
extern GlobalObject<clsNameList> g_oFirstNames;
extern GlobalObject<clsNameList> g_oLastNames;
// The audio player; the reset leaves it alone.
extern GlobalObject<clsMusicModule> g_oMusic;

// --- Tables of objects (slot 0 never used) ---
extern GlobalTable<clsOffPlayList, kOffFormSlots> g_aoOffFormPlays; // plays of each offensive formation
extern GlobalTable<clsWatchList, kAwardSlots> g_oAwardFinalists;    // candidate ids per award
extern GlobalTable<clsDefPlayList, kDefFormSlots> g_aoDefFormPlays; // plays of each defensive formation
extern GlobalTable<clsOffGameplanList, kTeamSlots> g_aoOffGameplans;
extern GlobalTable<clsDefGameplanList, kTeamSlots> g_aoDefGameplans;
extern GlobalTable<clsAD, kTeamSlots> g_aoAD;
extern GlobalTable<clsWatchList, kTeamSlots> g_aoWatchList;         // each team's recruit watch list
extern GlobalTable<clsWatchList, kTeamSlots> g_aoVisitList;         // each team's official-visit candidates
extern GlobalTable<clsPlayTrackerList, kTeamSlots> g_aoOffTrackers;
extern GlobalTable<clsPlayTrackerList, kTeamSlots> g_aoDefTrackers;
extern GlobalTable<clsScheduleList, kWeekSlots> g_oWeekSchedule;    // the games of each week

// --- Tables of plain values, cleared by the reset ---
extern std::array<std::int16_t, kTeamSlots> g_aiSummaryTeams;
extern std::array<std::array<std::int16_t, 32>, kTeamSlots> g_iScheduleBids;
extern std::array<ReportCardScores, kTeamSlots> g_aReportCards;

// --- The shell's own values (not league data) ---
extern std::int16_t g_iDebugLevel;
extern std::string g_sSkinPath;
extern std::string g_sBrowserPath;
extern std::int16_t g_iCommishLogin; // 1 while the commissioner is logged in
extern std::int16_t g_iLargeWindow;
extern std::int16_t g_iScreen;
extern std::int16_t g_iReady;
extern std::int16_t g_iSimming;

// A team's saved formation suggestion of the week: the first Suggest on a
// formation or strategy screen fills it, and every later Suggest in the week
// writes it back, so the generator's draws give one mix a week. Kept per team,
// so a Suggest for one team never writes another team's mix; emptied when the
// calendar moves (modWeek::ClearSavedFormationMixes) and by the league reset.
struct SavedOffMix {
    std::int16_t iSaved = 0; // 0 empty, 1 filled
    // [formation 1-15][inside run, outside run, short, medium, long pass]
    std::array<std::array<std::int16_t, 5>, 15> aiForm{};
    // RB, FB, QB keeper, WR end-around; the inside WR share is always 0
    std::array<std::int16_t, 4> aiInsideRun{};
    std::array<std::int16_t, 4> aiOutsideRun{};
    // [target 1-4: RB, FB, WR, TE or wingback][short, medium, long]
    std::array<std::array<std::int16_t, 3>, 4> aiTarget{};
};
struct SavedDefMix {
    std::int16_t iSaved = 0; // 0 empty, 1 filled
    // [formation 1-10][target run, normal, target pass]
    std::array<std::array<std::int16_t, 3>, 10> aiForm{};
    // [iDefType 1-3][one-player, two-player, three-or-more, zone blitz, man, zone]
    std::array<std::array<std::int16_t, 6>, 3> aiCoverage{};
    // blitzer positions 1-8
    std::array<std::int16_t, 8> aiBlitzPos{};
};
// By team id.
extern std::map<std::string, SavedOffMix> g_SavedOffMix;
extern std::map<std::string, SavedDefMix> g_SavedDefMix;

// Throws the league away: clears the value tables, releases every league global
// and creates each anew, empty, in one fixed order. The count of games scheduled
// per team (modSchedule::g_iGameCount) is cleared with the value tables. iExit 1 means the program is
// about to end: the main window is hidden first. The databases are not touched;
// the callers close them.
void ResetGameData(std::int16_t iExit);

// The whole league in memory as it stands (every global the reset replaces and
// the value tables it clears), kept aside while an operation that replaces the
// league runs, so that a failure half-way can put the league back exactly as it
// was. The objects themselves are shared, not copied: restoring gives back the
// very objects that were there.
class LeagueSnapshot {
public:
    LeagueSnapshot();
    void Restore();

private:
    std::vector<std::function<void()>> m_restore;
};

} // namespace modGlobals
