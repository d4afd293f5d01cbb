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

namespace {

// The shell's windows that stay while a league is open.
bool IsPermanent(const QString& sName) {
    static const QStringList kPermanent = {QStringLiteral("frmMDIMain"),   QStringLiteral("frmTeamSummary"),
                                           QStringLiteral("frmMenu"),      QStringLiteral("frmPlayerCard"),
                                           QStringLiteral("frmHTML"),      QStringLiteral("frmTitleBar"),
                                           QStringLiteral("frmSimming")};
    return kPermanent.contains(sName);
}

} // namespace

void UnloadFormsExcept(QWidget* pWorkArea, const QString& sName) {
    if (!pWorkArea) return;
    const QWidgetList screens = pWorkArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        QWidget* w = *it;
        const QString sScreen = w->objectName();
        if (sScreen == QStringLiteral("frmPlayerCard")) {
            w->hide(); // hidden, never unloaded
            continue;
        }
        if (!sScreen.startsWith(QStringLiteral("frm")) || IsPermanent(sScreen) || sScreen == sName) continue;
        // The week screens are a pair.
        if (sName == QStringLiteral("frmWeekSchedule") && sScreen == QStringLiteral("frmWeekPostseason")) continue;
        w->close();
    }
}

} // namespace modUnloadForms
