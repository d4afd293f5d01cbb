// Forwards the core's requests to the handlers the team summary panel installed.
#include "common/modTeamSummary.h"

#include <utility>

namespace modTeamSummary {

namespace {
Handlers& Installed() {
    static Handlers handlers;
    return handlers;
}

void Call(const std::function<void()>& fn) {
    if (fn)
        fn();
}
} // namespace

void LoadTeamSummary() { Call(Installed().fnLoadTeamSummary); }
void LoadNewEmails() { Call(Installed().fnLoadNewEmails); }
void ResetTeam() { Call(Installed().fnResetTeam); }

void SetHandlers(Handlers handlers) { Installed() = std::move(handlers); }

} // namespace modTeamSummary
