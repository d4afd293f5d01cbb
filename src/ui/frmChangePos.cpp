// Stand-in until the position change screen is built: it says so and changes nothing.
#include "ui/frmChangePos.h"

#include "platform/Host.h"

namespace frmChangePos {

void LoadChangePlayer(std::int32_t, const std::string&) {
    platform::Host().ShowMessage("Changing a player's position is not available yet.");
}

} // namespace frmChangePos
