#pragma once
// The frame every depth-chart filler shares, and the description of a filler as
// data. Used only by the modDepthChartAI files.
//
// A filler owns one to three slots of one chart. It runs:
//  1. the lock pass: each locked entry keeps its player while he can still
//     play; a lost player's lock is cleared and his entry is filled like a free one;
//  2. the scan of the roster in its order, with the member's tests;
//  3. the score: a base rating, the potential blend, then injury penalties;
//  4. the ranking: a top list (the first player met keeps the better place on
//     equal scores, and a score of 0 or less never enters) or a full sort by
//     modRosterAI::SortIdsByScore, highest first (low scores stay in);
//  5. the dealing of the ranking over the free entries.
#include "common/SortEntry.h"
#include "core/modGlobals.h"
#include "playbook/modDepthChartAI.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace modDepthChartAI::frame {

// --- Positions ---

enum ePos : std::int16_t {
    QB = 1, RB = 2, FB = 3, WR = 4, TE = 5, OT = 6, OG = 7, C = 8, DE = 9, DT = 10,
    ILB = 11, OLB = 12, CB = 13, FS = 14, SS = 15, K = 16, P = 17
};

// A set of position codes.
struct Positions {
    std::uint32_t uMask = 0;
    constexpr Positions() = default;
    constexpr Positions(std::initializer_list<ePos> list) {
        for (ePos e : list)
            uMask |= 1u << e;
    }
    // The bit of a position code; 0 for a code no set can hold.
    static constexpr std::uint32_t BitOf(std::int16_t iPos) { return iPos >= 0 && iPos < 32 ? 1u << iPos : 0u; }
    static constexpr Positions Any() {
        Positions all;
        all.uMask = ~0u;
        return all;
    }
    static constexpr Positions AllBut(ePos e) {
        Positions all = Any();
        all.uMask &= ~(1u << e);
        return all;
    }
};

// --- The team, the stage and the week ---

// The potential blends: how much of a player's future overall F goes into his
// score beside the base rating X.
enum class eBlend : std::int16_t {
    None,        // X
    Standard,    // 0.8 X + 0.2 F; late in a losing season 0.6 X + 0.4 F
    Quarterback, // X + 0.1 F; in weeks 12 to 15 of the season 0.8 X + 0.2 F, losing 0.6 X + 0.4 F
    Line,        // 0.8 X + 0.2 F; late in the season X, losing 0.6 X + 0.4 F
    Defence,     // X; late in a losing season 0.6 X + 0.4 F
};

// The share of the base rating and of the future overall in a blended score.
struct BlendWeights {
    double dBase, dFuture;
};

// One roster entry with its player's record (nullptr when the id names no
// player). Not shared: the player list keeps every record alive, and no filler
// takes a player out of it. uPosBit is his position as a Positions bit (0 with
// no player, or a position outside the set): every filler scans the whole
// roster for its few positions, and most entries fail that test without the
// player's record being read. No filler moves a player to another position.
struct RosterRecord {
    std::int32_t lId = 0;
    const clsPlayer* pPlayer = nullptr;
    std::uint32_t uPosBit = 0;
};
using RosterRecords = std::vector<RosterRecord>;

struct FillContext {
    std::shared_ptr<clsTeam> pTeam;
    std::string sTeamId;
    // The team's roster in its order, records resolved.
    std::shared_ptr<const RosterRecords> pRoster;

    // The team's context, or an empty team pointer when the id names no team.
    static FillContext For(const std::string& sTeamId);
    // The context an open scope made for this very team id, else nullptr.
    static const FillContext* Open(const std::string& sTeamId);
    // The stage, the week and the team's wins the blends weigh by.
    void SetSeason(std::string_view sStage, std::int16_t iWeek, std::int16_t iWins);
    double Blend(eBlend eKind, double dBase, double dFuture) const;
    // The weights Blend gives a kind in this context, found once for all the
    // players a member scores.
    BlendWeights WeightsOf(eBlend eKind) const;

private:
    // What the blends read of the stage, the week and the record, found once
    // by SetSeason: every score of every filler blends.
    bool m_bLateWeeks = false;        // weeks 9 to 17 of any stage but the offseason
    bool m_bQuarterbackWeeks = false; // weeks 12 to 15 of the season
    bool m_bLosing = false;           // fewer wins than half the week, rounded half to even
};

