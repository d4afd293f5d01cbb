#pragma once
// The four team blocks that the save file's team record and the coach file's
// team-settings record share byte for byte: the offensive, defensive and
// special-teams depth charts and the roster with its position priorities.
//
// The coach file fills only part of them: its variants write the lock flags, the
// priority texts and the priority count as zero bytes and never read them back.
#include "core/clsRosterPlayerList.h"
#include "persistence/clsRecordLayout.h"
#include "playbook/clsDefDepth.h"
#include "playbook/clsOffDepth.h"
#include "playbook/clsSTDepth.h"

namespace modRecDepthChart {

enum class Variant { SaveFile, CoachFile };

const clsRecordLayout<clsOffDepth>& OffDepthLayout(Variant v);
const clsRecordLayout<clsDefDepth>& DefDepthLayout(Variant v);
const clsRecordLayout<clsSTDepth>& STDepthLayout(Variant v);
// The roster ids (field "Ids", entries 1 to "Size") are not applied by the
// layout: ApplyRosterIds adds them, after CheckRosterIds found them sound.
const clsRecordLayout<clsRosterPlayerList>& RosterLayout(Variant v);

constexpr int kMaxRoster = 100;
constexpr int kMaxPriorities = 20;

// The roster ids of a decoded roster block, entries 1 to its size. Refuses a
// player id of 0 or below and an id listed twice.
std::vector<std::int32_t> CheckRosterIds(const RecordValues& v, const std::string& sPrefix, const std::string& sFile);

} // namespace modRecDepthChart
