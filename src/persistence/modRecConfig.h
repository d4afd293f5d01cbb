#pragma once
// The configuration record of the save file: the league's id counters, the sizes
// of the lists that follow it in the file, the league settings, the calendar, the
// skin and the per-team human, offensive and defensive game-plan tables.
//
// The nine list sizes and the per-team game-plan counts are taken from the live
// lists when the record is written, so they always match the records that follow;
// on reading they land in clsConfig and drive the reader's loops.
#include "core/clsConfig.h"
#include "persistence/clsRecordLayout.h"

namespace modRecConfig {

const clsRecordLayout<clsConfig>& Layout();

// Accepted sizes of the lists the record counts.
constexpr long long kMaxTeams = 200;

} // namespace modRecConfig
