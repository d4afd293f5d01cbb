// The guard every action of the coach runs under: what fails is told in words.
#include "common/modNavigation.h"

#include "core/LeagueWhole.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"

namespace modNavigation {

// An error that broke off an action midway has left the league not whole:
// the coach learns it here, with the error, and again at every refused save.
void TellFailure(const std::string& sWhat) {
    platform::Host().ShowMessage("That could not be done: " + sWhat + modGlobals::NotWholeNote());
}

void TellFailure(const std::exception& e) { TellFailure(platform::ErrorWords(e)); }

void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        TellFailure(e);
    }
}

} // namespace modNavigation
