/*
 * Keeps one defensive chart's entries and rates its starters. A single static table ties each slot
 * to its entry array, lock flags and play percentage, so code that takes a slot number reaches the
 * right members through Info, while formation labels go through a second table in FindLabel. The
 * rating methods read entry 1 of the slots they need and pass the id with a numeric code to
 * GetPlayerOverall, which looks the player up in the global list. GetBlitzScore is the one method
 * that also changes something outside the chart: it writes the blitzer shares into the team.
 */
#include "playbook/clsDefDepth.h"

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <vector>

// Holds pointers to members rather than addresses, so one constant table serves every chart; the
// caller binds a row to its own object with this->*.
struct clsDefDepth::SlotInfo {
    std::string_view sKey;          // lock key
    std::int16_t iBase;             // flag of entry e is iBase + e
    Slot clsDefDepth::*pEntries;
    std::int16_t clsDefDepth::*pPlay; // the slot's play percentage
};

// The enumerator's value is the row index, so rows must stand in the order of eSlot, and a new
// slot needs its row at the same place as its enumerator. The index is not range-checked.
const clsDefDepth::SlotInfo& clsDefDepth::Info(eSlot eWhich) {
    // Screen order: group g has base 4 x (g - 1).
    static constexpr SlotInfo kTable[kSlots] = {
        {"LDE", 0, &clsDefDepth::m_aLDE, &clsDefDepth::PlayLDE},          // "LDE (2)"
        {"LDT", 4, &clsDefDepth::m_aLDT, &clsDefDepth::PlayLDT},          // "NT (2)"
        {"RDT", 8, &clsDefDepth::m_aRDT, &clsDefDepth::PlayRDT},          // "4-3 DT (2)"
        {"RDE", 12, &clsDefDepth::m_aRDE, &clsDefDepth::PlayRDE},         // "RDE (2)"
        {"PDE", 16, &clsDefDepth::m_aPDE, &clsDefDepth::PlayPDE},         // "PASS DE (3)"
        {"PDT", 20, &clsDefDepth::m_aPDT, &clsDefDepth::PlayPDT},         // "PASS DT (3)"
        {"DLDepth", 24, &clsDefDepth::m_aDLDepth, &clsDefDepth::PlayDL},  // "5th DL (2)"
        {"SLB", 28, &clsDefDepth::m_aSLB, &clsDefDepth::PlaySLB},         // "SLB (2)"
        {"WLB", 32, &clsDefDepth::m_aWLB, &clsDefDepth::PlayWLB},         // "WLB (2)"
        {"MLB", 36, &clsDefDepth::m_aMLB, &clsDefDepth::PlayMLB},         // "MLB (2)"
        {"RILB", 40, &clsDefDepth::m_aRILB, &clsDefDepth::PlayRILB},      // "3-4 RILB (2)"
        {"LBDepth", 44, &clsDefDepth::m_aLBDepth, &clsDefDepth::PlayNLB}, // "Nickel LB (2)"
        {"PCB", 48, &clsDefDepth::m_aPCB, &clsDefDepth::PlayPCB},         // "PCB (2)"
        {"SCB", 52, &clsDefDepth::m_aSCB, &clsDefDepth::PlaySCB},         // "SCB (2)"
        {"FS", 56, &clsDefDepth::m_aFS, &clsDefDepth::PlayFS},            // "FS (2)"
        {"SS", 60, &clsDefDepth::m_aSS, &clsDefDepth::PlaySS},            // "SS (2)"
        {"DBDepth", 64, &clsDefDepth::m_aDBDepth, &clsDefDepth::PlayNDB}, // "Nickel DB (2)"
    };
    // Checks at compile time that the bases run in steps of four, so no two slots share a flag.
    // SLB, for example, is row 7 with base 28 and owns flags 29 to 32; the last row, 16, has base
    // 64 and ends at flag 68.
    static_assert([] {
        for (int i = 0; i < kSlots; ++i)
            if (kTable[i].iBase != 4 * i)
                return false;
        return true;
    }());
    // Locks are looked up by key, so a key used twice could not tell its two slots apart.
    static_assert(SlotKeysAreDistinct(kTable));
    return kTable[static_cast<std::size_t>(eWhich)];
}

std::string_view clsDefDepth::SlotKey(eSlot eWhich) { return Info(eWhich).sKey; }

std::int16_t clsDefDepth::LockBase(eSlot eWhich) { return Info(eWhich).iBase; }

