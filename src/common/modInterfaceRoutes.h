#pragma once
// The screen router's table, without the screens: the 54 keys the control
// panel, the stage task screen, the mail and the summary panel open screens
// by, each with the team it works on, its title bar caption, the screen it
// opens (the one the other screens close for) and whether the screen is
// filled while hidden. The screen side (ui/modInterface) runs the openers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modInterface {

// Which team a key works on: the working team (settings screens), the summary
// team (the school chosen in the summary panel), the user's team, or none.
enum class eRouteTeam : std::int16_t { None, Working, Summary, User };
// The number in a caption's brackets.
enum class eCaptionNumber : std::int16_t { None, Year, Week };

struct ScreenRoute {
    const char* sKey;
    eRouteTeam eTeam;
    // The caption: sBefore, the team's name when bName, sAfter, the number and
    // ")"; a route whose sAfter is nullptr writes no caption.
    const char* sBefore;
    bool bName;
    const char* sAfter;
    eCaptionNumber eNumber;
    const char* sScreen; // the screen opened
    bool bHiddenWhileFilled;
};

// The whole table, in the order of its keys.
const std::vector<ScreenRoute>& Routes();
// The route of a key, matched exactly (letter case included); "Awards" picks
// the watch list in Season weeks 1 to 15 and the final winners otherwise.
std::optional<ScreenRoute> FindRoute(const std::string& sKey);
// The screen name the opener of a route spares when it closes the others:
// the route's screen, except "Status" and "GameOptions", which are always
// opened afresh and spare none.
std::string SparedScreen(const ScreenRoute& route);

// The school chosen in the team summary panel; 0 until the panel sets one,
// which stands for the user's team.
inline std::int16_t g_iSummaryTeam = 0;
std::int16_t SummaryTeam();
// The summary team in a multiplayer league while the commissioner is logged
// in, else the user's team.
std::int16_t WorkingTeam();
// The team a route works on (0 for none).
std::int16_t RouteTeam(const ScreenRoute& route);
// The caption of a route for its team ("" for a route without one).
std::string RouteCaption(const ScreenRoute& route, std::int16_t iTeam);

} // namespace modInterface
