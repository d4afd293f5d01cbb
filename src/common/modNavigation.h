#pragma once
// Helpers many screens share that need no screen: the name files that fill the
// name pools, sideline.ini, the helmet pictures and the rating dots. The parts
// that touch a screen's controls live in ui/modNavigationScreens.h.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

struct DiagramElement;

namespace modNavigation {

// --- The guard of the coach's actions ---

// One action of the coach, from his click to its end. The outermost starts
// with no change made (modGlobals::ChangeMade) and leaves none marked behind;
// one inside it (a guarded step, an event the action's own window work
// sends, a dialog's) is part of the same action.
class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
};
// Runs a screen's action: an error it raises is told to the user, and never
// passed on into the window loop.
void RunGuarded(const std::function<void()>& action);
// Tells the user what failed, for an error caught on its way to the window
// loop (RunGuarded's message), in words (platform::ErrorWords), as a
// sentence: "That could not be done: " and why; once the action has made its
// change, "That was done, but the screen could not be redrawn: " and why. A
// league an error left not whole says so too.
void TellFailure(const std::exception& e);
void TellFailure(const std::string& sWhat);

// Runs the filling of a screen's state (a row picked, a page, a team or a
// conference chosen) whole or not at all: when it is broken off midway (a
// read refused while another program holds the league's files), every part
// of the state given is put back as it was, what the screen showed and what
// was selected alike, and the error goes on to the guard, which tells it. So
// a screen never keeps a form holding part of one record and part of
// another, and its Save never writes one.
template <class Fill, class... State>
void FillWhole(Fill&& fill, State&... state) {
    std::tuple<State...> before(state...);
    try {
        std::forward<Fill>(fill)();
    } catch (...) {
        std::apply([&](State&... was) { ((state = std::move(was)), ...); }, before);
        throw;
    }
}

// Fills the first- and last-name pools and the FirstNames / LastNames tables of
// the stats database from names/firstnames.txt and names/lastnames.txt. The
// stats database must be open. Reports nothing; a failing step is skipped.
void LoadNameFiles();

// Reads sideline.ini in the program folder and sets modGlobals::g_iLargeWindow.
void ReadIniFile();
// The same reading on any file: the large-window flag the file gives, starting
// from iFlag (returned unchanged when the file is missing or has no key line).
std::int16_t ReadLargeWindowFlag(const std::filesystem::path& iniFile, std::int16_t iFlag);

// A team's helmet picture (team colours, or black), with the default picture
// when the team has none and an empty text when even that is missing.
std::string GetHelmetPath(const std::string& sAbbr);
std::string GetBlackHelmetPath(const std::string& sAbbr);

// A rating shown as a coloured dot: the picture file and its tip word.
struct RatingDot {
    std::string sPath;
    std::string sWord;
};
RatingDot GetRatingImage(double dStars);
RatingDot GetScoutLevelImage(double dLevel);
RatingDot GetGameplanRatingImage(std::int16_t iRating);
RatingDot GetDevelopRatingImage(std::int16_t iRating);
RatingDot GetPercentRatingImage(double dValue);
RatingDot GetServiceRankImage(std::int16_t iRank);

// A play diagram's player marker for a player of dStars (1 to 5 in half steps):
// the full path of the red (below 1.5), orange (below 2.5), yellow (below 3.5),
// green (below 4.5) or blue picture, and the label's text colour with it, black
// on yellow, white on the others. Both sides' diagrams use the same markers.
std::string GetPlayerMarkerImage(double dStars, DiagramElement& oLabel);

} // namespace modNavigation

namespace modNavigation {

// --- A recruit's interest in a team as a recruiting service shows it. The view
// kind is the service's rank (1 sees exactly, 2 blurs a little inside the
// recruit's region and more outside, 3 blurs more inside and sees nothing
// outside); a kind below 1 reads as 1, above 3 as 3. ---

// 1 to 10 (10 the warmest), 0 when the service cannot see it.
std::int16_t GetRecruitInterestValue(std::int16_t iViewKind, std::int32_t lRecruit, std::int16_t iTeam);
// The coloured dot and its word ("Very High" ... "Very Low", "Some", "Little", "Unknown").
RatingDot GetRecruitInterestImage(std::int16_t iViewKind, std::int32_t lRecruit, std::int16_t iTeam);
// The sorting band 1 ("Very High") to 5 ("Very Low") that matches the dot's word.
std::int16_t GetRecruitInterestBand(std::int16_t iViewKind, std::int32_t lRecruit, std::int16_t iTeam);

// The steps of the three above, each on its own so that every band can be read.
namespace interest {
// The number before the blur of a team at a place 1 to 10 of his list, and of a
// team off it by its estimate 5 to 10.
int ShownOfPlace(std::int16_t iPlace);
int ShownOffList(std::int16_t iEstimate);
// The number a view kind 1 to 3 shows of that base: blurred by the recruit's id,
// held to 1 to 10, 0 when the kind cannot see him.
std::int16_t Shown(std::int16_t iKind, bool bInRegion, std::int32_t lRecruit, int iBase);
// The dot and the band of an interest value c (1 to 4 list levels, 5 to 10 estimates).
RatingDot Dot(std::int16_t iKind, bool bInRegion, std::int16_t c);
std::int16_t Band(std::int16_t iKind, bool bInRegion, std::int16_t c);
} // namespace interest

} // namespace modNavigation
