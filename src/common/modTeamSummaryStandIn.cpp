// Stand-in until the team summary is built: calls the handler the shell installed, if any.
#include "common/modTeamSummaryStandIn.h"

namespace modTeamSummary {

namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void ResetTeam() {
    if (Handler())
        Handler()();
}

void SetResetTeamHandler(std::function<void()> handler) { Handler() = std::move(handler); }

} // namespace modTeamSummary
