// The media and coaches polls. The score only orders the lower table; the top
// fifty move from last week's order the way poll voters move them: winners
// climb by the quality of the win, losers drop, unbeaten and one-loss teams
// are favoured, schedule strength settles close calls near the top, and the
// final poll puts the national champion first. Then both polls get points.
#include "common/modRanking.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "season/clsRankingList.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace modRanking {

namespace {

using modRandom::RandomInteger;

// One poll's fields in the ranking record and its order in the list.
struct PollFields {
    // Pointers to members let one body of code serve both polls: r.*m_f.pValue reads the media or
    // the coaches value, depending on what FieldsOf chose.
    double clsRanking::*pValue;
    std::int16_t clsRanking::*pRank;
    std::int16_t (clsRankingList::*Get)(std::int16_t) const;
    void (clsRankingList::*Set)(std::int16_t, std::int16_t);
};

// Poll 1 is the media poll; any other number gives the coaches poll.
PollFields FieldsOf(std::int16_t iPoll) {
    if (iPoll == 1)
        return {&clsRanking::MediaPollValue, &clsRanking::MediaPollRank, &clsRankingList::GetMediaPoll,
                &clsRankingList::SetMediaPoll};
    return {&clsRanking::CoachPollValue, &clsRanking::CoachPollRank, &clsRankingList::GetCoachPoll,
            &clsRankingList::SetCoachPoll};
}

constexpr std::size_t kSlots = kPollSlots;

// The working state of one poll run.
class PollRun {
public:
    // The inputs are held by reference, so they must outlive the run.
    PollRun(std::int16_t iPoll, const PollInputs& in) : m_iPoll(iPoll), m_in(in), m_f(FieldsOf(iPoll)) {}

    void Run();

private:
    std::int16_t m_iPoll;
    const PollInputs& m_in;
    PollFields m_f;
    std::int16_t W = 0;
    int n = 0;
    // Slot 0 of both lists is a dummy, so that an index is a rank. m_order changes through the
    // whole run, while m_prev stays as Scores left it.
    std::vector<std::int16_t> m_order;    // team at each position 1..n
    std::vector<std::int16_t> m_prev;     // team at each previous rank 1..n
    std::array<int, kSlots> m_pos{};      // position of each team
    std::array<double, kSlots> m_score{};
    std::array<int, kSlots> m_cat{};      // result category -3..3
    // Net places moved, which may go negative. In Climb each swap adds to one team's count and
    // takes from the other's, so a team passed twice before its turn stands at -2 gained and 2
    // dropped.
    std::array<int, kSlots> m_gained{};
    std::array<int, kSlots> m_dropped{};

    static std::size_t Ix(std::int16_t t) { return static_cast<std::size_t>(t); }
    static clsRanking& Rank(std::int16_t t) { return *modGlobals::g_oRankings->ItemById(t); }
    static int Losses(std::int16_t t) { return modGlobals::g_oTeams->ItemById(t)->TeamStanding()->TotalLosses; }
    bool Major(std::int16_t t) const { return m_in.aiMajor[Ix(t)] == 1; }
    int Cat(std::int16_t t) const { return m_cat[Ix(t)]; }
    int SR(std::int16_t t) const { return Rank(t).SchedRank; }

    // m_order and m_pos are inverses of each other. Move teams through here, or rebuild m_pos as
    // SortFrom does, or Climb starts from a stale position.
    void Swap(int p, int q) {
        std::swap(m_order[static_cast<std::size_t>(p)], m_order[static_cast<std::size_t>(q)]);
        m_pos[Ix(m_order[static_cast<std::size_t>(p)])] = p;
        m_pos[Ix(m_order[static_cast<std::size_t>(q)])] = q;
    }
    std::int16_t At(int p) const { return m_order[static_cast<std::size_t>(p)]; }
    // Bubble sort of positions from..n by score, highest first; equal scores keep their order.
    void SortFrom(int iFrom) {
        if (iFrom > n)
            return;
        std::stable_sort(m_order.begin() + iFrom, m_order.begin() + n + 1,
                         [this](std::int16_t a, std::int16_t b) { return m_score[Ix(a)] > m_score[Ix(b)]; });
        for (int p = iFrom; p <= n; ++p)
            m_pos[Ix(At(p))] = p;
    }

