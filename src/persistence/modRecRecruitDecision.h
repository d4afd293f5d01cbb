#pragma once
// The recruiting-decision record that follows a team in the save file and in the coach file: one team's stake in one recruit, coach or transfer.
#include "recruiting/clsRecruitDecision.h"
#include "persistence/clsRecordLayout.h"

namespace modRecRecruitDecision {

const clsRecordLayout<clsRecruitDecision>& Layout();

} // namespace modRecRecruitDecision
