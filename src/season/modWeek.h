#pragma once
// The league calendar: the week advance outside the played weeks, the three
// changes of stage, the new season, the season run and the game-day weather.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class clsTeam;

namespace modWeek {

// ---------------------------------------------------------------- weather

// Fills the five texts of one game's weather: 1 temperature in whole degrees,
// 2 the sky ("Dome", "Sunny", "Partly cloudy", "Cloudy", "Overcast",
// "Light snow", "Rain", "Snow"), 3 wind speed, 4 chance of precipitation in
// percent, 5 the sky's picture or empty when the file is missing. Computed from
// the home city's monthly climate, with no draw: the same week, city and away
// team always give the same weather. iCity 0 is the home team's city.
void GetGameWeather(std::int16_t iWeek, std::int16_t iHome, std::int16_t iAway, std::array<std::string, 6>& asWeather,
                    std::int16_t iDome, std::int16_t iCity);

// The climate month of a game of week iWeek while the league is in week
// iLeagueWeek: "SEP", "OCT", "NOV", "DEC", or "JAN" for the late weeks once
// the league is past week 16.
std::string WeatherMonth(std::int16_t iWeek, std::int16_t iLeagueWeek);

struct Weather {
    long lTemp = 0, lWind = 0, lPrecip = 0;
    std::string sSky, sPicture; // picture relative to the program folder
};
// An outdoor game's weather from the month's climate values (average
// temperature, wind, precipitation figure) and the away team's id.
Weather OutdoorWeather(double dTemp, double dWind, double dRain, std::int16_t iAway);
// A domed stadium's weather by the away team's id.
Weather DomeWeather(std::int16_t iAway);

// ---------------------------------------------------------------- formation mixes

// Empties every team's saved formation suggestion (modGlobals::g_SavedOffMix,
// g_SavedDefMix), so the next Suggest on a formation or strategy screen makes a
// new one.
void ClearSavedFormationMixes();

// ---------------------------------------------------------------- the calendar

// The services of other areas the week advance and the stage changes call, in
// the order they call them; the league's own by default. Tests install
// recording ones. Flags are passed as the callee takes them.
struct AdvanceServices {
    // Events of the weeks that end.
    std::function<void()> SetCpuBudgets, CoordinatorsOptOut, SendRecruitLetters, BuildOffseasonVisitList,
        CheckEligibility, AnnounceEarlyDeclarations, ProcessCommitments, SendServiceReport, CreditHighSchools,
        SignRecruits, ClearRecruitClass;
    std::function<void(const std::string&)> SendInstructionEmail;
    std::function<void(std::int16_t)> ProcessScheduleBids, ReportTransferRisks, MakeCoachBids, ResolveCoachOffers,
        RunTransferBidding, DecideTransfers, RunCpuRecruiting;
    std::function<void(std::int16_t, std::int16_t)> UpdateRecruitInterest;
    // The two pitch names the staff recommend for a recruit.
    std::function<std::array<std::string, 2>(std::int32_t)> RecommendPitches;
    // The stage changes and the new season.
    std::function<void()> RedshirtAndFillDepth, SetPreseasonWatchLists, BuildInSeasonVisitList, SaveGame,
        GradeReportCards, RollOverYear, BuildNextRecruitClass, CreateLeagueSchedule, SetPreseasonRankings,
        SetGameOfTheWeek, SetAllTeamNeeds, UpdatePlayerMorale, UpdateFanInterest;
    std::function<void(const std::string&, const std::string&)> ChooseGameplansForGame;
    std::function<void(std::int32_t)> SetPlayerGameScore;
    std::function<void(const std::string&)> ShowReportCard, FillDepthCharts;
    // The shell: screens disabled and enabled around a stage change, and the
    // refresh after every advance (title with this caption, open screens
    // unloaded, the stage screen, menu and team summary refilled).
    std::function<void()> DisableForms, EnableForms;
    std::function<void(const std::string&)> RefreshShell;
};
AdvanceServices LeagueAdvanceServices();
AdvanceServices& Services();
void SetAdvanceServices(AdvanceServices services);
void ResetAdvanceServices();

// The question before the week closes (empty for a stage and week that is
// never advanced here).
std::string AdvanceQuestion(const std::string& sStage, std::int16_t iWeek);
// 1 when the user answers yes to the question of the current stage and week.
std::int16_t ConfirmAdvance();
// Closes the current week outside the played Season weeks: the question
// (unless iQuiet), the week's events in order, the stage change at the three
// ends of the year, then the next week. iQuiet 1 reports to the season run's
// progress window. The shell is redrawn once the change is whole and marked
// made, so a redraw that fails never leaves the league not whole.
void AdvanceWeek(std::int16_t iQuiet);
// The stage screen's advance button: only the commissioner advances a
// multiplayer league, a Season week before 22 is played rather than advanced,
// and in Offseason weeks 8 to 17 a user who recruits himself confirms leaving
// money or visits unused. Returns 1 when the advance ran (the user may still
// have answered no to its own question).
std::int16_t AdvanceFromStageScreen();
inline constexpr int kVisitsPerWeek = 5;

// The change of stage: Training Camp week 6 into the Season, Season week 22
// into the Offseason, Offseason week 18 into the next year's Training Camp.
void AdvanceStage();
// ---------------------------------------------------------------- the season run

// The two simulation buttons of the regular-season week screen.
enum class eSimButton : std::int16_t { Week = 1, Season = 2 };
// Why a simulation button may not act in this league ("" when it may): a
// multiplayer league sims no whole season, and only its commissioner sims a week.
std::string SimRefusal(eSimButton eButton, std::int32_t iMultiplayer, std::int16_t iCommishLogin);
// Whether the league is in a regular-season week the buttons can play.
bool CanSimRegularWeek();
// The season run: after the user's yes, every remaining regular-season week up
// to 15 is played by fnSimWeek under the run's progress window, fnAfterWeek
// after each. It reads g_iSimSeason between weeks (the stop button clears
// it), and stops at the first week that was not played. Returns the weeks
// played; 0 also when the user says no.
int RunSeason(const std::function<void()>& fnSimWeek, const std::function<void()>& fnAfterWeek);
// The stop button of the season run's progress window: while a run is on,
// after the user's yes, the run ends once the week in play is over.
void StopSeasonRun();
// The same for the postseason: any week of the season before week 22 can be
// played, and the run goes on to week 21.
bool CanSimPostseasonWeek();
int RunPostseason(const std::function<void()>& fnSimWeek, const std::function<void()>& fnAfterWeek);

// The control panel's season simulations. SimSeasons plays and advances the
// league week by week until it stands in Training Camp week 1 of the next
// year, iSeasons times over (1 to 10), under the multi-week progress window
// and its stop button (a stop ends the run after the week in play). For the
// run the user's team lets the computer do every task; his switches come back
// however the run ends. A week that cannot be played stops the run (the week
// has said why). fnSimWeek plays one week of the season; the week simulation
// by default. fnAfterWeek, when given, is called after every week played or
// advanced (the benchmarks time each week by it). Returns the seasons
// completed.
int SimSeasons(std::int16_t iSeasons, const std::function<void()>& fnSimWeek = {},
               const std::function<void()>& fnAfterWeek = {});
// The weeks of a run from the league's stage and week to the next Training
// Camp week 1, for the progress window's maximum.
long WeeksToNextCamp(const std::string& sStage, std::int16_t iWeek);

// The new season, from Offseason week 18 into Training Camp week 1 of the
// year the rollover already moved on: a new recruit class, the season's
// records cleared, and what league creation leaves behind built afresh.
void StartNewSeason();
// Every team's season record, team statistics and week slots, the ranking
// records' season values, the bids, the game watch list, the award candidates
// and the weekly statistics tables, emptied.
void ClearSeason();
// The offseason progress window's maximum.
long OffseasonProgressMax(long lPlayers, long lTeams);
// Every coordinator whose team now lists another coach in his job loses his team.
void ReleaseStaleCoordinators();

// The weekly recruiting passes of Offseason weeks 7 to 16.
// Pitches made last week are recorded (with the week's bonus when they match
// the recruit's own), scouting finishes, and human teams get their mail of
// recommended pitches.
void PitchAndScoutingPass(clsTeam& oTeam, std::int16_t iWeek, const std::string& sStage);
// The pitch bonus of an Offseason week.
double PitchBonus(std::int16_t iWeek);
// One line of the recommended-pitch mail: position and name padded so that the
// dash stands in column 26.
std::string PitchMailLine(const std::string& sPosAndName, const std::string& sPitch1, const std::string& sPitch2);
// A human-recruiting team spends this week's effort while its money lasts.
void SpendEffort(clsTeam& oTeam);
// A negative balance of a computer-recruiting team (or of any team during the
// season run) becomes 0.
void BudgetFloor(clsTeam& oTeam);
// Withdraws the latest plain offers of a human team over the scholarship limit.
void ScholarshipTrim(clsTeam& oTeam);
inline constexpr std::int16_t kScholarshipLimit = 66;

} // namespace modWeek
