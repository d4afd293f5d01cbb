#pragma once
// Every team of the league, each under its team id.
#include "core/clsKeyedList.h"
#include "core/clsTeam.h"

class clsTeamList : public clsKeyedList<clsTeam, &clsTeam::Id> {};
