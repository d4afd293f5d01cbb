// The media and coaches polls. The score only orders the lower table; the top
// fifty move from last week's order the way poll voters move them: winners
// climb by the quality of the win, losers drop, unbeaten and one-loss teams
// are favoured, schedule strength settles close calls near the top, and the
// final poll puts the national champion first. Then both polls get points.
#include "season/modRanking.h"

#include "season/PollBands.h"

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

// One poll's fields in the ranking record and its order in the list.
struct PollFields {
    // Member pointers let one PollRun serve both polls; the choice is made once, in FieldsOf.
    double clsRanking::*pValue;
    std::int16_t clsRanking::*pRank;
    std::int16_t (clsRankingList::*Get)(std::int16_t) const;
    void (clsRankingList::*Set)(std::int16_t, std::int16_t);
};

// Poll 1 is the media poll and any other number is the coaches poll, the same split PollScore
// makes.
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
    PollRun(std::int16_t iPoll, const PollInputs& in) : m_iPoll(iPoll), m_in(in), m_f(FieldsOf(iPoll)) {}

    void Run();

private:
    std::int16_t m_iPoll;
    // Held by reference, so the inputs must outlive the run; UpdatePollRanking runs it at once and
    // drops it.
    const PollInputs& m_in;
    PollFields m_f;
    std::int16_t W = 0;
    int n = 0;
    std::vector<std::int16_t> m_order;    // team at each position 1..n
    // Stays as Scores left it while m_order changes, so Climb can visit each team once by last
    // week's place.
    std::vector<std::int16_t> m_prev;     // team at each previous rank 1..n
    // The inverse of m_order, indexed by team id: m_pos[m_order[p]] == p. Swap and SortFrom update
    // both, so reorder through them.
    std::array<int, kSlots> m_pos{};      // position of each team
    std::array<double, kSlots> m_score{};
    std::array<int, kSlots> m_cat{};      // result category -3..3
    // Net places won during Climb, negative for a team that was passed. Drop does not update it.
    std::array<int, kSlots> m_gained{};
    // Net places lost. It mirrors m_gained through Climb and goes on counting in Drop, so falls
    // from both steps add up.
    std::array<int, kSlots> m_dropped{};

    static std::size_t Ix(std::int16_t t) { return static_cast<std::size_t>(t); }
    // Dereferences the lookup without a test. That holds because Scores admits only teams that
    // have a ranking record.
    static clsRanking& Rank(std::int16_t t) { return *modGlobals::g_oRankings->ItemById(t); }
    static int Losses(std::int16_t t) { return modGlobals::g_oTeams->ItemById(t)->TeamStanding()->TotalLosses; }
    bool Major(std::int16_t t) const { return m_in.aiMajor[Ix(t)] == 1; }
    int Cat(std::int16_t t) const { return m_cat[Ix(t)]; }
    int SR(std::int16_t t) const { return Rank(t).SchedRank; }

    void Swap(int p, int q) {
        std::swap(m_order[static_cast<std::size_t>(p)], m_order[static_cast<std::size_t>(q)]);
        m_pos[Ix(m_order[static_cast<std::size_t>(p)])] = p;
        m_pos[Ix(m_order[static_cast<std::size_t>(q)])] = q;
    }
    std::int16_t At(int p) const { return m_order[static_cast<std::size_t>(p)]; }
    // Bubble sort of positions from..n by score, highest first; equal scores keep their order.
    void SortFrom(int iFrom) {
        // Without this return, a league smaller than iFrom would give the sort a start beyond its
        // end.
        if (iFrom > n)
            return;
        std::stable_sort(m_order.begin() + iFrom, m_order.begin() + n + 1,
                         [this](std::int16_t a, std::int16_t b) { return m_score[Ix(a)] > m_score[Ix(b)]; });
        // The sort moves only m_order, so the positions it touched have to be written again.
        for (int p = iFrom; p <= n; ++p)
            m_pos[Ix(At(p))] = p;
    }

    void Scores();
    void Climb();
    void Drop();
    void LoserFloor();
    void TopSixByRecord();
    void ScheduleTieBreaks();
    void FinalPoll();
    void Close();
};

