#include "ui/frmMDIMain.h"
#include "ui/modMainWindowScreens.h"

#include "league/modLeagueSetup.h"
#include "common/modMainWindow.h"
#include "common/modNavigation.h"
#include "common/modTeamSummary.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "core/clsConfig.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "reports/modGameReports.h"
#include "reports/modPlayerCard.h"
#include "reports/modScreenReports.h"
#include "season/modWeek.h"
#include "ui/frmCommonDiag.h"
#include "ui/frmCreateLeague.h"
#include "ui/frmDepthChart.h"
#include "ui/frmHTML.h"
#include "ui/frmMenu.h"
#include "ui/frmOpen.h"
#include "ui/frmPBP.h"
#include "ui/frmReportCard.h"
#include "ui/frmPlayerCard.h"
#include "ui/frmStage.h"
#include "ui/frmTeamSummary.h"
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"
#include "ui/modUnloadForms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <exception>

namespace {

frmMDIMain*& CurrentWindow() {
    static frmMDIMain* pWindow = nullptr;
    return pWindow;
}

// A step of the start-up that fails is passed over.
template <class Fn>
void Try(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception&) {
    }
}

void CheckPageViewer() {
    if (frmMDIMain::g_bPageViewerChecked)
        return;
    frmMDIMain::g_bPageViewerChecked = true;
    if (!frmHTML::HasWebView())
        platform::Host().ShowMessage(frmMDIMain::kNoPageViewer);
}

} // namespace

