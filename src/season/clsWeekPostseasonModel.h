#pragma once
// What the postseason week screen shows, without the screen: weeks 16 to 21
// in pages of four capsules, the filter and paging it shares with the
// regular-season screen, and the full contents of each capsule, a game to
// come or a game played. The screen sets its widgets from these values and
// forwards its clicks here.
#include "season/clsWeekScheduleModel.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class clsSchedule;

class clsWeekPostseasonModel {
public:
    static constexpr int kCapsules = 4;
    static constexpr std::int16_t kFirstWeek = 16;
    static constexpr std::int16_t kLastWeek = 21;
    static constexpr std::int16_t kScreenId = 38;
    static constexpr std::int16_t kRegularScreenId = 21;
    using ScrollRange = clsWeekScheduleModel::ScrollRange;

    // The filter lists, the week (21 from week 22 on), the user's conference
    // as the filter, the first page; the marks to play are emptied.
    void Open();
    // The displayed games of the week by the filter, and the scroll range.
    void LoadDisplayGames();
    // The week list: false when the week belongs to the regular-season screen.
    bool ChooseWeek(std::int16_t iNewWeek);
    // The filter list, by its list position (0 "All Games").
    void ChooseFilter(int iPosition);
    // The scroll bar moved: the page starts at its value.
    void ScrollTo(int iValue);
    // The scroll range for a number of games: past four, a step shows the
    // next game, the last page may end on an empty capsule.
    static ScrollRange ScrollFor(int iGames);

    std::int16_t Week() const { return frame.iWeek; }
    void SetWeek(std::int16_t iWeek) { frame.iWeek = iWeek; }
    int Max() const { return frame.Max(); }
    // Only the league's current week is simulated (and shows its weather).
    bool IsCurrentWeek() const;
    // The week has been played once its first game has a player of the game.
    bool WeekPlayed() const { return frame.WeekPlayed(); }
    std::string Title(std::int16_t iYear) const { return frame.Title(iYear); }
    // The game ids of capsules 1 to 4 (0 blank); element 0 unused.
    std::array<std::int32_t, kCapsules + 1> CapsuleGames() const;
    // The background: with the bracket button in the sixteen-team format after week 16.
    static bool BracketLayout();
    static std::string Background();
    // The lit picture of a screen button under the mouse (1 to 3); empty when
    // the button shows none (a week other than the current one, or the
    // bracket button outside the bracket layout).
    std::string ButtonPicture(std::int16_t iButton) const;

    // ---- capsule contents

    // A capsule's title and logo (path under the program folder; empty for none).
    struct GameTitle {
        std::string sTitle, sLogo;
    };
    // fnPicture finds a bowl's own picture by its name ("" when there is none).
    static GameTitle TitleOf(std::int16_t iWeek, std::int16_t iBowlId, std::int16_t iAwayId,
                             const std::function<std::string(const std::string&)>& fnPicture);
    // The name above the comparison table, with the playoff seed in the playoff formats.
    static std::string SeededName(std::int16_t iTeam);
    // The bowl's own picture file name: blanks become "_".
    static std::string BowlPictureName(const std::string& sBowl);

    struct Side {
        std::string sLine;   // the team bar, with its leading blank
        std::string sLabel;  // above the comparison table
        std::string sHeader; // abbreviation in capitals
        std::string sHelmet;
        std::int32_t lBack = 0, lFore = 0, lHeaderFore = 0;
        std::array<std::string, 5> asData{}; // rows 1 to 4
        std::array<std::int32_t, 5> alPlayer{};
        std::array<std::string, 7> asScore{}; // periods 1 to 5 and the total (6)
    };
    struct Capsule {
        bool bEmpty = true;
        bool bResult = false;
        std::int32_t lGameId = 0;
        GameTitle title;
        Side away, home;
        std::array<std::string, 5> asCenter{}; // row captions, or the leaders of a result
        std::array<std::int32_t, 5> alCenter{};
        bool bHomeMarked = false; // the home total is the winner's (a tie too)
        std::string sTemp;        // "61°", empty when not shown
        std::int32_t lTempColour = 0;
        std::string sWeatherPicture;
        std::string sPlay, sLog;  // "Play"/"Preview" or "Box score"/"Game log"
        bool bPlayLit = false;
    };
    // The capsule of a displayed position (1 on); empty past the list.
    Capsule CapsuleAt(int iPosition) const;
    Capsule ScheduleCapsule(clsSchedule& oGame) const;
    Capsule ResultCapsule(const clsSchedule& oGame) const;

    // The game log of a played game in a plain window, with the window's
    // caption; none when the file is missing.
    struct Document {
        std::filesystem::path path;
        std::string sCaption;
    };
    std::optional<Document> GameLog(std::int32_t lGameId) const;

    // ---- simulation

    // The three screen buttons: play the week, play the rest of the
    // postseason, open the playoff bracket.
    enum class eButton : std::int16_t { Week = 1, Postseason = 2, Bracket = 3 };
    struct ButtonResult {
        bool bIgnored = false;     // the click did nothing at all
        bool bOpenBracket = false; // the screen opens the bracket
        bool bRefresh = false;     // the control panel and team summary are refreshed
    };
    // A button's whole action. Buttons 1 and 2 act only on the current week,
    // never while a simulation runs, and in a multiplayer league only as its
    // rules allow; button 2 asks first. fnRedraw redraws the page after each week.
    ButtonResult PressButton(eButton eWhich, const std::function<void()>& fnRedraw);
    // Plays the current week with every game shown (iSeason 0 puts the
    // user's filter back afterwards) and ends on the first page of its results.
    void SimWeek(std::int16_t iSeason);
    // After the game at a position of the week's list was played: the page
    // moves on by two games past the first page (true when the scroll moved).
    bool FollowGame(std::int32_t lListPos);

    clsWeekScheduleModel frame; // the week, the filters and the displayed games
    int iFirst = 1;
    ScrollRange scroll;
    std::int16_t iSimBusy = 0;

private:
    void WeatherOf(const clsSchedule& oGame, Capsule& c) const;
    static void TeamFrame(std::int16_t iTeam, Side& s);
};