// Scores comes first because it builds the order and n. LoserFloor needs last week's stored ranks,
// which Close overwrites, and FinalPoll follows the record and schedule swaps so that they cannot
// undo it.
void PollRun::Run() {
    W = modGlobals::g_oConfig->iWeek;
    Scores();
    // Only places from here down are ordered by score; those above start from last week's order.
    SortFrom(bands::kLowerTableFrom);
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
        // Team ids index the fixed arrays, so an id of kSlots or more is left out. bSeen drops a
        // team listed twice, which would otherwise hold two positions.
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
    n = static_cast<int>(teams.size());
    // A placeholder 0 fills index 0, so that positions and ranks both count from 1.
    m_order.assign(1, 0);
    m_order.insert(m_order.end(), teams.begin(), teams.end());
    m_prev = m_order;
    for (int i = 1; i <= n; ++i) {
        const std::int16_t t = At(i);
        m_pos[Ix(t)] = i;
        const clsRanking& r = Rank(t);
        const double TP = r.TalentPoints, P = modGlobals::g_oTeams->ItemById(t)->dPrestige, WP = r.WinPercent;
        // Either sign of play selects the in-season formula; with no games and no win percentage
        // the preseason one applies.
        const bool bPlayed = r.Games != 0 || r.WinPercent != 0;
        // The last argument is the score this poll stored on its previous run, so part of it
        // carries over into the new one.
        double d = bands::PollScore(m_iPoll, bPlayed, TP, n, r.SchedRank, P, WP, r.*m_f.pValue);
        d -= bands::SchedulePenalty(Major(t), W, r.SchedRank);
        const int iCat = bands::ResultCategory(m_in.aiResult[Ix(t)], m_in.aiGrade[Ix(t)]);
        d += bands::ResultBonus(iCat);
        m_cat[Ix(t)] = iCat;
        m_score[Ix(t)] = d;
    }
}

