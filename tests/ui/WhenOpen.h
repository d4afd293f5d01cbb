#pragma once
// Acting on a window that waits for the user in a loop of its own (the in-game
// dialog, the position change window): the steps run once the window's
// Active() reports it, from the event loop it waits in. A window still waiting
// a few seconds later is closed with fnGiveUp, so a broken test fails instead
// of hanging.
#include "UiApp.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace ui_testing {

template <class Window>
void PollOpen(const std::function<void(Window&)>& steps, const std::function<void(Window&)>& fnGiveUp,
              std::chrono::steady_clock::time_point start) {
    Window* pWindow = Window::Active();
    if (!pWindow) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) {
            ADD_FAILURE() << "no window opened";
            return;
        }
        QTimer::singleShot(10, [steps, fnGiveUp, start] { PollOpen<Window>(steps, fnGiveUp, start); });
        return;
    }
    steps(*pWindow);
    QTimer::singleShot(5000, [pWaiting = QPointer<Window>(pWindow), fnGiveUp] {
        if (pWaiting && Window::Active() == pWaiting) {
            ADD_FAILURE() << "window left waiting";
            fnGiveUp(*pWaiting);
        }
    });
}

template <class Window>
void WhenOpen(std::function<void(Window&)> steps, std::function<void(Window&)> fnGiveUp) {
    UiApp();
    const auto start = std::chrono::steady_clock::now();
    QTimer::singleShot(0, [steps = std::move(steps), fnGiveUp = std::move(fnGiveUp), start] {
        PollOpen<Window>(steps, fnGiveUp, start);
    });
}

} // namespace ui_testing