// While one lives, the contexts of its team share one resolved roster: every
// filler of a refill scans the same roster, and looking each player up again
// for each of them was a good part of a game's time. Fillers change charts and
// flags on the records, never who is on the roster, so the table stays true.
// The scope also keeps the whole context its fillers would each have made
// again: no filler changes the team list, the stage, the week or a team's
// wins, so the team and the blends' reading of the season stay as found.
// Scopes nest; an inner one for the team already resolved keeps the outer table.
class RosterScope {
public:
    explicit RosterScope(const std::string& sTeamId);
    ~RosterScope();
    RosterScope(const RosterScope&) = delete;
    RosterScope& operator=(const RosterScope&) = delete;

    // The team's roster: the table of an open scope for it, else one resolved now.
    static std::shared_ptr<const RosterRecords> RecordsOf(const clsTeam& team);

private:
    friend struct FillContext;
    const RosterScope* m_pOuter = nullptr;
    const clsTeam* m_pTeam = nullptr;
    std::shared_ptr<const RosterRecords> m_pRoster;
    FillContext m_context; // empty team pointer when the id names no team
};

// --- Scores ---

// Points taken off a "Questionable" (2) and a "Doubtful" (3) player.
struct Penalty {
    std::int16_t iQuestionable = 0;
    std::int16_t iDoubtful = 0;
};
inline constexpr Penalty kInjuryPenalty{10, 20};
inline constexpr Penalty kNoPenalty{0, 0};

using BaseRating = double (*)(const clsPlayer&);
// A rule between the blend and the injury penalty (the wing back's position penalty).
using AfterBlend = double (*)(const clsPlayer&, double);

// --- Rankings ---

enum class eRanking : std::int16_t { TopList, FullSort };

// The candidates in order, best first; a place past the last candidate holds id 0.
class Ranking {
public:
    // A top list of iPlaces places of which the first iCompared take part in
    // the comparison.
    static Ranking Top(std::int16_t iPlaces, std::int16_t iCompared);
    // A full sort with room for every player of the roster; iPlaces > 0: only
    // places 1 to iPlaces are read, and only they need be in order.
    static Ranking Sorted(std::int32_t lRoom, std::int16_t iPlaces = 0);

    [[gnu::always_inline]] void Offer(std::int32_t lId, double dScore) {
        // Most players offered to a top list beat none of its compared places
        // (they stand best first): that test is made here, without a call.
        if (m_eKind == eRanking::TopList &&
            (m_iCompared <= 0 || !(dScore > m_entries[static_cast<std::size_t>(m_iCompared)].dScore)))
            return;
        Place(lId, dScore);
    }
    // Sorts a full-sort ranking; a top list is always in order.
    void Finish();
    // Replaces place 1 (the quarterback taken off redshirt).
    void SetFirst(std::int32_t lId);
    // The id at place k (1 up), 0 past the end.
    std::int32_t At(std::int32_t k) const;
    // Walks from place k and returns the place of the first id that fSkip does
    // not pass over, or of the first empty place.
    template <class Skip>
    std::int32_t FindFrom(std::int32_t k, Skip&& fSkip) const {
        for (;; ++k) {
            const std::int32_t lId = At(k);
            if (lId == 0 || !fSkip(lId))
                return k;
        }
    }

private:
    // Offer for a candidate that takes a place (or any of a full sort).
    void Place(std::int32_t lId, double dScore);

