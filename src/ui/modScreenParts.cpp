#include "ui/modScreenParts.h"

#include "platform/Paths.h"
#include "ui/modNavigationScreens.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRect>

namespace modScreenParts {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QPixmap Picture(const std::string& sPath) { return sPath.empty() ? QPixmap() : QPixmap(QString::fromStdString(sPath)); }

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
