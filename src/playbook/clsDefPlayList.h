#pragma once
// Keyed list of defensive plays in the order they were built, each under its Id as
// decimal text. The catalogue and each formation's list share the same objects.
#include "core/clsKeyedList.h"
#include "playbook/clsDefPlay.h"

class clsDefPlayList : public clsKeyedList<clsDefPlay, &clsDefPlay::Id> {};
