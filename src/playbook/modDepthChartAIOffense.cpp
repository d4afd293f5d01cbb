// The fifteen fillers of the offensive depth chart.
#include "league/modRosterAI.h"
#include "engine/modSimEngine.h"
#include "playbook/modDepthChartAIFrame.h"

#include <algorithm>

namespace modDepthChartAI {

using namespace frame;

namespace {

using OffMember = Member<clsOffDepth>;
using OffSlot = clsOffDepth::eSlot;

// The ratings the fillers rank by.
double QBPassing(const clsPlayer& p) { return p.GetQBOverall(0); }
double QBShortYardage(const clsPlayer& p) { return 0.65 * p.GetQBOverall(0) + 0.35 * p.GetQBScrambling(0); }
double RBEveryDown(const clsPlayer& p) { return p.GetRBOverall(0); }
double RBRunning(const clsPlayer& p) { return p.GetRBOverall(1); }
double RBReceiving(const clsPlayer& p) { return p.GetRBOverall(2); }
double Wingback(const clsPlayer& p) { return p.GetWingBackOverall(0); }
double FBEveryDown(const clsPlayer& p) { return p.GetFBOverall(0); }
double FBPassing(const clsPlayer& p) { return p.GetFBOverall(1); }
double TEEveryDown(const clsPlayer& p) { return p.GetTEOverall(3); }
double TEPassing(const clsPlayer& p) { return p.GetTEOverall(1); }
double Receiving(const clsPlayer& p) { return p.GetWROverall(3, 0); }
double Blocking(const clsPlayer& p) { return p.GetOLOverall(3); }

// A one-slot filler: top list of 5, locked players out of the scan, players
// better than "Out" only, the usual injury penalty and the cursor fill.
constexpr OffMember Single(OffSlot eSlot, Positions positions, BaseRating pBase, eBlend blend) {
    OffMember m;
    m.aSlots = {eSlot, eSlot, eSlot};
    m.positions = positions;
    m.pBase = pBase;
    m.blend = blend;
    return m;
}

// A two-slot line filler dealt by pair rule A; locked players stay in the ranking.
constexpr OffMember LinePair(OffSlot eLeft, OffSlot eRight, ePos ePosition, eRanking ranking, std::int16_t iPlaces) {
    OffMember m;
    m.aSlots = {eLeft, eRight, eRight};
    m.nSlots = 2;
    m.positions = {ePosition};
    m.kept = eKept::StayCandidates;
    m.pBase = Blocking;
    m.blend = eBlend::Line;
    m.ranking = ranking;
    m.iPlaces = m.iCompared = iPlaces;
    m.dealing = eDealing::PairA;
    return m;
}

// --- Backfield ---

// Tight ends and fullbacks play wing back only in a pinch: a tight end above 35
// loses 30, a fullback above 25 loses 15.
double WingbackPositionPenalty(const clsPlayer& p, double dScore) {
    if (p.pos == TE && dScore > 35)
        return dScore - 30;
    if (p.pos == FB && dScore > 25)
        return dScore - 15;
    return dScore;
}

constexpr OffMember kQB = Single(OffSlot::QB, {QB}, QBPassing, eBlend::Quarterback);
constexpr OffMember kShortQB = Single(OffSlot::ShortQB, {QB}, QBShortYardage, eBlend::Standard);
constexpr OffMember kRB = Single(OffSlot::RB, {RB}, RBEveryDown, eBlend::Standard);
constexpr OffMember kWingback = [] {
    OffMember m = Single(OffSlot::Wingback, {RB, FB, TE}, Wingback, eBlend::Standard);
    m.pAfterBlend = WingbackPositionPenalty;
    return m;
}();
constexpr OffMember kFB = Single(OffSlot::FB, {FB}, FBEveryDown, eBlend::Standard);
constexpr OffMember kPassFB = Single(OffSlot::PassFB, {FB}, FBPassing, eBlend::None);
constexpr OffMember kThirdRB = Single(OffSlot::ThirdRB, {RB}, RBReceiving, eBlend::None);
constexpr OffMember kShortRB = Single(OffSlot::ShortRB, {RB, FB}, RBRunning, eBlend::None);

// --- Tight ends, receivers, line ---

constexpr OffMember kTE = Single(OffSlot::TE, {TE}, TEEveryDown, eBlend::Standard);
constexpr OffMember kPassTE = Single(OffSlot::PassTE, {TE}, TEPassing, eBlend::None);
constexpr OffMember kReceivers = [] {
    OffMember m;
    m.aSlots = {OffSlot::SE, OffSlot::FL, OffSlot::ThirdWR};
    m.nSlots = 3;
    m.positions = {WR};
    m.kept = eKept::FirstSlotOnly; // a player locked at FL or third WR can still be dealt elsewhere
    m.pBase = Receiving;
    m.blend = eBlend::Standard;
    m.ranking = eRanking::FullSort;
    m.dealing = eDealing::Own;
    return m;
}();
constexpr OffMember kCenter = Single(OffSlot::C, {C}, Blocking, eBlend::Line);
constexpr OffMember kGuards = LinePair(OffSlot::LG, OffSlot::RG, OG, eRanking::TopList, 10);
constexpr OffMember kTackles = LinePair(OffSlot::LT, OffSlot::RT, OT, eRanking::FullSort, 0);
constexpr OffMember kLineGaps = [] {
    OffMember m;
    m.nSlots = 0; // it completes entries of other fillers' slots: no lock pass
    m.bLockPass = false;
    m.positions = {OT, OG, C};
    m.aNotIn = {{{OffSlot::C, 1}, {OffSlot::LG, 1}, {OffSlot::RG, 1}, {OffSlot::LT, 1}, {OffSlot::RT, 1}}}; // the line's starters
    m.nNotIn = 5;
    m.pBase = Blocking;
    m.ranking = eRanking::FullSort;
    m.dealing = eDealing::Own;
    return m;
}();

// The receiver rows, dealt in this order. Row 1 is SE 1, row 2 FL 1, rows 3 to
// 6 SE r-1, FL r-1 and third WR r-2, row 7 third WR 5. The two starters differ;
// SE and FL share their backups; the third receiver is the best one starting
// at neither. Sides: 0 SE, 1 FL, 2 third WR.
struct ReceiverPick {
    std::int8_t iRow;
    DealStep step;
};
constexpr std::int8_t kSE = 0, kFL = 1, kWR3 = 2;
constexpr ReceiverPick kReceiverRows[] = {
    {1, {kSE, 1, {}}},
    {2, {kFL, 1, {{{kSE, 1, 1}}}}},
    {3, {kSE, 2, {{{kSE, 1, 1}, {kFL, 1, 1}, {kSE, 2, -1}}}}},
    {3, {kFL, 2, {{{kSE, 1, 1}, {kFL, 1, 1}, {kFL, 2, -1}}}}},
    {3, {kWR3, 1, {{{kSE, 1, 1}, {kFL, 1, 1}, {kWR3, 1, -1}}}}},
    {4, {kSE, 3, {{{kSE, 1, 1}, {kFL, 1, 1}, {kSE, 2, -1}}}}},
    {4, {kFL, 3, {{{kSE, 1, 1}, {kFL, 1, 1}, {kFL, 2, -1}}}}},
    {4, {kWR3, 2, {{{kSE, 1, 1}, {kFL, 1, 1}, {kWR3, 1, -1}}}}},
    {5, {kSE, 4, {{{kSE, 1, 1}, {kFL, 1, 1}, {kSE, 2, -1}}}}},
    {5, {kFL, 4, {{{kSE, 1, 1}, {kFL, 1, 1}, {kFL, 2, -1}}}}},
    {5, {kWR3, 3, {{{kSE, 1, 1}, {kFL, 1, 1}, {kWR3, 1, -1}}}}},
    {6, {kSE, 5, {{{kSE, 1, 1}, {kFL, 1, 1}, {kSE, 2, -1}}}}},
    {6, {kFL, 5, {{{kSE, 1, 1}, {kFL, 1, 1}, {kFL, 2, -1}}}}},
    {6, {kWR3, 4, {{{kSE, 1, 1}, {kFL, 1, 1}, {kWR3, 1, -1}}}}},
    {7, {kWR3, 5, {{{kSE, 1, 1}, {kFL, 1, 1}, {kWR3, 1, -1}}}}},
};
// Their steps alone, as the deal takes them.
constexpr auto kReceiverSteps = [] {
    std::array<DealStep, std::size(kReceiverRows)> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = kReceiverRows[i].step;
    return steps;
}();

// The backs and tight ends a short receiving corps borrows, in this order.
constexpr Target<clsOffDepth> kFallbackReceivers[] = {{OffSlot::FB, 2}, {OffSlot::RB, 2}, {OffSlot::TE, 2}, {OffSlot::RB, 3}, {OffSlot::TE, 3}};

// The line entries the gap filler completes, in this order.
constexpr Target<clsOffDepth> kLineGapOrder[] = {{OffSlot::C, 1}, {OffSlot::LG, 1}, {OffSlot::RG, 1}, {OffSlot::LT, 1}, {OffSlot::RT, 1},
                                                 {OffSlot::C, 2}, {OffSlot::LG, 2}, {OffSlot::RG, 2}, {OffSlot::LT, 2}, {OffSlot::RT, 2}};

// A tight-end filler that found no tight end gives entry 2 of its slot to the
// second fullback (unless a locked player holds it).
eFillStatus FillTightEndSlot(const std::string& sTeamId, const OffMember& m) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        const Prepared prep = Prepare(ctx, m);
        DealOut(ctx, m, prep);
        clsOffDepth& chart = *ctx.pTeam->OffDepth();
        if (prep.lCandidates == 0 && prep.kept[0].alId[2] == 0)
            chart.SetSlotEntry(m.aSlots[0], 2, chart.GetFB(2));
    });
}

} // namespace

