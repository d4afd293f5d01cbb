/*
 * Lists the recruiting services with a dot and a movable marker, and shows the details of one of
 * them. The constructor builds the labels and the map part but loads no services; Open sets the
 * team id and then calls LoadServiceOptions, which fills the list and the detail. A left click on
 * a name reaches eventFilter, which has the model load that service and redraws the detail.
 * Suggest ends in the same redraw, so ShowService is the one place where the detail and the marker
 * are drawn.
 */
#include "ui/frmBudgetService.h"

#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/ctlBudgetParts.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kBudgetServiceLeft = 233, kBudgetServiceTop = 36, kBudgetServiceWidth = 782, kBudgetServiceHeight = 630;
constexpr int kBudgetServiceRowHeight = 15;

using modScreenParts::Text;

} // namespace

frmBudgetService::frmBudgetService(QWidget* pParent) : QWidget(pParent) {
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmBudgetService"));
    setGeometry(kBudgetServiceLeft, kBudgetServiceTop, kBudgetServiceWidth, kBudgetServiceHeight);
    setFixedSize(kBudgetServiceWidth, kBudgetServiceHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("scouting", "scouting.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto label = [this](const QString& sName, const QRect& place, bool bWatched = false) {
        return modScreenParts::NewLabel(this, sName, place, bWatched);
    };

    for (int i = 1; i <= kServices; ++i) {
        // The model's positions are divided by 15 to get pixels, here for the names and in
        // ShowService for the marker. Both must use the same divisor, or the marker would not line
        // up with its name.
        const int y = clsServiceModel::MarkerTop(static_cast<std::int16_t>(i)) / 15;
        // The names are watched so that clicks on them reach eventFilter; the dots beside them are
        // not.
        lblServiceList[static_cast<std::size_t>(i)] =
            label(QStringLiteral("lblServiceList_%1").arg(i), QRect(26, y, 230, kBudgetServiceRowHeight), true);
        imgServiceList[static_cast<std::size_t>(i)] =
            label(QStringLiteral("imgServiceList_%1").arg(i), QRect(262, y + 2, 12, 12));
    }
    // The top of 0 is only a start value. The marker stays hidden until ShowService has a row to
    // put it on.
    imgServicePointer = label(QStringLiteral("imgServicePointer"), QRect(clsServiceModel::kMarkerLeft / 15, 0, 14, 14));
    imgServicePointer->setPixmap(modScreenParts::ScreenPicture("scouting", "marker.gif"));
    imgServicePointer->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgServicePointer->hide();

    lblServiceName = label(QStringLiteral("lblServiceName"), QRect(20, 292, 270, 22));
    lblServiceName->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 14px; font-weight: bold;"));
    imgService = label(QStringLiteral("imgService"), QRect(20, 318, 80, 80));
    const char* asCaptions[] = {"Cost: $", "Quality:", "Specialty Region:", "Founder:"};
    // Addresses of the members the loop fills, in the same order as the captions and object names.
    // Row 2 of the loop, for example, makes lblServiceRegion at y 402 + 2 * 18 = 438.
    QLabel** apValue[] = {&lblServiceCost, &lblQuality, &lblServiceRegion, &lblFounder};
    const char* asNames[] = {"lblServiceCost", "lblQuality", "lblServiceRegion", "lblFounder"};
    for (int r = 0; r < 4; ++r) {
        const int y = 402 + r * 18;
        label(QStringLiteral("lblDetailCaption_%1").arg(r), QRect(20, y, 100, 18))->setText(QString::fromLatin1(asCaptions[r]));
        *apValue[r] = label(QString::fromLatin1(asNames[r]), QRect(122, y, 150, 18));
    }
    // The quality row starts at 402 + 18 = 420 and is 18 high, so a 12 pixel dot at 423 has 3
    // pixels above and below it.
    imgSelectedService = label(QStringLiteral("imgSelectedService"), QRect(276, 423, 12, 12));
    lblServiceDesc = label(QStringLiteral("lblServiceDesc"), QRect(20, 476, 270, 62));
    lblServiceDesc->setWordWrap(true);
    lblServiceDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label(QStringLiteral("lblRemainCaption"), QRect(20, 546, 150, 20))->setText(QStringLiteral("Remaining budget: $"));
    lblRemain = label(QStringLiteral("lblRemain"), QRect(170, 546, 110, 20));

    // Suggest redraws only the detail and marker, and only when it reports true; the names and
    // dots of the list are left alone. Saving changes nothing on the screen.
    oMap = new ctlBudgetParts(
        this, m_model.oMap, "scouting",
        [this] {
            if (m_model.Suggest())
                ShowService();
        },
        [this] { m_model.Save(); });
    // Here the lit view-all picture has no handler of its own: a move over it
    // is a move over the screen.
    oMap->imgViewAll->removeEventFilter(oMap);
    // Until the first move over the screen the caption keeps its design text.
    oMap->lblRecRegion->setText(QStringLiteral("Atlantic East recruits"));

    modGlobals::g_iScreen = kScreenId;
    // Recruits first, then the region, then the rows, since each step works on what the one before
    // it set up.
    m_model.oMap.LoadRecruits();
    m_model.oMap.ShowRegion(0);
    oMap->ShowRows();
    m_model.oMap.iStuckRegion = 0;
    modGlobals::g_iReady = 1;
}

frmBudgetService::~frmBudgetService() = default;

frmBudgetService* frmBudgetService::Open(QWidget* pArea, const std::string& sTeamId) {
    auto* pForm = new frmBudgetService(pArea);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    // LoadServiceOptions passes this id to the model, so it must be set before that call.
    pForm->g_sTeamId = sTeamId;
    pForm->LoadServiceOptions();
    pForm->show();
    return pForm;
}

void frmBudgetService::LoadServiceOptions() {
    m_model.LoadServiceOptions(g_sTeamId);
    ShowList();
    ShowService();
}

void frmBudgetService::ShowList() {
    // Services count from 1, matching the rows of the model; element 0 of the label arrays stays
    // null and must not be used.
    for (std::size_t i = 1; i <= kServices; ++i) {
        const auto& row = m_model.aRows[i];
        lblServiceList[i]->setText(Text(row.sName));
        // Only a rank above 0 is looked up. The pixmap is set in either case, so a second load
        // does not keep a dot from the first.
        const std::string sDot = row.iRank > 0 ? modNavigation::GetServiceRankImage(row.iRank, imgServiceList[i]) : "";
        imgServiceList[i]->setPixmap(modScreenParts::Picture(sDot));
    }
}

void frmBudgetService::ShowService() {
    lblServiceName->setText(Text(m_model.sName));
    lblServiceCost->setText(Text(m_model.sCost));
    lblQuality->setText(Text(m_model.sQuality));
    lblServiceRegion->setText(Text(m_model.sRegion));
    lblFounder->setText(Text(m_model.sFounder));
    lblServiceDesc->setText(Text(m_model.sDescription));
    lblRemain->setText(Text(m_model.sRemain));
    // A service without a logo gets a null pixmap, which clears the picture of the service shown
    // before.
    imgService->setPixmap(m_model.sLogo.empty() ? QPixmap()
                                                : modScreenParts::Picture(platform::AssetPath(m_model.sLogo).string()));
    const std::string sDot =
        m_model.iRank > 0 ? modNavigation::GetServiceRankImage(m_model.iRank, imgSelectedService) : "";
    imgSelectedService->setPixmap(modScreenParts::Picture(sDot));
    // With no marker row the marker is left as it is: hidden if it was never placed, otherwise on
    // its last row.
    if (m_model.iMarkerRow > 0) {
        imgServicePointer->move(clsServiceModel::kMarkerLeft / 15, clsServiceModel::MarkerTop(m_model.iMarkerRow) / 15);
        imgServicePointer->show();
    }
}

bool frmBudgetService::eventFilter(QObject* pWatched, QEvent* pEvent) {
    for (std::size_t i = 1; i <= kServices; ++i)
        if (pWatched == lblServiceList[i]) {
            // A move over a row does nothing; a click shows its service.
            // The detail first: one that cannot be read leaves the marker, and
            // the service Save writes, at the one shown.
            if (modScreenParts::IsLeftClick(pWatched, pEvent)) {
                m_model.LoadService(static_cast<std::int16_t>(i));
                m_model.PointToService(static_cast<std::int16_t>(i));
                ShowService();
            }
            // Moves and left clicks on a name end here, so a move over the list does not reach
            // mouseMoveEvent and leaves the map and the highlights alone. Other events on a name
            // go on as usual.
            return pEvent->type() == QEvent::MouseMove || modScreenParts::IsLeftClick(pWatched, pEvent);
        }
    return QWidget::eventFilter(pWatched, pEvent);
}

// A move that reaches the form itself counts as having left the map.
void frmBudgetService::mouseMoveEvent(QMouseEvent* pEvent) {
    oMap->MoveOffMap();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
