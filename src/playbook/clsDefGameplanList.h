// Stand-in until game plans are built: a team's defensive game plans, keyed by plan id.
#pragma once
#include "core/clsKeyedList.h"
#include "playbook/clsDefGameplan.h"

class clsDefGameplanList : public clsKeyedList<clsDefGameplan, &clsDefGameplan::Id> {};