frmMDIMain::frmMDIMain(QWidget* pParent) : QMainWindow(pParent) {
    setObjectName(QStringLiteral("frmMDIMain"));
    setWindowTitle(QStringLiteral("Sideline"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_pWorkArea = new QWidget(this);
    m_pWorkArea->setObjectName(QStringLiteral("WorkArea"));
    m_pWorkArea->setStyleSheet(QStringLiteral("#WorkArea { background: #0a162d; }"));
    setCentralWidget(m_pWorkArea);
    CurrentWindow() = this;
    modMainWindow::SetHideHandler([this] { hide(); });
    StartUp();
}

frmMDIMain::~frmMDIMain() {
    if (CurrentWindow() == this) {
        CurrentWindow() = nullptr;
        modMainWindow::SetHideHandler(nullptr);
        auto& s = modWeek::Services();
        s.RefreshShell = [](const std::string&) {};
        frmWeekPostseason::g_fnRefreshShell = nullptr;
        frmReportCard::g_fnShowBoxScore = nullptr;
        frmPBP::g_fnOpenLineup = nullptr;
        frmDepthChart::g_fnShowCardPanel = nullptr;
    }
}

frmMDIMain* frmMDIMain::Current() { return CurrentWindow(); }

namespace modMainWindow {

bool IsUp() { return frmMDIMain::Current() != nullptr; }
QWidget* WorkArea() { return WorkAreaOf(frmMDIMain::Current()); }
frmTitleBar* TitleBar() { return TitleBarOf(frmMDIMain::Current()); }
frmTeamSummary* TeamSummary() {
    const frmMDIMain* pMain = frmMDIMain::Current();
    return pMain ? pMain->TeamSummary() : nullptr;
}
frmMenu* ControlPanel() {
    const frmMDIMain* pMain = frmMDIMain::Current();
    return pMain ? pMain->ControlPanel() : nullptr;
}
QWidget* WorkAreaOf(QWidget* pWindow) {
    const auto* pMain = qobject_cast<frmMDIMain*>(pWindow);
    return pMain ? pMain->WorkArea() : nullptr;
}
frmTitleBar* TitleBarOf(QWidget* pWindow) {
    const auto* pMain = qobject_cast<frmMDIMain*>(pWindow);
    return pMain ? pMain->TitleBar() : nullptr;
}
bool Holds(const QWidget* pWidget) {
    const frmMDIMain* pMain = frmMDIMain::Current();
    return pMain && pMain->isAncestorOf(pWidget);
}
void SetCaption(const std::string& sCaption) {
    if (frmMDIMain* pMain = frmMDIMain::Current()) pMain->SetCaption(sCaption);
}
void Close() {
    if (frmMDIMain* pMain = frmMDIMain::Current()) pMain->close();
}
void EndProgram() {
    if (frmMDIMain* pMain = frmMDIMain::Current()) pMain->EndProgram();
}

} // namespace modMainWindow

frmOpen* frmMDIMain::TitleScreen() const { return m_pOpen.data(); }
frmMenu* frmMDIMain::ControlPanel() const { return m_pMenu.data(); }
frmTitleBar* frmMDIMain::TitleBar() const { return m_pTitleBar.data(); }
frmTeamSummary* frmMDIMain::TeamSummary() const { return m_pSummary.data(); }

QSize frmMDIMain::WindowSize(int iScreenHeight, std::int16_t iLargeWindow) {
    // The full size only on a screen it fills exactly, and when the ini file allows it.
    if (iScreenHeight == 768 && iLargeWindow == 1)
        return {1024, 768};
    return {1019, 762};
}

void frmMDIMain::StartUp() {
    modGlobals::g_iLargeWindow = 1;
    Try([] { modNavigation::ReadIniFile(); });
    Try([] { platform::EnsureUserFolders(); });
    modGlobals::g_iDebugLevel = 5;
    modGlobals::g_oConfig->SetSkin("Default");
    modGlobals::g_sSkinPath =
        platform::AssetPath("\\graphics\\skins\\" + modGlobals::g_oConfig->GetSkin()).string() + "/";
    Try([] { modLeagueSetup::CountPlayerPhotos(); });
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    setFixedSize(WindowSize(pScreen ? pScreen->geometry().height() : 0, modGlobals::g_iLargeWindow));
    const QIcon icon(QString::fromStdString(platform::AssetPath("\\graphics\\icons\\icoapp.png").string()));
    if (!icon.isNull()) {
        setWindowIcon(icon);
        QGuiApplication::setWindowIcon(icon);
    }
    InstallShellServices();
    // The title bar lives with the window; it shows while a league is open.
    m_pTitleBar = new frmTitleBar(m_pWorkArea);
    m_pTitleBar->hide();
    ShowTitleScreen();
    // Last, the page viewer: once the window is up and the game's host
    // installed, so the warning shows over the title screen.
    QTimer::singleShot(0, this, [] { Try(CheckPageViewer); });
}

void frmMDIMain::InstallShellServices() {
    // After every advance the week's screen is the stage task screen, and the
    // panel follows the stage.
    modWeek::Services().RefreshShell = [](const std::string& sCaption) {
        frmMDIMain* pMain = frmMDIMain::Current();
        if (!pMain)
            return;
        pMain->SetCaption(sCaption);
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmStage"));
        // A stage screen closed a moment ago may still wait for its deletion.
        frmStage* pOpen = nullptr;
        for (auto* pStage : pMain->WorkArea()->findChildren<frmStage*>(QString(), Qt::FindDirectChildrenOnly))
            if (!pStage->isHidden())
                pOpen = pStage;
        if (pOpen)
            pOpen->LoadStageInfo();
        else
            frmStage::Open(pMain->WorkArea());
        if (frmMenu* pMenu = pMain->ControlPanel()) {
            pMenu->UpdateMenuStage();
            pMenu->LoadMenuItems();
        }
        modTeamSummary::LoadTeamSummary();
        modTeamSummary::LoadNewEmails();
    };
    // A stage change keeps the player's hands off the screens and panels
    // while it works.
    modWeek::Services().DisableForms = [] {
        frmMDIMain* pMain = frmMDIMain::Current();
        modUnloadForms::DisableForms(pMain ? pMain->WorkArea() : nullptr);
    };
    modWeek::Services().EnableForms = [] { modUnloadForms::EnableForms(); };
    // The report card's game results open the box score viewer.
    frmReportCard::g_fnShowBoxScore = modPlayerCard::ShowBoxScore;
    // The game screen's lineup buttons open the depth chart over it; a failed
    // opening leaves the game screen enabled.
    frmPBP::g_fnOpenLineup = [](QWidget* pGameScreen, std::int16_t iTeamId, bool bReadOnly) {
        frmDepthChart::ShowInGame(pGameScreen, iTeamId, bReadOnly);
    };
    // A double-click on the depth chart's list opens the player card over it,
    // for the chart's team; the card's browse buttons serve the roster only.
    frmDepthChart::g_fnShowCardPanel = [](QWidget* pScreen, std::int32_t lPlayerId, const std::vector<std::int32_t>&) {
        const auto* pChart = qobject_cast<frmDepthChart*>(pScreen);
        frmPlayerCard::ShowCard(pScreen ? pScreen->parentWidget() : nullptr, lPlayerId,
                                pChart ? pChart->g_sTeamId : std::string(), 0);
    };
    // The postseason week screen's last week moves the stage, and the regular
    // season's last week the panel's picture: the panel follows.
    frmWeekPostseason::g_fnRefreshShell = [] {
        frmMDIMain* pMain = frmMDIMain::Current();
        if (frmMenu* pMenu = pMain ? pMain->ControlPanel() : nullptr) {
            pMenu->UpdateMenuStage();
            pMenu->LoadMenuItems();
        }
    };
    frmWeekSchedule::g_fnRefreshShell = frmWeekPostseason::g_fnRefreshShell;
}

void frmMDIMain::SetCaption(const std::string& sCaption) {
    m_pTitleBar->lblTitle->setText(QString::fromStdString(sCaption));
}

std::string frmMDIMain::Caption() const { return m_pTitleBar->lblTitle->text().toStdString(); }

void frmMDIMain::ShowTitleScreen() {
    delete m_pMenu.data();
    m_pMenu = nullptr;
    delete m_pSummary.data();
    m_pSummary = nullptr;
    m_pTitleBar->hide();
    SetCaption("");
    if (!m_pOpen) {
        m_pOpen = new frmOpen(m_pWorkArea);
        m_pOpen->setAttribute(Qt::WA_DeleteOnClose);
        m_pOpen->fnNewLeague = [this] { NewLeague(); };
        m_pOpen->fnLoaded = [this] { ShowLeague(); };
    }
    m_pOpen->show();
    m_pOpen->raise();
}

void frmMDIMain::ShowShell() {
    if (!m_pMenu) {
        m_pMenu = new frmMenu(m_pWorkArea);
        m_pMenu->fnNewLeague = [this] { NewLeague(); };
        m_pMenu->fnLoadLeague = [this] { LoadLeague(); };
        m_pMenu->fnSimSeason = [this] {
            // One click hands every week up to next year's camp, recruiting
            // included, to the computer: the user says so first.
            const auto& config = *modGlobals::g_oConfig;
            if (platform::Host().AskYesNo("Are you sure you would like to sim from " + config.GetStage() + " week " +
                                          std::to_string(config.iWeek) +
                                          " to next year's Training Camp? The computer does every task of yours on "
                                          "the way, recruiting included.") != 1)
                return;
            SimSeasons(1);
        };
        // A league page, or a page of the summary panel's team.
        m_pMenu->fnPrintReport = [](const clsMenuModel::PrintReport& report) {
            if (report.kind == clsMenuModel::PrintReport::eKind::TeamPage) {
                modGameReports::WriteTeamPages(report.iPage, 0);
                return;
            }
            if (report.kind != clsMenuModel::PrintReport::eKind::LeaguePage)
                return;
            std::int16_t iWeek = report.iWeek;
            modScreenReports::WriteLeagueReport(report.iPage, iWeek, 0);
        };
        m_pMenu->fnSimSeasons = [this] {
            const std::string sAnswer =
                frmCommonDiag::LoadReplyMessage("How many seasons would you like to sim (1 to 10)?");
            int iSeasons = 0;
            try {
                iSeasons = std::stoi(sAnswer);
            } catch (const std::exception&) {
                return;
            }
            if (iSeasons >= 1 && iSeasons <= 10)
                SimSeasons(static_cast<std::int16_t>(iSeasons));
        };
    }
    m_pMenu->show();
    m_pTitleBar->show();
    if (m_pOpen)
        m_pOpen->close();
}

void frmMDIMain::NewLeague() {
    modGameFlows::NewLeague();
    // The league is let go: the create screen reads the templates afresh.
    modGlobals::ChangeMade();
    modUnloadForms::UnloadFormsExcept(m_pWorkArea, QStringLiteral("frmOpen"));
    // The overlay went with the screens: the title bar no longer offers to
    // close it, as after the router's unloading.
    frmTitleBar::g_iPlayerCard = 0;
    m_pTitleBar->imgClosePlayer->clear();
    auto* pScreen = frmCreateLeague::Open(m_pWorkArea);
    if (!pScreen)
        return;
    ShowShell();
    m_pMenu->RefreshMenuOptions();
    SetCaption("Create New League");
    connect(pScreen, &frmCreateLeague::LeagueCreated, this, [this] {
        if (m_pMenu) {
            m_pMenu->UpdateMenuStage();
            m_pMenu->ResetMenu();
        }
        ShowTeamSummary();
        modInterface::LoadScreen("Status");
    });
    connect(pScreen, &frmCreateLeague::Cancelled, this, [this] { ShowTitleScreen(); });
}

void frmMDIMain::ShowLeague() {
    ShowShell();
    m_pMenu->RefreshMenuOptions();
    ShowTeamSummary();
    modInterface::LoadScreen("Status");
}

void frmMDIMain::LoadLeague() {
    if (modGameFlows::LoadGame(0) == 1)
        ShowLeague();
}

void frmMDIMain::SimSeasons(std::int16_t iSeasons) {
    // The summary strip follows each week the run plays, as under the week
    // screens' sim buttons: a season week moves on without the week advance
    // that refills it otherwise.
    const int iDone = modWeek::SimSeasons(iSeasons, {}, [] { modTeamSummary::LoadTeamSummary(); });
    // However the run ended (done, stopped, or at a week that said why it
    // could not be played), the user is told where the league now stands.
    const auto& config = *modGlobals::g_oConfig;
    platform::Host().ShowMessage("The sim is over after " + std::to_string(iDone) +
                                 (iDone == 1 ? " season" : " seasons") + ": the league is in " + config.GetStage() +
                                 " week " + std::to_string(config.iWeek) + " (" + std::to_string(config.iYear) + ").");
    // Wherever the run stopped, the stage task screen, the control panel and
    // the summary strip with its mail corner show the league's week.
    if (m_pMenu)
        m_pMenu->UpdateMenuStage();
    modTeamSummary::LoadTeamSummary();
    modTeamSummary::LoadNewEmails();
    modInterface::LoadScreen("Status");
}

void frmMDIMain::EndProgram() {
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(1);
    QCoreApplication::exit(0);
}

void frmMDIMain::ShowTeamSummary() {
    // One panel for the window's life with a league; each league sets it up afresh.
    if (!m_pSummary)
        m_pSummary = new frmTeamSummary(m_pWorkArea);
    m_pSummary->LoadSummaryOptions();
    m_pSummary->show();
}

bool frmMDIMain::OffersSave() const {
    if (modGlobals::g_oConfig->iYear <= 0 || modGlobals::g_iScreen == 200)
        return false;
    const bool bWeekScreen = modGlobals::g_iScreen == 21 || modGlobals::g_iScreen == 38;
    return !(modGlobals::g_iSimming == 1 && bWeekScreen);
}

namespace {

// A game, or a run of weeks, is still on the stack below the event loop.
bool SomethingRuns() {
    return modSimEngine::IsGameRunning() || modSimEngine::g_iSimSeason == 1 || modSimEngine::g_iNoProgress == 1 ||
           modGlobals::g_iSimming == 1;
}

} // namespace

void frmMDIMain::closeEvent(QCloseEvent* pEvent) {
    if (m_bLeaving) {
        if (SomethingRuns()) {
            pEvent->ignore();
            QTimer::singleShot(50, this, &QWidget::close);
            return;
        }
        pEvent->accept();
        hide();
        Unload();
        return;
    }
    if (platform::Host().AskYesNo("Really exit?") != 1) {
        pEvent->ignore();
        return;
    }
    modGlobals::g_oMusic->StopPlay();
    if (SomethingRuns()) {
        // The game, or the run's week, ends first: its current wait or next
        // breath unwinds it, and the close is tried again from the event loop.
        m_bLeaving = true;
        platform::Host().RequestAbandon();
        modSimEngine::g_iSimSeason = 0;
        pEvent->ignore();
        QTimer::singleShot(50, this, &QWidget::close);
        return;
    }
    // A league an error left not whole cannot be saved: the coach is told so
    // instead of being asked, and the game closes with his last save as it was.
    if (OffersSave() && !modGlobals::LeagueIsWhole()) {
        platform::Host().ShowMessage(modGlobals::kNotWholeSaveRefused);
    } else if (OffersSave() && platform::Host().AskYesNo("Do you wish to save before exiting?") == 1) {
        std::int16_t iSaved = 0;
        try {
            iSaved = modGameFlows::SaveGame();
        } catch (const std::exception& e) {
            platform::Host().ShowMessage(std::string("The league could not be saved: ") + platform::ErrorWords(e));
        }
        if (iSaved != 1) {
            // The program stays open rather than lose the league.
            pEvent->ignore();
            return;
        }
    }
    pEvent->accept();
    hide();
    Unload();
}

void frmMDIMain::Unload() {
    // The window's own unload stops the music again (a confirmed close has
    // stopped it once already), then the program ends.
    modGlobals::g_oMusic->StopPlay();
    EndProgram();
}
