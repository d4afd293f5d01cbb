// Stand-in until the record books are built: the record books of one kind, keyed by team (or conference) id.
#pragma once
#include "core/clsKeyedList.h"
#include "stats/clsTeamRecord.h"

class clsTeamRecordList : public clsKeyedList<clsTeamRecord, &clsTeamRecord::TeamId> {};
