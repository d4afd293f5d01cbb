#include "engine/modSimProbabilities.h"

#include "common/modRandom.h"
#include "core/clsCoach.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace modSimProbabilities {

namespace {

using namespace modSimEngine;

// Cost of one play by kind (rows) and endurance band: 85+, 79-84, 71-78, 61-70, 51-60, 50-.
constexpr std::array<std::array<std::int16_t, 6>, 7> kCost{{
    {0, 0, 0, 0, 0, 0},
    {3, 5, 7, 8, 9, 10}, // ball carrier
    {1, 2, 3, 4, 5, 6},  // front on a run
    {1, 1, 1, 2, 2, 3},  // back seven on a run
    {2, 4, 5, 6, 7, 8},  // pass target
    {1, 1, 1, 2, 2, 3},  // front on a pass
    {1, 2, 3, 4, 5, 6},  // back seven on a pass
}};

std::size_t EnduranceBand(std::int16_t iEndurance) {
    if (iEndurance >= 85) return 0;
    if (iEndurance >= 79) return 1;
    if (iEndurance >= 71) return 2;
    if (iEndurance >= 61) return 3;
    if (iEndurance >= 51) return 4;
    return 5;
}

// The family-against-family table, rows the defensive family 1 to 13, columns
// the offensive family 1 to 11.
constexpr std::array<std::array<std::int16_t, 11>, 13> kMatchups{{
    {1, 2, 2, -1, 2, 2, -1, -2, -1, 1, -1},
    {1, 0, 1, 1, 1, 2, 0, 0, -1, 0, -1},
    {1, 1, 2, 0, 2, 1, -1, -1, -1, 1, 1},
    {0, -1, 0, 0, 0, 0, 2, 2, 1, 1, 0},
    {1, 1, 1, 1, 1, 1, 0, -1, 0, 0, 1},
    {2, 1, 2, 1, 2, 1, -1, -2, -1, 0, 2},
    {0, 1, 1, 2, -1, -1, 1, 1, 0, 1, 1},
    {1, 1, 0, 1, 1, -1, 2, 2, 0, -1, 0},
    {1, 1, 0, 1, -1, 0, 1, 2, 1, 0, 0},
    {-1, 0, -1, 0, 0, 0, 2, 1, 2, 0, 1},
    {-1, -1, -1, 0, -2, 0, 2, 2, 2, 2, -1},
    {0, 0, 0, -1, 0, 1, -1, 1, 2, 1, 1},
    {1, 1, 0, 1, 1, 1, 0, -1, 1, 0, 2},
}};

// The places of a snap's lineup, both sides, the wing-back's apart.
constexpr std::size_t kLineupPlaces = 35;

// Offensive family 0 to 11 by defensive family 0 to 13; family 0 is never set.
std::array<std::array<std::int16_t, 14>, 12> g_aiMatchup{};

// The player's line of the game in play, made when missing (as
// clsPlayerGameStats::Line makes it); null for id 0. The game set-up makes
// the dressed players' lines, so it is nearly always there, and found without
// the reference counting of a shared one (the list keeps it alive).
clsGameStats* LineOf(std::int32_t lPlayerId) {
    if (lPlayerId == 0)
        return nullptr;
    if (clsGameStats* p = g_oGameStats.Lookup(lPlayerId))
        return p;
    return g_oGameStats.Line(lPlayerId).get();
}

// While a game's snaps run (a RosterWalkMemo lives), each player's game line,
// endurance, abbreviated name and position with name as first found: a snap charges some thirty
// players and names several, and finding each in the game's lines and the
// league's players again at every snap cost more than the charging. During a
// game no line leaves the game's list and no rating or name changes; a line
// is still made when first asked for.
class GamePlayerMemo {
public:
    // What an entry knows of its player but his texts.
    struct EntryFacts {
        std::int32_t lId = 0;
        clsGameStats* pLine = nullptr;
        bool bEndurance = false;
        bool bAbbrName = false;
        bool bPosAndName = false;
        bool bFullName = false;
        bool bResting = false;        // in the resting list
        std::uint32_t iOnFieldAt = 0; // the last snap that charged him as one of its lineup
        std::uint8_t iBand = 0;       // his endurance band, the column of his cost
        // The team whose reset at a change of possession visits him by his
        // entry (0 none), and he himself; see RestoreTeamEnergy.
        std::int16_t iResetTeam = 0;
        const clsPlayer* pPlayer = nullptr;
    };
    struct Entry : EntryFacts {
        std::string sAbbrName;
        std::string sPosAndName;
        std::string sFullName;
        // Empties the entry for another game. The texts are only cleared:
        // making a fresh entry and moving it in cost more than all the rest of
        // emptying the memo.
        void Empty() {
            static_cast<EntryFacts&>(*this) = EntryFacts{};
            sAbbrName.clear();
            sPosAndName.clear();
            sFullName.clear();
        }
    };
    void Start(bool bActive) {
        // Only the slots the last game filled are emptied: a game fills some
        // hundred and fifty of the 512.
        for (std::size_t i = 0; i < m_iUsed; ++i) {
            m_aSlots[m_aiFilled[i]].Empty();
            m_aLines[m_aiFilled[i]] = detail::KeptLine{};
        }
        m_iUsed = 0;
        detail::g_pKeptLines = bActive ? m_aLines.data() : nullptr;
        m_bActive = bActive;
        m_resting.clear();
        m_bRestAll = false;
        m_iSnap = 0;
        m_aSides = {};
        m_pSide = &m_aSides[0];
    }
    bool Active() const { return m_bActive; }
    clsGameStats& Line(Entry& e) {
        if (!e.pLine)
            KeepLine(e, LineOf(e.lId));
        return *e.pLine;
    }
    // The entry's player, for the inline GamePlayer's table.
    void KeepPlayer(Entry& e, clsPlayer* pPlayer) { m_aLines[SlotOf(e)].pPlayer = pPlayer; }
    // The entry's line when it is already known from elsewhere (his line of the game).
    void KnowLine(Entry& e, clsGameStats& oLine) {
        if (!e.pLine)
            KeepLine(e, &oLine);
    }