std::int32_t clsDefDepth::GetSlotEntry(eSlot eWhich, std::int16_t iIndex) const {
    // at() throws std::out_of_range for an index above 5, and for a negative one too, since the
    // cast turns it into a huge number. Index 0 is accepted and reaches the unused element.
    return (this->*Info(eWhich).pEntries).at(static_cast<std::size_t>(iIndex));
}

void clsDefDepth::SetSlotEntry(eSlot eWhich, std::int16_t iIndex, std::int32_t lId) {
    (this->*Info(eWhich).pEntries).at(static_cast<std::size_t>(iIndex)) = lId;
}

// The predicate picks the entries that are emptied whatever their flag says: with iOverride 0 that
// is entry 5 alone, otherwise all five. Entry 5 must not be looked up as a flag, because base + 5
// is the next slot's first one: for LDE it would be flag 5, which belongs to entry 1 of LDT.
void clsDefDepth::ResetDepthChart(std::int16_t iOverride) {
    // Entry 5 has no flag: it is always refilled.
    EmptyUnlocked([&](std::int16_t e) { return iOverride != 0 || e == kEntries; });
}

// --- Formation position labels ---

std::int32_t* clsDefDepth::FindLabel(const std::string& sPos, const std::string& sType) {
    // Each label carries two targets, one for passing downs and one for everything else. Labels
    // that do not move on passing downs simply repeat the same target.
    struct Label {
        std::string_view sPos;
        Slot clsDefDepth::*pPass; // with sType "Pass"
        std::int16_t iPassEntry;
        Slot clsDefDepth::*pOther; // with any other sType
        std::int16_t iOtherEntry;
    };
    // The strong-side linebacker lines up on the defence's left.
    static constexpr Label kLabels[] = {
        {"LDE", &clsDefDepth::m_aPDE, 1, &clsDefDepth::m_aLDE, 1},
        {"RDE", &clsDefDepth::m_aPDE, 2, &clsDefDepth::m_aRDE, 1},
        {"NT", &clsDefDepth::m_aPDT, 1, &clsDefDepth::m_aLDT, 1},
        {"LDT", &clsDefDepth::m_aPDT, 1, &clsDefDepth::m_aLDT, 1},
        {"RDT", &clsDefDepth::m_aPDT, 2, &clsDefDepth::m_aRDT, 1},
        {"DL5", &clsDefDepth::m_aDLDepth, 1, &clsDefDepth::m_aDLDepth, 1},
        {"LILB", &clsDefDepth::m_aMLB, 1, &clsDefDepth::m_aMLB, 1},
        {"MLB", &clsDefDepth::m_aMLB, 1, &clsDefDepth::m_aMLB, 1},
        {"RILB", &clsDefDepth::m_aRILB, 1, &clsDefDepth::m_aRILB, 1},
        {"LOLB", &clsDefDepth::m_aSLB, 1, &clsDefDepth::m_aSLB, 1},
        {"ROLB", &clsDefDepth::m_aWLB, 1, &clsDefDepth::m_aWLB, 1},
        {"DLB", &clsDefDepth::m_aLBDepth, 1, &clsDefDepth::m_aLBDepth, 1},
        {"NLB", &clsDefDepth::m_aLBDepth, 2, &clsDefDepth::m_aLBDepth, 2},
        {"LCB", &clsDefDepth::m_aPCB, 1, &clsDefDepth::m_aPCB, 1},
        {"RCB", &clsDefDepth::m_aSCB, 1, &clsDefDepth::m_aSCB, 1},
        {"FS", &clsDefDepth::m_aFS, 1, &clsDefDepth::m_aFS, 1},
        {"SS", &clsDefDepth::m_aSS, 1, &clsDefDepth::m_aSS, 1},
        {"NDB", &clsDefDepth::m_aDBDepth, 1, &clsDefDepth::m_aDBDepth, 1},
        {"DDB", &clsDefDepth::m_aDBDepth, 2, &clsDefDepth::m_aDBDepth, 2},
    };
    // The match is exact and case-sensitive, and any text but "Pass", an empty one included,
    // counts as the other type. "RDE" with "Pass" gives entry 2 of m_aPDE, with anything else
    // entry 1 of m_aRDE.
    const bool bPass = sType == "Pass";
    for (const Label& label : kLabels)
        if (label.sPos == sPos)
            return bPass ? &(this->*label.pPass)[static_cast<std::size_t>(label.iPassEntry)]
                         : &(this->*label.pOther)[static_cast<std::size_t>(label.iOtherEntry)];
    // Callers must test for null, which stands for a label outside the table.
    return nullptr;
}

