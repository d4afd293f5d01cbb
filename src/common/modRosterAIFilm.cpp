// Stand-in until the film reports are written: the game's end sends no report yet.
#include "common/modRosterAI.h"

namespace modRosterAI {

void SendFilmReports(std::int16_t, std::int32_t, std::int16_t) {}

} // namespace modRosterAI