void PollRun::Climb() {
    // Works from the bottom up, so by a team's turn the climbers from below may already have
    // passed it.
    for (int k = std::min(bands::kMovedPlaces, n); k >= 1; --k) {
        const std::int16_t t = m_prev[static_cast<std::size_t>(k)];
        const int iCat = Cat(t);
        if (iCat >= 0) {
            // The top ten hold a winner back from passing another winner.
            const bool bRestraint = bands::ClimbRestraint(iCat, k);
            // m_gained is zero or negative here, so subtracting it gives back places lost to
            // climbers. A base of 3 for a team passed twice allows 5, before the record bonus.
            int b = bands::Roll(bands::ClimbBase(iCat, W, k)) - m_gained[Ix(t)];
            b = std::max(b, 0) + bands::RecordBonus(k, W, Losses(t), Major(t));
            const int p0 = m_pos[Ix(t)];
            // Makes at most b swaps: from place 12 with b = 3 it tries 12, 11 and 10 and can end
            // at 9. The first team it may not pass ends the climb.
            for (int p = p0; p > p0 - b; --p) {
                if (p <= 1 || At(p) != t)
                    break;
                // Without restraint, a two-loss team may pass a one-loss team but not an unbeaten
                // one. Under restraint a winner above blocks it, and from the top four the team
                // above needs at least as many losses.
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
        // Ticks once in each ten places, at 41, 31, 21, 11 and 1.
        if (k % 10 == 1)
            modGlobalFunctions::ProgressTick(0);
    }
}

void PollRun::Drop() {
    for (int k = 1; k <= std::min(bands::kMovedPlaces, n); ++k) {
        // Reads the current order, not last week's, so a team that fell can be met again at a
        // lower place.
        const std::int16_t t = At(k);
        const int L = Losses(t);
        int d;
        if (Cat(t) >= 0)
            d = bands::HolderDrop(k, W, L);
        else
            d = bands::Roll(bands::DropBase(Cat(t), W, k)) - m_dropped[Ix(t)] + bands::LoserLossDrop(k, W, L, Major(t));
        d = bands::CapDrop(d, W);
        for (int p = k; p < k + d; ++p) {
            // Places already lost count against d, including those lost in Climb, which keeps a
            // team met twice from taking a full second fall.
            if (p + 1 > n || At(p) != t || m_dropped[Ix(t)] >= d)
                break;
            const std::int16_t u = At(p + 1);
            // A one-loss major team stops above a team with three losses; outside the major
            // conferences it can still fall past that team.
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

void PollRun::LoserFloor() {
    for (int k = 1; k <= std::min(bands::kLoserFloorThrough, n); ++k) {
        const std::int16_t t = At(k);
        // This is still last week's rank, since Close has not yet written the new one.
        const int r = Rank(t).*m_f.pRank;
        if (Cat(t) >= 0 || r < k)
            continue;
        // A loser now 8th that was 10th last week is swapped down through 9 and 10 to 11th, one
        // below its old rank, or to last place if the league ends sooner.
        for (int p = k; p < std::min(r + 1, n); ++p)
            Swap(p, p + 1);
    }
}

void PollRun::TopSixByRecord() {
    // Going upward lets one team rise several places in a single pass, because after a swap it is
    // the lower team of the next pair.
    for (int k = std::min(bands::kTopByRecord, n); k >= 2; --k) {
        const std::int16_t lower = At(k), upper = At(k - 1);
        if (bands::TopSixMovesUp(W, Losses(lower), Losses(upper), Cat(lower), Cat(upper)))
            Swap(k, k - 1);
    }
}

void PollRun::ScheduleTieBreaks() {
    for (const bands::TieBreak& tb : bands::kTieBreaks) {
        if (W < tb.iWeekFrom || W > tb.iWeekTo)
            continue;
        // iTo must be at least 2, since k - 1 has to name a real place and not the placeholder at
        // index 0.
        for (int k = std::min(tb.iFrom, n); k >= tb.iTo; --k) {
            // A larger schedule rank means a weaker schedule. With equal losses, an upper team
            // ranked 60 and a lower one ranked 20 differ by 40 and swap if the margin is under 40.
            const std::int16_t lower = At(k), upper = At(k - 1);
            if (Losses(lower) == Losses(upper) && SR(upper) - SR(lower) > tb.iMargin)
                Swap(k, k - 1);
        }
    }
    // The weakest schedules never stand in the top five.
    if (W >= bands::kWeakScheduleWeekFrom && W <= bands::kWeakScheduleWeekTo)
        for (int k = 1; k <= std::min(bands::kWeakScheduleTop, n - 1); ++k)
            if (SR(At(k)) > bands::kWeakScheduleAbove)
                Swap(k, k + 1);
}

void PollRun::FinalPoll() {
    if (W != 21)
        return;
    // Two upward passes, from sixth and then fifth, lift a winner over a loser directly above it.
    for (int iFrom : {6, 5})
        for (int k = std::min(iFrom, n); k >= 2; --k)
            if (Cat(At(k)) > 0 && Cat(At(k - 1)) < 0)
                Swap(k, k - 1);
    // The search covers places 2 to 5. A champion already first needs no move, and one below fifth
    // stays where it is.
    for (int k = 2; k <= std::min(5, n); ++k) {
        if (modGlobals::g_oTeams->ItemById(At(k))->TeamStanding()->iNatChamp == 1) {
            // A straight exchange: the former leader takes the champion's old place and the teams
            // between them do not shift.
            Swap(1, k);
            break;
        }
    }
}

void PollRun::Close() {
    // Places above this one keep the order the earlier steps gave them, even where a lower score
    // stands over a higher one.
    SortFrom(bands::kClosingSortFrom);
    auto& list = *modGlobals::g_oRankings;
    for (int i = 1; i <= n; ++i) {
        const std::int16_t t = At(i);
        (list.*m_f.Set)(static_cast<std::int16_t>(i), t);
        Rank(t).*m_f.pRank = static_cast<std::int16_t>(i);
        // Saved for the next run, where PollScore carries 0.2 or 0.23 of it forward.
        Rank(t).*m_f.pValue = m_score[Ix(t)];
    }
}

} // namespace

void UpdatePollRanking(std::int16_t iPoll, const PollInputs& in) {
    PollRun run(iPoll, in);
    run.Run();
}

// Run this after both polls are updated, because it reads the finished orders from the list.
// Shares are in thousandths of the maximum votes: 985 gives 98.5 percent, and a cut of 40 leaves
// 945 for second place.
void SetPollVotes() {
    auto& list = *modGlobals::g_oRankings;
    int iMedia = bands::Roll(bands::FirstShare());
    int iCoach = bands::Roll(bands::FirstShare());
    const int n = modGlobals::g_oTeams->Count();
    for (int i = 1; i <= n; ++i) {
        const auto iRank = static_cast<std::int16_t>(i);
        if (const auto p = list.ItemById(list.GetMediaPoll(iRank)))
            p->MediaPollVotes = iMedia > 0 ? iMedia / 1000.0 * kMaxMediaVotes : 0.0;
        iMedia -= bands::Roll(bands::ShareCut(i, iMedia, true));
        // A share can slip below zero through the last small cuts, so it counts as no votes from
        // there on.
        if (const auto p = list.ItemById(list.GetCoachPoll(iRank)))
            p->CoachPollVotes = iCoach > 0 ? iCoach / 1000.0 * kMaxCoachVotes : 0.0;
        iCoach -= bands::Roll(bands::ShareCut(i, iCoach, false));
    }
}

namespace bands {

using modRandom::RandomInteger;

// Equal ends return at once and take no random number, so fixed moves do not advance the random
// sequence.
int Roll(DrawRange r) { return r.iLow == r.iHigh ? r.iLow : RandomInteger(r.iLow, r.iHigh); }

double PollScore(std::int16_t iPoll, bool bPlayed, double TP, int n, int SR, double P, double WP, double S) {
    // Each schedule place is worth two points: in a league of 120, rank 20 adds 200 and rank 120
    // adds nothing.
    const double dSched = 2 * (n - SR);
    // With talent 400, schedule part 200, prestige 75, win rate 0.8 and old score 500, a team that
    // has played gets 9.6 + 200 + 50 + 400 + 115 = 774.6.
    if (iPoll == 1)
        return bPlayed ? TP / 100 * 0.8 * 3 + dSched + P / 1.5 + 500 * WP + 0.23 * S
                       : TP / 100 * 0.8 * 5 + dSched + P / 2 + 315 + 0.2 * S;
    return bPlayed ? TP / 100 * 0.8 * 2.5 + dSched + P + 450 * WP + 0.23 * S
                   : TP / 100 * 0.8 * 4.5 + dSched + P / 1.5 + 315 + 0.2 * S;
}

// Returns a positive cost that Scores subtracts. At schedule rank 80 a team outside the major
// conferences pays 30 every week, while a major one pays 20, and only from week 6.
int SchedulePenalty(bool bMajor, int W, int sr) {
    // A weak schedule costs every week outside the major conferences.
    if (!bMajor)
        return sr > 95 ? 40 : sr >= 86 ? 35 : sr >= 76 ? 30 : sr >= 66 ? 25 : sr >= 51 ? 20 : 15;
    return W > 5 && sr > 75 ? 20 : 0;
}

// A win graded 0 or lower lands in category 0, the same as no result, so it earns neither a score
// bonus nor a base climb.
int ResultCategory(int iResult, int iGrade) {
    if (iResult == 1)
        return iGrade >= 4 ? 3 : iGrade >= 2 ? 2 : iGrade == 1 ? 1 : 0;
    if (iResult == -1)
        return iGrade >= 1 ? -1 : iGrade == 0 ? -2 : -3;
    return 0;
}

int ResultBonus(int iCat) {
    static constexpr int kBonus[] = {-50, -40, -30, 0, 30, 40, 70}; // by category -3..3
    // Adding 3 turns the category into an index: category 2 reads entry 5, which is 40. Anything
    // outside -3 to 3 scores 0.
    return iCat < -3 || iCat > 3 ? 0 : kBonus[iCat + 3];
}

namespace {
// Band 0 ends at place 9, not 10. Climb passes last week's rank and Drop the current place.
int RankBand(int k) { return k <= 9 ? 0 : k <= 19 ? 1 : k <= 29 ? 2 : 3; }
DrawRange Fixed(int i) { return {i, i}; }
} // namespace

DrawRange ClimbBase(int iCat, int W, int k) {
    const bool bEarly = W <= 6;
    const int iBand = RankBand(k);
    switch (iCat) {
    case 3:
        if (iBand == 0) return Fixed(3);
        if (iBand == 1) return bEarly ? DrawRange{5, 6} : Fixed(4);
        if (iBand == 2) return {5, 6};
        return {6, 7};
    case 2:
        if (iBand == 0) return Fixed(2);
        if (iBand == 1) return bEarly ? Fixed(4) : DrawRange{2, 3};
        if (iBand == 2) return bEarly ? Fixed(5) : DrawRange{3, 4};
        return bEarly ? Fixed(6) : DrawRange{4, 5};
    case 1:
        // In the top nine this win brings no climb by itself; only regained places and the record
        // bonus can lift the team.
        if (iBand == 0) return Fixed(0);
        if (iBand == 1) return bEarly ? DrawRange{2, 3} : DrawRange{1, 2};
        if (iBand == 2) return bEarly ? DrawRange{3, 4} : DrawRange{1, 2};
        return bEarly ? DrawRange{4, 5} : DrawRange{3, 4};
    default:
        return Fixed(0);
    }
}

// The top ten hold a winner back from passing another winner.
bool ClimbRestraint(int iCat, int k) { return k <= 9 && iCat >= 2; }

// A one-loss team ranked 25th in week 10 gets 5 places if major and 3 if not.
int RecordBonus(int k, int W, int L, bool M) {
    auto pick = [M](int iMajor, int iOther) { return M ? iMajor : iOther; };
    // The top six have no closing week, while the lower bands stop after week 15.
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

DrawRange DropBase(int iCat, int W, int k) {
    const int iBand = RankBand(k);
    const bool bEarly = W <= 5;
    switch (iCat) {
    case -3:
        // Tested before the bands, so in week 16 even a top-nine team has a base fall of only 2.
        if (W == 16) return Fixed(2);
        if (iBand == 0) return Fixed(7);
        if (bEarly) return iBand == 3 ? DrawRange{6, 7} : DrawRange{5, 6};
        if (iBand == 1) return {6, 7};
        if (iBand == 2) return {7, 8};
        return {8, 9};
    case -2:
        if (iBand == 0) return Fixed(6);
        if (bEarly) return iBand == 3 ? DrawRange{5, 6} : DrawRange{4, 5};
        if (iBand == 1) return {5, 6};
        if (iBand == 2) return {5, 7};
        return {6, 7};
    default: // -1
        if (iBand == 0) return Fixed(5);
        if (bEarly) return iBand == 3 ? DrawRange{5, 6} : DrawRange{4, 5};
        if (iBand == 3) return {5, 6};
        return {4, 6};
    }
}

// A three-loss team in the top nine falls 4 more places, or 5 outside the major conferences. That
// extra place applies at every rank and in every week.
int LoserLossDrop(int k, int W, int L, bool bMajor) {
    int d = 0;
    if (k <= 9)
        d = L == 2 ? 2 : L == 3 ? 4 : L >= 4 ? 5 : 0;
    else if (k <= 19 && W != 16)
        d = L == 3 ? 2 : L == 4 ? 4 : L >= 5 ? 7 : 0;
    else if (k <= 29 && W != 16)
        d = L == 4 ? 3 : L >= 5 ? 7 : 0;
    return bMajor ? d : d + 1;
}

// Even a team that did not lose can slip for its record: from week 8, except week 16, a three-loss
// team in the top four drops 4.
int HolderDrop(int k, int W, int L) {
    if (W <= 7 || W == 16)
        return 0;
    if (k <= 4) return L == 2 ? 1 : L == 3 ? 4 : L >= 4 ? 5 : 0;
    if (k <= 9) return L == 3 ? 2 : L >= 4 ? 4 : 0;
    if (k <= 19) return L == 4 ? 3 : L >= 5 ? 5 : 0;
    if (k <= 29) return L == 4 ? 2 : L >= 5 ? 3 : 0;
    return 0;
}

bool TopSixMovesUp(int W, int iLowerLosses, int iUpperLosses, int iLowerCat, int iUpperCat) {
    if (W < 7)
        return false;
    const bool bFewer = iLowerLosses < iUpperLosses;
    // Through week 9 an equal result is enough for the team with fewer losses; after that it must
    // also have won with a category above 0.
    return W <= 9 ? bFewer && iLowerCat >= iUpperCat : bFewer && iLowerCat > 0;
}

int CapDrop(int d, int W) {
    if (W == 16)
        d = std::min(d, 4);
    // Subtracting places already lost can make d negative, which here becomes no fall.
    return std::max(d, 0);
}

DrawRange FirstShare() { return {980, 992}; }

// Takes the place just given its votes and the share before the cut. After place 20 the remaining
// share is tested before the place, so small shares shrink slowly wherever they occur.
DrawRange ShareCut(int i, int iShare, bool bMedia) {
    if (i <= 4) return {30, 45};
    if (i <= 10) return {35, 55};
    if (i <= 16) return {25, 45};
    if (i <= 20) return {25, 55};
    if (iShare < 40) return {0, 3};
    if (iShare < 90) return {15, 20};
    if (i <= 34) return bMedia ? DrawRange{30, 45} : DrawRange{25, 35};
    // Past place 34 a share of 90 or more is no longer cut and carries on unchanged.
    return Fixed(0);
}

} // namespace bands

} // namespace modRanking
