// Hiding the main window and the window that owns it before the league is freed at exit; the main window installs the handler that does it.
#pragma once
#include <functional>

namespace modMainWindow {

// Hides the main window and the window that owns it; does nothing while no
// handler is installed (tools and tests without a screen).
void HideMainWindow();
// Installs the shell's handler; an empty handler removes it.
void SetHideHandler(std::function<void()> handler);

} // namespace modMainWindow
