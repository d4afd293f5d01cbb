// The transfer candidates on the market, keyed by player id, in the order they were added; deleting one that is not there does nothing.
#pragma once
#include "core/clsKeyedList.h"
#include "league/clsPlayerTransfer.h"

class clsPlayerTransferList
    : public clsKeyedList<clsPlayerTransfer, &clsPlayerTransfer::Id, KeyedListRules{.bIgnoreMissingDelete = true}> {};
