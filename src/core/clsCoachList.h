#pragma once
// Every coach of the league, each under his coach id.
#include "core/clsKeyedList.h"
#include "core/clsCoach.h"

class clsCoachList : public clsKeyedList<clsCoach, &clsCoach::Id> {};
