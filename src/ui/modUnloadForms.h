// Disabling and enabling the open windows around the in-game dialog, and
// closing the work area's screens.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace modUnloadForms {

using DisabledForms = std::vector<QPointer<QWidget>>;

// Disables every open window but the main window and the one named sName, last
// opened first. Returns the windows it disabled (those that were enabled), so the
// caller can give back exactly the state it found.
DisabledForms DisableFormsExcept(const QString& sName);
// Enables again the windows DisableFormsExcept disabled; a window that a long
// operation had disabled before stays disabled.
void RestoreForms(const DisabledForms& forms);
// Enables every open window but the main window and the one named sName.
void EnableFormsExcept(const QString& sName);
// Around a long operation in the work area pWorkArea: the player card panel
// hidden and every window there disabled but the title bar (the control panel,
// the team summary panel and the screens). EnableForms gives back exactly the
// windows the last DisableForms disabled, so a window disabled before stays so;
// the calls nest.
void DisableForms(QWidget* pWorkArea);
void EnableForms();
// Closes every screen open in the work area but the shell's own windows and
// the one named sName (exactly, letter case included); sparing the week screen
// spares its postseason twin. The player card is hidden, never closed.
void UnloadFormsExcept(QWidget* pWorkArea, const QString& sName);

} // namespace modUnloadForms
