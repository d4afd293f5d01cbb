#pragma once
// The head of the recruit pool in the save file: the official national ranking
// of the class, the recruit id at each place 1 to 4000 (place 0 unused).
#include "persistence/clsRecordLayout.h"
#include "recruiting/clsRecruitList.h"

namespace modRecRecruitPoolHead {

const clsRecordLayout<clsRecruitList>& Layout();

} // namespace modRecRecruitPoolHead
