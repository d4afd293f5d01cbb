// The fourteen fillers of the defensive depth chart.
#include "playbook/modDepthChartAIFrame.h"

#include <algorithm>

namespace modDepthChartAI {

using namespace frame;

namespace {

using DefMember = Member<clsDefDepth>;
using S = clsDefDepth::eSlot;

// One defensive filler. Every one scans players better than "Out" and takes the
// usual injury penalty (10 "Questionable", 20 "Doubtful"); none looks at the
// other charts.
struct DefRow {
    std::array<S, 2> aSlots;
    std::int16_t nSlots;            // 0: no slot of its own, so no lock pass
    Positions positions;
    BaseRating pBase;
    eBlend blend;
    eRanking ranking;
    std::int16_t iPlaces;           // top list places (a full sort has room for the roster)
    eKept kept;
    eDealing dealing;
    eNoCandidate noCandidate;
    std::array<Target<clsDefDepth>, 4> aNotIn{}; // players in these entries are no candidates
    std::int16_t nNotIn = 0;
};

constexpr DefMember Make(const DefRow& row) {
    DefMember m;
    m.aSlots = {row.aSlots[0], row.aSlots[1], row.aSlots[1]};
    m.nSlots = row.nSlots;
    m.bLockPass = row.nSlots > 0;
    m.positions = row.positions;
    m.pBase = row.pBase;
    m.blend = row.blend;
    m.ranking = row.ranking;
    m.iPlaces = m.iCompared = row.iPlaces;
    m.kept = row.kept;
    m.dealing = row.dealing;
    m.noCandidate = row.noCandidate;
    for (std::int16_t i = 0; i < row.nNotIn; ++i)
        m.aNotIn[static_cast<std::size_t>(i)] = row.aNotIn[static_cast<std::size_t>(i)];
    m.nNotIn = row.nNotIn;
    return m;
}

// The overalls: situation 1 weighs a passing down, 3 is the all-round rating.
double DE1(const clsPlayer& p) { return p.GetDEOverall(1); }
double DT1(const clsPlayer& p) { return p.GetDTOverall(1); }
double DE3(const clsPlayer& p) { return p.GetDEOverall(3); }
double DT3(const clsPlayer& p) { return p.GetDTOverall(3); }
double ILB3(const clsPlayer& p) { return p.GetILBOverall(3); }
double OLB3(const clsPlayer& p) { return p.GetOLBOverall(3); }
double CB3(const clsPlayer& p) { return p.GetCBOverall(3); }
double SS3(const clsPlayer& p) { return p.GetSSOverall(3); }
double FS3(const clsPlayer& p) { return p.GetFSOverall(3); }
// Linebackers and backs each by their own position.
double Linebacker3(const clsPlayer& p) { return p.pos == ILB ? ILB3(p) : OLB3(p); }
double Back3(const clsPlayer& p) { return p.pos == CB ? CB3(p) : p.pos == SS ? SS3(p) : FS3(p); }

constexpr eKept kStay = eKept::StayCandidates;
constexpr eKept kOut = eKept::NotCandidates;
constexpr eRanking kTop = eRanking::TopList;
constexpr eRanking kSort = eRanking::FullSort;
constexpr eNoCandidate kStop = eNoCandidate::Stop;
constexpr eNoCandidate kFill = eNoCandidate::Fill;
constexpr eBlend kLate = eBlend::Defence; // a losing team weighs potential late in the season
constexpr eBlend kNone = eBlend::None;

// Row: slots, how many, candidates, overall, blend, ranking and top-list places,
// kept players, dealing, no candidate; then the entries whose players are left out.
constexpr DefMember kDefensiveEnds =
    Make({{S::LDE, S::RDE}, 2, {DE}, DE3, kLate, kTop, 10, kStay, eDealing::PairA, kStop});
constexpr DefMember kPassRushEnds =
    Make({{S::PDE, S::PDE}, 1, {DE, DT}, DE1, kNone, kTop, 5, kStay, eDealing::RunningPointer, kFill});
constexpr DefMember kDefensiveTackles =
    Make({{S::LDT, S::RDT}, 2, {DT}, DT3, kLate, kTop, 10, kStay, eDealing::PairB, kStop});
constexpr DefMember kPassRushTackles =
    Make({{S::PDT, S::PDT}, 1, {DE, DT}, DT1, kNone, kTop, 5, kStay, eDealing::RunningPointer, kStop,
          {{{S::PDE, 1}, {S::PDE, 2}}}, 2});
constexpr DefMember kFifthLineman =
    Make({{S::DLDepth, S::DLDepth}, 1, {DE, DT}, DT3, kNone, kTop, 7, kOut, eDealing::Own, kFill,
          {{{S::LDE, 1}, {S::RDE, 1}, {S::LDT, 1}, {S::RDT, 1}}}, 4});
constexpr DefMember kInsideLinebackers =
    Make({{S::MLB, S::RILB}, 2, {ILB}, ILB3, kLate, kTop, 10, kStay, eDealing::PairC, kStop});
constexpr DefMember kOutsideLinebackers =
    Make({{S::SLB, S::WLB}, 2, {OLB}, OLB3, kLate, kTop, 10, kStay, eDealing::PairD, kFill});
constexpr DefMember kNickelLinebackers =
    Make({{S::LBDepth, S::LBDepth}, 1, {ILB, OLB}, Linebacker3, kNone, kTop, 5, kOut, eDealing::Cursor, kFill});
// RILB 1 is also left out, except in the 4-3: see FillLinebackerGaps.
constexpr DefMember kLinebackerGaps =
    Make({{S::MLB, S::MLB}, 0, {ILB, OLB}, Linebacker3, kNone, kSort, 0, kOut, eDealing::Own, kFill,
          {{{S::MLB, 1}, {S::SLB, 1}, {S::WLB, 1}}}, 3});
constexpr DefMember kCornerbacks =
    Make({{S::PCB, S::SCB}, 2, {CB}, CB3, kLate, kSort, 0, kStay, eDealing::PairD, kFill});
constexpr DefMember kStrongSafeties =
    Make({{S::SS, S::SS}, 1, {SS}, SS3, kLate, kTop, 5, kOut, eDealing::Cursor, kFill});
constexpr DefMember kFreeSafeties =
    Make({{S::FS, S::FS}, 1, {FS}, FS3, kLate, kTop, 5, kOut, eDealing::Cursor, kFill});
constexpr DefMember kNickelBacks = [] {
    DefMember m = Make({{S::DBDepth, S::DBDepth}, 1, {CB, SS, FS}, Back3, kLate, kSort, 0, kOut, eDealing::Own, kFill,
                        {{{S::PCB, 1}, {S::SCB, 1}, {S::FS, 1}, {S::SS, 1}}}, 4});
    m.plain = {SS, FS}; // safeties by their plain overall: no blend, no injury penalty
    return m;
}();

constexpr short kFourThree = 1; // iDefense of the 4-3 front
constexpr short kThreeFour = 2; // iDefense of the 3-4 front

} // namespace

eFillStatus FillDefensiveEnds(const std::string& sTeamId) { return RunMember(sTeamId, kDefensiveEnds); }
eFillStatus FillPassRushEnds(const std::string& sTeamId) { return RunMember(sTeamId, kPassRushEnds); }
eFillStatus FillDefensiveTackles(const std::string& sTeamId) { return RunMember(sTeamId, kDefensiveTackles); }
eFillStatus FillPassRushTackles(const std::string& sTeamId) { return RunMember(sTeamId, kPassRushTackles); }

eFillStatus FillFifthLineman(const std::string& sTeamId) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        clsDefDepth& chart = *ctx.pTeam->DefDepth();
        const Prepared prep = Prepare(ctx, kFifthLineman);
        // Empty starting line entries take the best linemen in turn; every empty
        // first backup then shares the next one, who is also the first fifth lineman.
        std::int32_t k = 1;
        for (const S eSlot : {S::LDE, S::RDE, S::LDT, S::RDT})
            if (chart.GetSlotEntry(eSlot, 1) == 0)
                chart.SetSlotEntry(eSlot, 1, prep.ranking.At(k++));
        for (const S eSlot : {S::LDE, S::RDE, S::LDT, S::RDT})
            if (chart.GetSlotEntry(eSlot, 2) == 0)
                chart.SetSlotEntry(eSlot, 2, prep.ranking.At(k));
        CursorFill(chart, S::DLDepth, prep.kept[0], prep.ranking, k);
    });
}

