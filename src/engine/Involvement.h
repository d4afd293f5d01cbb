#pragma once
// What the routines that choose the players of a snap share: the shortlist that
// ranks candidates, the pick that passes over a player who already has his share
// of something in this game, and lookups that give nothing for an empty slot.
//
// A lookup that finds nothing is how a choice learns that a slot is empty or an
// id unknown: the choosers then stop where they are and keep what they wrote.
#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "stats/clsGameStats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace involvement {

// A fresh d100.
inline std::int16_t D100() { return static_cast<std::int16_t>(modRandom::RandomInteger(1, 100)); }

// The player of an id; nothing for 0 or an id the league does not hold. Not
// shared: the league keeps its players through a game, and a snap asks for
// dozens of them (found in the game's memo once first looked up).
inline clsPlayer* PlayerOf(std::int32_t lId) { return modSimProbabilities::GamePlayer(lId); }

// The player's line of the game in play (made when missing); nothing for an empty slot.
inline clsGameStats* LineOf(std::int32_t lId) { return lId > 0 ? modSimProbabilities::GameLine(lId) : nullptr; }

// A passing down: second and 10 or more, or third and 5 or more.
inline bool IsPassingDown(const clsGameInfo& g) {
    return (g.iDown == 2 && g.iDistance >= 10) || (g.iDown == 3 && g.iDistance >= 5);
}

// Tired: his energy in this game is below 75. An empty slot is never tired.
inline bool IsTired(std::int32_t lId) {
    const auto pLine = LineOf(lId);
    return pLine && pLine->Energy < 75;
}

// The mark of a player among those a pass has seen: the low six bits of his id.
inline std::uint64_t StandingMark(std::int32_t lId) {
    return std::uint64_t{1} << (static_cast<std::uint32_t>(lId) & 63U);
}

// Nobody stands in two places: a player already in an earlier slot of the list
// leaves the later one empty, for the fill-in to close.
// An earlier slot left empty held a player who stands earlier still, so the
// players seen so far are the earlier slots as they now stand. It runs at every
// snap for both lineups, and nearly every slot holds a new player: the players
// seen are marked by their StandingMark, and only an id whose mark is already
// set is looked for among the earlier slots.
//
// One slot of that pass, with the slots before it and the marks so far. It is
// always laid out where it is used: the pass costs a few instructions a slot.
[[gnu::always_inline]] inline void KeepFirstStanding(std::int32_t* pPlace, std::int32_t* const* pEarliest,
                                                     std::int32_t* const* pEnd, std::uint64_t& llSeen) {
    const std::int32_t lId = *pPlace;
    if (lId == 0)
        return;
    const std::uint64_t llMark = StandingMark(lId);
    if ((llSeen & llMark) != 0 &&
        std::any_of(pEarliest, pEnd, [lId](const std::int32_t* pEarlier) { return *pEarlier == lId; }))
        *pPlace = 0;
    else
        llSeen |= llMark;
}
inline void ClearLaterDoubles(std::initializer_list<std::int32_t*> slots) {
    std::uint64_t llSeen = 0;
    for (auto it = slots.begin(); it != slots.end(); ++it)
        KeepFirstStanding(*it, slots.begin(), it, llSeen);
}
// The same pass over a fixed table of the slots' own addresses, laid out slot
// by slot (a lineup that runs it at every snap saves the walk through a list);
// gives the marks of the players left standing.
template <const auto& kPlaces, std::size_t... I>
[[gnu::always_inline]] inline std::uint64_t ClearLaterDoublesAt(std::index_sequence<I...>) {
    std::uint64_t llSeen = 0;
    (KeepFirstStanding(kPlaces[I], kPlaces.data(), kPlaces.data() + I, llSeen), ...);
    return llSeen;
}

// The kinds of defender the choosers score differently; None has no rule.
enum class eDefKind { None, DE, DT, ILB, OLB, CB, FS, SS };

inline eDefKind DefKindOf(std::int16_t iPos) {
    switch (iPos) {
    case 9: return eDefKind::DE;
    case 10: return eDefKind::DT;
    case 11: return eDefKind::ILB;
    case 12: return eDefKind::OLB;
    case 13: return eDefKind::CB;
    case 14: return eDefKind::FS;
    case 15: return eDefKind::SS;
    default: return eDefKind::None;
    }
}
inline bool IsLineman(eDefKind k) { return k == eDefKind::DE || k == eDefKind::DT; }
inline bool IsLinebacker(eDefKind k) { return k == eDefKind::ILB || k == eDefKind::OLB; }
inline bool IsDefensiveBack(eDefKind k) { return k == eDefKind::CB || k == eDefKind::FS || k == eDefKind::SS; }
// The kind argument of the rating getters: 1 end, inside linebacker and
// cornerback; 2 tackle, outside linebacker and free safety; 3 strong safety.
inline std::int16_t RatingKind(eDefKind k) {
    switch (k) {
    case eDefKind::DE:
    case eDefKind::ILB:
    case eDefKind::CB: return 1;
    case eDefKind::SS: return 3;
    default: return 2;
    }
}

