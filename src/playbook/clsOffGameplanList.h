// Stand-in until game plans are built: a team's offensive game plans, keyed by plan id.
#pragma once
#include "core/clsKeyedList.h"
#include "playbook/clsOffGamePlan.h"

class clsOffGameplanList : public clsKeyedList<clsOffGamePlan, &clsOffGamePlan::Id> {};
