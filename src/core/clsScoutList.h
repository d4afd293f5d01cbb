#pragma once
// Scout records, each under the scout's id.
#include "core/clsKeyedList.h"
#include "core/clsScout.h"

class clsScoutList : public clsKeyedList<clsScout, &clsScout::Id> {};
