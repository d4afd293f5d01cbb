/*
 * Builds the map, its pointer, the view-all button and two columns of recruit rows as labels on
 * the form, and filters their mouse events. A move over the map or the button tells the shared
 * model where the mouse is, and Refresh then redraws everything from the model's shown region. A
 * click only calls the model's Stick and redraws nothing.
 */
#include "ui/ctlRecruitMap.h"

#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr std::array<const char*, 19> kPositionNames = {"",   "QB", "RB", "FB", "WR", "TE", "OT", "OG", "C",  "DE",
                                                        "DT", "ILB", "OLB", "CB", "FS", "SS", "K",  "P",  "AL"};
constexpr int kRowsTop = 318, kRowHeight = 16, kColumnWidth = 170;

} // namespace

ctlRecruitMap::ctlRecruitMap(QWidget* pForm, clsRecruitMapModel& model, const std::string& sFolder)
    : QObject(pForm), m_model(model), m_sFolder(sFolder) {
    // The labels are made on the form, but their mouse events come through this object's
    // eventFilter.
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
        // Nine rows to a column: row 12 lands in the second column at x 470, y 350.
        const int x = kMapLeft + ((b - 1) / 9) * kColumnWidth, y = kRowsTop + ((b - 1) % 9) * kRowHeight;
        auto* pName = label(QStringLiteral("lblPosName_%1").arg(b), QRect(x, y, 40, kRowHeight));
        // The names are indexed by the position RowPosition gives for the row, not by the row
        // number.
        pName->setText(QString::fromLatin1(kPositionNames[static_cast<std::size_t>(clsRecruitMapModel::RowPosition(b))]));
        lblPos[static_cast<std::size_t>(b)] = label(QStringLiteral("lblPos_%1").arg(b), QRect(x + 44, y, 50, kRowHeight));
        imgQ[static_cast<std::size_t>(b)] = label(QStringLiteral("imgQ_%1").arg(b), QRect(x + 100, y + 2, 12, 12));
    }
    lblMap = label(QStringLiteral("lblMap"), QRect(kMapLeft, kMapTop, kMapWidth, kMapHeight));
    imgPointer = label(QStringLiteral("imgPointer"), QRect(0, 0, 16, 16));
    imgPointer->setPixmap(modScreenParts::ScreenPicture(m_sFolder, "pointer.gif"));
    // The pointer lies over the map; if it took mouse events, the map would get no moves while the
    // cursor was on it.
    imgPointer->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgPointer->hide();
}

void ctlRecruitMap::Refresh() {
    const std::int16_t iRegion = m_model.iShown;
    lblRecRegion->setText(modScreenParts::Text(clsRecruitMapModel::RegionCaption(iRegion)));
    // Places come in twips, 15 to a pixel. A region without a place lights the view-all picture
    // instead; Refresh never puts that light out, so callers clear it beforehand.
    if (const auto place = clsRecruitMapModel::PointerPlace(iRegion))
        imgPointer->move(place->iLeft / 15, place->iTop / 15);
    else
        imgViewAll->setPixmap(modScreenParts::ScreenPicture(m_sFolder, "allregionslit.jpg"));
    imgPointer->setVisible(m_model.bPointerVisible);
    for (int b = 1; b <= 18; ++b) {
        const std::int16_t iPos = clsRecruitMapModel::RowPosition(b);
        const auto i = static_cast<std::size_t>(b);
        lblPos[i]->setText(QString::number(m_model.Count(iPos, iRegion)));
        if (const std::int16_t iRank = m_model.Quality(iPos, iRegion); iRank > 0) {
            const std::string sDot = modNavigation::GetScoutLevelImage(iRank, imgQ[i]);
            imgQ[i]->setPixmap(modScreenParts::Picture(sDot));
        } else {
            // The tooltip goes with the dot, or one from the region shown before would stay.
            imgQ[i]->setPixmap(QPixmap());
            imgQ[i]->setToolTip(QString());
        }
    }
}

void ctlRecruitMap::MoveOffMap() {
    // Cleared before Refresh, which may light it again.
    imgViewAll->setPixmap(QPixmap());
    m_model.MoveOffMap();
    Refresh();
}

bool ctlRecruitMap::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblMap) {
            imgViewAll->setPixmap(QPixmap());
            const QPoint at = static_cast<QMouseEvent*>(pEvent)->position().toPoint();
            // The position is relative to the map label and goes to the model in twips: pixel
            // (100, 40) becomes (1500, 600).
            m_model.MoveOverMap(at.x() * 15, at.y() * 15);
            Refresh();
            return true;
        }
        if (pWatched == lblViewAll) {
            m_model.MoveOverViewAll();
            Refresh();
            return true;
        }
        if (pWatched == imgViewAll) {
            imgViewAll->setPixmap(QPixmap());
            return true;
        }
        return false;
    }
    if (modScreenParts::IsLeftClick(pWatched, pEvent) && (pWatched == lblMap || pWatched == lblViewAll)) {
        m_model.Stick();
        return true;
    }
    return false;
}
