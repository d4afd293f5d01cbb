#pragma once
// A plain list of ids: a team's recruit watch list or its visit candidates, the
// games the user plays himself. An id already on the list is not added again,
// and deleting one that is not there changes nothing.
#include "core/clsKeyedList.h"
#include "core/clsWatch.h"

class clsWatchList : public clsKeyedList<clsWatch, &clsWatch::Id, KeyedListRules{.bIgnoreDuplicateAdd = true, .bIgnoreMissingDelete = true}> {};
