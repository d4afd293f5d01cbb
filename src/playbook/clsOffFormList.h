#pragma once
// Keyed list of offensive formations in the order they were added, each under its
// Id as decimal text. Built in Id order, so position n holds formation n.
#include "core/clsKeyedList.h"
#include "playbook/clsOffFormation.h"

class clsOffFormList : public clsKeyedList<clsOffFormation, &clsOffFormation::Id> {};
