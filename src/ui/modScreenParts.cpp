#include "ui/modScreenParts.h"

#include "platform/Paths.h"
#include "ui/modNavigationScreens.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRect>

#include <set>

namespace modScreenParts {

QString Text(const std::string& s) { return QString::fromStdString(s); }

namespace {
// Each path once, so a picture asked for again and again costs nothing more.
std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
}
} // namespace

QPixmap Picture(const std::string& sPath) {
    if (sPath.empty())
        return QPixmap();
    QPixmap picture(QString::fromStdString(sPath));
    if (picture.isNull())
        Missing().insert(sPath);
    return picture;
}

std::vector<std::string> MissingPictures() { return {Missing().begin(), Missing().end()}; }

void ClearMissingPictures() { Missing().clear(); }

QPixmap ScreenPicture(const std::string& sFolder, const std::string& sFile) {
    return Picture(platform::AssetPath("\\graphics\\screens\\" + sFolder + "\\" + sFile).string());
}

QLabel* NewLabel(QWidget* pForm, const QString& sName, const QRect& place, bool bWatched) {
    auto* pLabel = new QLabel(pForm);
    pLabel->setObjectName(sName);
    pLabel->setGeometry(place);
    pLabel->setMouseTracking(true);
    if (bWatched) pLabel->installEventFilter(pForm);
    return pLabel;
}

bool IsLeftClick(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() != QEvent::MouseButtonRelease) return false;
    const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    const auto* pWidget = qobject_cast<QWidget*>(pWatched);
    return pMouse->button() == Qt::LeftButton && pWidget && pWidget->rect().contains(pMouse->position().toPoint());
}

bool HoverCloseButton(QObject* pWatched, QEvent* pEvent, const QLabel* pCloseButton, const QLabel* pBottomClose) {
    if (pEvent->type() != QEvent::MouseMove)
        return false;
    if (pWatched == pCloseButton)
        modNavigation::LightCloseButton();
    else if (pWatched == pBottomClose)
        modNavigation::UnlightCloseButton();
    return true;
}

} // namespace modScreenParts
