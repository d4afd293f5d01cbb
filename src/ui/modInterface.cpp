// Stand-in until the game shell is built.
#include "ui/modInterface.h"

#include "ui/frmAcademics.h"
#include "ui/frmTraining.h"

namespace modInterface {

QWidget* LoadScreen(const std::string& sKey, QWidget* pParent) {
    if (sKey == "Training") return frmTraining::Open(pParent);
    if (sKey == "AcademicProbation") return frmAcademics::Open(pParent);
    return nullptr;
}

} // namespace modInterface
