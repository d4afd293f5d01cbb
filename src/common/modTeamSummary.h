// The core's way to the team summary panel under the work area: the week advance, the rollover and the e-mail
// actions ask it to refill itself, count new mail or return to the user's team; the panel installs the handlers.
#pragma once
#include <functional>

namespace modTeamSummary {

// What the panel does for each request; an empty entry does nothing.
struct Handlers {
    std::function<void()> fnLoadTeamSummary{}; // refill the whole panel for the chosen team
    std::function<void()> fnLoadNewEmails{};   // recount the user's unread e-mail
    std::function<void()> fnResetTeam{};       // make the user's own team the chosen team
};

// Each does nothing while no panel has installed its handlers (tools and tests without a screen).
void LoadTeamSummary();
void LoadNewEmails();
void ResetTeam();

// Installs the panel's handlers; default-constructed handlers remove them.
void SetHandlers(Handlers handlers);

} // namespace modTeamSummary
