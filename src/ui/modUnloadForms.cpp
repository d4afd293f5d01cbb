/*
 * Disables, enables and closes windows in bulk, found either among the application's top-level
 * widgets or among the direct children of a work area. A disabling pass notes just the windows it
 * changed, as guarded pointers that turn null when a window is deleted, and RestoreForms replays
 * such a list. DisableFormsExcept hands the list to its caller, while DisableForms keeps it on a
 * stack shared with EnableForms, so those two must be called in pairs.
 */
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
    // The walk starts at w itself, so the named window matches as well as its descendants. An
    // empty sName must match nothing, or widgets without a name would be spared.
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

namespace {
std::vector<DisabledForms>& DisabledStack() {
    static std::vector<DisabledForms> stack;
    return stack;
}
} // namespace

void DisableForms(QWidget* pWorkArea) {
    DisabledForms disabled;
    if (pWorkArea) {
        const QWidgetList windows = pWorkArea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            QWidget* w = *it;
            const QString sName = w->objectName();
            if (!sName.startsWith(QStringLiteral("frm")) || sName == QStringLiteral("frmTitleBar"))
                continue;
            // Done before the disabled check, so an already disabled card is hidden too.
            // EnableForms does not show it again.
            if (sName == QStringLiteral("frmPlayerCard"))
                w->hide();
            // A window disabled on its own stays so; one disabled only with
            // the main window under a progress window is taken too.
            if (w->testAttribute(Qt::WA_Disabled))
                continue;
            w->setEnabled(false);
            disabled.emplace_back(w);
        }
    }
    // An entry is pushed even if it is empty or pWorkArea is null, so EnableForms has one to pop.
    // When two calls nest over the same two screens, the outer entry holds both and the inner
    // none: the first EnableForms changes nothing, the second enables both.
    DisabledStack().push_back(std::move(disabled));
}

void EnableForms() {
    if (DisabledStack().empty())
        return;
    RestoreForms(DisabledStack().back());
    DisabledStack().pop_back();
}

void EnableFormsExcept(const QString& sName) {
    // Goes by no list, unlike RestoreForms, so windows that other code disabled are enabled too.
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
        // The screen gets a close event and may refuse it, in which case it stays open.
        w->close();
    }
}

} // namespace modUnloadForms