    eRanking m_eKind = eRanking::TopList;
    std::int16_t m_iCompared = 0;
    std::int16_t m_iSortedPlaces = 0; // full sort: the places read, 0 for all
    std::int32_t m_lCount = 0;       // full sort: candidates appended
    std::vector<SortEntry> m_entries; // 1-based
};

// --- Chart access, the same for the three charts ---

inline clsOffDepth& ChartOf(const clsTeam& team, const clsOffDepth*) { return *team.OffDepth(); }
inline clsDefDepth& ChartOf(const clsTeam& team, const clsDefDepth*) { return *team.DefDepth(); }
inline clsSTDepth& ChartOf(const clsTeam& team, const clsSTDepth*) { return *team.STDepth(); }
template <class Chart>
Chart& ChartOf(const FillContext& ctx) {
    return ChartOf(*ctx.pTeam, static_cast<const Chart*>(nullptr));
}

// One entry of a chart.
template <class Chart>
struct Target {
    typename Chart::eSlot eSlot{};
    std::int16_t iEntry = 0;
};

// The kept ids of one slot: entry e holds the id of the locked player kept
// there, else 0; bLost marks the entries whose lock this run cleared.
struct Kept {
    std::array<std::int32_t, 6> alId{};
    std::array<bool, 6> abLost{};
    bool bAny = false; // some entry keeps its player (most slots keep none)
    bool Holds(std::int32_t lId) const {
        if (!bAny)
            return false;
        for (std::size_t e = 1; e < alId.size(); ++e)
            if (alId[e] != 0 && alId[e] == lId)
                return true;
        return false;
    }
};

template <class Chart>
Kept LockPass(const FillContext& ctx, Chart& chart, typename Chart::eSlot eSlot) {
    Kept kept;
    for (std::int16_t e = 1; e <= Chart::LockableEntries(eSlot); ++e) {
        if (chart.GetSlotLock(eSlot, e) != 1)
            continue;
        kept.alId[e] = GetAvailablePlayerId(chart.GetSlotEntry(eSlot, e), ctx.sTeamId);
        kept.bAny = kept.bAny || kept.alId[e] != 0;
        if (kept.alId[e] == 0) {
            chart.ResetSlotLock(eSlot, e);
            kept.abLost[e] = true;
        }
    }
    return kept;
}

// Which charts' PlayerTaken keeps a player out of the scan.
enum eTaken : std::uint8_t { kTakenNone = 0, kTakenST = 1, kTakenOff = 2, kTakenDef = 4 };

// How a member treats the players kept by its locks.
enum class eKept : std::int16_t {
    NotCandidates,   // the kept ids of all its slots are left out of the scan
    FirstSlotOnly,   // only those of its first slot are left out
    StayCandidates,  // they stay in the ranking; the dealing passes over them in their own slot
};

// How a member deals its ranking out.
enum class eDealing : std::int16_t {
    Cursor,         // the k-th free entry takes place k
    RunningPointer, // each free entry takes the next place past the last pick not kept in the slot
    PairA,          // two slots by the pair rules (see the exclusion table)
    PairB,
    PairC,
    PairD,
    Own,            // the member's own steps
};

// A member that finds no candidate: Fill writes 0 into its free entries; Stop
// writes nothing, except that an entry whose locked player was lost this run
// is emptied rather than left holding him.
enum class eNoCandidate : std::int16_t { Fill, Stop };

// A filler as data.
template <class Chart>
struct Member {
    using eSlot = typename Chart::eSlot;
    std::array<eSlot, 3> aSlots{};
    std::int16_t nSlots = 1;
    bool bLockPass = true;
    Positions positions;
    std::int16_t iInjuryBelow = 4;              // InjuryReport must be below this
    std::uint8_t uTaken = kTakenNone;
    eKept kept = eKept::NotCandidates;
    std::array<Target<Chart>, 5> aNotIn{};      // players in these entries are no candidates
    std::int16_t nNotIn = 0;
    BaseRating pBase = nullptr;
    eBlend blend = eBlend::None;
    Penalty penalty = kInjuryPenalty;
    Positions plain;                            // positions scored by the base alone: no blend, no penalty
    AfterBlend pAfterBlend = nullptr;
    double dFloor = 0;                          // a score of 0 or less becomes this (0: no floor)
    eRanking ranking = eRanking::TopList;
    std::int16_t iPlaces = 5;
    std::int16_t iCompared = 5;
    std::int16_t iSortedPlaces = 0;             // a full sort's places read (0: all of them)
    eDealing dealing = eDealing::Cursor;
    eNoCandidate noCandidate = eNoCandidate::Fill;
};