eFillStatus FillInsideLinebackers(const std::string& sTeamId) { return RunMember(sTeamId, kInsideLinebackers); }
eFillStatus FillOutsideLinebackers(const std::string& sTeamId) { return RunMember(sTeamId, kOutsideLinebackers); }
eFillStatus FillNickelLinebackers(const std::string& sTeamId) { return RunMember(sTeamId, kNickelLinebackers); }

eFillStatus FillLinebackerGaps(const std::string& sTeamId) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        clsDefDepth& chart = *ctx.pTeam->DefDepth();
        const std::int16_t iDefense = ctx.pTeam->iDefense;
        const auto fFull = [&](S eSlot) {
            return chart.GetSlotEntry(eSlot, 1) != 0 && chart.GetSlotEntry(eSlot, 2) != 0;
        };
        if (fFull(S::MLB) && fFull(S::WLB) && fFull(S::SLB) && (iDefense != kThreeFour || fFull(S::RILB)))
            return;
        // In the 4-3 the right inside linebacker's starter plays no inside spot, so
        // he may fill a gap.
        const std::int32_t lRILB = chart.GetRILB(1);
        const auto fStartsAtRILB = [&](const clsPlayer& p) {
            return iDefense != kFourThree && lRILB != 0 && p.Id == lRILB;
        };
        const Prepared prep = Prepare(ctx, kLinebackerGaps, fStartsAtRILB);
        std::int32_t k = 1;
        for (const S eSlot : {S::MLB, S::WLB, S::SLB})
            if (chart.GetSlotEntry(eSlot, 1) == 0)
                chart.SetSlotEntry(eSlot, 1, prep.ranking.At(k++));
        // Only the 3-4 plays a right inside linebacker of his own; otherwise he
        // shares the player the empty backups get.
        if (chart.GetRILB(1) == 0) {
            chart.SetRILB(1, prep.ranking.At(k));
            if (iDefense == kThreeFour)
                ++k;
        }
        for (const S eSlot : {S::MLB, S::WLB, S::SLB})
            if (chart.GetSlotEntry(eSlot, 2) == 0)
                chart.SetSlotEntry(eSlot, 2, prep.ranking.At(k));
    });
}

