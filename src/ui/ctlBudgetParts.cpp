/*
 * Draws the recruit region map, its rows and the Suggest, Save and close buttons as labels on a
 * form, and filters the events of those labels. A mouse move goes through eventFilter to
 * MouseMove, which tells the shared clsRecruitMapModel where the mouse is and then calls Refresh
 * to show the region the model settled on. A left click fixes that region through Stick, runs one
 * of the two callbacks or closes the window. The region itself lives in the model, so a move that
 * changes it needs a Refresh after it.
 */
#include "ui/ctlBudgetParts.h"

#include "core/modGlobals.h"
#include "staff/clsBudgetModel.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Indexed by the position code that RowPosition gives, not by the row number; the empty entry 0
// lets the codes start at 1.
constexpr std::array<const char*, 19> kPositionNames = {"",   "QB", "RB", "FB", "WR", "TE", "OT", "OG", "C",  "DE",
                                                        "DT", "ILB", "OLB", "CB", "FS", "SS", "K",  "P",  "AL"};
constexpr int kRowsTop = 318, kBudgetPartsRowHeight = 16, kBudgetPartsColumnWidth = 170;

} // namespace

// The form is the QObject parent and deletes this object along with itself. The model is held by
// reference, so it has to outlive both.
ctlBudgetParts::ctlBudgetParts(QWidget* pForm, clsRecruitMapModel& model, const std::string& sFolder,
                               std::function<void()> fnSuggest, std::function<void()> fnSave)
    : QObject(pForm), m_pForm(pForm), m_model(model), m_sFolder(sFolder), m_fnSuggest(std::move(fnSuggest)),
      m_fnSave(std::move(fnSave)) {
    const auto label = [pForm, this](const QString& sName, const QRect& place) {
        QLabel* p = modScreenParts::NewLabel(pForm, sName, place, false);
        p->installEventFilter(this);
        return p;
    };
    lblRecRegion = label(QStringLiteral("lblRecRegion"), QRect(kMapLeft, 292, 200, 20));
    lblRecRegion->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    imgViewAll = label(QStringLiteral("imgViewAll"), QRect(540, 290, 100, 22));
    lblViewAll = label(QStringLiteral("lblViewAll"), QRect(540, 290, 100, 22));
    for (int b = 1; b <= 18; ++b) {
        // Rows fill two columns of nine, downward first: row 9 stands at x 300, y 446, and row 10
        // starts the second column at x 470, y 318.
        const int x = kMapLeft + ((b - 1) / 9) * kBudgetPartsColumnWidth, y = kRowsTop + ((b - 1) % 9) * kBudgetPartsRowHeight;
        auto* pName = label(QStringLiteral("lblPosName_%1").arg(b), QRect(x, y, 40, kBudgetPartsRowHeight));
        pName->setText(QString::fromLatin1(kPositionNames[static_cast<std::size_t>(clsRecruitMapModel::RowPosition(b))]));
        lblPos[static_cast<std::size_t>(b)] = label(QStringLiteral("lblPos_%1").arg(b), QRect(x + 44, y, 50, kBudgetPartsRowHeight));
        imgQ[static_cast<std::size_t>(b)] = label(QStringLiteral("imgQ_%1").arg(b), QRect(x + 100, y + 2, 12, 12));
    }
    lblMap = label(QStringLiteral("lblMap"), QRect(kMapLeft, kMapTop, kMapWidth, kMapHeight));
    imgPointer = label(QStringLiteral("imgPointer"), QRect(0, 0, 16, 16));
    imgPointer->setPixmap(modScreenParts::ScreenPicture(m_sFolder, "pointer.gif"));
    // The pointer lies over the map, so it lets mouse events through to lblMap; otherwise a move
    // on it would match no branch of MouseMove and the region would stop following the mouse
    // there.
    imgPointer->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgPointer->hide();

    imgSuggestSave = label(QStringLiteral("imgSuggestSave"), QRect(400, 592, 110, 30));
    lblSuggest = label(QStringLiteral("lblSuggest"), QRect(400, 592, 110, 30));
    lblSave = label(QStringLiteral("lblSave"), QRect(530, 592, 110, 30));
    imgBottomClose = label(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30));
    lblCloseButton = label(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30));
}

