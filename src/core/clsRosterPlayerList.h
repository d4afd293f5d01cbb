#pragma once
// A team's roster: one entry per player id. Besides the entries it keeps the
// position counters that roster upkeep fills, a starters count, and the priority
// table, the positions the team is short of in order of need.
#include "core/FixedText.h"
#include "core/clsKeyedList.h"
#include "core/clsRosterPlayer.h"

#include <array>
#include <cstdint>
#include <string>

class clsRosterPlayerList : public clsKeyedList<clsRosterPlayer, &clsRosterPlayer::lId, KeyedListRules{.bIgnoreMissingDelete = true}> {
public:
    // Players at each position, as the caller counted them.
    std::int16_t QB = 0;
    std::int16_t RB = 0;
    std::int16_t FB = 0;
    std::int16_t WR = 0;
    std::int16_t TE = 0;
    std::int16_t OT = 0;
    std::int16_t OG = 0;
    std::int16_t C = 0;
    std::int16_t DE = 0;
    std::int16_t DT = 0;
    std::int16_t iLB = 0;
    std::int16_t OLB = 0;
    std::int16_t CB = 0;
    std::int16_t SS = 0;
    std::int16_t FS = 0;
    std::int16_t p = 0;
    std::int16_t k = 0;
    std::int16_t KR = 0;
    std::int16_t PR = 0;
    std::int16_t LS = 0;
    std::int16_t PriorityCount = 0; // entries in use in the priority table
    std::int16_t Starters = 0;

    static constexpr std::int16_t kPrioritySlots = 20;

    // Slot iIndex (1 to 20) of the priority table: five characters, blank-padded.
    // Another slot is an error.
    void SetPriority(std::int16_t iIndex, const std::string& sValue);
    std::string GetPriority(std::int16_t iIndex) const;
    // Sets the twenty position counters to 0; the priority table stays.
    void ErasePositions();
    // Rebuilds the priority table from the counters: one entry for every player
    // missing below each position's target. iDefense 1 (4-3) wants three DT and
    // two ILB, any other front two DT and three ILB. A roster short in many places
    // can miss more players than the table holds; the entries stop at slot 20, so
    // the most important needs (listed first) are the ones kept.
    void GetTeamPriorities(std::int16_t iDefense);

private:
    std::array<FixedText<5>, kPrioritySlots + 1> m_asPriority{};
};
