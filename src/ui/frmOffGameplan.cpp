/*
 * Builds the offensive variant of frmGameplanBase by passing true to its constructor.
 */
#include "ui/frmOffGameplan.h"

frmOffGameplan::frmOffGameplan(QWidget* pParent) : frmGameplanBase(pParent, true) {}

frmOffGameplan* frmOffGameplan::Open(QWidget* pArea, std::int16_t iTeam) {
    return OpenScreen<frmOffGameplan>(pArea, iTeam);
}