// What the first four steps leave for the dealing.
struct Prepared {
    std::array<Kept, 3> kept{};
    Ranking ranking; // no places until the scan sets it
    std::int32_t lCandidates = 0;
};

// The score of a player: the blend of the base rating and his future
// overall by the weights, the rule after the blend, then the injury penalty.
// Inline in every scan: a refill scores some four hundred players a team.
[[gnu::always_inline]] inline double ScoreOf(const BlendWeights& w, const clsPlayer& p, BaseRating pBase, Penalty penalty,
                      AfterBlend pAfterBlend = nullptr) {
    const double dBase = pBase(p);
    double dScore = w.dBase * dBase + w.dFuture * p.FutureOverall;
    if (pAfterBlend)
        dScore = pAfterBlend(p, dScore);
    if (p.InjuryReport == 2)
        dScore -= penalty.iQuestionable;
    else if (p.InjuryReport == 3)
        dScore -= penalty.iDoubtful;
    return dScore;
}

// Steps 1 to 4 for a member; fExclude(player) can leave further players out.
template <class Chart, class Exclude>
Prepared Prepare(const FillContext& ctx, const Member<Chart>& m, Exclude&& fExclude) {
    Chart& chart = ChartOf<Chart>(ctx);
    Prepared prep;
    if (m.bLockPass)
        for (std::int16_t s = 0; s < m.nSlots; ++s)
            prep.kept[s] = LockPass(ctx, chart, m.aSlots[s]);

    // Entries whose players are no candidates, as they stand now.
    std::array<std::int32_t, std::tuple_size_v<decltype(m.aNotIn)>> alNotIn{};
    for (std::int16_t i = 0; i < m.nNotIn; ++i)
        alNotIn[static_cast<std::size_t>(i)] = chart.GetSlotEntry(m.aNotIn[i].eSlot, m.aNotIn[i].iEntry);

    // The charts whose jobs keep players out, found once for the scan.
    const clsSTDepth* pTakenST = (m.uTaken & kTakenST) ? ctx.pTeam->STDepth().get() : nullptr;
    const clsOffDepth* pTakenOff = (m.uTaken & kTakenOff) ? ctx.pTeam->OffDepth().get() : nullptr;
    const clsDefDepth* pTakenDef = (m.uTaken & kTakenDef) ? ctx.pTeam->DefDepth().get() : nullptr;

    const RosterRecords& roster = *ctx.pRoster;
    const auto lRoster = static_cast<std::int32_t>(roster.size());
    prep.ranking = m.ranking == eRanking::TopList ? Ranking::Top(m.iPlaces, m.iCompared) : Ranking::Sorted(lRoster, m.iSortedPlaces);
    const BlendWeights weights = ctx.WeightsOf(m.blend);
    // Most slots keep no locked player: then no candidate is asked about them.
    bool bAnyKept = false;
    for (std::int16_t s = 0; s < m.nSlots; ++s)
        bAnyKept = bAnyKept || prep.kept[s].bAny;
    for (const RosterRecord& record : roster) {
        // A roster entry without a player, or at another position: pass over it.
        if ((record.uPosBit & m.positions.uMask) == 0)
            continue;
        const std::int32_t lId = record.lId;
        const clsPlayer& p = *record.pPlayer;
        if (p.Active != 1 || p.InjuryReport >= m.iInjuryBelow)
            continue;
        if (bAnyKept && m.kept == eKept::NotCandidates) {
            bool bKept = false;
            for (std::int16_t s = 0; s < m.nSlots; ++s)
                bKept = bKept || prep.kept[s].Holds(lId);
            if (bKept)
                continue;
        } else if (bAnyKept && m.kept == eKept::FirstSlotOnly && prep.kept[0].Holds(lId)) {
            continue;
        }
        if (pTakenST && pTakenST->PlayerTaken(lId) != 0)
            continue;
        if (pTakenOff && pTakenOff->PlayerTaken(lId) != 0)
            continue;
        if (pTakenDef && pTakenDef->PlayerTaken(lId) != 0)
            continue;
        bool bNotIn = false;
        for (std::int16_t i = 0; i < m.nNotIn; ++i)
            bNotIn = bNotIn || (alNotIn[static_cast<std::size_t>(i)] != 0 && alNotIn[static_cast<std::size_t>(i)] == lId);
        if (bNotIn || fExclude(p))
            continue;
        ++prep.lCandidates;
        double dScore = (record.uPosBit & m.plain.uMask) != 0 ? m.pBase(p)
                                                               : ScoreOf(weights, p, m.pBase, m.penalty, m.pAfterBlend);
        if (m.dFloor != 0 && dScore <= 0)
            dScore = m.dFloor;
        prep.ranking.Offer(lId, dScore);
    }
    prep.ranking.Finish();
    return prep;
}