std::int32_t clsDefDepth::GetPlayer(const std::string& sPos, const std::string& sType) const {
    // FindLabel is not const because SetPlayer writes through its result. Here the pointer is only
    // read, so the cast does not let a const chart change.
    const std::int32_t* pEntry = const_cast<clsDefDepth*>(this)->FindLabel(sPos, sType);
    return pEntry ? *pEntry : 0;
}

void clsDefDepth::SetPlayer(const std::string& sPos, const std::string& sType, std::int32_t lId) {
    // An unknown label is ignored without any sign to the caller.
    if (std::int32_t* pEntry = FindLabel(sPos, sType))
        *pEntry = lId;
}

// Looks at entry 1 of these ten slots only, so a starter at RDT or RILB, or in a pass-down or
// depth slot, does not count as taken. An lId of 0 matches an empty starter entry and then returns
// 1.
std::int16_t clsDefDepth::PlayerTaken(std::int32_t lId) const {
    for (const Slot* pSlot : {&m_aLDE, &m_aRDE, &m_aLDT, &m_aMLB, &m_aSLB, &m_aWLB, &m_aPCB, &m_aSCB, &m_aFS, &m_aSS})
        if ((*pSlot)[1] == lId)
            return 1;
    return 0;
}

void clsDefDepth::SetPlayPercentage() {
    for (std::int16_t s = 0; s < kSlots; ++s)
        this->*Info(static_cast<eSlot>(s)).pPlay = 100;
}

// --- Ratings of the starters ---

double clsDefDepth::GetPlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType) const {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPId);
    // An id that no longer finds a player rates 0 and so adds nothing to a total.
    if (!pPlayer)
        return 0;
    const clsPlayer& p = *pPlayer;
    // The meaning of iType changes with the code: for 1 to 6 it is the kind of linebacker or back,
    // from 9 on the situation. Code 2 with type 2 is a free safety's blitzing, code 14 with type 1
    // his overall against the pass. Codes 7 and 8 fall to the default.
    switch (iPos) {
    case 1: return p.GetLBBlitzing(iType);  // 1 inside, other outside
    case 2: return p.GetDBBlitzing(iType);  // 1 corner, 2 free safety, other strong safety
    case 3: return p.GetLBCoverMan(iType);
    case 4: return p.GetLBCoverZone(iType);
    case 5: return p.GetDBCoverMan(iType);
    case 6: return p.GetDBCoverZone(iType);
    case 9: return p.GetDEOverall(iType);   // situation: 0 run, 1 pass, 3 all-round
    case 10: return p.GetDTOverall(iType);
    case 11: return p.GetILBOverall(iType);
    case 12: return p.GetOLBOverall(iType);
    case 13: return p.GetCBOverall(iType);
    case 14: return p.GetFSOverall(iType);
    case 15: return p.GetSSOverall(iType);
    default: return 0;
    }
}

namespace {
constexpr std::int16_t kRun = 0;      // situations of the position overalls
constexpr std::int16_t kPass = 1;
constexpr std::int16_t kAllRound = 3;
} // namespace

double clsDefDepth::StarterRating(std::int32_t lId, std::int16_t iCode, std::int16_t iSituation) const {
    return lId != 0 ? GetPlayerOverall(lId, iCode, iSituation) : 0;
}