    // The bench recovery walks only the lines that may be below 100 (the
    // resting list) instead of every line of the game, and knows the snap's
    // lineup by the snap that last charged each of them. A line whose energy
    // falls with no entry of its own sends it back to walking every line.
    void NoteResting(Entry* e, clsGameStats& oLine) {
        if (!m_bActive)
            return;
        if (!e) {
            m_bRestAll = true;
            return;
        }
        KeepLine(*e, &oLine);
        if (!e->bResting)
            Rejoin(*e);
    }
    // The entry, whose line is kept already, rests again.
    void Rejoin(Entry& e) {
        e.bResting = true;
        m_resting.push_back(&e);
    }
    // The entries of the resting list, each at most once (its bResting says
    // so), and so never more than the memo's entries: the list takes no room
    // during a game.
    class RestingList {
    public:
        Entry** begin() { return m_apEntries.data(); }
        Entry** end() { return m_apEntries.data() + m_iSize; }
        std::size_t size() const { return m_iSize; }
        Entry* operator[](std::size_t i) const { return m_apEntries[i]; }
        void push_back(Entry* e) { m_apEntries[m_iSize++] = e; }
        // Keeps those before itEnd.
        void KeepBefore(Entry** itEnd) { m_iSize = static_cast<std::size_t>(itEnd - begin()); }
        void clear() { m_iSize = 0; }

    private:
        std::array<Entry*, detail::kKeptLines / 2> m_apEntries{};
        std::size_t m_iSize = 0;
    };
    // A lineup place: the player it held at the last charge, with his entry
    // (an id only with an entry, so a place that holds the player has it).
    struct Place {
        std::int32_t lId = 0;
        Entry* pEntry = nullptr;
    };
    // A snap's places and its number, in the hands of its charge.
    struct SnapPlaces {
        Place* pPlaces;
        std::uint32_t iSnap;
    };
    // Counts a new snap of the side iOffTeam has the ball for; see UsePlacesOf.
    SnapPlaces NextSnap(std::int16_t iOffTeam) {
        ++m_iSnap;
        UsePlacesOf(iOffTeam);
        return {m_pSide->aPlaces.data(), m_iSnap};
    }
    std::uint32_t Snap() const { return m_iSnap; }
    // The resting list, or null when every line must be walked.
    RestingList* Resting() { return m_bActive && !m_bRestAll ? &m_resting : nullptr; }
    // The places of the snaps that follow are those of the side with the ball.
    // Each side with the ball keeps its own: at a change of possession every
    // place gets a player of the other team, and the team coming back on
    // mostly puts back the players it had on before.
    void UsePlacesOf(std::int16_t iOffTeam) {
        if (m_pSide->iOffTeam == iOffTeam)
            return;
        m_pSide = &m_aSides[m_pSide == &m_aSides[0] ? 1 : 0];
        // A team the places have not met takes the other set over: its
        // entries are still those of their ids, so they need no emptying.
        m_pSide->iOffTeam = iOffTeam;
    }
    // Place iPlace of the snap's lineup now holds the player: his entry, or
    // null with no memo (the place then holds nobody). The places are numbered
    // in the order the charge visits them. The lineup seldom changes from one
    // snap to the next, so each place keeps the entry it found last.
    Entry* PutInPlace(std::size_t iPlace, std::int32_t lId) {
        Place& p = m_pSide->aPlaces[iPlace];
        p.pEntry = Find(lId);
        p.lId = p.pEntry ? lId : 0;
        return p.pEntry;
    }
    // The player's entry, or null with no memo (or a full one).
    Entry* Find(std::int32_t lId) {
        if (!m_bActive || lId == 0)
            return nullptr;
        std::size_t h = static_cast<std::uint32_t>(lId) & kMask;
        for (; m_aSlots[h].lId != 0; h = (h + 1) & kMask)
            if (m_aSlots[h].lId == lId)
                return &m_aSlots[h];
        if (m_iUsed >= kSlots / 2)
            return nullptr; // probes stay short; the rest is looked up as without a memo
        m_aiFilled[m_iUsed++] = static_cast<std::uint16_t>(h);
        m_aSlots[h].lId = lId;
        m_aLines[h].lId = lId;
        return &m_aSlots[h];
    }

private:
    static constexpr std::size_t kSlots = detail::kKeptLines; // a power of two, over twice a game's lines
    static constexpr std::size_t kMask = kSlots - 1;
    // The entry's line, in the entry and in the inline GameLine's table.
    void KeepLine(Entry& e, clsGameStats* pLine) {
        e.pLine = pLine;
        m_aLines[SlotOf(e)].pLine = pLine;
    }
    std::size_t SlotOf(const Entry& e) const { return static_cast<std::size_t>(&e - m_aSlots.data()); }
    std::array<Entry, kSlots> m_aSlots{};
    // Each slot's id and line again, slot for slot, for the inline GameLine
    // (detail::g_pKeptLines): the look-up a snap makes most, read without a call.
    std::array<detail::KeptLine, kSlots> m_aLines{};
    std::array<std::uint16_t, kSlots / 2> m_aiFilled{}; // the slots filled since the last start, m_iUsed of them
    std::size_t m_iUsed = 0;
    bool m_bActive = false;
    RestingList m_resting;
    static_assert(std::tuple_size_v<decltype(m_aiFilled)> == kSlots / 2, "the resting list holds every entry");
    bool m_bRestAll = false;
    std::uint32_t m_iSnap = 0;
    struct Side {
        std::int16_t iOffTeam = 0; // the team with the ball when these places were charged
        std::array<Place, kLineupPlaces> aPlaces{};
    };
    std::array<Side, 2> m_aSides{};
    Side* m_pSide = &m_aSides[0];
};

GamePlayerMemo g_gamePlayerMemo;

clsGameStats& ChargedLine(std::int32_t lPlayerId) {
    GamePlayerMemo::Entry* e = g_gamePlayerMemo.Find(lPlayerId);
    if (!e)
        return *LineOf(lPlayerId);
    return g_gamePlayerMemo.Line(*e);
}

void KnowBand(GamePlayerMemo::Entry& e) {
    if (!e.bEndurance) {
        const clsPlayer* pPlayer = GamePlayer(e.lId);
        e.iBand = static_cast<std::uint8_t>(EnduranceBand(pPlayer ? pPlayer->PlayerAttr().Endurance : std::int16_t{0}));
        e.bEndurance = true;
    }
}

// GetEnergyCost, with the player's endurance band from the memo.
std::int16_t CostOf(GamePlayerMemo::Entry& e, std::int16_t iKind) {
    KnowBand(e);
    return kCost[static_cast<std::size_t>(iKind)][e.iBand];
}

std::int16_t ChargedCost(std::int16_t iKind, std::int32_t lPlayerId) {
    GamePlayerMemo::Entry* e = iKind >= 1 && iKind <= 6 ? g_gamePlayerMemo.Find(lPlayerId) : nullptr;
    if (!e)
        return GetEnergyCost(iKind, lPlayerId);
    return CostOf(*e, iKind);
}

} // namespace

