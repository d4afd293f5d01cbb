// Stand-in until the coaching carousel is built: every staff stays as it is.
#include "league/modOffseasonCarouselStandIn.h"

namespace modOffseason {

void RetireAndFireCoaches() {}
void OfferJobToFiredCoach() {}

} // namespace modOffseason
