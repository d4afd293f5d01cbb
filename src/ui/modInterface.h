// Stand-in until the game shell is built: the screen router, which knows the commissioner screen and the stage screen's caption.
#pragma once
#include <string>

namespace modInterface {

// Opens the screen of a key in the main window's work area, closing the
// others. "Commish": the commissioner screen, titled "Online league settings"
// and the year. "Status": the stage screen of the user's team; until it
// exists, the title bar reads "Game Status" and the year. Other keys do nothing.
void LoadScreen(const std::string& sKey);

} // namespace modInterface