eFillStatus FillQB(const std::string& sTeamId) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        Prepared prep = Prepare(ctx, kQB);
        // No quarterback can play (kept ones aside): a team the computer runs, or
        // any team while a run of weeks is simulated, takes one off redshirt. Only
        // one who could take the field is chosen.
        if (prep.lCandidates == 0 &&
            (modSimEngine::g_iSimSeason == 1 || modGlobals::g_oConfig->GetTeamHuman(ctx.pTeam->Id) == 0)) {
            const std::int32_t lId = modRosterAI::ActivateRedshirt(QB, ctx.pTeam->Id, true);
            if (lId > 0)
                prep.ranking.SetFirst(lId);
        }
        DealOut(ctx, kQB, prep);
    });
}

eFillStatus FillShortQB(const std::string& sTeamId) { return RunMember(sTeamId, kShortQB); }
eFillStatus FillRB(const std::string& sTeamId) { return RunMember(sTeamId, kRB); }

eFillStatus FillWingback(const std::string& sTeamId) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        const clsOffDepth& chart = *ctx.pTeam->OffDepth();
        // A running back who starts at RB (or is kept at FB or TE) plays elsewhere.
        const auto fStartsElsewhere = [&](const clsPlayer& p) {
            return p.pos == RB && (p.Id == chart.GetRB(1) || p.Id == chart.GetFB(1) || p.Id == chart.GetTE(1));
        };
        DealOut(ctx, kWingback, Prepare(ctx, kWingback, fStartsElsewhere));
    });
}

