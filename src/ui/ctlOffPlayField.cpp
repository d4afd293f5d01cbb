/*
 * Sets up the shared ctlPlayField with the offensive field's picture, size, label names and five
 * route pictures, and turns a click on a label into a player card.
 */
#include "ui/ctlOffPlayField.h"

#include "platform/Paths.h"
#include "playbook/OffPlayDiagramTables.h"
#include "reports/modPlayerCard.h"
#include "ui/modNavigationScreens.h"

ctlOffPlayField::ctlOffPlayField(QWidget* pParent)
    : ctlPlayField(pParent,
                   (platform::ProgramFolder() / std::string(offdiagram::kFolder) / std::string(offdiagram::kFieldPicture))
                       .string(),
                   offdiagram::kFieldWidth, offdiagram::kFieldHeight, "lblOffPlayPos", "imgOffPlay", "imgRoute", 5) {
    setObjectName(QStringLiteral("picOffPlay"));
    fnLabelClick = [](int i) {
        // ClickLabel passes on only 1 to 11, so element 0 is not read; an id of 0 or less opens no
        // card.
        const std::int32_t lId = modOffPlayDiag::g_alOffDiagIds[static_cast<std::size_t>(i)];
        if (lId > 0)
            modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
    };
}

void ctlOffPlayField::Apply(const modOffPlayDiag::OffPlayDiagram& d) {
    ctlPlayField::Apply(d.aLabels, d.aMarkers, d.aRoutes);
}
