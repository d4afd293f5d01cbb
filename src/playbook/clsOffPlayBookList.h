// Stand-in until game plans and playbooks are built: every offensive full playbook of the league, keyed by its id.
#pragma once
#include "core/clsKeyedList.h"
#include "playbook/ClsOffFullPlaybook.h"

class clsOffPlayBookList : public clsKeyedList<ClsOffFullPlaybook, &ClsOffFullPlaybook::Id> {};
