// Stand-in until game plans and playbooks are built: every defensive full playbook of the league, keyed by its id.
#pragma once
#include "core/clsKeyedList.h"
#include "playbook/ClsDefFullPlayBook.h"

class clsDefPlaybookList : public clsKeyedList<ClsDefFullPlayBook, &ClsDefFullPlayBook::Id> {};
