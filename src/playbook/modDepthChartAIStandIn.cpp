// Stand-in until the depth-chart AI is built: a plain fill by position and overall, and the starters' swap.
#include "playbook/modDepthChartAIStandIn.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"

#include <algorithm>
#include <vector>

namespace modDepthChartAI {

namespace {

// The team's active players of the positions, best overall first (roster order on ties).
std::vector<std::int32_t> Ranked(const clsTeam& oTeam, std::initializer_list<std::int16_t> positions) {
    // Each pair holds the overall first and the player id second; the sort looks at the overall
    // alone, and the id is what goes into a chart.
    std::vector<std::pair<double, std::int32_t>> v;
    for (const auto& pEntry : *oTeam.RosterPlayer()) {
        const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        // A roster entry counts only if its id finds a player and that player has Active equal to
        // 1, so a short or empty position gives a short or empty list, not an error.
        if (p && p->Active == 1 && std::find(positions.begin(), positions.end(), p->pos) != positions.end())
            v.emplace_back(p->GetOverall(), p->Id);
    }
    // The strict comparison puts higher overalls first, and the stable sort is what keeps equal
    // players in roster order; std::sort would leave their order open.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::int32_t> ids;
    for (const auto& e : v)
        ids.push_back(e.second);
    return ids;
}

// Fills entries 1 to iEntries of one slot from the ranking, skipping the first iSkip.
template <class Setter>
void Fill(Setter set, const std::vector<std::int32_t>& ids, std::size_t iSkip, std::int16_t iEntries) {
    // Chart entries count from 1 while the ranking counts from 0, hence the i - 1 below.
    for (std::int16_t i = 1; i <= iEntries; ++i) {
        // With iSkip 2, entry 1 reads ids[2], the third-best man. Past the end of the list the
        // entry is set to 0, which also wipes an id left there by an earlier fill.
        const std::size_t k = iSkip + static_cast<std::size_t>(i - 1);
        set(i, k < ids.size() ? ids[k] : 0);
    }
}

} // namespace

void FillDepthCharts(const std::string& sTeamId, std::int16_t) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    // These are references into the team's own charts, so each Fill below changes the team
    // directly.
    clsOffDepth& o = *pTeam->OffDepth();
    clsDefDepth& d = *pTeam->DefDepth();
    clsSTDepth& s = *pTeam->STDepth();
    // Each position is ranked once and its list then serves several slots. The fullback list ranks
    // codes 3 and 2 together by overall, so a running back can stand ahead of a fullback and also
    // appear at RB.
    const auto qb = Ranked(*pTeam, {1}), rb = Ranked(*pTeam, {2}), fb = Ranked(*pTeam, {3, 2}), wr = Ranked(*pTeam, {4}),
               te = Ranked(*pTeam, {5}), ot = Ranked(*pTeam, {6}), og = Ranked(*pTeam, {7}), c = Ranked(*pTeam, {8}),
               de = Ranked(*pTeam, {9}), dt = Ranked(*pTeam, {10}), ilb = Ranked(*pTeam, {11}),
               olb = Ranked(*pTeam, {12}), cb = Ranked(*pTeam, {13}), fs = Ranked(*pTeam, {14}),
               ss = Ranked(*pTeam, {15}), k = Ranked(*pTeam, {16}), p = Ranked(*pTeam, {17});
    Fill([&](std::int16_t i, std::int32_t l) { o.SetQB(i, l); }, qb, 0, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetShortQB(i, l); }, qb, 0, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetRB(i, l); }, rb, 0, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetThirdRB(i, l); }, rb, 0, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetShortRB(i, l); }, rb, 0, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetFB(i, l); }, fb, 0, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetPassFB(i, l); }, fb, 0, 5);
    // The receivers are split by skips: the best goes to SE, the second to FL, and ThirdWR starts
    // with the third. Lowering a skip would name one man in two of these slots.
    Fill([&](std::int16_t i, std::int32_t l) { o.SetSE(i, l); }, wr, 0, 1);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetFL(i, l); }, wr, 1, 1);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetThirdWR(i, l); }, wr, 2, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetTE(i, l); }, te, 0, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetPassTE(i, l); }, te, 0, 5);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetLT(i, l); }, ot, 0, 1);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetRT(i, l); }, ot, 1, 1);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetLG(i, l); }, og, 0, 1);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetRG(i, l); }, og, 1, 1);
    Fill([&](std::int16_t i, std::int32_t l) { o.SetC(i, l); }, c, 0, 2);
    // The skip of 1 keeps the top running back, already first at RB, out of this slot. With three
    // backs, entries 1 and 2 are filled and 3 to 5 become 0.
    Fill([&](std::int16_t i, std::int32_t l) { o.SetWingback(i, l); }, rb, 1, 5);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetLDE(i, l); }, de, 0, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetRDE(i, l); }, de, 1, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetLDT(i, l); }, dt, 0, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetRDT(i, l); }, dt, 1, 1);
    // The two best tackles already start, so the depth list begins with the third; ends are not
    // drawn on.
    Fill([&](std::int16_t i, std::int32_t l) { d.SetDLDepth(i, l); }, dt, 2, 5);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetMLB(i, l); }, ilb, 0, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetRILB(i, l); }, ilb, 1, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetSLB(i, l); }, olb, 0, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetWLB(i, l); }, olb, 1, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetLBDepth(i, l); }, olb, 2, 5);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetPCB(i, l); }, cb, 0, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetSCB(i, l); }, cb, 1, 1);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetDBDepth(i, l); }, cb, 2, 5);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetFS(i, l); }, fs, 0, 2);
    Fill([&](std::int16_t i, std::int32_t l) { d.SetSS(i, l); }, ss, 0, 2);
    Fill([&](std::int16_t i, std::int32_t l) { s.SetK(i, l); }, k, 0, 3);
    Fill([&](std::int16_t i, std::int32_t l) { s.SetKO(i, l); }, k, 0, 3);
    Fill([&](std::int16_t i, std::int32_t l) { s.SetP(i, l); }, p, 0, 3);
    // The specialist jobs below start further down each list, here at the second quarterback, so
    // that its leading men are passed over.
    Fill([&](std::int16_t i, std::int32_t l) { s.SetHolder(i, l); }, qb, 1, 3);
    Fill([&](std::int16_t i, std::int32_t l) { s.SetLS(i, l); }, c, 1, 3);
    Fill([&](std::int16_t i, std::int32_t l) { s.SetKR(i, l); }, cb, 2, 3);
    Fill([&](std::int16_t i, std::int32_t l) { s.SetPR(i, l); }, wr, 3, 3);
    // Twelve entries are written whatever the list holds: with five linebackers in it, entries 1
    // to 3 get a man and 4 to 12 get 0.
    Fill([&](std::int16_t i, std::int32_t l) { s.SetCoverage(i, l); }, olb, 2, 12);
}

