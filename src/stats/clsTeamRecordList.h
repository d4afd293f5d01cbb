#pragma once
// The record books of one kind, keyed by team (or conference) id as decimal
// text; the national book has the key "0".
#include "core/clsKeyedList.h"
#include "stats/clsTeamRecord.h"

class clsTeamRecordList : public clsKeyedList<clsTeamRecord, &clsTeamRecord::TeamId> {};
