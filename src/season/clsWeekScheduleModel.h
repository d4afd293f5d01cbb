#pragma once
// What the regular-season week screen shows, without the screen: the week and
// its filter, the games that pass it, the scroll bar's range, which view the
// week gets and which game stands in each of the six capsules. The screen
// shows these values and forwards its clicks here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

    int Max() const { return static_cast<int>(alShowGames.size()); }

private:
    bool Passes(std::int16_t iHome, std::int16_t iAway) const;
};
