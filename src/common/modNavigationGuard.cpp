// The guard every action of the coach runs under: what fails is told in words,
// as not done, or as done with the screen not redrawn once the change is made.
#include "common/modNavigation.h"

#include "core/LeagueWhole.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"

namespace modNavigation {

namespace {

int g_iActionDepth = 0;

} // namespace

ActionScope::ActionScope() {
    if (g_iActionDepth++ == 0)
        modGlobals::g_bChangeMade = false;
}

ActionScope::~ActionScope() {
    if (--g_iActionDepth == 0)
        modGlobals::g_bChangeMade = false;
}

// An error that broke off an action midway has left the league not whole:
// the coach learns it here, with the error, and again at every refused save.
void TellFailure(const std::string& sWhat) {
    const std::string sTold = modGlobals::g_bChangeMade ? "That was done, but the screen could not be redrawn: "
                                                        : "That could not be done: ";
    platform::Host().ShowMessage(sTold + platform::Sentence(sWhat) + modGlobals::NotWholeNote());
}

void TellFailure(const std::exception& e) { TellFailure(platform::ErrorWords(e)); }

void RunGuarded(const std::function<void()>& action) {
    const ActionScope scope;
    try {
        action();
    } catch (const std::exception& e) {
        TellFailure(e);
    }
}

} // namespace modNavigation