namespace detail {
const KeptLine* g_pKeptLines = nullptr;

clsGameStats* FindGameLine(std::int32_t lPlayerId) { return lPlayerId == 0 ? nullptr : &ChargedLine(lPlayerId); }

clsPlayer* FindGamePlayer(std::int32_t lPlayerId) {
    clsPlayer* p = lPlayerId > 0 ? modGlobals::g_oPlayers->Lookup(lPlayerId) : nullptr;
    if (p)
        if (GamePlayerMemo::Entry* e = g_gamePlayerMemo.Find(lPlayerId))
            g_gamePlayerMemo.KeepPlayer(*e, p);
    return p;
}
} // namespace detail

std::string GameAbbrName(const clsPlayer& oPlayer) {
    std::string s;
    AppendGameAbbrName(s, oPlayer);
    return s;
}

void AppendGameAbbrName(std::string& s, const clsPlayer& oPlayer) {
    GamePlayerMemo::Entry* e = g_gamePlayerMemo.Find(oPlayer.Id);
    if (!e) {
        s += oPlayer.GetAbbrName();
        return;
    }
    if (!e->bAbbrName) {
        e->sAbbrName = oPlayer.GetAbbrName();
        e->bAbbrName = true;
    }
    s += e->sAbbrName;
}

std::string GameFullName(std::int32_t lPlayerId) {
    const clsPlayer* p = GamePlayer(lPlayerId);
    if (!p)
        return {};
    GamePlayerMemo::Entry* e = g_gamePlayerMemo.Find(lPlayerId);
    if (!e)
        return p->GetFullName();
    if (!e->bFullName) {
        e->sFullName = p->GetFullName();
        e->bFullName = true;
    }
    return e->sFullName;
}

void AppendGamePosAndName(std::string& s, const clsPlayer& oPlayer) {
    GamePlayerMemo::Entry* e = g_gamePlayerMemo.Find(oPlayer.Id);
    if (!e) {
        s += oPlayer.GetPos();
        s += ' ';
        s += oPlayer.GetAbbrName();
        return;
    }
    if (!e->bPosAndName) {
        e->sPosAndName = oPlayer.GetPos();
        e->sPosAndName += ' ';
        AppendGameAbbrName(e->sPosAndName, oPlayer);
        e->bPosAndName = true;
    }
    s += e->sPosAndName;
}

