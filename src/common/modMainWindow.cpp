// Calls the handler the main window installed, if any.
#include "common/modMainWindow.h"

namespace modMainWindow {

namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void HideMainWindow() {
    if (Handler())
        Handler()();
}

void SetHideHandler(std::function<void()> handler) { Handler() = std::move(handler); }

} // namespace modMainWindow