template <class Chart>
Prepared Prepare(const FillContext& ctx, const Member<Chart>& m) {
    return Prepare(ctx, m, [](const clsPlayer&) { return false; });
}

// --- Dealings ---

// The free entries of the slot take places kFrom, kFrom + 1, ... in turn.
template <class Chart>
void CursorFill(Chart& chart, typename Chart::eSlot eSlot, const Kept& kept, const Ranking& ranking,
                std::int32_t kFrom = 1) {
    std::int32_t k = kFrom;
    for (std::int16_t e = 1; e <= Chart::SlotEntries(eSlot); ++e) {
        if (kept.alId[e] != 0)
            continue;
        chart.SetSlotEntry(eSlot, e, ranking.At(k));
        ++k;
    }
}

// Each free entry takes the first place from the pointer whose player is not
// kept in the slot; the pointer then moves past him.
template <class Chart>
void RunningPointerFill(Chart& chart, typename Chart::eSlot eSlot, const Kept& kept, const Ranking& ranking) {
    std::int32_t k = 1;
    for (std::int16_t e = 1; e <= Chart::SlotEntries(eSlot); ++e) {
        if (kept.alId[e] != 0)
            continue;
        const std::int32_t kFound = ranking.FindFrom(k, [&](std::int32_t lId) { return kept.Holds(lId); });
        chart.SetSlotEntry(eSlot, e, ranking.At(kFound));
        k = kFound + 1;
    }
}

// Entries of one slot of a deal that a pick passes over. A bound of 1 or more
// is an entry number; 0 or less counts back from the entry e being picked
// (0 is e, -1 is e - 1). The span counts only when e is at least iFromEntry.
struct Span {
    std::int8_t iSide = -1; // 0 the first slot of the deal, 1 the second, 2 the third; -1 none
    std::int8_t iFrom = 0;
    std::int8_t iTo = 0;
    std::int8_t iFromEntry = 0;
};

// One pick of a deal: entry iEntry of slot iSide, passing over the slot's kept
// ids and the players in the spans (read from the chart at the moment of the pick).
struct DealStep {
    std::int8_t iSide = 0;
    std::int8_t iEntry = 0;
    std::array<Span, 4> aSpans{};
};

