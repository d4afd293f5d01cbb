// Stand-in until the coaching carousel is built: the rollover's calls into it, doing nothing.
#pragma once

namespace modOffseason {

// Coaches retire, failing head coaches are fired, vacancies are filled.
void RetireAndFireCoaches();
// A fired user's coach is placed and the user's job offers go out.
void OfferJobToFiredCoach();

} // namespace modOffseason
