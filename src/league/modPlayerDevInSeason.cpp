// Stand-in until player development is built: the in-season pass does nothing yet.
#include "league/modPlayerDev.h"

namespace modPlayerDev {

void DevelopPlayers(std::int16_t) {}

} // namespace modPlayerDev