// A second call puts a pair back, provided both entries were filled.
void SwapStartersAndBackups(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    clsOffDepth& o = *pTeam->OffDepth();
    clsDefDepth& d = *pTeam->DefDepth();
    auto swap = [](auto get, auto set) {
        // Entry 2 is read before anything is written, because the first set overwrites it. An
        // entry 2 of 0 leaves the pair alone, so a starter is not replaced by an empty place.
        const std::int32_t l2 = get(2);
        if (l2 > 0) {
            set(2, get(1));
            set(1, l2);
        }
    };
// The slots have separately named getters and setters, so the macro pastes the slot name into both
// and hands them to the swap lambda; it needs that lambda in scope.
#define SIDELINE_SWAP(CHART, NAME) \
    swap([&](std::int16_t i) { return CHART.Get##NAME(i); }, [&](std::int16_t i, std::int32_t l) { CHART.Set##NAME(i, l); })
    SIDELINE_SWAP(o, QB);
    SIDELINE_SWAP(o, RB);
    SIDELINE_SWAP(o, FB);
    SIDELINE_SWAP(o, TE);
    // On defence the swap works on the pooled depth lists; slots such as LDE and MLB keep their
    // men.
    SIDELINE_SWAP(d, DLDepth);
    SIDELINE_SWAP(d, LBDepth);
    SIDELINE_SWAP(d, DBDepth);
#undef SIDELINE_SWAP
}

} // namespace modDepthChartAI