// A plain sum, not a mean, so an empty position lowers the total by a whole player's rating.
double clsDefDepth::GetRunTotal() const {
    double dTotal = StarterRating(m_aRDE[1], 9, kRun);
    dTotal += StarterRating(m_aLDE[1], 9, kRun);
    dTotal += StarterRating(m_aLDT[1], 10, kRun);
    dTotal += StarterRating(m_aSLB[1], 12, kRun);
    dTotal += StarterRating(m_aWLB[1], 12, kRun);
    dTotal += StarterRating(m_aMLB[1], 11, kRun);
    // The eleventh man: the 4-3 tackle or the 3-4 inside linebacker, whoever
    // rates higher all-round (a tie goes to the linebacker).
    const std::int32_t lRDT = m_aRDT[1];
    const std::int32_t lRILB = m_aRILB[1];
    // The choice is made on the all-round rating, but the run rating is what gets added. A tackle
    // with 82 all-round and 70 against the run beats a linebacker with 80 and 75, and the total
    // grows by 70.
    if (lRDT > 0 && lRILB > 0) {
        if (GetPlayerOverall(lRDT, 10, kAllRound) > GetPlayerOverall(lRILB, 11, kAllRound))
            dTotal += StarterRating(lRDT, 10, kRun);
        else
            dTotal += StarterRating(lRILB, 11, kRun);
    } else if (lRDT > 0) {
        // With only one of the two present there is nothing to compare. With neither, the total
        // covers at most ten players.
        dTotal += StarterRating(lRDT, 10, kRun);
    } else if (lRILB > 0) {
        dTotal += StarterRating(lRILB, 11, kRun);
    }
    dTotal += StarterRating(m_aPCB[1], 13, kRun);
    dTotal += StarterRating(m_aSCB[1], 13, kRun);
    dTotal += StarterRating(m_aFS[1], 14, kRun);
    dTotal += StarterRating(m_aSS[1], 15, kRun);
    return dTotal;
}

// Reads the base slots, not the pass-down slots PDE and PDT, and leaves out the second inside
// linebacker. The nickel back is rated with the cornerback code 13.
double clsDefDepth::GetPassTotal() const {
    double dTotal = StarterRating(m_aRDE[1], 9, kPass);
    dTotal += StarterRating(m_aLDE[1], 9, kPass);
    // One tackle: the nose tackle, or the other one when there is none.
    dTotal += StarterRating(m_aLDT[1] != 0 ? m_aLDT[1] : m_aRDT[1], 10, kPass);
    dTotal += StarterRating(m_aSLB[1], 12, kPass);
    dTotal += StarterRating(m_aWLB[1], 12, kPass);
    dTotal += StarterRating(m_aMLB[1], 11, kPass);
    dTotal += StarterRating(m_aPCB[1], 13, kPass);
    dTotal += StarterRating(m_aSCB[1], 13, kPass);
    dTotal += StarterRating(m_aFS[1], 14, kPass);
    dTotal += StarterRating(m_aSS[1], 15, kPass);
    if (m_aDBDepth[1] > 0)
        dTotal += StarterRating(m_aDBDepth[1], 13, kPass);
    return dTotal;
}

// --- Blitz and coverage ---

namespace {

// The eight blitzers, numbered as the team's blitzer shares: the starter of
// each slot, rated with code 1 (linebacker) or 2 (back) and the kind below.
struct Blitzer {
    clsDefDepth::eSlot eAt;
    std::int16_t iCode;
    std::int16_t iKind;
};
// The index doubles as the position number handed to SetBlitzPos, so reordering the rows would
// give a share to the wrong position.
constexpr Blitzer kBlitzers[9] = {
    {},                                // unused
    {clsDefDepth::eSlot::MLB, 1, 1},   // 1 "ILB": inside linebacker
    {clsDefDepth::eSlot::SLB, 1, 2},   // 2 "SLB": outside linebacker
    {clsDefDepth::eSlot::WLB, 1, 2},   // 3 "WLB": outside linebacker
    {clsDefDepth::eSlot::PCB, 2, 1},   // 4 "PCB": corner
    {clsDefDepth::eSlot::SCB, 2, 1},   // 5 "SCB": corner
    {clsDefDepth::eSlot::FS, 2, 2},    // 6 "FS": free safety
    {clsDefDepth::eSlot::SS, 2, 3},    // 7 "SS": strong safety
    {clsDefDepth::eSlot::DBDepth, 2, 1}, // 8 "NDB": corner
};

// Shares of the second- to eighth-rated blitzers, drawn in this order; the best
// one takes what is left of 100 (10 to 35).
struct ShareRange {
    std::int16_t iLow, iHigh;
};
// The lows add up to 65 and the highs to 90, which leaves the best blitzer 35 to 10. Changed
// ranges must keep the highs below 100, or his share could reach zero or less.
constexpr ShareRange kShares[9] = {{}, {}, {20, 25}, {18, 20}, {13, 15}, {7, 10}, {5, 10}, {1, 5}, {1, 5}};

// The starters whose coverage is summed, with the linebacker or back kind.
struct Coverer {
    clsDefDepth::eSlot eAt;
    std::int16_t iManCode, iZoneCode, iKind;
};
constexpr Coverer kCoverers[] = {
    {clsDefDepth::eSlot::SLB, 3, 4, 2}, {clsDefDepth::eSlot::WLB, 3, 4, 2}, {clsDefDepth::eSlot::MLB, 3, 4, 1},
    {clsDefDepth::eSlot::PCB, 5, 6, 1}, {clsDefDepth::eSlot::SCB, 5, 6, 1}, {clsDefDepth::eSlot::FS, 5, 6, 2},
    {clsDefDepth::eSlot::SS, 5, 6, 3},
};

} // namespace

