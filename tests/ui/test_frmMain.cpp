/*
 * Shows the main window with a QtHost installed as the platform's host, runs a progress window
 * through that host, and closes the main window from inside the event loop.
 */
#include "platform/Host.h"
#include "ui/QtHost.h"
#include "ui/frmMain.h"
#include "UiApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

TEST(Shell, MainWindowOpensAndCloses) {
    QApplication& app = ui_testing::UiApp();
    frmMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sideline"));
    EXPECT_EQ(window.size(), QSize(1024, 768));

    // The progress window disables the main window and gives its state back.
    platform::Host().ProgressOpen(3, "Working");
    EXPECT_FALSE(window.isEnabled());
    platform::Host().ProgressTick(1);
    platform::Host().ProgressClose();
    EXPECT_TRUE(window.isEnabled());

    // Queued before exec, which blocks until the last window closes.
    QTimer::singleShot(0, &window, &QWidget::close);
    app.exec();
    EXPECT_FALSE(window.isVisible());
    // The host is a local, so the global pointer must not outlive it.
    platform::SetHost(nullptr);
}
