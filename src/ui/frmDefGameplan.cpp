/*
 * Hands the shared gameplan base its false flag and opens through it.
 */
#include "ui/frmDefGameplan.h"

frmDefGameplan::frmDefGameplan(QWidget* pParent) : frmGameplanBase(pParent, false) {}

frmDefGameplan* frmDefGameplan::Open(QWidget* pArea, std::int16_t iTeam) {
    return OpenScreen<frmDefGameplan>(pArea, iTeam);
}
