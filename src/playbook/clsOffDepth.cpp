/*
 * Reaches the slots of an offensive depth chart through one constant table and rates its starters.
 * Access by slot and the play percentages go through Info, which pairs each slot with its lock
 * key, flag base and members. The two totals take entry 1 of the slots they count, look the player
 * up in the global list through GetPlayerOverall and add up weighted ratings. They are plain sums,
 * so an empty slot lowers the result.
 */
#include "playbook/clsOffDepth.h"

#include "core/modGlobals.h"

// Holds pointers to members, not to data, so one constant table serves every chart; each use binds
// them to a chart with this->*.
struct clsOffDepth::SlotInfo {
    std::string_view sKey;          // lock key
    std::int16_t iBase;             // flag of entry e is iBase + e
    Slot clsOffDepth::*pEntries;
    std::int16_t clsOffDepth::*pPlay; // the slot's play percentage
};

// The enum value is the row number, so the rows must stand in eSlot order. eWhich is not checked
// and must be a real slot.
const clsOffDepth::SlotInfo& clsOffDepth::Info(eSlot eWhich) {
    // Screen order: group g has base 4 x (g - 1).
    static constexpr SlotInfo kTable[kSlots] = {
        {"QB", 0, &clsOffDepth::m_aQB, &clsOffDepth::PlayQB},                 // "QUARTERBACK (2)"
        {"RB", 4, &clsOffDepth::m_aRB, &clsOffDepth::PlayRB},                 // "HALFBACK (2)"
        {"FB", 8, &clsOffDepth::m_aFB, &clsOffDepth::PlayFB},                 // "FULLBACK (2)"
        {"SE", 12, &clsOffDepth::m_aSE, &clsOffDepth::PlaySE},                // "SPLIT END (3)"
        {"FL", 16, &clsOffDepth::m_aFL, &clsOffDepth::PlayFL},                // "FLANKER (3)"
        {"TE", 20, &clsOffDepth::m_aTE, &clsOffDepth::PlayTE},                // "TIGHT END (2)"
        {"LT", 24, &clsOffDepth::m_aLT, &clsOffDepth::PlayLT},                // "LEFT TACKLE (2)"
        {"LG", 28, &clsOffDepth::m_aLG, &clsOffDepth::PlayLG},                // "LEFT GUARD (2)"
        {"C", 32, &clsOffDepth::m_aC, &clsOffDepth::PlayC},                   // "CENTER (2)"
        {"RG", 36, &clsOffDepth::m_aRG, &clsOffDepth::PlayRG},                // "RIGHT GUARD (2)"
        {"RT", 40, &clsOffDepth::m_aRT, &clsOffDepth::PlayRT},                // "RIGHT TACKLE (2)"
        {"Wingback", 44, &clsOffDepth::m_aWingback, &clsOffDepth::PlayWB},    // "WING BACK"
        {"ShortQB", 48, &clsOffDepth::m_aShortQB, &clsOffDepth::PlayShortQB}, // "SHORT YD QB (2)"
        {"ShortRB", 52, &clsOffDepth::m_aShortRB, &clsOffDepth::PlayShortRB}, // "SHORT YD RB (2)"
        {"ThirdRB", 56, &clsOffDepth::m_aThirdRB, &clsOffDepth::PlayThirdRB}, // "3RD DOWN RB (2)"
        {"PassFB", 60, &clsOffDepth::m_aPassFB, &clsOffDepth::PlayPassFB},    // "PASS DN FB (2)"
        {"ThirdWR", 64, &clsOffDepth::m_aThirdWR, &clsOffDepth::PlayThirdWR}, // "3RD WR (2)"
        {"PassTE", 68, &clsOffDepth::m_aPassTE, &clsOffDepth::PlayPassTE},    // "PASS DN TE (2)"
    };
    // Stops the build when a base is out of step with its row: TE is row 5 and must have base 20.
    // A shifted base would attach stored lock flags to other entries.
    static_assert([] {
        for (int i = 0; i < kSlots; ++i)
            if (kTable[i].iBase != 4 * i)
                return false;
        return true;
    }());
    // Locks are looked up by key, so two slots with one key could not be told apart.
    static_assert(SlotKeysAreDistinct(kTable));
    return kTable[static_cast<std::size_t>(eWhich)];
}

std::string_view clsOffDepth::SlotKey(eSlot eWhich) { return Info(eWhich).sKey; }

// For TE the base is 20, so its entries 1 to 4 own flags 21 to 24.
std::int16_t clsOffDepth::LockBase(eSlot eWhich) { return Info(eWhich).iBase; }

// Throws std::out_of_range for an index outside 0 to 5. Index 0 is accepted but is the unused
// element.
std::int32_t clsOffDepth::GetSlotEntry(eSlot eWhich, std::int16_t iIndex) const {
    return (this->*Info(eWhich).pEntries).at(static_cast<std::size_t>(iIndex));
}

