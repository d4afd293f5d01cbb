// Stand-in: draws nothing until the play diagrams are built.
#include "playbook/modOffPlayDiag.h"

namespace modOffPlayDiag {

void DrawOffPlay(std::int16_t, const std::string&, std::int16_t, std::int16_t) {}

} // namespace modOffPlayDiag
