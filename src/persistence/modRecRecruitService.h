#pragma once
// The recruiting-service record of the save file, one per service of the list.
#include "staff/clsRecruitService.h"
#include "persistence/clsRecordLayout.h"

namespace modRecRecruitService {

const clsRecordLayout<clsRecruitService>& Layout();

} // namespace modRecRecruitService
