#pragma once
// Whether the league in memory is whole. An action that changes the league in
// several steps (a week, an advance, an import, an editor's save) either runs
// to its end or leaves the league as it found it; one broken off by an error
// midway leaves a league that is neither, which no save may keep. Every save
// is then refused, saying why, until a save is loaded or a league created.
//
// The mark belongs to the league in memory but is none of its lists: the reset
// and a load's snapshot leave it as it is, so a league put back after a failed
// load, or after a new year that was undone, keeps the mark it had.
#include <exception>
#include <string>

namespace modGlobals {

inline bool g_bLeagueNotWhole = false;

inline bool LeagueIsWhole() { return !g_bLeagueNotWhole; }
inline void MarkLeagueNotWhole() { g_bLeagueNotWhole = true; }
// A save was loaded or a league created (or none is open any more).
inline void MarkLeagueWhole() { g_bLeagueNotWhole = false; }

// Told with the error that broke an action off.
inline constexpr const char* kLeagueLeftNotWhole =
    "The league was left part-way through that, so it is not whole and cannot be saved. Load a saved game to go on.";
// Told at every save refused meanwhile.
inline constexpr const char* kNotWholeSaveRefused =
    "The league cannot be saved: an error broke off an action part-way through and left the league not whole. "
    "Your last save is as it was; load it to go on.";

// What a failure's message adds: nothing while the league is whole, else a
// line saying it is not.
inline std::string NotWholeNote() {
    return LeagueIsWhole() ? std::string() : std::string("\n") + kLeagueLeftNotWhole;
}

// Whether the coach's action under way has made its change. An action marks
// it after its last change, before it reads the league again to redraw its
// screens: an error from then on (a read refused while another program holds
// the league's files) is told as a change made and a screen not redrawn,
// never as an action not done. The guard that runs an action of the coach
// starts it unmarked (modNavigation::ActionScope).
inline bool g_bChangeMade = false;
inline void ChangeMade() { g_bChangeMade = true; }

// Held across the steps of an action that changes the league, from its first
// change to its last: left by an error, it marks the league not whole (and
// the action's change as not made). An error the action itself answers
// (putting the league back, or going on with a step passed over) never leaves
// the scope.
class LeagueChangeScope {
public:
    LeagueChangeScope() : m_iUncaught(std::uncaught_exceptions()) {}
    ~LeagueChangeScope() {
        if (std::uncaught_exceptions() > m_iUncaught) {
            MarkLeagueNotWhole();
            g_bChangeMade = false;
        }
    }
    LeagueChangeScope(const LeagueChangeScope&) = delete;
    LeagueChangeScope& operator=(const LeagueChangeScope&) = delete;

private:
    int m_iUncaught;
};

} // namespace modGlobals
