/*
 * Sets up the shared ctlPlayField with the defensive field's picture, size, label names and eleven
 * route pictures, and turns a click on a label into a player card.
 */
#include "ui/ctlDefPlayField.h"

#include "platform/Paths.h"
#include "playbook/DefPlayDiagramTables.h"
#include "reports/modPlayerCard.h"
#include "ui/modNavigationScreens.h"

ctlDefPlayField::ctlDefPlayField(QWidget* pParent)
    : ctlPlayField(pParent,
                   platform::AssetPath(std::string(defdiagram::kFolder) + std::string(defdiagram::kFieldPicture)).string(),
                   defdiagram::kFieldWidth, defdiagram::kFieldHeight,
                   "lblDefPlayPos", "imgDefPlay", "imgDefRoute", 11) {
    setObjectName(QStringLiteral("picDefPlay"));
    fnLabelClick = [](int i) {
        // The id is looked up at the click, not when the diagram was applied; 0 or less opens no
        // card.
        const std::int32_t lId = modDefPlayDiag::g_alDefDiagIds[static_cast<std::size_t>(i)];
        if (lId > 0)
            modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
    };
}

void ctlDefPlayField::Apply(const modDefPlayDiag::DefPlayDiagram& d) {
    ctlPlayField::Apply(d.aLabels, d.aMarkers, d.aRoutes);
}