    void Scores();
    void Climb();
    int ClimbBase(int iCat, int k) const;
    int RecordBonus(std::int16_t t, int k) const;
    void Drop();
    int DropBase(int iCat, int k) const;
    void LoserFloor();
    void TopSixByRecord();
    void ScheduleTieBreaks();
    void FinalPoll();
    void Close();
};

// The order matters. The week must be set before Scores reads it, and Scores fills the order,
// categories and scores that the later steps use. Positions 31 and below are sorted by score
// before anyone climbs. Close comes last because LoserFloor still needs last week's stored ranks.
void PollRun::Run() {
    W = modGlobals::g_oConfig->iWeek;
    Scores();
    SortFrom(31);
    Climb();
    Drop();
    LoserFloor();
    TopSixByRecord();
    ScheduleTieBreaks();
    FinalPoll();
    Close();
}

void PollRun::Scores() {
    auto& list = *modGlobals::g_oRankings;
    // Last week's order; a team missing from it (a league never ranked) follows
    // in team-list order.
    std::vector<std::int16_t> teams;
    std::array<bool, kSlots> bSeen{};
    const int iTeams = modGlobals::g_oTeams->Count();
    for (int i = 1; i <= iTeams; ++i) {
        const std::int16_t t = (list.*m_f.Get)(static_cast<std::int16_t>(i));
        // Ids are checked before use because they index the fixed arrays and Rank() dereferences
        // the record without a test. bSeen keeps a team that is listed twice from taking two
        // positions.
        if (t > 0 && Ix(t) < kSlots && !bSeen[Ix(t)] && modGlobals::g_oTeams->Exists(t) && list.Exists(t)) {
            bSeen[Ix(t)] = true;
            teams.push_back(t);
        }
    }
    for (int i = 1; i <= iTeams; ++i) {
        const std::int16_t t = modGlobals::g_oTeams->Item(i)->Id;
        if (Ix(t) < kSlots && !bSeen[Ix(t)] && list.Exists(t)) {
            bSeen[Ix(t)] = true;
            teams.push_back(t);
        }
    }
    // May be smaller than the team count, since a team without a ranking record is left out.
    n = static_cast<int>(teams.size());
    m_order.assign(1, 0);
    m_order.insert(m_order.end(), teams.begin(), teams.end());
    m_prev = m_order;
    for (int i = 1; i <= n; ++i) {
        const std::int16_t t = At(i);
        m_pos[Ix(t)] = i;
        const clsRanking& r = Rank(t);
        const double TP = r.TalentPoints, P = modGlobals::g_oTeams->ItemById(t)->dPrestige, WP = r.WinPercent;
        // The value this poll stored in its last run. Close overwrites it with the new score, so
        // part of each score carries over into the next.
        const double S = r.*m_f.pValue;
        // Rank 1 is the hardest schedule and earns the most: with 120 teams it gives 238 points,
        // rank 100 gives 40 and rank 120 gives none.
        const double dSched = 2 * (n - r.SchedRank);
        const bool bPlayed = r.Games != 0 || r.WinPercent != 0;
        double d;
        if (m_iPoll == 1)
            d = bPlayed ? TP / 100 * 0.8 * 3 + dSched + P / 1.5 + 500 * WP + 0.23 * S
                        : TP / 100 * 0.8 * 5 + dSched + P / 2 + 315 + 0.2 * S;
        else
            d = bPlayed ? TP / 100 * 0.8 * 2.5 + dSched + P + 450 * WP + 0.23 * S
                        : TP / 100 * 0.8 * 4.5 + dSched + P / 1.5 + 315 + 0.2 * S;
        // A weak schedule costs every week outside the major conferences.
        const int sr = r.SchedRank;
        // Outside the major conferences even the best schedule costs 15, and rank 70 costs 25. A
        // major team pays a flat 20, only after week 5 and only when ranked below 75.
        if (!Major(t))
            d -= sr > 95 ? 40 : sr >= 86 ? 35 : sr >= 76 ? 30 : sr >= 66 ? 25 : sr >= 51 ? 20 : 15;
        else if (W > 5 && sr > 75)
            d -= 20;
        const int iResult = m_in.aiResult[Ix(t)];
        const int iGrade = m_in.aiGrade[Ix(t)];
        int iCat = 0;
        // A win of grade 4 or more is category 3, grades 2 and 3 give 2, grade 1 gives 1 and a
        // lower grade 0. A loss gives -1 for grade 1 or more, -2 for grade 0 and -3 below that.
        // Without a win or loss the category stays 0.
        if (iResult == 1)
            iCat = iGrade >= 4 ? 3 : iGrade >= 2 ? 2 : iGrade == 1 ? 1 : 0;
        else if (iResult == -1)
            iCat = iGrade >= 1 ? -1 : iGrade == 0 ? -2 : -3;
        // Adding 3 turns the category into an index: -3 reads slot 0 (-50) and 3 reads slot 6
        // (70).
        static constexpr int kBonus[] = {-50, -40, -30, 0, 30, 40, 70}; // by category -3..3
        d += kBonus[iCat + 3];
        m_cat[Ix(t)] = iCat;
        m_score[Ix(t)] = d;
    }
}

// Places a team tries to climb, by category and by the band of last week's rank k. A category 2
// win from rank 25 is worth 5 places through week 6 and 3 or 4 later. Category 0 gets none here
// and can climb only on its record bonus or to win back lost places.
int PollRun::ClimbBase(int iCat, int k) const {
    const bool bEarly = W <= 6;
    const int iBand = k <= 9 ? 0 : k <= 19 ? 1 : k <= 29 ? 2 : 3;
    switch (iCat) {
    case 3:
        if (iBand == 0) return 3;
        if (iBand == 1) return bEarly ? RandomInteger(5, 6) : 4;
        if (iBand == 2) return RandomInteger(5, 6);
        return RandomInteger(6, 7);
    case 2:
        if (iBand == 0) return 2;
        if (iBand == 1) return bEarly ? 4 : RandomInteger(2, 3);
        if (iBand == 2) return bEarly ? 5 : RandomInteger(3, 4);
        return bEarly ? 6 : RandomInteger(4, 5);
    case 1:
        if (iBand == 0) return 0;
        if (iBand == 1) return bEarly ? RandomInteger(2, 3) : RandomInteger(1, 2);
        if (iBand == 2) return bEarly ? RandomInteger(3, 4) : RandomInteger(1, 2);
        return bEarly ? RandomInteger(4, 5) : RandomInteger(3, 4);
    default:
        return 0;
    }
}

// Extra places for few losses, whatever this week's result category, and none before week 5. The
// lower the rank, the more losses are forgiven: an unbeaten major team at rank 35 in week 10 gets
// 8, and one with three losses still gets 4.
int PollRun::RecordBonus(std::int16_t t, int k) const {
    const int L = Losses(t);
    const bool M = Major(t);
    auto pick = [M](int iMajor, int iOther) { return M ? iMajor : iOther; };
    if (k <= 6)
        return W >= 5 && L == 0 ? pick(3, 2) : 0;
    if (k <= 19) {
        if (W >= 5 && W <= 7) return L == 0 ? pick(4, 2) : L == 1 ? pick(2, 1) : 0;
        if (W >= 8 && W <= 15) return L == 0 ? pick(5, 4) : L == 1 ? pick(3, 2) : 0;
        return 0;
    }
    if (k <= 29) {
        if (W >= 5 && W <= 7) return L == 0 ? pick(5, 3) : L == 1 ? pick(3, 2) : L == 2 ? pick(2, 0) : 0;
        if (W >= 8 && W <= 15) return L == 0 ? pick(7, 5) : L == 1 ? pick(5, 3) : L == 2 ? pick(4, 2) : 0;
        return 0;
    }
    if (W >= 5 && W <= 15)
        return L == 0 ? pick(8, 6) : L == 1 ? pick(6, 4) : L == 2 ? pick(5, 3) : L == 3 ? pick(4, 1) : 0;
    return 0;
}

// Goes from rank 50 up to 1 by last week's ranks, so every team gets one turn even though the
// swaps keep moving the live order. The climb itself starts from the team's current position.
void PollRun::Climb() {
    for (int k = std::min(50, n); k >= 1; --k) {
        const std::int16_t t = m_prev[static_cast<std::size_t>(k)];
        const int iCat = Cat(t);
        if (iCat >= 0) {
            // The top ten hold a winner back from passing another winner.
            const bool bRestraint = k <= 9 && iCat >= 2;
            // Teams from lower ranks have moved already, so a team they passed has a negative
            // count and gets those places added: a base of 3 after being passed twice gives 3 -
            // (-2) = 5.
            int b = ClimbBase(iCat, k) - m_gained[Ix(t)];
            b = std::max(b, 0) + RecordBonus(t, k);
            const int p0 = m_pos[Ix(t)];
            for (int p = p0; p > p0 - b; --p) {
                if (p <= 1 || At(p) != t)
                    break;
                // Unrestrained, a team passes one with at most one loss fewer: two losses get past
                // one loss but not past an unbeaten team. A restrained team starting in the top
                // four needs at least as many losses above it. The first team that can't be passed
                // ends the climb; nobody is jumped over.
                const std::int16_t u = At(p - 1);
                bool bPass;
                if (!bRestraint)
                    bPass = Losses(u) >= Losses(t) - 1;
                else if (Cat(u) >= 1)
                    bPass = false;
                else
                    bPass = p0 <= 4 ? Losses(u) >= Losses(t) : Losses(u) >= Losses(t) - 1;
                if (!bPass)
                    break;
                Swap(p, p - 1);
                ++m_gained[Ix(t)];
                --m_dropped[Ix(t)];
                ++m_dropped[Ix(u)];
                --m_gained[Ix(u)];
            }
        }
        if (k % 10 == 1)
            modGlobalFunctions::ProgressTick(0);
    }
}

// Places lost for a defeat, larger for a worse category. A category -3 loss from rank 12 in week
// 10 costs 6 or 7, but only 2 in week 16.
int PollRun::DropBase(int iCat, int k) const {
    const int iBand = k <= 9 ? 0 : k <= 19 ? 1 : k <= 29 ? 2 : 3;
    const bool bEarly = W <= 5;
    switch (iCat) {
    case -3:
        if (W == 16) return 2;
        if (iBand == 0) return 7;
        if (bEarly) return iBand == 3 ? RandomInteger(6, 7) : RandomInteger(5, 6);
        if (iBand == 1) return RandomInteger(6, 7);
        if (iBand == 2) return RandomInteger(7, 8);
        return RandomInteger(8, 9);
    case -2:
        if (iBand == 0) return 6;
        if (bEarly) return iBand == 3 ? RandomInteger(5, 6) : RandomInteger(4, 5);
        if (iBand == 1) return RandomInteger(5, 6);
        if (iBand == 2) return RandomInteger(5, 7);
        return RandomInteger(6, 7);
    default: // -1
        if (iBand == 0) return 5;
        if (bEarly) return iBand == 3 ? RandomInteger(5, 6) : RandomInteger(4, 5);
        if (iBand == 3) return RandomInteger(5, 6);
        return RandomInteger(4, 6);
    }
}

// Unlike Climb, this reads the live order from the top down, so a team that fell can be met again
// further down. Its m_dropped count then limits how much more it loses.
void PollRun::Drop() {
    for (int k = 1; k <= std::min(50, n); ++k) {
        const std::int16_t t = At(k);
        const int L = Losses(t);
        int d = 0;
        if (Cat(t) >= 0) {
            // Teams that did not lose can still slip from week 8 on, except in week 16, when their
            // record is poor for their place: two losses in the top four cost one place, four
            // losses cost five.
            if (W > 7 && W != 16) {
                if (k <= 4) d = L == 2 ? 1 : L == 3 ? 4 : L >= 4 ? 5 : 0;
                else if (k <= 9) d = L == 3 ? 2 : L >= 4 ? 4 : 0;
                else if (k <= 19) d = L == 4 ? 3 : L >= 5 ? 5 : 0;
                else if (k <= 29) d = L == 4 ? 2 : L >= 5 ? 3 : 0;
            }
        } else {
            d = DropBase(Cat(t), k) - m_dropped[Ix(t)];
            if (k <= 9)
                d += L == 2 ? 2 : L == 3 ? 4 : L >= 4 ? 5 : 0;
            else if (k <= 19 && W != 16)
                d += L == 3 ? 2 : L == 4 ? 4 : L >= 5 ? 7 : 0;
            else if (k <= 29 && W != 16)
                d += L == 4 ? 3 : L >= 5 ? 7 : 0;
            if (!Major(t))
                d += 1;
        }
        if (W == 16)
            d = std::min(d, 4);
        d = std::max(d, 0);
        for (int p = k; p < k + d; ++p) {
            if (p + 1 > n || At(p) != t || m_dropped[Ix(t)] >= d)
                break;
            const std::int16_t u = At(p + 1);
            // A falling team stops above one with clearly more losses. With two losses a major
            // team falls past teams with up to three, and any other team past those with up to
            // four.
            if (!(Losses(u) <= L + 1 || (!Major(t) && Losses(u) <= L + 2)))
                break;
            Swap(p, p + 1);
            ++m_dropped[Ix(t)];
            --m_dropped[Ix(u)];
        }
        if (k % 10 == 1)
            modGlobalFunctions::ProgressTick(0);
    }
}

// A loser in the top 25 that still stands at or above its old rank goes to one place below that
// rank: ranked 10 and now at 8, it is swapped down to 11. The stored rank is still last week's at
// this point.
void PollRun::LoserFloor() {
    for (int k = 1; k <= std::min(25, n); ++k) {
        const std::int16_t t = At(k);
        const int r = Rank(t).*m_f.pRank;
        if (Cat(t) >= 0 || r < k)
            continue;
        for (int p = k; p < std::min(r + 1, n); ++p)
            Swap(p, p + 1);
    }
}

void PollRun::TopSixByRecord() {
    if (W < 7)
        return;
    // Going upward lets one team rise several places, since after a swap it is compared with the
    // next team above. Through week 9 its category must be no worse than the other's; later it
    // needs a category above 0.
    for (int k = std::min(6, n); k >= 2; --k) {
        const std::int16_t lower = At(k), upper = At(k - 1);
        const bool bFewer = Losses(lower) < Losses(upper);
        if (W <= 9 ? bFewer && Cat(lower) >= Cat(upper) : bFewer && Cat(lower) > 0)
            Swap(k, k - 1);
    }
}

void PollRun::ScheduleTieBreaks() {
    // Swaps neighbours with equal losses when the upper one's schedule rank is worse by more than
    // the margin: with margin 10, ranks 30 over 15 swap and 25 over 15 stay. iTo must be at least
    // 2, because position 0 is the dummy.
    auto pass = [this](int iFrom, int iTo, int iMargin) {
        for (int k = std::min(iFrom, n); k >= iTo; --k) {
            const std::int16_t lower = At(k), upper = At(k - 1);
            if (Losses(lower) == Losses(upper) && SR(upper) - SR(lower) > iMargin)
                Swap(k, k - 1);
        }
    };
    if (W == 4 || W == 5) {
        pass(6, 2, 10);
    } else if (W >= 8 && W <= 20) {
        pass(8, 2, 12);
        pass(16, 10, 25);
        // The weakest schedules never stand in the top five.
        for (int k = 1; k <= std::min(5, n - 1); ++k)
            if (SR(At(k)) > 90)
                Swap(k, k + 1);
    }
}

void PollRun::FinalPoll() {
    if (W != 21)
        return;
    // Each pass lifts a team with a category above 0 over a loser directly above it. The second
    // pass works on the order the first one left.
    for (int iFrom : {6, 5})
        for (int k = std::min(iFrom, n); k >= 2; --k)
            if (Cat(At(k)) > 0 && Cat(At(k - 1)) < 0)
                Swap(k, k - 1);
    // Starts at 2 because a champion already first needs no move. The two teams trade places, so
    // the former leader takes the champion's position and the others stay.
    for (int k = 2; k <= std::min(5, n); ++k) {
        if (modGlobals::g_oTeams->ItemById(At(k))->TeamStanding()->iNatChamp == 1) {
            Swap(1, k);
            break;
        }
    }
}

// Sorts again from 51 because climbs and drops can carry teams across that line. The stored value
// is the score from Scores, not a figure derived from the final rank, so values in the top fifty
// need not fall in rank order.
void PollRun::Close() {
    SortFrom(51);
    auto& list = *modGlobals::g_oRankings;
    for (int i = 1; i <= n; ++i) {
        const std::int16_t t = At(i);
        (list.*m_f.Set)(static_cast<std::int16_t>(i), t);
        Rank(t).*m_f.pRank = static_cast<std::int16_t>(i);
        Rank(t).*m_f.pValue = m_score[Ix(t)];
    }
}

// How much a poll's share falls after the team at rank i.
int ShareCut(int i, int iShare, bool bMedia) {
    if (i <= 4) return RandomInteger(30, 45);
    if (i <= 10) return RandomInteger(35, 55);
    if (i <= 16) return RandomInteger(25, 45);
    if (i <= 20) return RandomInteger(25, 55);
    // Shares are in thousandths. From rank 21 on the cut depends on what is left: below 40 it is
    // at most 3, so the share tapers off instead of plunging below zero.
    if (iShare < 40) return RandomInteger(0, 3);
    if (iShare < 90) return RandomInteger(15, 20);
    if (i <= 34) return bMedia ? RandomInteger(30, 45) : RandomInteger(25, 35);
    return 0;
}

} // namespace

void UpdatePollRanking(std::int16_t iPoll, const PollInputs& in) {
    PollRun run(iPoll, in);
    run.Run();
}

void SetPollVotes() {
    auto& list = *modGlobals::g_oRankings;
    int iMedia = RandomInteger(980, 992);
    int iCoach = RandomInteger(980, 992);
    const int n = modGlobals::g_oTeams->Count();
    for (int i = 1; i <= n; ++i) {
        const auto iRank = static_cast<std::int16_t>(i);
        if (const auto p = list.ItemById(list.GetMediaPoll(iRank)))
            p->MediaPollVotes = iMedia > 0 ? iMedia / 1000.0 * kMaxMediaVotes : 0.0;
        iMedia -= ShareCut(i, iMedia, true);
        if (const auto p = list.ItemById(list.GetCoachPoll(iRank)))
            p->CoachPollVotes = iCoach > 0 ? iCoach / 1000.0 * kMaxCoachVotes : 0.0;
        iCoach -= ShareCut(i, iCoach, false);
    }
}

} // namespace modRanking
