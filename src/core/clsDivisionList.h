#pragma once
// Division records, each under its division id.
#include "core/clsKeyedList.h"
#include "core/clsDivision.h"

class clsDivisionList : public clsKeyedList<clsDivision, &clsDivision::Id> {};
