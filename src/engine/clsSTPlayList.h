#pragma once
// The keyed list of special-teams plays, filed under each play's id.
#include "core/clsKeyedList.h"
#include "engine/clsSTPlay.h"

class clsSTPlayList : public clsKeyedList<clsSTPlay, &clsSTPlay::Id> {};
