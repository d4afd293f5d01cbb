// Stand-in until the game shell is built: disabling and enabling the open windows around the in-game dialog, and closing the work area's screens.
#include "ui/modUnloadForms.h"

#include <QApplication>
#include <QMainWindow>

namespace modUnloadForms {

namespace {

// The main window, the named window and anything inside it (a list's popup),
// and passing popups and tips are left alone.
bool IsExempt(const QWidget* w, const QString& sName) {
    if (qobject_cast<const QMainWindow*>(w) || w->objectName() == QStringLiteral("frmMDIMain")) return true;
    if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) return true;
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!sName.isEmpty() && p->objectName() == sName) return true;
    return false;
}

} // namespace

DisabledForms DisableFormsExcept(const QString& sName) {
    DisabledForms disabled;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* w = *it;
        if (!w->isWindow() || IsExempt(w, sName) || !w->isEnabled()) continue;
        w->setEnabled(false);
        disabled.emplace_back(w);
    }
    return disabled;
}

void RestoreForms(const DisabledForms& forms) {
    for (const QPointer<QWidget>& w : forms)
        if (w) w->setEnabled(true);
}

void EnableFormsExcept(const QString& sName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && !IsExempt(w, sName)) w->setEnabled(true);
}

void UnloadFormsExcept(QWidget* pWorkArea, const QString& sName) {
    if (!pWorkArea) return;
    for (QWidget* w : pWorkArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->objectName().startsWith(QStringLiteral("frm")) && w->objectName() != sName) w->close();
}

} // namespace modUnloadForms