// The best candidates of one choice, in descending order of score. A score
// enters at the first place whose score it strictly exceeds, the places below
// move down one and the last drops out; so of equal scores the one offered first
// stays ahead, and a score of 0 or less, which exceeds no empty place, never
// enters. Places are numbered from 1; an empty place holds id 0 and score 0.
template <std::size_t N>
class Shortlist {
    static_assert(N == 2 || N == 5 || N == 7, "the choices rank 2, 5 or 7 places");

public:
    void Offer(std::int32_t lId, double dScore) {
        // The scores run from high to low, so the places a score exceeds are
        // the last ones: it enters at the bottom and rises past each place it
        // exceeds, which puts it where the first such place was. (Moved this
        // way the places cost no library call per offer.)
        if (!(dScore > m_aScore[N]))
            return;
        std::size_t i = N;
        for (; i > 1 && dScore > m_aScore[i - 1]; --i) {
            m_aId[i] = m_aId[i - 1];
            m_aScore[i] = m_aScore[i - 1];
        }
        m_aId[i] = lId;
        m_aScore[i] = dScore;
    }
    std::int32_t Id(std::size_t iPlace) const { return m_aId.at(iPlace); }
    double Score(std::size_t iPlace) const { return m_aScore.at(iPlace); }
    // The shake-ups move ids only; the scores stay where they were.
    void SetId(std::size_t iPlace, std::int32_t lId) { m_aId.at(iPlace) = lId; }
    static constexpr std::size_t Places() { return N; }

private:
    std::array<std::int32_t, N + 1> m_aId{};
    std::array<double, N + 1> m_aScore{};
};

// The defenders (or blockers) a choice considers, in the order it visits them:
// at most 12 places, filled from place 1; an empty slot takes a place only
// where the choice says so. Places are numbered from 1.
class Candidates {
public:
    static constexpr std::size_t kPlaces = 12;
    // Takes the next place, even when the slot is empty.
    void Always(std::int32_t lId) {
        if (m_n < kPlaces)
            m_alId[++m_n] = lId;
    }
    // Takes the next place for a player the choice has already found by his
    // id, so that ranking him needs no second look-up.
    void Found(const clsPlayer& oPlayer, std::int32_t lId) {
        if (m_n < kPlaces) {
            m_alId[++m_n] = lId;
            m_apFound[m_n] = &oPlayer;
        }
    }
    // Takes the next place when the slot holds a player.
    void IfFilled(std::int32_t lId) {
        if (lId > 0)
            Always(lId);
    }
    std::size_t Count() const { return m_n; }
    std::int32_t Id(std::size_t iPlace) const { return m_alId.at(iPlace); }
    // The player of the place's id: the one it was found with, else looked up
    // (nothing for an id the league does not hold).
    const clsPlayer* PlayerAt(std::size_t iPlace) const {
        if (const clsPlayer* p = m_apFound.at(iPlace))
            return p;
        return PlayerOf(m_alId[iPlace]);
    }

private:
    std::array<std::int32_t, kPlaces + 1> m_alId{};
    std::array<const clsPlayer*, kPlaces + 1> m_apFound{};
    std::size_t m_n = 0;
};

// The defensive backs who blitz on the play, in the order the pass-rush lists take them.
inline void AddBlitzingBacks(Candidates& c) {
    using namespace modSimEngine;
    const std::pair<std::int32_t, std::int16_t> backs[] = {{g_alCB[1], g_aiCBBlitz[1]}, {g_alCB[2], g_aiCBBlitz[2]},
                                                           {g_lSS, g_iSSBlitz},         {g_lS, g_iSBlitz},
                                                           {g_lFS, g_iFSBlitz},         {g_alDB[1], g_aiDBBlitz[1]},
                                                           {g_alDB[2], g_aiDBBlitz[2]}};
    for (const auto& [lId, iFlag] : backs)
        if (iFlag == 1)
            c.IfFilled(lId);
}

// Scores places 1 to 11 of the list into the shortlist: score(player, kind)
// gives his score, or nothing for a defender the choice has no rule for, who
// then stays out. False when a listed player cannot be found: the choice ends.
template <std::size_t N, class Score>
bool RankCandidates(const Candidates& list, Score score, Shortlist<N>& oList) {
    for (std::size_t i = 1; i <= list.Count() && i <= 11; ++i) {
        const std::int32_t lId = list.Id(i);
        if (lId <= 0)
            continue;
        const clsPlayer* p = list.PlayerAt(i); // the list keeps him
        if (!p)
            return false;
        if (const std::optional<double> d = score(*p, DefKindOf(p->pos)))
            oList.Offer(lId, *d);
    }
    return true;
}

// The usual pick: the leader, unless he is overused, in which case a d100 of
// iCut or less still gives him the mark and anything above gives it to the
// second place.
template <std::size_t N>
std::int32_t PickAvoidingOveruse(const Shortlist<N>& oList, bool bOverused, std::int16_t iCut) {
    if (!bOverused)
        return oList.Id(1);
    return D100() <= iCut ? oList.Id(1) : oList.Id(2);
}

} // namespace involvement
