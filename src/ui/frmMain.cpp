#include "ui/frmMain.h"

#include <QWidget>

frmMain::frmMain(QWidget* pParent) : QMainWindow(pParent) {
    setWindowTitle(QStringLiteral("Sideline"));
    setFixedSize(1024, 768);
    auto* pTitleArea = new QWidget(this);
    pTitleArea->setObjectName(QStringLiteral("TitleScreen"));
    setCentralWidget(pTitleArea);
}
