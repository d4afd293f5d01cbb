#pragma once
// Keyed list of defensive formations in the order they were added, each under its
// Id as decimal text.
#include "core/clsKeyedList.h"
#include "playbook/clsDefFormation.h"

class clsDefFormList : public clsKeyedList<clsDefFormation, &clsDefFormation::Id> {};
