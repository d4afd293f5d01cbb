// Stand-in: draws nothing until the play diagrams are built.
#include "playbook/modDefPlayDiag.h"

namespace modDefPlayDiag {

void DrawDefPlay(std::int16_t, const std::string&, std::int16_t) {}

} // namespace modDefPlayDiag
