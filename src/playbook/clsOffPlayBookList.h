#pragma once
// Every offensive full playbook of the league, filed under its Id as decimal
// text. Item never fails; StoreItem replaces one (the coach-file import).
#include "core/clsKeyedList.h"
#include "playbook/ClsOffFullPlaybook.h"

class clsOffPlayBookList : public clsKeyedList<ClsOffFullPlaybook, &ClsOffFullPlaybook::Id> {};
