// Stand-in until the game shell is built: the screen router, for the keys of the training and academic probation screens.
#pragma once
#include <string>

class QWidget;

namespace modInterface {

// Opens the screen of a router key in the work area: "Training" the offseason
// training screen, "AcademicProbation" the academic probation screen, each
// with its caption and filled for the user's team. Returns the screen; no
// screen for a key the router does not know yet.
QWidget* LoadScreen(const std::string& sKey, QWidget* pParent = nullptr);

} // namespace modInterface
