// Stand-in until player transfers are built: the transfer candidates keyed by player id.
#pragma once
#include "core/clsKeyedList.h"
#include "league/clsPlayerTransfer.h"

class clsPlayerTransferList : public clsKeyedList<clsPlayerTransfer, &clsPlayerTransfer::Id> {};