namespace {

void Charge(std::int32_t lPlayerId, std::int16_t iCost) {
    if (lPlayerId <= 0)
        return;
    clsGameStats& oLine = ChargedLine(lPlayerId);
    oLine.Energy = static_cast<std::int16_t>(oLine.Energy - iCost);
}

// Charges one of the snap's lineup (his entry, if any) and notes him on the
// field for the rest.
void ChargeEntry(GamePlayerMemo::Entry* e, std::int32_t lPlayerId, std::int16_t iCost) {
    clsGameStats& oLine = e ? g_gamePlayerMemo.Line(*e) : *LineOf(lPlayerId);
    oLine.Energy = static_cast<std::int16_t>(oLine.Energy - iCost);
    if (e) {
        e->iOnFieldAt = g_gamePlayerMemo.Snap();
        if (!e->bResting)
            g_gamePlayerMemo.Rejoin(*e); // Line kept his line
    } else {
        g_gamePlayerMemo.NoteResting(nullptr, oLine);
    }
}

// A place's charge the long way: a new player in the place, or no memo. One
// look-up of his entry serves the cost and the charge, and his line and band
// are known from then on.
[[gnu::noinline]] void ChargePlaceFully(std::size_t iPlace, std::int32_t lPlayerId, std::int16_t iKind) {
    GamePlayerMemo::Entry* e = g_gamePlayerMemo.PutInPlace(iPlace, lPlayerId);
    if (e)
        KnowBand(*e);
    std::int16_t iCost = 1;
    if (iKind != 0)
        iCost = e ? kCost[static_cast<std::size_t>(iKind)][e->iBand] : GetEnergyCost(iKind, lPlayerId);
    ChargeEntry(e, lPlayerId, iCost);
}

// The player in lineup place iPlace pays for the snap: 1 on the offence
// (iKind 0), a defender by his part and endurance. Most snaps find the
// place's player of the snap before (or of his side's last snap with the
// ball) and charge him here without a look-up.
[[gnu::always_inline]] inline void ChargePlace(GamePlayerMemo::SnapPlaces snap, std::size_t iPlace,
                                              std::int32_t lPlayerId, std::int16_t iKind) {
    if (lPlayerId <= 0)
        return;
    const GamePlayerMemo::Place& p = snap.pPlaces[iPlace];
    if (p.lId != lPlayerId) {
        ChargePlaceFully(iPlace, lPlayerId, iKind);
        return;
    }
    // A place's entry has its line and its band (its first charge found them).
    GamePlayerMemo::Entry& e = *p.pEntry;
    const std::int16_t iCost = iKind == 0 ? std::int16_t{1} : kCost[static_cast<std::size_t>(iKind)][e.iBand];
    e.pLine->Energy = static_cast<std::int16_t>(e.pLine->Energy - iCost);
    e.iOnFieldAt = snap.iSnap;
    // Back on after his line was fresh again: the bench recovery walks him anew.
    if (!e.bResting)
        g_gamePlayerMemo.Rejoin(e);
}

void RestTheResting(GamePlayerMemo::RestingList& v);

} // namespace

std::int16_t GetEnergyCost(std::int16_t iKind, std::int32_t lPlayerId) {
    if (lPlayerId == 0 || iKind < 1 || iKind > 6)
        return 0;
    const clsPlayer* pPlayer = modGlobals::g_oPlayers->Lookup(lPlayerId);
    const std::int16_t iEndurance = pPlayer ? pPlayer->PlayerAttr().Endurance : std::int16_t{0};
    return kCost[static_cast<std::size_t>(iKind)][EnduranceBand(iEndurance)];
}

void ApplyPlayFatigue() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const GamePlayerMemo::SnapPlaces snap = g_gamePlayerMemo.NextSnap(g_iOffTeamId);
    const bool bPass = g.iOPlayType >= 3;
    std::int32_t lCharged = 0;
    std::int16_t iCost = 0;
    if (bPass) {
        if (g.lReceiver > 0) {
            lCharged = g.lReceiver;
            iCost = ChargedCost(PassTarget, lCharged);
        } else if (g.lRunner > 0) {
            lCharged = g.lRunner;
            iCost = ChargedCost(BallCarrier, lCharged);
        }
    } else if (g.iOPlayType == 1 || g.iOPlayType == 2) {
        if (g.lRunner > 0) {
            lCharged = g.lRunner;
            iCost = ChargedCost(BallCarrier, lCharged);
        }
    }
    Charge(lCharged, iCost);
    // The lineup's own charges below skip him in the passer's and the skill
    // places: he is noted here, and on the field only when he stands in a
    // lineup place (a wing-back does not). In the line's and the defence's
    // places his charge notes him itself.
    GamePlayerMemo::Entry* pCarrier = nullptr;
    if (lCharged > 0 && g_gamePlayerMemo.Active()) {
        pCarrier = g_gamePlayerMemo.Find(lCharged);
        g_gamePlayerMemo.NoteResting(pCarrier, ChargedLine(lCharged));
    }
    auto carrierPlaced = [pCarrier, snap] {
        if (pCarrier)
            pCarrier->iOnFieldAt = snap.iSnap;
    };

    std::size_t iPlace = 0; // numbered as OnFieldIds lists them
    if (g_lQB > 0) {
        if (g_lQB == lCharged) {
            // A quarterback who carries pays half.
            clsGameStats& oLine = ChargedLine(g_lQB);
            oLine.Energy = static_cast<std::int16_t>(platform::RoundHalfEven(oLine.Energy + iCost / 2.0));
            carrierPlaced();
        } else {
            ChargePlace(snap, iPlace, g_lQB, 0);
        }
    }
    ++iPlace;
    auto chargeSkill = [&](std::int32_t lId) {
        if (lId != lCharged)
            ChargePlace(snap, iPlace, lId, 0);
        else if (lId > 0)
            carrierPlaced();
        ++iPlace;
    };
    chargeSkill(g_lRB);
    chargeSkill(g_lFB);
    for (std::size_t i = 1; i <= 5; ++i)
        chargeSkill(g_alWR[i]);
    for (std::size_t i = 1; i <= 3; ++i)
        chargeSkill(g_alTE[i]);
    // The places are few and fixed: unrolled, each kept place's charge is a
    // dozen instructions, a third less than in a loop.