void ctlBudgetParts::Refresh() {
    const std::int16_t iRegion = m_model.iShown;
    lblRecRegion->setText(modScreenParts::Text(clsRecruitMapModel::RegionCaption(iRegion)));
    // Places come in units of 15 to a pixel, so a left of 4500 becomes x 300. A region without a
    // place lights imgViewAll instead; nothing here puts it out again, so MoveOffMap and the map's
    // branch of MouseMove clear it before they refresh.
    if (const auto place = clsRecruitMapModel::PointerPlace(iRegion))
        imgPointer->move(place->iLeft / 15, place->iTop / 15);
    else
        imgViewAll->setPixmap(modScreenParts::ScreenPicture(m_sFolder, "allregionslit.jpg"));
    imgPointer->setVisible(m_model.bPointerVisible);
    ShowRows();
}

void ctlBudgetParts::ShowRows() {
    const std::int16_t iRegion = m_model.iShown;
    for (int b = 1; b <= 18; ++b) {
        const std::int16_t iPos = clsRecruitMapModel::RowPosition(b);
        const auto i = static_cast<std::size_t>(b);
        lblPos[i]->setText(QString::number(m_model.Count(iPos, iRegion)));
        if (const std::int16_t iRank = m_model.Quality(iPos, iRegion); iRank > 0) {
            imgQ[i]->setPixmap(modScreenParts::Picture(modNavigation::GetScoutLevelImage(iRank, imgQ[i])));
        } else {
            imgQ[i]->setPixmap(QPixmap());
            imgQ[i]->setToolTip(QString());
        }
    }
}

void ctlBudgetParts::MoveOffMap() {
    imgViewAll->setPixmap(QPixmap());
    imgSuggestSave->setPixmap(QPixmap());
    m_model.MoveOffMap();
    Refresh();
    modNavigation::UnlightCloseButton();
}

bool ctlBudgetParts::MouseMove(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == lblMap) {
        imgViewAll->setPixmap(QPixmap());
        const QPoint at = static_cast<QMouseEvent*>(pEvent)->position().toPoint();
        // The event's position is relative to lblMap, so the model gets places on the map, not on
        // the form: 100 pixels from its left edge is 1500.
        m_model.MoveOverMap(at.x() * 15, at.y() * 15);
        Refresh();
    } else if (pWatched == lblViewAll) {
        m_model.MoveOverViewAll();
        Refresh();
    } else if (pWatched == imgViewAll) {
        imgViewAll->setPixmap(QPixmap());
    } else if (pWatched == lblSave || pWatched == lblSuggest) {
        // One lit picture serves both buttons: it moves to the one under the mouse, and stays
        // empty when CanChange says no.
        imgSuggestSave->setGeometry(static_cast<QWidget*>(pWatched)->geometry());
        imgSuggestSave->setPixmap(clsBudgetModel::CanChange()
                                      ? modScreenParts::ScreenPicture(m_sFolder, pWatched == lblSave ? "savelit.jpg"
                                                                                                     : "suggestlit.jpg")
                                      : QPixmap());
    } else if (pWatched == imgSuggestSave) {
        MoveOffMap();
    } else if (pWatched == lblCloseButton) {
        modNavigation::LightCloseButton();
    } else if (pWatched == imgBottomClose) {
        modNavigation::UnlightCloseButton();
    } else {
        return false;
    }
    // True ends the event here. Passed on, the move would reach the form, whose own mouse move
    // calls MoveOffMap and would undo what was just lit.
    return true;
}

bool ctlBudgetParts::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove)
        return MouseMove(pWatched, pEvent);
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return false;
    if (pWatched == lblMap || pWatched == lblViewAll) {
        m_model.Stick();
    } else if (pWatched == lblSave) {
        modGlobals::g_iReady = 0;
        modNavigation::RunGuarded(m_fnSave);
        modGlobals::g_iReady = 1;
    } else if (pWatched == lblSuggest) {
        modNavigation::RunGuarded(m_fnSuggest);
    } else if (pWatched == lblCloseButton) {
        m_pForm->window()->close();
    } else {
        return false;
    }
    return true;
}
