#pragma once
// The game flow driver: the week's games and upkeep, one game from set-up to
// result, and each action of a game. Besides the game state
// (modGlobals::g_oGameInfo) the driver keeps the rest of the game in play here:
// the two teams and their working records, the watched game's switches, the
// situation saved at each snap, flags that live for one action, the overtime
// marker, the play-call counts and the flags of a multi-week simulation.
//
// One game at a time. NewDriverState() replaces every value of the game in play
// at the set-up of each game; the multi-week flags live across games.
#include "engine/OnFieldLineup.h"
#include "engine/clsGameInfo.h"
#include "engine/clsWatchState.h"
#include "stats/clsPlayerGameStats.h"
#include "stats/clsPlayerStatsList.h"
#include "stats/clsPossList.h"
#include "stats/clsPossession.h"
#include "stats/clsTeamStats.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class clsTeam;
class clsOffPlay;
class clsDefPlay;
class clsRecruit;
namespace platform {
class DbRow;
enum class eWaitEnd;
}

namespace modSimEngine {

// ---------------------------------------------------------------- multi-week flags

// 1 while the week screens simulate several weeks in a row; the ordinary
// progress window is then left alone.
inline std::int16_t g_iNoProgress = 0;
// 1 while a week screen simulates the rest of the season or the postseason in a
// row; the computer then sets the depth charts and game plans of every team,
// the human ones included.
inline std::int16_t g_iSimSeason = 0;

// ---------------------------------------------------------------- the game in play

inline std::shared_ptr<clsTeam> g_oHomeTeam;
inline std::shared_ptr<clsTeam> g_oAwayTeam;
inline clsTeamStats g_oHomeStats;   // this game's team statistics of each side
inline clsTeamStats g_oAwayStats;
inline clsPlayerGameStats g_oGameStats; // the players' game lines, with their energy
inline clsPlayerStatsList g_oSeasonStats; // the players' season lines, loaded before the kickoff
inline std::shared_ptr<clsPossession> g_oPossession = std::make_shared<clsPossession>(); // the current drive
inline clsPossList g_oDriveList;    // the drives closed by a score
inline std::int16_t g_iDriveNo = 0;
// What the steps after the game could not do ("write the box score"), and why
// the first could not: the game hands them to its week when it counts.
inline std::vector<std::string> g_asStepsNotDone;
inline std::string g_sFirstStepFailure;
// Arrays of two sides: element 1 the away side, 2 the home side.
inline std::array<std::int16_t, 3> g_aiPollRank{}; // media poll rank at the kickoff
inline std::array<std::int16_t, 3> g_aiGameInjuries{};
inline std::int16_t g_iKickoffTeam = 0; // team that kicked off to open the current half
inline std::array<std::int16_t, 3> g_aiBlowoutSwap{}; // 1 once that side's starters came out
inline std::int16_t g_iTwoMinuteDone = 0;

// ---------------------------------------------------------------- the watched game

// The switches the game screen writes during a wait; the names below are the
// same values under the names the engines use.
inline clsWatchState g_oWatch;
inline std::int16_t& g_iWatchMode = g_oWatch.iWatchMode;
inline std::int16_t& g_iGamePaused = g_oWatch.iGamePaused;
inline std::array<std::int16_t, 3>& g_aiUserCalls = g_oWatch.aiUserCalls;
inline std::int16_t& g_iUserPick = g_oWatch.iUserPick;
inline std::int16_t& g_iSpikeCall = g_oWatch.iSpikeCall;
inline std::int16_t& g_iKneelCall = g_oWatch.iKneelCall;
inline std::int16_t& g_iCPUOffCall = g_oWatch.iCPUOffCall;
inline std::int16_t& g_iCPUDefCall = g_oWatch.iCPUDefCall;

// ---------------------------------------------------------------- the snap and its action

// The situation as it stood when the current action began.
inline std::int16_t g_iSnapDown = 0;
inline std::int16_t g_iSnapDistance = 0;
inline std::int16_t g_iSnapYardline = 0;
inline std::string g_sSnapField;
inline std::string g_sSnapTeamWBall;
// The down and distance the action began at, which its situation lines tell.
// A kick's new series writes the snap's own down and distance for the foul
// code that follows the kick; the lines over the kick keep the down it was
// kicked on. Noted with the snap situation (SaveSnapSpot).
inline std::int16_t g_iActionDown = 0;
inline std::int16_t g_iActionDistance = 0;
// Flags of one action, cleared when the next begins.
inline std::int16_t g_iTryState = 0; // 1 the try runs from scrimmage; -1 a kick was called on it
inline std::int16_t g_iFakeKick = 0;
inline std::int16_t g_iOnsideKick = 0;
inline std::int16_t g_iBallChanged = 0;
inline std::int16_t g_iTimeoutSide = 0; // 1 away, 2 home used a time-out in this run-off
inline std::int16_t g_iSpikeAfterPlay = 0;
inline std::int16_t g_iDeferredRunOff = 0; // seconds a watched game holds back until the next prompt
// The play in hand as it began: its kind and the side that had the ball (the
// kicking side on a kick). The scrimmage and kick routines set them when the
// play starts; the injury check reads them after the play, when the ball may
// have changed hands and iSTPlay may still tell of an earlier call.
enum class ePlayKind : std::int16_t { None, Scrimmage, FieldGoal, Punt, Kickoff, FreeKick };
inline ePlayKind g_ePlayKind = ePlayKind::None; // FieldGoal also for every try
inline std::string g_sPlayBallSide;

// ---------------------------------------------------------------- overtime and call counts

inline std::int16_t g_iOTPossession = 0; // 0 the first, 1 the second possession of the period
// How often the home and the away side have called each play id (offensive and
// defensive calls of a side share one table) since the counts were last cleared.
constexpr std::size_t kPlayCallSlots = 231; // play ids 0 to 230
inline std::array<std::int16_t, kPlayCallSlots> g_aiHomePlayCalls{};
inline std::array<std::int16_t, kPlayCallSlots> g_aiAwayPlayCalls{};

// ---------------------------------------------------------------- the lineup of the snap

// The players on the field for the current snap; the names below are the same
// values under the names the engines use.
inline OnFieldLineup g_oLineup;
// Offence.
inline std::int32_t& g_lQB = g_oLineup.g_lQB;
inline std::int32_t& g_lRB = g_oLineup.g_lRB;
inline std::int32_t& g_lFB = g_oLineup.g_lFB;
inline std::array<std::int32_t, 6>& g_alWR = g_oLineup.g_alWR;
inline std::array<std::int32_t, 4>& g_alTE = g_oLineup.g_alTE;
inline std::int32_t& g_lLT = g_oLineup.g_lLT;
inline std::int32_t& g_lLG = g_oLineup.g_lLG;
inline std::int32_t& g_lC = g_oLineup.g_lC;
inline std::int32_t& g_lRG = g_oLineup.g_lRG;
inline std::int32_t& g_lRT = g_oLineup.g_lRT;
inline std::array<std::int32_t, 3>& g_alWB = g_oLineup.g_alWB;
inline std::int16_t& g_iOffTeamId = g_oLineup.g_iOffTeamId;
// Defence.
inline std::int32_t& g_lLDE = g_oLineup.g_lLDE;
inline std::int32_t& g_lRDE = g_oLineup.g_lRDE;
inline std::int32_t& g_lLDT = g_oLineup.g_lLDT;
inline std::int32_t& g_lRDT = g_oLineup.g_lRDT;
inline std::int32_t& g_lDL5 = g_oLineup.g_lDL5;
inline std::int32_t& g_lSLB = g_oLineup.g_lSLB;
inline std::int32_t& g_lWLB = g_oLineup.g_lWLB;
inline std::array<std::int32_t, 3>& g_alILB = g_oLineup.g_alILB;
inline std::array<std::int32_t, 4>& g_alLB = g_oLineup.g_alLB;
inline std::array<std::int32_t, 3>& g_alCB = g_oLineup.g_alCB;
inline std::int32_t& g_lSS = g_oLineup.g_lSS;
inline std::int32_t& g_lFS = g_oLineup.g_lFS;
inline std::int32_t& g_lS = g_oLineup.g_lS;
inline std::array<std::int32_t, 3>& g_alDB = g_oLineup.g_alDB;
inline std::int16_t& g_iSLBBlitz = g_oLineup.g_iSLBBlitz;
inline std::int16_t& g_iWLBBlitz = g_oLineup.g_iWLBBlitz;
inline std::array<std::int16_t, 4>& g_aiLBBlitz = g_oLineup.g_aiLBBlitz;
inline std::array<std::int16_t, 3>& g_aiCBBlitz = g_oLineup.g_aiCBBlitz;
inline std::int16_t& g_iSSBlitz = g_oLineup.g_iSSBlitz;
inline std::int16_t& g_iFSBlitz = g_oLineup.g_iFSBlitz;
inline std::int16_t& g_iSBlitz = g_oLineup.g_iSBlitz;
inline std::array<std::int16_t, 3>& g_aiDBBlitz = g_oLineup.g_aiDBBlitz;
inline std::int16_t& g_iDefTeamId = g_oLineup.g_iDefTeamId;

// Empties both sides of the lineup, blitz flags and team ids included.
void ClearLineups();
// Replaces every value of the game in play (records, watch state, snap and
// action flags, counts, lineups) by a fresh one; the multi-week flags stay.
void NewDriverState();

// ---------------------------------------------------------------- leaving a game

// Thrown when the user leaves the program or the league under a running game:
// the game unwinds through its clean-up and records nothing.
class GameAbandoned : public std::runtime_error {
public:
    GameAbandoned() : std::runtime_error("the game was abandoned") {}
};
// True while a game or a week of games runs: the shell then leaves only
// through RequestAbandon, once the game or week has unwound.
bool IsGameRunning();
// Marks a game or a week as running for its lifetime.
class RunningScope {
public:
    RunningScope();
    ~RunningScope();
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
};
// Lets the window breathe; throws GameAbandoned once leaving was asked for.
void Breathe();
// What a wait of the watched game ended with: abandoning throws GameAbandoned;
// finishing lets the game run on unseen (the screen closes, the game counts).
void HandleWaitEnd(platform::eWaitEnd eEnd);
void FinishUnseen();

// ---------------------------------------------------------------- the week and the game

// Plays the current week's games, watched ones first, then the week's upkeep.
void SimWeek();
// The games of the last week that could not be played ("Away at Home"), and
// those that count without some of what follows a game ("Away at Home (write
// the box score)"); the week names them to the user after its upkeep, in one
// message, with what stopped the first of them (or with the error that broke
// the week off).
inline std::vector<std::string> g_asFailedGames;
inline std::vector<std::string> g_asGamesWithStepsNotDone;
inline std::string g_sFirstGameFailure;
// The games each list of the week's message names; the rest are counted.
inline constexpr std::size_t kWeekGamesNamed = 5;
// The services the week's upkeep calls, in the order the week calls them; the
// league's own by default. Tests install recording ones.
struct WeekServices {
    std::function<void()> RecoverInjuries, UpdateWeeklyRankings, SetCpuInSeasonVisits, BuildInSeasonVisitList,
        SetStudyHallHours, AnnounceAwardFinalists, FinalizeAwards, WriteLeagueStatsFile, SetConferenceChampionships,
        LiftSuspensions, SeedSixteenTeamPlayoff, SelectFourTeamPlayoff, SelectTitleGame, SelectBowlTeams,
        AdvancePlayoffRound, SetPlayoffFinal, CheckPlayerGPAs, SendStudyHallReminder, SetGameOfTheWeek,
        UpdatePlayerMorale, SendInjuryReports, ClearSavedFormationMixes;
    std::function<void(std::int16_t, std::int16_t)> UpdateRecruitInterest;
    std::function<void()> UpdateFanInterest;
    std::function<void(std::int16_t)> DevelopPlayers;
    std::function<void(std::int32_t)> CheckSeasonRecords;
    std::function<void(clsRecruit&)> UpdateRecruitSeasonStats;
    std::function<void(std::int32_t)> SetPlayerGameScore;
    std::function<void(const std::string&)> FillDepthCharts, GenerateTeamStrategy;
};
// The league's own services.
WeekServices LeagueWeekServices();
// The installed services; SetWeekServices replaces them (ResetWeekServices
// puts the league's own back).
WeekServices& WeekUpkeep();
void SetWeekServices(WeekServices services);
void ResetWeekServices();
// A statistics table named by a number ("PlayerStats" 2015, "Week" 3 "Stats").
std::string NumberedTable(const std::string& sPrefix, long lNumber, const std::string& sSuffix = "");
// One game from set-up to result. lWatch 1 or more shows it on the game screen.
void SimGame(std::int16_t iHomeId, std::int16_t iAwayId, std::int16_t iListPos, std::int32_t lWatch);
// One game's snaps alone, for benchmarks and tools: the constructor sets the
// game up as SimGame does (the same draws) but opens no log file; Play runs its
// actions from the coin toss through overtime and returns how many it ran.
// Nothing is stored: the destructor puts back the teams' season records and
// depth charts and drops what the set-up read.
class SnapsOnlyGame {
public:
    SnapsOnlyGame(std::int16_t iHomeId, std::int16_t iAwayId);
    ~SnapsOnlyGame();
    SnapsOnlyGame(const SnapsOnlyGame&) = delete;
    SnapsOnlyGame& operator=(const SnapsOnlyGame&) = delete;
    int Play();

private:
    struct Scope;
    std::unique_ptr<Scope> m_pScope;
};
// The two teams of the game in play on the game screen's scoreboard, as a
// watched game opens: abbreviations, school names in each team's text
// colour, colour markers, records with poll ranks and helmets.
void ShowScoreboardTeams();
// Names the side that kicks off: sTeamWBall and g_iKickoffTeam.
void CoinToss();
// The player's season line as the game began (nothing for a player on
// neither side): from g_oSeasonStats, or read into it the first time the game
// asks for it.
clsPlayerStats* GameSeasonLine(std::int32_t lPlayerId);
// Adds the player's season line to g_oSeasonStats from his row of the season
// table (none when the player has no row).
void LoadPlayerSeasonStats(std::int32_t lPlayerId, const std::vector<platform::DbRow>& rows);

// ---------------------------------------------------------------- one action

// One action of the game by iAction, and all that follows from it.
void NextGameAction();
// Called at the end of every action, once it is settled and before a watched
// game's pace: tools and tests watch a game through it.
inline std::function<void()> g_fnAfterAction;
// Called when a snap's run, pass or scramble is resolved and credited, before
// its sentence, the clock and the statistics: tools and tests read the play's
// result through it.
inline std::function<void()> g_fnAfterSnap;
// One snap from scrimmage (also a try run from scrimmage).
void RunScrimmagePlay();
// The chart row a snap's card gives for the roll. A designed run by carrier
// code (1 the back, 2 the fullback, 5 a receiver, 7 the quarterback, 10 the
// wingback; 2 and 10 with nobody there fall back on the back) reads the
// carrier's card and sets lRunner; another code reads none and gives 0. A pass
// reads the quarterback's passing card at his scramble level; a scramble his
// scramble card, the lowest one when he has none of the others. A card code his
// case does not allow gives 0.
std::int16_t CarrierCardRow(std::int16_t iCode, std::int32_t lRoll);
std::int16_t PassingCardRow(std::int32_t lRoll);
std::int16_t ScrambleCardRow(std::int32_t lRoll);
// Both sides' computer calls for the snap.
void ChooseAIPlays();
// The keys of the situational game plans: distance band 1 to 4 from the yards
// to go, time band 1 to 3 from the period and its seconds, score band 1 to 4
// from a side's margin, field band 1 to 3 from the yards to the goal against
// the offence's field-goal range.
std::int16_t DistanceBand(std::int16_t iDistance);
std::int16_t TimeBand(std::int16_t iQuarter, std::int32_t lSecondsLeft);
std::int16_t ScoreBand(int iMargin);
std::int16_t FieldBand(std::int16_t iToGoal, std::int16_t iRange);
// Yards to the goal from which the offence still tries a field goal.
std::int16_t FieldGoalRange(const clsTeam& oOffence);
// Terms of a snap's advantage score. The random swing: one d100, then a gain
// or a loss drawn by how the score stands. A clear favourite by the polls (ranked
// under 30 and 30 places above the other) may gain with the ball or cost the
// other side on defence. The home side's crowd bonus, by its crowd factor and
// whether the visitor is ranked 20 or better. Then the snap's advantage: 1 for
// the offence above 40, 2 for the defence below -40, else 0.
int AdvantageSwing(int iScore);
int RankingTerm(int iAwayRank, int iHomeRank, const std::string& sTeamWBall);
int HomeFieldBonus(double dCrowd, bool bRankedVisitor);
std::int16_t AdvantageFromScore(int iScore);
// The weeks the favourite's and the home field's terms count in.
constexpr bool RankingTermWeek(std::int16_t iWeek) { return iWeek >= 4; }
constexpr bool HomeFieldWeek(std::int16_t iWeek) { return iWeek <= 15; }
// The home side's crowd factor: its fan interest until it has drawn a crowd,
// then the game's attendance share of capacity with the fans and the prestige.
double CrowdFactor(const clsTeam& oHome, std::int32_t lAttendance);
// The game-day weather from the forecast's sky and a d100 r ("" for a sky not
// known), and a home game's crowd by the home side's fan interest and capacity.
std::string WeatherFromSky(const std::string& sSky, std::int16_t r);
std::int32_t GameDayAttendance(const clsTeam& oHome);
// A run into a blitz from the other side: one d100 (only when the directions
// cross and the defence blitzes), -40 above 30, else 0.
int BlitzTerm(const std::string& sOffDir, const std::string& sDefDir, int iBlitzers);
// Whether a computer offence fakes the field goal or the punt it called
// (iSTPlay 1 or 2): one draw from 1 to 1000, then the clock and the spot.
bool ComputerFakesKick();
// The kicking game's own bands: a long punt's shank by the punter's grade (one
// d100, then for the weaker punters a drawn length); the d100 below which a good
// long field goal is missed, by its length and the kicker's grade (0: no check);
// the d100 below which a scoring fumble or interception return is cut short, by
// the returner's touchdowns earlier in the season (0: never).
std::int16_t Shank(std::int16_t iGrade);
// The yards a fielded punt's return that does not score loses before it is
// applied: over 18 yards a draw of 4 or 5, else none and no draw.
std::int16_t LongPuntReturnLoss(std::int16_t iReturn);
std::int32_t LongKickThreshold(std::int16_t iLength, std::int16_t iGrade);
std::int32_t ReturnCutThreshold(bool bInterception, std::int16_t iSeasonTDs);
// Applies iYardage to down, distance and spot; iFlag 1 when penalty yards must
// not take the down past 4.
void AdvanceDownAndDistance(std::int16_t iFlag);
// Points of the side with the ball minus the other side's.
std::int16_t GetScoreMargin();
// 1 when the kicking side tries an onside kick.
std::int16_t ShouldOnsideKick();

// ---------------------------------------------------------------- parts of an action

// The blow-out substitution at the start of a fourth-quarter action.
void ApplyBlowoutSubstitution();
// 2 for a two-point try, 1 for a kick, for the side that just scored a touchdown.
std::int16_t ChooseTry();
// Decides a flagged action: returns 1 accepted, -1 when the decision stands for
// the play's commentary, else 0; iRunOff receives the penalty's run-off.
std::int16_t DecidePenalty(std::int16_t& iRunOff);
// The clock after an action (run-off, spike or kneel, watched hold-back,
// two-minute mark, time of possession). Returns the seconds run off; bWritePlay
// is cleared when the play's commentary counts as written.
std::int32_t RunClock(bool& bWritePlay);
// Books the points of the action, closes the drive record and sets the next action.
void ApplyScoring(bool bKickoff, std::int32_t lRunOff);
// A safety against sOffence, the side that ran the play: the ball lies past
// its own goal line, or on it after a play recorded as a loss.
bool IsSafety(const clsGameInfo& g, const std::string& sOffence);
// The spike the end-of-half clock management planned after the play.
void ApplyPlannedSpike();
// The seconds the watched game waits after an action at that speed.
double PaceSeconds(std::int16_t iSpeed);
// A new drive for the side now with the ball: record, tallies and start.
void StartNewDrive();
// First and 10, or first and goal when fewer than 10 yards remain.
void FirstAndTen();
// Notes the down, the distance, the yard line and the half as the snap's
// situation (the side with the ball is noted by the caller).
void SaveSnapSpot();

// ---------------------------------------------------------------- the players on the field

// Puts the offence on the field for the called play: the formation's personnel
// from the offence's depth chart, with the short-yardage, third-down and
// passing-down lists, playing-time rolls, and the computer's fatigue and
// workload rotation (none of these under the manual lineup of a watched game).
// A play without a formation changes nothing. Ends with FillOffenseSlots.
void SetOffensivePersonnel(const clsOffPlay& oPlay);
// 1 when the id is 0 or stands in any player slot of the offensive record.
std::int16_t IsOffenseSlotTaken(std::int32_t lPlayerId);
// Fills every empty slot the formation uses from the depth chart's neighbouring
// lists; a running back nobody can give comes from the roster and becomes RB[1]
// of the chart. The quarterback is never filled.
void FillOffenseSlots(clsTeam& oTeam, std::int16_t iNumRB, std::int16_t iNumFB, std::int16_t iNumWR,
                      std::int16_t iNumTE, std::int16_t iNumWB);
// Puts the defence on the field for its call, after the computer's audible
// against the offensive personnel (oPlay may come back replaced); sets the
// blitz flags and ends with FillDefenseSlots.
void SetDefensivePersonnel(std::shared_ptr<clsDefPlay>& oPlay);
// 1 when the id is 0 or stands in any player slot of the defensive record.
std::int16_t IsDefenseSlotTaken(std::int32_t lPlayerId);
// Fills every empty slot the play's counts ask for from the depth chart.
void FillDefenseSlots(const clsTeam& oTeam, const clsDefPlay& oPlay);

// ---------------------------------------------------------------- special teams

// The kickoff or the free kick after a safety (iAction 1 or 3), from the spot
// the driver set for the kicking side in sTeamWBall: the kick, the onside kick,
// the return, its fumble and the kick's penalties. The receivers have the ball
// after it, unless the kicking side recovers.
void RunKickoff();
// The kicked try after a touchdown: good, missed or blocked.
void RunExtraPoint();
// A field-goal attempt from scrimmage: good (iPoints 3 and a kickoff next),
// missed (the defence's ball at the spot, at least its 20) or blocked, with the
// blocked kick's recovery and return.
void RunFieldGoal();
// A punt from scrimmage, its return and the spot where the receivers take over.
void RunPunt();
// The return of an interception or a fumble into iTOReturn, for the returner;
// sTeamWBall is the returning side. A value at or past GetTotalDistance
// reaches the goal line: the callers score it and move the ball.
void ComputeInterceptionReturn(std::int32_t lReturner);
void ComputeFumbleReturn(std::int32_t lReturner);

} // namespace modSimEngine
