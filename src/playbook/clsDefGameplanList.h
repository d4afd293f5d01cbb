#pragma once
// A team's defensive game plans in the order they were added, each filed under
// its Id written as decimal text. Item never fails (a missing key or position
// gives nothing); adding a key twice, deleting a missing key and storing over a
// missing key throw KeyedListError. StoreItem moves the stored plan to the end.
#include "core/clsKeyedList.h"
#include "playbook/clsDefGameplan.h"

class clsDefGameplanList : public clsKeyedList<clsDefGameplan, &clsDefGameplan::Id> {};