eFillStatus FillFB(const std::string& sTeamId) { return RunMember(sTeamId, kFB); }
eFillStatus FillPassFB(const std::string& sTeamId) { return RunMember(sTeamId, kPassFB); }
eFillStatus FillThirdRB(const std::string& sTeamId) { return RunMember(sTeamId, kThirdRB); }
eFillStatus FillShortRB(const std::string& sTeamId) { return RunMember(sTeamId, kShortRB); }
eFillStatus FillTE(const std::string& sTeamId) { return FillTightEndSlot(sTeamId, kTE); }
eFillStatus FillPassTE(const std::string& sTeamId) { return FillTightEndSlot(sTeamId, kPassTE); }

eFillStatus FillReceivers(const std::string& sTeamId) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        clsOffDepth& chart = *ctx.pTeam->OffDepth();
        const Prepared prep = Prepare(ctx, kReceivers);
        Deal(chart, kReceivers.aSlots, prep.kept, prep.ranking, kReceiverSteps);

        // One to four receivers leave rows (receivers + 1) to 5 empty: they borrow
        // the backup backs and tight ends, best receiver first, one per row.
        const std::int32_t lReceivers = prep.lCandidates;
        if (lReceivers < 1 || lReceivers > 4)
            return;
        Ranking fallback = Ranking::Sorted(static_cast<std::int32_t>(std::size(kFallbackReceivers)));
        std::vector<std::int32_t> alOffered;
        for (const auto& target : kFallbackReceivers) {
            const std::int32_t lId = chart.GetSlotEntry(target.eSlot, target.iEntry);
            if (lId == 0 || std::find(alOffered.begin(), alOffered.end(), lId) != alOffered.end())
                continue;
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
            if (!pPlayer)
                continue;
            alOffered.push_back(lId);
            fallback.Offer(lId, pPlayer->GetWROverall(3, 0));
        }
        fallback.Finish();
        std::int32_t k = 1;
        for (std::int32_t lRow = lReceivers + 1; lRow <= 5; ++lRow, ++k) {
            const std::int32_t lId = fallback.At(k);
            if (lId == 0)
                break;
            for (const ReceiverPick& pick : kReceiverRows) {
                if (pick.iRow != lRow)
                    continue;
                const auto iSide = static_cast<std::size_t>(pick.step.iSide);
                if (prep.kept[iSide].alId[static_cast<std::size_t>(pick.step.iEntry)] == 0)
                    chart.SetSlotEntry(kReceivers.aSlots[iSide], pick.step.iEntry, lId);
            }
        }
    });
}

eFillStatus FillCenter(const std::string& sTeamId) { return RunMember(sTeamId, kCenter); }
eFillStatus FillGuards(const std::string& sTeamId) { return RunMember(sTeamId, kGuards); }
eFillStatus FillTackles(const std::string& sTeamId) { return RunMember(sTeamId, kTackles); }

eFillStatus FillLineGaps(const std::string& sTeamId) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        clsOffDepth& chart = *ctx.pTeam->OffDepth();
        const auto fEmpty = [&](const Target<clsOffDepth>& t) { return chart.GetSlotEntry(t.eSlot, t.iEntry) == 0; };
        if (std::none_of(std::begin(kLineGapOrder), std::end(kLineGapOrder), fEmpty))
            return;
        // Backups elsewhere on the line are not left out: a backup guard may start at centre.
        const Prepared prep = Prepare(ctx, kLineGaps);
        std::int32_t k = 1;
        for (const auto& target : kLineGapOrder)
            if (fEmpty(target))
                chart.SetSlotEntry(target.eSlot, target.iEntry, prep.ranking.At(k++));
    });
}

} // namespace modDepthChartAI