template <class Chart>
void Deal(Chart& chart, const std::array<typename Chart::eSlot, 3>& aSlots, const std::array<Kept, 3>& kept,
          const Ranking& ranking, std::span<const DealStep> steps) {
    // A span covers entries 1 to 5 at most, and a step has four spans.
    constexpr std::size_t kMostSkipped = std::tuple_size_v<decltype(DealStep::aSpans)> * 5;
    for (const DealStep& step : steps) {
        const Kept& own = kept[static_cast<std::size_t>(step.iSide)];
        if (own.alId[static_cast<std::size_t>(step.iEntry)] != 0)
            continue;
        std::array<std::int32_t, kMostSkipped> alSkip{};
        std::size_t nSkip = 0;
        for (const Span& span : step.aSpans) {
            if (span.iSide < 0 || step.iEntry < span.iFromEntry)
                continue;
            const int iFrom = std::max(span.iFrom >= 1 ? span.iFrom : step.iEntry + span.iFrom, 1);
            const int iTo = std::min(span.iTo >= 1 ? span.iTo : step.iEntry + span.iTo, 5);
            for (int e = iFrom; e <= iTo; ++e)
                alSkip[nSkip++] =
                    chart.GetSlotEntry(aSlots[static_cast<std::size_t>(span.iSide)], static_cast<std::int16_t>(e));
        }
        const std::int32_t k = ranking.FindFrom(1, [&](std::int32_t lId) {
            if (own.Holds(lId))
                return true;
            for (std::size_t i = 0; i < nSkip; ++i)
                if (alSkip[i] == lId)
                    return true;
            return false;
        });
        chart.SetSlotEntry(aSlots[static_cast<std::size_t>(step.iSide)], step.iEntry, ranking.At(k));
    }
}

// The steps of the pair rules for slots L (side 0) and R (side 1): L 1, R 1,
// then L e and R e for e = 2 to 5 (none for a dealing without pair rules).
std::span<const DealStep> PairSteps(eDealing eRule);

// Steps 1 to 5 for a member with a standard dealing.
template <class Chart>
void DealOut(const FillContext& ctx, const Member<Chart>& m, const Prepared& prep) {
    Chart& chart = ChartOf<Chart>(ctx);
    if (prep.lCandidates == 0 && m.noCandidate == eNoCandidate::Stop) {
        for (std::int16_t s = 0; s < m.nSlots; ++s)
            for (std::int16_t e = 1; e < static_cast<std::int16_t>(prep.kept[s].abLost.size()); ++e)
                if (prep.kept[s].abLost[e])
                    chart.SetSlotEntry(m.aSlots[s], e, 0);
        return;
    }
    switch (m.dealing) {
    case eDealing::Cursor:
        for (std::int16_t s = 0; s < m.nSlots; ++s)
            CursorFill(chart, m.aSlots[s], prep.kept[s], prep.ranking);
        break;
    case eDealing::RunningPointer:
        RunningPointerFill(chart, m.aSlots[0], prep.kept[0], prep.ranking);
        break;
    case eDealing::PairA:
    case eDealing::PairB:
    case eDealing::PairC:
    case eDealing::PairD:
        Deal(chart, m.aSlots, prep.kept, prep.ranking, PairSteps(m.dealing));
        break;
    case eDealing::Own:
        break;
    }
}

// Runs fFill with the team's context; a team id that names no team fills nothing.
template <class Fill>
eFillStatus WithContext(const std::string& sTeamId, Fill&& fFill) {
    if (const FillContext* pOpen = FillContext::Open(sTeamId)) {
        fFill(*pOpen);
        return eFillStatus::Filled;
    }
    const FillContext ctx = FillContext::For(sTeamId);
    if (!ctx.pTeam)
        return eFillStatus::NoTeam;
    fFill(ctx);
    return eFillStatus::Filled;
}

// The whole frame for a member with a standard dealing.
template <class Chart>
eFillStatus RunMember(const std::string& sTeamId, const Member<Chart>& m) {
    return WithContext(sTeamId, [&](const FillContext& ctx) { DealOut(ctx, m, Prepare(ctx, m)); });
}

} // namespace modDepthChartAI::frame
