#pragma once
// Draft entries, each under its player id.
#include "core/clsKeyedList.h"
#include "core/clsPlayerDraft.h"

class clsPlayerDraftList : public clsKeyedList<clsPlayerDraft, &clsPlayerDraft::lId> {};
