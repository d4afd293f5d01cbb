// Ranking the league by one stored value at a time, and the value routines
// that compute talent, prestige-and-talent and yards before ranking them.
#include "season/modRanking.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"

#include <algorithm>
#include <vector>

namespace modRanking {

namespace {

// Where one category reads its value and writes its rank and order.
struct Category {
    // Higher has to mean better in what this returns, because SortDescending puts the largest
    // value first.
    double (*Value)(const clsRanking&);
    std::int16_t clsRanking::*pRank;
    void (clsRankingList::*Store)(std::int16_t, std::int16_t); // nullptr: no order kept
};

// The text must match exactly, capitals and spaces included. RankTeamTalent passes "Talent", which
// has no test of its own here and reaches the last return.
Category CategoryOf(const std::string& s) {
    using R = clsRanking;
    using L = clsRankingList;
    if (s == "Offense") return {[](const R& r) { return r.OffenseYards; }, &R::OffenseRank, nullptr};
    // The fewest yards allowed ranks first.
    if (s == "Defense") return {[](const R& r) { return 1000 - r.DefenseYards; }, &R::DefenseRank, nullptr};
    // Ranks by the stored score alone. PollRun::Close stores scores beside an order that was also
    // moved by results, so ranking this category after a poll run can replace that order.
    if (s == "Media Poll") return {[](const R& r) { return r.MediaPollValue; }, &R::MediaPollRank, &L::SetMediaPoll};
    if (s == "Coach Poll") return {[](const R& r) { return r.CoachPollValue; }, &R::CoachPollRank, &L::SetCoachPoll};
    if (s == "Schedule") return {[](const R& r) { return r.SchedStr; }, &R::SchedRank, &L::SetScheduleRank};
    if (s == "RPI") return {[](const R& r) { return r.RPIValue; }, &R::RPIRank, &L::SetRPIRank};
    if (s == "CPURank") return {[](const R& r) { return r.CPValue; }, &R::CPCSRank, &L::SetComputerPoll};
    if (s == "DMCSRank") return {[](const R& r) { return r.DMCSValue; }, &R::DMCSRank, &L::SetDMCSPoll};
    if (s == "Recruit") return {[](const R& r) { return r.RecruitClassPts; }, &R::RecruitRank, &L::SetRecruitRank};
    if (s == "PresTalent")
        return {[](const R& r) { return r.PresTalentPoints; }, &R::PresTalentRank, &L::SetPresTalentRank};
    // Any other text ranks talent.
    return {[](const R& r) { return r.TalentPoints; }, &R::TalentRank, &L::SetTalentRank};
}

struct Row {
    std::int16_t iTeam;
    double dValue;
};

// Highest first; equal values keep their order.
void SortDescending(std::vector<Row>& rows) {
    // The comparison has to stay strict: stable_sort needs equal values to compare false both
    // ways, which >= would break.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.dValue > b.dValue; });
}

std::int32_t TeamCount() { return modGlobals::g_oTeams->Count(); }

} // namespace

void RankTeamsByCategory(const std::string& sCategory) {
    auto& list = *modGlobals::g_oRankings;
    const Category c = CategoryOf(sCategory);
    // The smaller count bounds the loop, so Item(i) is not asked for a record past the end of the
    // ranking list.
    const std::int32_t N = std::min<std::int32_t>(TeamCount(), list.Count());
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(N));
    for (std::int32_t i = 1; i <= N; ++i) {
        const auto p = list.Item(i);
        rows.push_back({p->TeamId, c.Value(*p)});
    }
    SortDescending(rows);
    // Ties do not share a rank: values 90, 90 and 80 get ranks 1, 2 and 3, and the two equal teams
    // stand in list order.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto iRank = static_cast<std::int16_t>(r + 1);
        list.ItemById(rows[r].iTeam).get()->*c.pRank = iRank;
        if (c.Store)
            (list.*c.Store)(iRank, rows[r].iTeam);
    }
}

// Recomputes the talent points and then ranks them. RankPrestigeTalent reads both the points and
// the team placed first, so this has to run before it.
void RankTeamTalent() {
    auto& list = *modGlobals::g_oRankings;
    for (std::int32_t t = 1; t <= TeamCount(); ++t) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(t);
        const auto pRank = list.ItemById(t);
        // An id without a team or without a ranking record is passed over, and nothing is stored
        // for it.
        if (!pTeam || !pRank)
            continue;
        const auto pOff = pTeam->OffDepth();
        const auto pDef = pTeam->DefDepth();
        pRank->TalentPoints = pOff->GetPassTotal(1) + pOff->GetRunTotal(1) + pDef->GetRunTotal() + pDef->GetPassTotal();
    }
    RankTeamsByCategory("Talent");
}

// Blends talent, scaled against the league's best team, with prestige: a quarter talent and three
// quarters prestige.
void RankPrestigeTalent() {
    auto& list = *modGlobals::g_oRankings;
    // Stays 0 when no record is found for the first talent place, which also guards the division
    // below.
    double dTop = 0;
    if (const auto pBest = list.ItemById(list.GetTalentRank(1)))
        dTop = platform::RoundHalfEven(pBest->TalentPoints);
    for (std::int32_t i = 1; i <= TeamCount(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        const auto pRank = list.ItemById(pTeam->Id);
        if (!pRank)
            continue;
        // A league whose best team has no talent points ranks by prestige alone.
        const double dTalent = dTop == 0 ? 0.0 : pRank->TalentPoints / dTop * 100 * 0.25;
        // With a best team at 400 points, a team with 300 gets 300 / 400 * 100 * 0.25 = 18.75;
        // prestige 80 adds 60, for 78.75 in all.
        pRank->PresTalentPoints = dTalent + pTeam->dPrestige * 0.75;
    }
    RankTeamsByCategory("PresTalent");
}

// Defense is measured by what opponents gained, so the second loop reads OppTeamStats where the
// first reads TeamStats.
void RankOffenseDefense() {
    auto& list = *modGlobals::g_oRankings;
    for (std::int32_t i = 1; i <= TeamCount(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        if (const auto pRank = list.ItemById(pTeam->Id))
            pRank->OffenseYards = pTeam->TeamStats()->GetYardsPerGame();
    }
    // The yards must be stored before this call, since the category reads them back from the
    // ranking records.
    RankTeamsByCategory("Offense");
    for (std::int32_t i = 1; i <= TeamCount(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        if (const auto pRank = list.ItemById(pTeam->Id))
            pRank->DefenseYards = pTeam->OppTeamStats()->GetYardsPerGame();
    }
    RankTeamsByCategory("Defense");
}

// Fills aiOrder from index 1, so aiOrder[1] is the team with the most prestige. Index 0 is left as
// it was, or 0 when newly added.
void SortTeamsByPrestige(std::vector<std::int16_t>& aiOrder) {
    const std::int32_t N = TeamCount();
    std::vector<Row> rows;
    for (std::int32_t i = 1; i <= N; ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        rows.push_back({pTeam->Id, pTeam->dPrestige});
    }
    SortDescending(rows);
    // Three teams need four slots. The vector only grows, so a longer one keeps its old entries
    // past the last team.
    if (aiOrder.size() < rows.size() + 1)
        aiOrder.resize(rows.size() + 1, 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        aiOrder[r + 1] = rows[r].iTeam;
}

} // namespace modRanking
