/*
 * Provides a plain main window: a caption line, a work area and one button that starts a new
 * league. NewLeague clears the open league, opens the create screen in the work area and follows
 * its two signals, either to the status screen or back to the button. The newest window registers
 * itself in CurrentWindow, where Current finds it.
 */
#include "ui/frmMain.h"

#include "engine/modSimEngine.h"
#include "persistence/modGameFlows.h"
#include "platform/Host.h"
#include "ui/frmCreateLeague.h"
#include "ui/modInterface.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

// Returning a reference to the static pointer lets the constructor and destructor assign through
// the call.
frmMain*& CurrentWindow() {
    static frmMain* pWindow = nullptr;
    return pWindow;
}

constexpr int kTitleHeight = 36;

} // namespace

frmMain::frmMain(QWidget* pParent) : QMainWindow(pParent) {
    setWindowTitle(QStringLiteral("Sideline"));
    setFixedSize(1024, 768);
    auto* pCentral = new QWidget(this);
    pCentral->setObjectName(QStringLiteral("TitleScreen"));
    pCentral->setStyleSheet(QStringLiteral("#TitleScreen { background: #0a162d; }"));
    setCentralWidget(pCentral);
    lblTitle = new QLabel(pCentral);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(0, 0, 1024, kTitleHeight);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 16px; font-weight: bold;"));
    m_pWorkArea = new QWidget(pCentral);
    m_pWorkArea->setObjectName(QStringLiteral("WorkArea"));
    // The work area takes what the caption leaves: 768 - 36 = 732 pixels.
    m_pWorkArea->setGeometry(0, kTitleHeight, 1024, 768 - kTitleHeight);
    btnNewLeague = new QPushButton(QStringLiteral("New League"), m_pWorkArea);
    btnNewLeague->setObjectName(QStringLiteral("btnNewLeague"));
    btnNewLeague->setGeometry(437, 330, 150, 40);
    connect(btnNewLeague, &QPushButton::clicked, this, &frmMain::NewLeague);
    CurrentWindow() = this;
}

frmMain::~frmMain() {
    // An older window going away must not clear the entry of a newer one.
    if (CurrentWindow() == this)
        CurrentWindow() = nullptr;
}

frmMain* frmMain::Current() { return CurrentWindow(); }

void frmMain::SetCaption(const std::string& sCaption) { lblTitle->setText(QString::fromStdString(sCaption)); }

std::string frmMain::Caption() const { return lblTitle->text().toStdString(); }

void frmMain::NewLeague() {
    modGameFlows::NewLeague();
    auto* pScreen = frmCreateLeague::Open(m_pWorkArea);
    // With no screen opened, the button stays visible and the caption unchanged.
    if (!pScreen)
        return;
    btnNewLeague->hide();
    SetCaption("Create New League");
    connect(pScreen, &frmCreateLeague::LeagueCreated, this, [] { modInterface::LoadScreen("Status"); });
    connect(pScreen, &frmCreateLeague::Cancelled, this, [this] {
        SetCaption("");
        btnNewLeague->show();
    });
}

void frmMain::closeEvent(QCloseEvent* pEvent) {
    if (modSimEngine::IsGameRunning()) {
        // The exit's confirmation belongs to the shell's exit screen; here the
        // game is asked to stop: its current wait or its next breath ends it,
        // and the close is tried again once it has unwound.
        platform::Host().RequestAbandon();
        pEvent->ignore();
        // Each retry comes back through this handler, so the wait repeats every 50 ms until no
        // game is running.
        QTimer::singleShot(50, this, &QWidget::close);
        return;
    }
    QMainWindow::closeEvent(pEvent);
}
