/*
 * Lays out 31 bracket lines in five round columns and fills them with captions from modPostseason.
 * Open builds the overlay, fills it and only then shows it. While it exists it holds the value 4
 * in frmTitleBar::g_iPlayerCard, which its destructor gives back.
 */
#include "ui/frmPlayoffGrid.h"

#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "season/modPostseason.h"
#include "ui/frmTitleBar.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QEvent>

#include <QLabel>
#include <QPixmap>

namespace {

// The overlay's place in the work area, in pixels (9450 by 11730 twips at 3495, 540).
constexpr int kPlayoffGridLeft = 233, kPlayoffGridTop = 36, kPlayoffGridWidth = 782, kPlayoffGridHeight = 630;
// Lines are 22 high at a step of 32, and labels 8 narrower than their column, which leaves gaps
// both ways.
constexpr int kPlayoffGridColumnWidth = 150, kPlayoffGridLineHeight = 22;

// Where line i of the bracket stands: the column of its round and a row that
// puts each winner between the two lines it came from.
QRect LinePlace(int i) {
    int iColumn = 0;
    double dRow = 0;
    if (i <= 16) {
        dRow = i - 1;
    } else if (i <= 24) {
        iColumn = 1;
        dRow = (i - 17) * 2 + 0.5;
    } else if (i <= 28) {
        iColumn = 2;
        dRow = (i - 25) * 4 + 1.5;
    } else if (i <= 30) {
        iColumn = 3;
        dRow = (i - 29) * 8 + 3.5;
    } else {
        iColumn = 4;
        dRow = 7.5;
    }
    return QRect(12 + iColumn * kPlayoffGridColumnWidth, 60 + static_cast<int>(dRow * 32), kPlayoffGridColumnWidth - 8, kPlayoffGridLineHeight);
}

} // namespace

frmPlayoffGrid::frmPlayoffGrid(QWidget* pParent) : QWidget(pParent) {
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmPlayoffGrid"));
    setGeometry(kPlayoffGridLeft, kPlayoffGridTop, kPlayoffGridWidth, kPlayoffGridHeight);
    setFixedSize(kPlayoffGridWidth, kPlayoffGridHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    auto* pBackground = new QLabel(this);
    pBackground->setObjectName(QStringLiteral("picBackground"));
    pBackground->setGeometry(rect());
    pBackground->setPixmap(
        modScreenParts::Picture(platform::AssetPath("/graphics/screens/weekschedule/playoffbracket.jpg").string()));
    for (std::size_t r = 1; r <= 5; ++r) {
        lblRound[r] = new QLabel(QString::fromUtf8(modPostseason::kBracketRounds[r - 1]), this);
        // Plain text stops Qt from reading markup into a caption that happens to look like it.
        lblRound[r]->setTextFormat(Qt::PlainText);
        lblRound[r]->setObjectName(QStringLiteral("lblRound%1").arg(r));
        lblRound[r]->setGeometry(12 + static_cast<int>(r - 1) * kPlayoffGridColumnWidth, 30, kPlayoffGridColumnWidth - 8, 20);
        lblRound[r]->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    for (int i = 1; i <= 31; ++i) {
        auto* p = new QLabel(this);
        p->setTextFormat(Qt::PlainText);
        p->setObjectName(QStringLiteral("lblPlayoff%1").arg(i));
        p->setGeometry(LinePlace(i));
        lblPlayoff[static_cast<std::size_t>(i)] = p;
    }
    imgBottomClose = new QLabel(this);
    imgBottomClose->setObjectName(QStringLiteral("imgBottomClose"));
    imgBottomClose->setGeometry(kPlayoffGridWidth - 120, kPlayoffGridHeight - 36, 110, 30);
    lblCloseButton = new QLabel(this);
    lblCloseButton->setObjectName(QStringLiteral("lblCloseButton"));
    lblCloseButton->setGeometry(imgBottomClose->geometry());
    // The label covers the picture exactly and was made later, so it is the one the mouse enters
    // and leaves.
    lblCloseButton->installEventFilter(this);
    // The title bar's close button now closes this overlay.
    frmTitleBar::g_iPlayerCard = 4;
    modGlobals::g_iReady = 1;
}

frmPlayoffGrid::~frmPlayoffGrid() {
    // Cleared only if it is still 4, so a value set by something else in the meantime survives.
    if (frmTitleBar::g_iPlayerCard == 4)
        frmTitleBar::g_iPlayerCard = 0;
}

frmPlayoffGrid* frmPlayoffGrid::Open(QWidget* pParent) {
    // Each call makes a new overlay, which Qt deletes on closing.
    auto* p = new frmPlayoffGrid(pParent);
    p->LoadPlayoffGrid();
    p->show();
    p->raise();
    return p;
}

void frmPlayoffGrid::LoadPlayoffGrid() {
    // Dereferenced unchecked, so the configuration must exist before this is called.
    const auto& cfg = *modGlobals::g_oConfig;
    const auto lines = modPostseason::PlayoffBracket(cfg.iYear, cfg.iWeek);
    for (std::size_t i = 1; i <= 31; ++i)
        lblPlayoff[i]->setText(QString::fromStdString(modPostseason::BracketCaption(lines[i])));
}

bool frmPlayoffGrid::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == lblCloseButton && pEvent->type() == QEvent::Enter)
        modNavigation::LightCloseButton();
    else if (pWatched == lblCloseButton && pEvent->type() == QEvent::Leave)
        modNavigation::UnlightCloseButton();
    // The event goes on to the base class in every case; lighting the button never swallows it.
    return QWidget::eventFilter(pWatched, pEvent);
}
