#pragma once
// The postseason: conference standings and champions (week 16), the
// championship-series bowls or the playoff field and every ordinary bowl
// (week 17), the playoff rounds and the four-team final (weeks 19 to 21), and
// the yearly deal of the series numbers. Its record lives in three tables of
// the statistics database: BowlGames (the sites), BowlHistory (one row per
// postseason game) and Playoffs (one row per team per playoff game).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace modPostseason {

// The league's postseason formats (clsConfig::iPostseason); any other value
// plays the title bowl.
enum ePostseason : std::int16_t { kTitleBowl = 0, kSixteenTeam = 1, kFourTeam = 2 };

// BowlHistory.Playoffs codes: 0 an ordinary bowl, 1 to 4 a series bowl (its
// series number), 5 the four-team final, 18 to 21 a sixteen-team playoff game
// (its week). Later seasons' readers rely on them.
inline constexpr std::int16_t kOrdinaryBowl = 0;
inline constexpr std::int16_t kFourTeamFinal = 5;
inline constexpr std::int16_t kSelectionWeek = 17;
inline constexpr std::int16_t kTitleGameWeek = 16;
inline constexpr std::int16_t kFirstRoundWeek = 18;
inline constexpr std::int16_t kFinalWeek = 21;
inline constexpr std::int16_t kMaxTeamId = 200;

// Team id 1 to 200: 1 once the team has a postseason game this season. The
// week-17 routine of the format clears and fills it; the bowl selection that
// follows in the same week reads and extends it.
extern std::array<std::int16_t, kMaxTeamId + 1> g_iTeamPlaced;

// Whether a team id is placed (ids outside 1 to 200 never are).
bool IsPlaced(std::int32_t lTeam);
void SetPlaced(std::int32_t lTeam, std::int16_t iValue = 1);

// ---- conference standings and champions

// The league's one conference order: the teams of the conference (division 0)
// or of one division, best first, with head-to-head tie-breaks at the top.
// Writes the ids to positions 1 to count of aiTeams (resized to hold exactly
// this call's teams, element 0 unused) and returns count.
std::int16_t GetConferenceStandings(std::int16_t iConference, std::vector<std::int16_t>& aiTeams,
                                    std::int16_t iDivision);
// The same as a plain list, best first.
std::vector<std::int16_t> ConferenceStandings(std::int16_t iConference, std::int16_t iDivision = 0);

// The team's win fraction in its regular-season games (weeks 1 to 15) against
// up to three opponents (0 = none); 0 without a decided game among them.
double GetHeadToHeadPercent(std::int16_t iTeam, std::int16_t iOpp1, std::int16_t iOpp2, std::int16_t iOpp3);

// Week 16 begins: every champion flag cleared, then each conference either
// gets its title game or has its champion crowned from the standings.
void SetConferenceChampionships();
void CrownConferenceChampion(std::int16_t iConference);
void ScheduleConferenceTitleGame(std::int16_t iConference);

// ---- week 17

// The two-team title bowl (and the other series bowls), and the four-team
// playoff's semifinals with its other series bowls.
void SelectTitleGame();
void SelectFourTeamPlayoff();
// Every ordinary bowl by payout: preset teams, conference tie-ins, at large.
void SelectBowlTeams();
// The sixteen-team field, its seeds and its first round (week 18).
void SeedSixteenTeamPlayoff();

// ---- weeks 19 to 21 and the offseason

// The next sixteen-team round from last week's winners (weeks 19, 20, 21).
void AdvancePlayoffRound();
// The four-team final in week 21 at the series-2 bowl.
void SetPlayoffFinal();
// Deals the four series numbers out again for the new season year.
void RotateSeriesBowls();
// The four new series numbers, in bowl id order, for a season year.
std::array<std::int16_t, 4> SeriesNumbersForYear(std::int16_t iYear);

// ---- the playoff bracket

// The column headings of the bracket.
inline constexpr std::array<const char*, 5> kBracketRounds = {"1st Round (week 18)", "2nd Round (week 19)",
                                                              "Semifinals (week 20)", "Finals (week 21)",
                                                              "League Champion"};
// One line of the bracket: a team and its seed (0 while not decided).
struct BracketLine {
    std::int16_t iTeam = 0;
    std::int16_t iSeed = 0;
};
// Lines 1 to 31 (element 0 unused): 1 to 16 the first round by seed, 17 to 24
// its winners, 25 to 28 the quarterfinal winners, 29 and 30 the finalists,
// 31 the champion; each round's winners once the week has moved past it.
std::array<BracketLine, 32> PlayoffBracket(std::int16_t iYear, std::int16_t iWeek);
// "#" seed, a blank and the school; empty for a line without a team.
std::string BracketCaption(const BracketLine& line);

// ---- shared reading

// One row of BowlGames as the selections read it.
struct BowlSite {
    std::int16_t Id = 0;
    std::string sName;
    std::int16_t iWeek = 0;
    std::array<std::int16_t, 3> aiConf{};     // slots 1 and 2; element 0 unused
    std::array<std::int16_t, 3> aiConfRank{};
    std::array<std::int16_t, 3> aiTeam{};
    std::int16_t iDMCS = 0;
    bool bPlayoffSite = false;
};
// The series bowls, highest series number first.
std::vector<BowlSite> ReadSeriesBowls();
// The bowl of a BowlGames id; a site of id 0 when there is none.
BowlSite ReadBowl(std::int16_t iBowlId);

// Where a game is played, for its weather and crowd: up to week 17 the home
// team's stadium (domed with stadium type 2); from week 18 the bowl's site,
// indoors for the two dome cities, else the bowl's city. A missing row is an
// outdoor game in the home team's city (city 0); capacity 0 is the home
// team's own crowd.
struct Venue {
    bool bDome = false;
    std::int16_t iCity = 0;
    std::int32_t lCapacity = 0;
};
Venue GameVenue(std::int16_t iWeek, std::int16_t iHomeId, std::int16_t iBowlId);
bool IsIndoorStadium(const std::string& sStadium);

// The game path of a bowl's own logo ("/graphics/bowls/" and its name with
// blanks as "_", ".jpg"), the file found without regard to case; empty when
// the program folder has none.
std::string BowlPicturePath(const std::string& sBowlName);

// The text of two line breaks that the athletic director's letters use.
inline const std::string kTwoBreaks = "\r\n\r\n";

} // namespace modPostseason
