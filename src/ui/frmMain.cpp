#include "ui/frmMain.h"

#include "engine/modSimEngine.h"
#include "platform/Host.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

frmMain::frmMain(QWidget* pParent) : QMainWindow(pParent) {
    setWindowTitle(QStringLiteral("Sideline"));
    setFixedSize(1024, 768);
    auto* pTitleArea = new QWidget(this);
    pTitleArea->setObjectName(QStringLiteral("TitleScreen"));
    setCentralWidget(pTitleArea);
}

void frmMain::closeEvent(QCloseEvent* pEvent) {
    if (modSimEngine::IsGameRunning()) {
        // The exit's confirmation belongs to the shell's exit screen; here the
        // game is asked to stop: its current wait or its next breath ends it,
        // and the close is tried again once it has unwound.
        platform::Host().RequestAbandon();
        pEvent->ignore();
        QTimer::singleShot(50, this, &QWidget::close);
        return;
    }
    QMainWindow::closeEvent(pEvent);
}