eFillStatus FillCornerbacks(const std::string& sTeamId) { return RunMember(sTeamId, kCornerbacks); }
eFillStatus FillStrongSafeties(const std::string& sTeamId) { return RunMember(sTeamId, kStrongSafeties); }
eFillStatus FillFreeSafeties(const std::string& sTeamId) { return RunMember(sTeamId, kFreeSafeties); }

eFillStatus CrossFillSafetyBackups(const std::string& sTeamId) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return eFillStatus::NoTeam;
    clsDefDepth& chart = *pTeam->DefDepth();
    if (chart.GetFS(2) == 0)
        chart.SetFS(2, chart.GetSS(2));
    if (chart.GetSS(2) == 0)
        chart.SetSS(2, chart.GetFS(2));
    return eFillStatus::Filled;
}

eFillStatus FillNickelBacks(const std::string& sTeamId) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        clsDefDepth& chart = *ctx.pTeam->DefDepth();
        const Prepared prep = Prepare(ctx, kNickelBacks);
        // Empty safety starters take the best backs in turn; empty safety backups
        // both get the next one, who is also the first nickel back.
        std::int32_t k = 1;
        for (const S eSlot : {S::FS, S::SS})
            if (chart.GetSlotEntry(eSlot, 1) == 0)
                chart.SetSlotEntry(eSlot, 1, prep.ranking.At(k++));
        for (const S eSlot : {S::SS, S::FS})
            if (chart.GetSlotEntry(eSlot, 2) == 0)
                chart.SetSlotEntry(eSlot, 2, prep.ranking.At(k));
        CursorFill(chart, S::DBDepth, prep.kept[0], prep.ranking, k);
    });
}

} // namespace modDepthChartAI
