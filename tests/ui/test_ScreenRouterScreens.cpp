// The router in the main window: keys whose screens are not built yet, the
// overlay cleared on every call, the stage screen opened afresh, and the
// transfer screen filled before the screen it replaces goes.
#include "ui/frmMDIMain.h"
#include "ui/frmPlayerTransfer.h"
#include "ui/frmStage.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"

#include "UiApp.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

int OpenScreens(frmMDIMain& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : window.WorkArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->objectName().startsWith("frm") && w->objectName() != "frmTitleBar" && w->objectName() != "frmMenu")
            ++n;
    return n;
}

} // namespace

TEST(ScreenRouterScreens, KeysInOtherCasesTheScheduleRequestAndTheStageScreen) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    frmMDIMain window;
    const auto& cfg = *modGlobals::g_oConfig;
    const std::string sYear = std::to_string(cfg.iYear);

    QPointer<QWidget> pFirst = modInterface::LoadScreen("Status");
    ASSERT_TRUE(pFirst);
    EXPECT_EQ(window.Caption(), "Game status (" + sYear + ")");
    EXPECT_EQ(modGlobals::g_iScreen, 20);
    // Opened again: a fresh screen, the old one gone.
    QPointer<QWidget> pSecond = modInterface::LoadScreen("Status");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pFirst);
    EXPECT_TRUE(pSecond);

    // Another letter case: only the overlay is cleared.
    frmTitleBar::g_iPlayerCard = 3;
    EXPECT_EQ(modInterface::LoadScreen("status"), nullptr);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 0);
    EXPECT_TRUE(pSecond);
    EXPECT_EQ(modGlobals::g_iScreen, 20);

    // The menu's "Set schedule" and the stage's opponents task: the router
    // opens the schedule request screen under its caption, in place of the
    // screen before it.
    EXPECT_NE(modInterface::LoadScreen("SchedOpp"), nullptr);
    const std::string sTeam = modGlobals::g_oTeams->ItemById(cfg.iTeamSelected)->GetTeamName();
    EXPECT_EQ(window.Caption(), "Schedule " + sTeam + " opponents (" + sYear + ")");
    EXPECT_EQ(modGlobals::g_iScreen, 7);
    EXPECT_EQ(OpenScreens(window), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pSecond);

    // With no league open the router does nothing: the screen shown stays.
    modGlobals::g_oConfig->iYear = 0;
    EXPECT_EQ(modInterface::LoadScreen("Status"), nullptr);
    EXPECT_EQ(OpenScreens(window), 1);
}

namespace {

// Notes, when the screen it watches is closed, whether the transfer screen
// was already there and filled, still hidden.
class CloseSpy : public QObject {
public:
    explicit CloseSpy(QWidget* pArea) : m_pArea(pArea) {}
    bool bSeen = false, bTransferReady = false;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Close) {
            bSeen = true;
            auto* pTransfer = m_pArea->findChild<frmPlayerTransfer*>(QStringLiteral("frmPlayerTransfer"),
                                                                    Qt::FindDirectChildrenOnly);
            bTransferReady = pTransfer && pTransfer->isHidden();
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QWidget* m_pArea;
};

} // namespace

TEST(ScreenRouterScreens, TheTransferScreenIsFilledBeforeThePreviousOneCloses) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    frmMDIMain window;
    window.ShowLeague();

    QPointer<QWidget> pStage = modInterface::LoadScreen("Status");
    ASSERT_TRUE(pStage);
    CloseSpy spy(window.WorkArea());
    pStage->installEventFilter(&spy);
    modGlobals::g_iScreen = 0;
    QWidget* pTransfer = modInterface::LoadScreen("PlayerTransfer");
    ASSERT_TRUE(pTransfer);
    EXPECT_TRUE(spy.bSeen);
    EXPECT_TRUE(spy.bTransferReady);
    EXPECT_FALSE(pTransfer->isHidden());
    EXPECT_EQ(modGlobals::g_iScreen, frmPlayerTransfer::kScreenId) << "set by the screen as it is made";

    // Opened again while open: the same screen refilled; the router leaves the
    // current-screen id alone.
    modGlobals::g_iScreen = 7;
    EXPECT_EQ(modInterface::LoadScreen("PlayerTransfer"), pTransfer);
    EXPECT_EQ(modGlobals::g_iScreen, 7);
}