std::int16_t clsDefDepth::GetBlitzScore(const std::string& sTeamId) const {
    std::array<double, 9> adRating{};
    // Counts starters, not ratings above 0, so a starter who rates 0 still pulls the mean down
    // while an empty position does not.
    std::int16_t iCount = 0;
    for (std::int16_t i = 1; i <= 8; ++i) {
        const std::int32_t lId = GetSlotEntry(kBlitzers[i].eAt, 1);
        if (lId > 0) {
            ++iCount;
            adRating[static_cast<std::size_t>(i)] = GetPlayerOverall(lId, kBlitzers[i].iCode, kBlitzers[i].iKind);
        }
    }
    // Although the method is const, each call with a known team deals new random shares to it.
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    return DealBlitzShares(adRating, iCount, pTeam.get());
}

std::int16_t clsDefDepth::DealBlitzShares(const std::array<double, 9>& adRating, std::int16_t iCount, clsTeam* pTeam) {
    std::vector<SortEntry> records(9);
    double dSum = 0;
    for (std::int16_t i = 1; i <= 8; ++i) {
        // The position number travels as the record's id, so after sorting records[k].lId tells
        // which position ranks k-th.
        records[static_cast<std::size_t>(i)] = {i, adRating[static_cast<std::size_t>(i)]};
        dSum += adRating[static_cast<std::size_t>(i)];
    }
    // Positions without a starter keep 0 and sort with the rest.
    modRosterAI::SortIdsByScore(records, 8, 0);
    if (pTeam) {
        const auto position = [&](std::size_t k) { return static_cast<std::int16_t>(records[k].lId); };
        // The best position's old share is cleared first because the loop below adds up all eight.
        // If the others draw 74 in total he gets 26; an old share of 30 left in place would make
        // it 100 - 104 = -4.
        pTeam->SetBlitzPos(position(1), 0);
        for (std::size_t k = 2; k <= 8; ++k)
            pTeam->SetBlitzPos(position(k),
                               static_cast<std::int16_t>(modRandom::RandomInteger(kShares[k].iLow, kShares[k].iHigh)));
        std::int16_t iGiven = 0;
        for (std::int16_t i = 1; i <= 8; ++i)
            iGiven = static_cast<std::int16_t>(iGiven + pTeam->GetBlitzPos(i));
        pTeam->SetBlitzPos(position(1), static_cast<std::int16_t>(100 - iGiven));
    }
    // No blitzer at all: nothing to average.
    if (iCount <= 0)
        return 0;
    // Halves go to the even number: a mean of 66.5 gives 66, one of 67.5 gives 68.
    return static_cast<std::int16_t>(platform::RoundHalfEven(dSum / iCount));
}

std::int16_t clsDefDepth::GetCoverScore() const {
    double dMan = 0;
    double dZone = 0;
    for (const Coverer& c : kCoverers) {
        const std::int32_t lId = GetSlotEntry(c.eAt, 1);
        // An empty slot is left out of both sums, so it does not tilt the verdict towards man or
        // zone.
        if (lId > 0) {
            dMan += GetPlayerOverall(lId, c.iManCode, c.iKind);
            dZone += GetPlayerOverall(lId, c.iZoneCode, c.iKind);
        }
    }
    return CoverScoreOf(dMan, dZone);
}

// Compares sums over up to seven starters, so 5 points is less than one point per player. The wide
// gap is tested before the narrow one, which would otherwise catch it. The limits are strict: 430
// against 425 gives 1, not 2, and 430 against 429 gives 0.
std::int16_t clsDefDepth::CoverScoreOf(double dMan, double dZone) {
    if (dMan > dZone + 5)
        return 2;
    if (dZone > dMan + 5)
        return -2;
    if (dMan > dZone + 1)
        return 1;
    if (dZone > dMan + 1)
        return -1;
    return 0;
}