#pragma GCC unroll 12
    for (std::int32_t lId : {g_lLT, g_lLG, g_lC, g_lRG, g_lRT})
        ChargePlace(snap, iPlace++, lId, 0);

    const std::int16_t iFront = bPass ? FrontOnPass : FrontOnRun;
#pragma GCC unroll 12
    for (std::int32_t lId : {g_lLDE, g_lLDT, g_lRDE, g_lRDT, g_lDL5, g_alILB[1], g_alILB[2]})
        ChargePlace(snap, iPlace++, lId, iFront);
    const std::int16_t iBack = bPass ? BackSevenOnPass : BackSevenOnRun;
#pragma GCC unroll 12
    for (std::int32_t lId : {g_lSLB, g_lWLB, g_alCB[1], g_alCB[2], g_lSS, g_lFS, g_lS, g_alDB[1], g_alDB[2], g_alLB[1],
                             g_alLB[2], g_alLB[3]})
        ChargePlace(snap, iPlace++, lId, iBack);

    if (GamePlayerMemo::RestingList* pResting = g_gamePlayerMemo.Resting())
        RestTheResting(*pResting);
    else
        RecoverBenchEnergy();
}

namespace {

// Every slot of the snap's lineup, both sides, as IsOnField reads them.
std::array<std::int32_t, kLineupPlaces> OnFieldIds() {
    return {g_lQB, g_lRB, g_lFB, g_alWR[1], g_alWR[2], g_alWR[3], g_alWR[4], g_alWR[5], g_alTE[1],
            g_alTE[2], g_alTE[3], g_lLT, g_lLG, g_lC, g_lRG, g_lRT, g_lLDE, g_lLDT, g_lRDE, g_lRDT,
            g_lDL5, g_alILB[1], g_alILB[2], g_lSLB, g_lWLB, g_alCB[1], g_alCB[2], g_lSS, g_lFS, g_lS,
            g_alDB[1], g_alDB[2], g_alLB[1], g_alLB[2], g_alLB[3]};
}

bool Contains(const std::array<std::int32_t, kLineupPlaces>& alIds, std::int32_t lPlayerId) {
    bool bFound = false;
    for (const std::int32_t lId : alIds)
        bFound |= lId == lPlayerId;
    return bFound;
}

// The snap's lineup as a small open-addressed table of ids, for the bench
// recovery that asks of every game line whether its player is on the field.
// From one snap to the next the lineup seldom changes, so the table is made
// again only when it does.
class BenchPassLineup {
public:
    void Update(const std::array<std::int32_t, kLineupPlaces>& alOnField) {
        if (alOnField == m_alRead)
            return;
        m_alRead = alOnField;
        m_alSlots.fill(0);
        for (const std::int32_t lId : alOnField) {
            if (lId <= 0)
                continue; // no line has such an id
            std::size_t h = Slot(lId);
            while (m_alSlots[h] != 0 && m_alSlots[h] != lId)
                h = (h + 1) & kMask;
            m_alSlots[h] = lId;
        }
    }
    bool Has(std::int32_t lId) const {
        for (std::size_t h = Slot(lId); m_alSlots[h] != 0; h = (h + 1) & kMask)
            if (m_alSlots[h] == lId)
                return true;
        return false;
    }

private:
    static constexpr std::size_t kSlots = 128; // a power of two, over thrice the lineup
    static constexpr std::size_t kMask = kSlots - 1;
    static std::size_t Slot(std::int32_t lId) { return static_cast<std::uint32_t>(lId) & kMask; }
    std::array<std::int32_t, kLineupPlaces> m_alRead{};
    std::array<std::int32_t, kSlots> m_alSlots{};
};

BenchPassLineup g_benchPassLineup;

std::int16_t BenchGain(std::int16_t iEnergy) {
    if (iEnergy >= 91) return 1;
    if (iEnergy >= 81) return 2;
    if (iEnergy >= 71) return 3;
    if (iEnergy >= 61) return 4;
    return 5;
}

// The bench recovery of a snap just charged, over the resting list: a line at
// 100 is left alone, and the snap's lineup is everybody it charged, so the
// lines of the rest of the game need not be walked. A line back at 100 and off
// the field leaves the list until a charge brings it back.
// Each line's recovery is its own, so the list's order does not matter: those
// that stay close up in one pass.
void RestTheResting(GamePlayerMemo::RestingList& v) {
    const std::uint32_t iSnap = g_gamePlayerMemo.Snap();
    auto itKept = v.begin();
    for (GamePlayerMemo::Entry* e : v) {
        if (e->iOnFieldAt != iSnap) {
            clsGameStats& oLine = *e->pLine;
            if (oLine.Energy < 100)
                oLine.Energy = static_cast<std::int16_t>(oLine.Energy + BenchGain(oLine.Energy));
            if (oLine.Energy >= 100) {
                e->bResting = false;
                continue;
            }
        }
        *itKept++ = e;
    }
    v.KeepBefore(itKept);
}

} // namespace

void RecoverBenchEnergy() {
    g_benchPassLineup.Update(OnFieldIds());
    for (const auto& p : g_oGameStats) {
        if (p->Energy >= 100 || (p->GameId > 0 && g_benchPassLineup.Has(p->GameId)))
            continue;
        p->Energy = static_cast<std::int16_t>(p->Energy + BenchGain(p->Energy));
    }
}

std::int16_t IsOnField(std::int32_t lPlayerId) {
    if (lPlayerId <= 0)
        return 0;
    return Contains(OnFieldIds(), lPlayerId) ? 1 : 0;
}

