#pragma once
// The morale rules, each under its rule id.
#include "core/clsKeyedList.h"
#include "core/clsMorale.h"

class clsMoraleList : public clsKeyedList<clsMorale, &clsMorale::Id> {};
