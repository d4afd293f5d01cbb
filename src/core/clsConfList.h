#pragma once
// The league's conferences, each under its conference id.
#include "core/clsKeyedList.h"
#include "core/clsConference.h"

class clsConfList : public clsKeyedList<clsConference, &clsConference::Id> {};