namespace {

using RosterWalk = ActivePlayer;

bool g_bRosterMemo = false;
std::unordered_map<std::int16_t, std::vector<RosterWalk>> g_rosterWalks; // by team id

// A reset of knocks can change only a player whose Health is 0 and whose
// TimeInjured is not.
bool IsMarked(const clsPlayer& p) { return p.Health == 0 && p.TimeInjured != 0; }

// While the memo lives, each team's marked players as its last reset of knocks
// left them, with the part of the injury check's notes taken in since.
struct MarkedWalk {
    std::vector<RosterWalk> vMarked;
    std::size_t iNotesRead = 0;
};
std::unordered_map<std::int16_t, MarkedWalk> g_markedWalks; // by team id
std::vector<std::int32_t> g_vConditionNotes;                // the players the check changed, in turn

// The coordinators' game-plan gap of an offence against a defence. While a
// game's snaps run (the memo lives) it is found once for each side's offence:
// no coordinator or game-plan rating changes during a game.
struct CoachingGap {
    std::int16_t iOffTeam = 0, iDefTeam = 0;
    int iGap = 0;
    bool bKept = false;
};
std::array<CoachingGap, 2> g_aCoachingGaps{};

int FindCoachingGap(std::int16_t iOffTeam, std::int16_t iDefTeam) {
    const auto pOff = modGlobals::g_oTeams->ItemById(iOffTeam);
    const auto pDef = modGlobals::g_oTeams->ItemById(iDefTeam);
    const auto pOC = pOff ? modGlobals::g_oCoaches->ItemById(pOff->OffCoord) : nullptr;
    const auto pDC = pDef ? modGlobals::g_oCoaches->ItemById(pDef->DefCoord) : nullptr;
    return (pOC ? pOC->OffGameplan : 0) - (pDC ? pDC->DefGameplan : 0);
}

int CoachingGapOf(std::int16_t iOffTeam, std::int16_t iDefTeam) {
    if (!g_bRosterMemo)
        return FindCoachingGap(iOffTeam, iDefTeam);
    for (const CoachingGap& c : g_aCoachingGaps)
        if (c.bKept && c.iOffTeam == iOffTeam && c.iDefTeam == iDefTeam)
            return c.iGap;
    const int iGap = FindCoachingGap(iOffTeam, iDefTeam);
    for (CoachingGap& c : g_aCoachingGaps)
        if (!c.bKept) {
            c = CoachingGap{iOffTeam, iDefTeam, iGap, true};
            break;
        }
    return iGap;
}

std::vector<RosterWalk> WalkRoster(const clsTeam& oTeam) {
    std::vector<RosterWalk> v;
    const auto pRoster = oTeam.RosterPlayer();
    v.reserve(static_cast<std::size_t>(pRoster->Count()));
    for (const auto& pEntry : *pRoster) {
        // The league keeps its players through a game: the walk need not share them.
        clsPlayer* pPlayer = modGlobals::g_oPlayers->Lookup(pEntry->lId);
        if (pPlayer && pPlayer->Active == 1)
            v.push_back({pPlayer, nullptr});
    }
    return v;
}

// The walk the memo keeps for the team, or a fresh one in vScratch.
std::vector<RosterWalk>& Walk(const clsTeam& oTeam, std::vector<RosterWalk>& vScratch) {
    if (!g_bRosterMemo) {
        vScratch = WalkRoster(oTeam);
        return vScratch;
    }
    auto it = g_rosterWalks.find(oTeam.Id);
    if (it == g_rosterWalks.end())
        it = g_rosterWalks.emplace(oTeam.Id, WalkRoster(oTeam)).first;
    return it->second;
}

} // namespace

namespace {

// The reset of one player's line at a change of possession, by his injury
// report, his energy and the quarter; true when it brings a line at 100 below.
[[gnu::always_inline]] inline bool ResetEnergy(std::int16_t iReport, clsGameStats& oLine, std::int16_t iQuarter) {
    // Threshold, then the value at or above it (or in the first quarter), in
    // quarters 2 and 3, and from the fourth on.
    struct Row {
        std::int16_t iAtOrAbove, iFresh, iMiddle, iLate;
    };
    static constexpr Row kRows[] = {{95, 100, 95, 90}, {90, 95, 90, 85}, {85, 90, 85, 85}, {85, 85, 85, 80}};
    // A fit player at full energy (most of a roster) stays as he is.
    if (iReport <= 0 && oLine.Energy == 100)
        return false;
    const Row& r = kRows[iReport >= 3 ? 3 : iReport <= 0 ? 0 : iReport];
    const bool bWasFresh = oLine.Energy >= 100;
    if (oLine.Energy >= r.iAtOrAbove || iQuarter <= 1)
        oLine.Energy = r.iFresh;
    else if (iQuarter <= 3)
        oLine.Energy = r.iMiddle;
    else
        oLine.Energy = r.iLate;
    return bWasFresh && oLine.Energy < 100;
}

// While the memo lives, what a team's reset visits once a walk of the whole
// roster has made every line and given each player an entry marked with the
// team. A line is below 100 only while it rests (no line goes above 100), so
// the reset need visit only the team's resting lines and its injured players
// at 100: any other player is fit at 100, and the reset leaves him as he is.
struct ResetVisits {
    // Those injured when the walk was made and those the injury check has
    // noted since (some perhaps twice, or fit again: the reset tells).
    std::vector<GamePlayerMemo::Entry*> vInjured;
    std::size_t iNotesRead = 0;
};
// By team id; none for a team whose players could not all be marked (one in
// the walk twice or in both teams' walks, or a full memo): its walk is whole.
std::unordered_map<std::int16_t, std::optional<ResetVisits>> g_resetVisits;

std::optional<ResetVisits> MarkForResets(std::int16_t iTeam, const std::vector<RosterWalk>& vWalk) {
    ResetVisits visits;
    for (const RosterWalk& w : vWalk) {
        GamePlayerMemo::Entry* e = g_gamePlayerMemo.Find(w.pPlayer->Id);
        if (!e || e->iResetTeam != 0)
            return std::nullopt;
        e->iResetTeam = iTeam;
        e->pPlayer = w.pPlayer;
        g_gamePlayerMemo.KnowLine(*e, *w.pLine);
        if (w.pPlayer->InjuryReport > 0)
            visits.vInjured.push_back(e);
    }
    visits.iNotesRead = g_vConditionNotes.size();
    return visits;
}

} // namespace

