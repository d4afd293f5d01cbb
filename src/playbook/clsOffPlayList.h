#pragma once
// Keyed list of offensive plays in the order they were built, each under its Id
// as decimal text ("-1" for the fake field goal). The catalogue and each
// formation's list share the same play objects.
#include "core/clsKeyedList.h"
#include "playbook/clsOffPlay.h"

class clsOffPlayList : public clsKeyedList<clsOffPlay, &clsOffPlay::Id> {};