void clsOffDepth::SetSlotEntry(eSlot eWhich, std::int16_t iIndex, std::int32_t lId) {
    (this->*Info(eWhich).pEntries).at(static_cast<std::size_t>(iIndex)) = lId;
}

void clsOffDepth::ResetDepthChart(std::int16_t iOverride) {
    // Entry 5 has no flag: it is always refilled.
    EmptyUnlocked([&](std::int16_t e) { return iOverride != 0 || e == kEntries; });
}

// Compares entry 1 alone, so a backup in these slots does not count as taken. Pass a real player
// id: 0 would match an empty starter entry and give 1.
std::int16_t clsOffDepth::PlayerTaken(std::int32_t lId) const {
    for (const Slot* pSlot : {&m_aQB, &m_aRB, &m_aSE, &m_aLT, &m_aRT, &m_aLG, &m_aRG, &m_aC})
        if ((*pSlot)[1] == lId)
            return 1;
    return 0;
}

void clsOffDepth::SetPlayPercentage() {
    // Runs over the table, so a slot added there with its percentage member is covered as long as
    // kSlots grows with it.
    for (std::int16_t s = 0; s < kSlots; ++s)
        this->*Info(static_cast<eSlot>(s)).pPlay = 100;
}

double clsOffDepth::GetPlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType) const {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPId);
    if (!pPlayer)
        return 0;
    // The totals pass 6 for linemen, which falls to the default. iType is 0 for run and 1 for pass
    // in both totals.
    switch (iPos) {
    case 1: return pPlayer->GetQBOverall(0); // the passer alone, whatever the situation
    case 2: return pPlayer->GetRBOverall(iType);
    case 3: return pPlayer->GetFBOverall(iType);
    case 4: return pPlayer->GetWROverall(iType, 0);
    case 5: return pPlayer->GetTEOverall(iType);
    default: return pPlayer->GetOLOverall(iType);
    }
}

// With five linemen at 70, a halfback at 80, the fullback, both wide-outs and tight end at 60 and
// iQB 0, the total is 350 + 320 + 240 = 910.
double clsOffDepth::GetRunTotal(std::int16_t iQB) const {
    constexpr std::int16_t kRun = 0;
    double dTotal = iQB == 1 ? GetPlayerOverall(m_aQB[1], 1, kRun) : 0;
    for (const Slot* pSlot : {&m_aC, &m_aLG, &m_aRG, &m_aLT, &m_aRT})
        if ((*pSlot)[1] != 0)
            dTotal += GetPlayerOverall((*pSlot)[1], 6, kRun);
    if (m_aRB[1] != 0)
        dTotal += 4 * GetPlayerOverall(m_aRB[1], 2, kRun);
    if (m_aFB[1] != 0)
        dTotal += GetPlayerOverall(m_aFB[1], 3, kRun);
    if (m_aSE[1] != 0)
        dTotal += GetPlayerOverall(m_aSE[1], 4, kRun);
    if (m_aFL[1] != 0)
        dTotal += GetPlayerOverall(m_aFL[1], 4, kRun);
    if (m_aTE[1] != 0)
        dTotal += GetPlayerOverall(m_aTE[1], 5, kRun);
    return dTotal;
}

// With a quarterback at 90, linemen at 70, both wide-outs at 80, a third at 75, a tight end at 60
// and iRB 0, the total is 360 + 350 + 160 + 75 + 60 = 1005. The fullback adds nothing here,
// because the third wide-out is filled. Totals with different iRB are not comparable, as one has a
// player more.
double clsOffDepth::GetPassTotal(std::int16_t iRB) const {
    constexpr std::int16_t kPass = 1;
    double dTotal = m_aQB[1] != 0 ? 4 * GetPlayerOverall(m_aQB[1], 1, kPass) : 0;
    for (const Slot* pSlot : {&m_aC, &m_aLG, &m_aRG, &m_aLT, &m_aRT})
        if ((*pSlot)[1] != 0)
            dTotal += GetPlayerOverall((*pSlot)[1], 6, kPass);
    if (m_aRB[1] != 0 && iRB == 1)
        dTotal += GetPlayerOverall(m_aRB[1], 2, kPass);
    if (m_aSE[1] != 0)
        dTotal += GetPlayerOverall(m_aSE[1], 4, kPass);
    if (m_aFL[1] != 0)
        dTotal += GetPlayerOverall(m_aFL[1], 4, kPass);
    // The fifth receiver: the third wide-out, else the fullback.
    if (m_aThirdWR[1] > 0)
        dTotal += GetPlayerOverall(m_aThirdWR[1], 4, kPass);
    else if (m_aFB[1] > 0)
        dTotal += GetPlayerOverall(m_aFB[1], 3, kPass);
    if (m_aTE[1] != 0)
        dTotal += GetPlayerOverall(m_aTE[1], 5, kPass);
    return dTotal;
}
