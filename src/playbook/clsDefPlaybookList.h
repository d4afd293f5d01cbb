#pragma once
// Every defensive full playbook of the league, filed under its Id as decimal
// text. Item never fails; StoreItem replaces one (the coach-file import).
#include "core/clsKeyedList.h"
#include "playbook/ClsDefFullPlayBook.h"

class clsDefPlaybookList : public clsKeyedList<ClsDefFullPlayBook, &ClsDefFullPlayBook::Id> {};