RosterWalkMemo::RosterWalkMemo() {
    g_rosterWalks.clear();
    g_resetVisits.clear();
    g_markedWalks.clear();
    g_vConditionNotes.clear();
    g_aCoachingGaps = {};
    g_gamePlayerMemo.Start(true);
    g_bRosterMemo = true;
    // The game set-up's lines below 100 (the injured) rest from the first snap.
    for (const auto& p : g_oGameStats)
        if (p->Energy < 100)
            g_gamePlayerMemo.NoteResting(g_gamePlayerMemo.Find(p->GameId), *p);
}

RosterWalkMemo::~RosterWalkMemo() {
    g_bRosterMemo = false;
    g_gamePlayerMemo.Start(false);
    g_rosterWalks.clear();
    g_resetVisits.clear();
    g_markedWalks.clear();
    g_vConditionNotes.clear();
    g_aCoachingGaps = {};
}

std::span<const ActivePlayer> MarkedPlayers(const clsTeam& oTeam, std::vector<ActivePlayer>& vScratch) {
    std::vector<RosterWalk> vWalk;
    if (!g_bRosterMemo) {
        for (const RosterWalk& w : Walk(oTeam, vWalk))
            if (IsMarked(*w.pPlayer))
                vScratch.push_back(w);
        return vScratch;
    }
    auto it = g_markedWalks.find(oTeam.Id);
    if (it == g_markedWalks.end()) {
        it = g_markedWalks.try_emplace(oTeam.Id).first;
        for (const RosterWalk& w : Walk(oTeam, vWalk))
            if (IsMarked(*w.pPlayer))
                it->second.vMarked.push_back(w);
        it->second.iNotesRead = g_vConditionNotes.size();
        return it->second.vMarked;
    }
    MarkedWalk& m = it->second;
    // Those the last reset cleared leave the list; those the check has marked
    // since join it (the order does not matter: a reset of one player reads
    // nothing of another).
    std::erase_if(m.vMarked, [](const RosterWalk& w) { return !IsMarked(*w.pPlayer); });
    if (m.iNotesRead == g_vConditionNotes.size())
        return m.vMarked;
    const std::vector<RosterWalk>& vAll = Walk(oTeam, vWalk);
    for (; m.iNotesRead < g_vConditionNotes.size(); ++m.iNotesRead) {
        const std::int32_t lId = g_vConditionNotes[m.iNotesRead];
        const auto known = [lId](const RosterWalk& w) { return w.pPlayer->Id == lId; };
        if (std::any_of(m.vMarked.begin(), m.vMarked.end(), known))
            continue;
        for (const RosterWalk& w : vAll)
            if (w.pPlayer->Id == lId) {
                if (IsMarked(*w.pPlayer))
                    m.vMarked.push_back(w);
                break;
            }
    }
    return m.vMarked;
}

void NoteConditionChanged(std::int32_t lPlayerId) {
    if (g_bRosterMemo)
        g_vConditionNotes.push_back(lPlayerId);
}

void RestoreTeamEnergy(const clsTeam& oTeam) {
    const std::int16_t iQuarter = modGlobals::g_oGameInfo->iQuarter;
    GamePlayerMemo::RestingList* pResting = g_bRosterMemo ? g_gamePlayerMemo.Resting() : nullptr;
    const auto itVisits = pResting ? g_resetVisits.find(oTeam.Id) : g_resetVisits.end();
    if (itVisits != g_resetVisits.end() && itVisits->second) {
        ResetVisits& visits = *itVisits->second;
        // The resting lines first: this reset adds to them only lines it
        // brings below 100 from 100, and those are injured players' at 100.
        for (std::size_t i = 0; i < pResting->size(); ++i) {
            GamePlayerMemo::Entry& e = *(*pResting)[i];
            if (e.iResetTeam == oTeam.Id)
                ResetEnergy(e.pPlayer->InjuryReport, *e.pLine, iQuarter);
        }
        for (; visits.iNotesRead < g_vConditionNotes.size(); ++visits.iNotesRead) {
            GamePlayerMemo::Entry* e = g_gamePlayerMemo.Find(g_vConditionNotes[visits.iNotesRead]);
            if (e && e->iResetTeam == oTeam.Id && e->pPlayer->InjuryReport > 0)
                visits.vInjured.push_back(e);
        }
        // An injured player's reset leaves him below 100: one still at 100
        // was not among the resting lines.
        for (GamePlayerMemo::Entry* e : visits.vInjured)
            if (e->pLine->Energy == 100 && e->pPlayer->InjuryReport > 0 &&
                ResetEnergy(e->pPlayer->InjuryReport, *e->pLine, iQuarter))
                g_gamePlayerMemo.NoteResting(e, *e->pLine);
        return;
    }
    std::vector<RosterWalk> vScratch;
    std::vector<RosterWalk>& vWalk = Walk(oTeam, vScratch);
    for (RosterWalk& w : vWalk) {
        // The line is found (or made) when first needed, in roster order.
        if (!w.pLine)
            w.pLine = LineOf(w.pPlayer->Id);
        // A line below 100 already rests; an injured player's fresh line now joins it.
        if (ResetEnergy(w.pPlayer->InjuryReport, *w.pLine, iQuarter) && g_gamePlayerMemo.Active())
            g_gamePlayerMemo.NoteResting(g_gamePlayerMemo.Find(w.pPlayer->Id), *w.pLine);
    }
    // Every line of the walk is made now: the next reset visits only those it
    // may change.
    if (g_bRosterMemo && !g_resetVisits.contains(oTeam.Id))
        g_resetVisits.emplace(oTeam.Id, MarkForResets(oTeam.Id, vWalk));
}

