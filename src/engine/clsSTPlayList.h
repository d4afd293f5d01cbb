// Stand-in until special teams are built: the keyed list of special-teams plays; the league reset makes it and nothing fills it.
#pragma once
#include "core/clsKeyedList.h"
#include "playbook/clsOffPlay.h"

class clsSTPlayList : public clsKeyedList<clsOffPlay, &clsOffPlay::Id> {};
