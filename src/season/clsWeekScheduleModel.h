#pragma once
// What the regular-season week screen shows, without the screen: the week and
// its filter, the games that pass it, the scroll bar's range, which view the
// week gets and which game stands in each of the six capsules. The screen
// shows these values and forwards its clicks here.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class clsSchedule;

class clsWeekScheduleModel {
public:
    static constexpr int kCapsules = 6;
    static constexpr std::int16_t kLastRegularWeek = 15;
    static constexpr std::int16_t kTopFilterConference = 100; // the "Media Top 25" entry

    struct FilterEntry {
        std::string sName;
        std::int16_t iConference = 0;
    };
    struct ScrollRange {
        bool bEnabled = false;
        int iMin = 1, iMax = 2, iValue = 1;
    };

    // The filter entries: "All Games", "Media Top 25", then the conferences by
    // name, from the statistics database.
    void LoadOptions();
    // The screen opens on the league's week (21 at most) filtered to the
    // user's conference, or with no entry chosen when it has none.
    void Open();
    // The same with the filter entries already loaded.
    void OpenWithOptions();
    // The games of the week that pass the filter, and the scroll bar's range.
    void LoadDisplayGames();
    // The week combo: true when the week belongs to the postseason screen.
    bool ChooseWeek(std::int16_t iNewWeek);
    // The filter combo, by its list position (0 "All Games").
    void ChooseFilter(int iPosition);
    // The scroll bar moved: the first game shown follows its value.
    void ScrollTo(int iValue);

    // Whether the week has been played (its first game has a player of the game).
    bool WeekPlayed() const;
    // The title bar's caption of the view.
    std::string Title(std::int16_t iYear) const;
    // The game ids of capsules 1 to 6 (0 for a blank capsule); element 0 unused.
    std::array<std::int32_t, kCapsules + 1> CapsuleGames() const;
    // Whether the user plays the game himself, and the toggle of it.
    static bool IsWatched(std::int32_t lGameId);
    static void ToggleWatch(std::int32_t lGameId);

    // The scroll bar's range for a number of games.
    static ScrollRange ScrollFor(int iGames);

    std::int16_t iWeek = 1;
    std::int16_t iFilter = 0; // filter entry + 1; 0 none chosen
    int iFirst = 1;
    std::vector<FilterEntry> filters;
    std::vector<std::int32_t> alShowGames;
    ScrollRange scroll;

    // ---- capsule contents

    // A team's line: "#7 Name (6-1) at" for the ranked away team; the school's
    // abbreviation when its name is too long for the line.
    static std::string TeamLine(std::int16_t iTeam, bool bAway, std::int16_t iWins, std::int16_t iLosses);
    // The texts of one team in a schedule capsule: 1 the line, 2 the school,
    // 3 and 4 the yards per game with their ranks or "-", 5 and 6 the hot
    // players, 7 and 8 their ids ("0" for none).
    using TeamTexts = std::array<std::string, 9>;
    static TeamTexts ScheduleTeamTexts(std::int16_t iTeam, bool bAway, std::int16_t iWins, std::int16_t iLosses);
    // The spread label of a stored spread: "+7", "-4", " E".
    static std::string SpreadText(double dSpread);
    // The game's spread, computed once by fnSpread (home team first) and kept.
    static std::string GameSpread(clsSchedule& oGame, bool bCurrentWeek,
                                  const std::function<double(std::int16_t, std::int16_t)>& fnSpread);
    // The temperature label's colour (0xRRGGBB): warm, mild or cold.
    static std::int32_t TemperatureColour(long lDegrees);

    // ---- result capsule contents

    // A value of the player's row of the week's statistics table (an empty
    // field reads 0).
    using StatValue = std::function<long(const std::string&)>;
    static std::string PassingLine(const StatValue& v);
    static std::string RushingLine(const StatValue& v);
    static std::string ReceivingLine(const StatValue& v);
    // The player of the game's line by his position; empty for a position
    // without one (the punter), so no other game's line stays in the label.
    static std::string PlayerOfGameLine(const std::string& sPos, const StatValue& v);
    // The away and home labels of a period (1 to 4, 5 overtime): an overtime
    // in which neither side scored shows "-" twice.
    static std::array<std::string, 2> PeriodScores(std::int16_t iPeriod, long lAway, long lHome);
    // Whether the home total is marked as the winner (a tie goes to the home side).
    static bool HomeMarked(long lAwayTotal, long lHomeTotal) { return lHomeTotal >= lAwayTotal; }

    // ---- a capsule as the screen draws it

    enum class eCapsule { Blank, Schedule, Result };
    struct Capsule {
        eCapsule eKind = eCapsule::Blank;
        std::int32_t lGameId = 0;
        // Team lines and the lines under them; the team's colours as stored
        // (red + 256 green + 65536 blue), 0 for a transparent line.
        std::string sAway, sHome, sAwayLab, sHomeLab;
        std::int32_t lAwayBack = 0, lAwayFore = 0, lHomeBack = 0, lHomeFore = 0;
        // Periods 1 to 4, 5 overtime, 6 the total (a schedule capsule shows
        // its spread in the home total).
        std::array<std::string, 7> asAwayScore{}, asHomeScore{};
        // Which total carries the winner's mark (a result capsule only).
        bool bAwayMarked = false, bHomeMarked = false;
        // Weather of the league's current week: "54°", its colour and picture.
        std::string sTemp, sWeatherPicture;
        std::int32_t lTempColour = 0;
        // The three columns' rows 1 to 4 and the players behind them (0 none).
        std::array<std::string, 5> asAData{}, asHData{}, asCData{};
        std::array<std::int32_t, 5> alAPlayer{}, alHPlayer{}, alCPlayer{};
        // "Preview" and "Play" for a game to come, "Game log" and "Box score"
        // for a played one; whether its Play toggle is lit.
        std::string sLeftCaption, sRightCaption;
        bool bPlayLit = false;
    };
    // Capsules 1 to 6 of the view on show (element 0 unused). The week's
    // first game decides the view; in the results view a game not yet played
    // still gets a schedule capsule, and no toggle is lit. A game of the
    // current week gets its spread computed once here.
    std::array<Capsule, kCapsules + 1> Capsules() const;
    // One game's capsules. bCurrentWeek: the shown week is the league's week.
    static Capsule ScheduleCapsule(clsSchedule& oGame, bool bCurrentWeek);
    static Capsule ResultCapsule(const clsSchedule& oGame, std::int16_t iWeek, bool bCurrentWeek);
    // The weather of a game in the current week into the capsule; the home
    // stadium's "Stadium Type" 2 is a dome, a missing row open air.
    static void GameWeather(Capsule& c, std::int16_t iWeek, std::int16_t iHome, std::int16_t iAway);
    // The player's row of the week's statistics table; none when the table or
    // the row is missing.
    static std::optional<StatValue> WeekStatRow(std::int16_t iWeek, std::int32_t lPlayerId);

    // ---- the simulation buttons

    // The buttons act only on the league's current week.
    bool CheckWeekSim() const;

    // ---- game actions

    // The game log of a played game: the file and the window's
    // caption ("Game log - Away @ Home"); an empty path when there is no file.
    struct GamePage {
        std::string sPath, sCaption;
    };
    GamePage GameLog(std::int32_t lGameId) const;
    // The teams of a game of the shown week for its preview (away, home);
    // none when the game has left the week's list.
    std::optional<std::array<std::int16_t, 2>> PreviewTeams(std::int32_t lGameId) const;

    int Max() const { return static_cast<int>(alShowGames.size()); }

private:
    bool Passes(std::int16_t iHome, std::int16_t iAway) const;
};