std::int16_t CoachingMatchupBonus(std::int16_t iOffTeam, std::int16_t iDefTeam) {
    const int g = CoachingGapOf(iOffTeam, iDefTeam);
    if (g > 30) return static_cast<std::int16_t>(modRandom::RandomInteger(9, 18));
    if (g > 20) return static_cast<std::int16_t>(modRandom::RandomInteger(5, 15));
    if (g > 10) return static_cast<std::int16_t>(modRandom::RandomInteger(5, 10));
    if (g > 0) return static_cast<std::int16_t>(modRandom::RandomInteger(1, 5));
    if (g == 0) return 0;
    if (g >= -10) return static_cast<std::int16_t>(-modRandom::RandomInteger(1, 5));
    if (g >= -20) return static_cast<std::int16_t>(-modRandom::RandomInteger(5, 10));
    if (g >= -30) return static_cast<std::int16_t>(-modRandom::RandomInteger(5, 15));
    return static_cast<std::int16_t>(-modRandom::RandomInteger(9, 18));
}

void InitPlayMatchupTable() {
    g_aiMatchup = {};
    for (std::size_t d = 1; d <= 13; ++d)
        for (std::size_t o = 1; o <= 11; ++o)
            g_aiMatchup[o][d] = kMatchups[d - 1][o - 1];
}

std::int16_t GetPlayMatchup(std::int16_t iOffFamily, std::int16_t iDefFamily) {
    if (iOffFamily < 0 || iOffFamily > 11 || iDefFamily < 0 || iDefFamily > 13)
        return 0;
    return g_aiMatchup[static_cast<std::size_t>(iOffFamily)][static_cast<std::size_t>(iDefFamily)];
}

void ApplyPlayMatchup(std::int16_t iScore) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    int b;
    if (iScore > 80) b = 3;
    else if (iScore > 40) b = 2;
    else if (iScore > 0) b = 1;
    else if (iScore >= -40) b = -1;
    else if (iScore >= -80) b = -2;
    else b = -3;

    const clsOffPlay* pOff = modGlobals::g_oOffPlays->Lookup(g.iOffensePlay);
    const clsDefPlay* pDef = modGlobals::g_oDefPlays->Lookup(g.iDefensePlay);
    const std::int16_t iOffFamily = pOff ? pOff->PlayCode : std::int16_t{0};
    const std::int16_t iDefFamily = pDef ? pDef->PlayCode : std::int16_t{0};
    int e = GetPlayMatchup(iOffFamily, iDefFamily);
    const bool bRun = (pOff ? pOff->PlayType : 0) < 3;
    const std::int16_t iFocus = pDef ? pDef->PlayType : std::int16_t{0};
    if (iFocus == 1)
        e += bRun ? (iDefFamily < 8 ? -2 : -1) : 1;
    else if (iFocus == 3)
        e += bRun ? 1 : -1;

    // Defence 2, neither 0, offence 1, on a line from the defence to the offence.
    int iState = g.iAdvantage == 1 ? 1 : g.iAdvantage == 2 ? -1 : 0;
    if ((iState == -1 && e < 0) || (iState == 1 && e > 0)) {
        g.iAdvantage = iState == 1 ? 1 : 2;
        return;
    }
    // Thresholds by e (2, 1, -1, -2) and band (3, 2, 1, -1, -2, -3).
    static constexpr int kThreshold[4][6] = {
        {75, 70, 65, 60, 55, 50}, {55, 50, 45, 40, 35, 30}, {30, 35, 40, 45, 50, 55}, {50, 55, 60, 65, 70, 75}};
    const int iCol = b > 0 ? 3 - b : 2 - b; // 3->0, 2->1, 1->2, -1->3, -2->4, -3->5
    bool bStep = false;
    if (e == 3 || e == -3) {
        bStep = true;
    } else if (e == 2 || e == 1 || e == -1 || e == -2) {
        const int iRow = e == 2 ? 0 : e == 1 ? 1 : e == -1 ? 2 : 3;
        bStep = modRandom::RandomInteger(1, 100) < kThreshold[iRow][iCol];
    }
    if (bStep)
        iState += e > 0 ? 1 : -1;
    if (iState > 1) iState = 1;
    if (iState < -1) iState = -1;
    g.iAdvantage = iState == 1 ? 1 : iState == -1 ? 2 : 0;
}

} // namespace modSimProbabilities
