// Stand-in until the team summary is built: the core asks the shell's team summary panel to show the user's team again.
#pragma once
#include <functional>

namespace modTeamSummary {

// Returns the team summary panel to the user's own team; does nothing while
// no handler is installed (tools and tests without a screen).
void ResetTeam();
// Installs the shell's handler; an empty handler removes it.
void SetResetTeamHandler(std::function<void()> handler);

} // namespace modTeamSummary
