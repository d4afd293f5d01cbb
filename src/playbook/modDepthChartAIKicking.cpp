// The kicking-game chart of a side the computer runs. It is filled after the
// offence's and the defence's charts, because some of its jobs may only go to
// players those charts leave free.
#include "playbook/modDepthChartAIFrame.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace modDepthChartAI {

using namespace frame;

namespace {

using STMember = Member<clsSTDepth>;
using StSlot = clsSTDepth::eSlot;

struct KickingJobSettings {
    StSlot eSlot;
    Positions positions;
    std::int16_t iInjuryBelow; // a player whose injury report is this or worse is passed over
    std::uint8_t uTaken;       // charts whose starters are passed over
    BaseRating pBase;
    std::int16_t iDoubtfulPenalty;
    double dFloor;             // a rating of zero or less is raised to this (0 leaves it)
};

// A job three deep; the shared frame keeps the coach's locks and ranks the
// rest by the job's rating.
constexpr STMember KickingJob(const KickingJobSettings& s) {
    STMember m;
    m.aSlots = {s.eSlot, s.eSlot, s.eSlot};
    m.positions = s.positions;
    m.iInjuryBelow = s.iInjuryBelow;
    m.uTaken = s.uTaken;
    m.pBase = s.pBase;
    m.penalty = {0, s.iDoubtfulPenalty};
    m.dFloor = s.dFloor;
    m.iPlaces = 5;
    m.iCompared = 3;
    return m;
}

double Kicking(const clsPlayer& p) { return p.GetKOverall(); }
double Punting(const clsPlayer& p) { return p.GetPOverall(); }
double KickoffLength(const clsPlayer& p) { return p.PlayerSkills().KickoffLength; }
double PuntReturn(const clsPlayer& p) { return p.PlayerSkills().PuntReturn; }
double KickReturn(const clsPlayer& p) { return p.PlayerSkills().KickReturn; }
double LongSnapping(const clsPlayer& p) { return p.PlayerSkills().LongSnapping; }
double Aggressiveness(const clsPlayer& p) { return p.PlayerAttr().Aggressiveness; }

// The kicking jobs draw on the same players, so one kicker may fill several.
constexpr STMember kK = KickingJob({StSlot::K, {K, P}, 4, kTakenNone, Kicking, 15, 0});
constexpr STMember kKO = KickingJob({StSlot::KO, {K, P}, 4, kTakenNone, KickoffLength, 20, 1});
constexpr STMember kP = KickingJob({StSlot::P, {K, P}, 4, kTakenNone, Punting, 15, 0});
constexpr STMember kPR = KickingJob({StSlot::PR, Positions::Any(), 3, kTakenNone, PuntReturn, 0, 0});
constexpr STMember kKR = KickingJob({StSlot::KR, Positions::Any(), 3, kTakenNone, KickReturn, 0, 0});
constexpr STMember kLS = KickingJob({StSlot::LS, Positions::Any(), 4, kTakenOff, LongSnapping, 20, 0});
constexpr STMember kHolder = KickingJob({StSlot::Holder, {QB, P}, 3, kTakenOff, Aggressiveness, 0, 0});

// The twelve cover men. A full sort keeps every candidate in the order, docked
// ones included, so the spots fill while anyone is left.
constexpr STMember kCoverage = [] {
    STMember m;
    m.nSlots = 0;
    m.bLockPass = false; // each cover man has a lock of his own, which FillCoverage reads
    m.positions = Positions::AllBut(QB);
    m.iInjuryBelow = 3;
    m.uTaken = kTakenST | kTakenOff | kTakenDef;
    m.pBase = [](const clsPlayer& p) {
        const bool bBigMan = p.pos >= OT && p.pos <= ILB;
        return double(p.PlayerAttr().Aggressiveness - (bBigMan ? 15 : 0));
    };
    m.penalty = {15, 0};
    m.ranking = eRanking::FullSort;
    m.iSortedPlaces = clsSTDepth::kCoverage; // no more men are read than there are entries
    m.dealing = eDealing::Own;
    return m;
}();

} // namespace

eFillStatus FillK(const std::string& sTeamId) { return RunMember(sTeamId, kK); }
eFillStatus FillKO(const std::string& sTeamId) { return RunMember(sTeamId, kKO); }
eFillStatus FillP(const std::string& sTeamId) { return RunMember(sTeamId, kP); }
eFillStatus FillPR(const std::string& sTeamId) { return RunMember(sTeamId, kPR); }
eFillStatus FillKR(const std::string& sTeamId) { return RunMember(sTeamId, kKR); }
eFillStatus FillLS(const std::string& sTeamId) { return RunMember(sTeamId, kLS); }
eFillStatus FillHolder(const std::string& sTeamId) { return RunMember(sTeamId, kHolder); }

eFillStatus FillCoverage(const std::string& sTeamId) {
    return WithContext(sTeamId, [&](const FillContext& ctx) {
        clsSTDepth& chart = *ctx.pTeam->STDepth();
        std::array<Kept, clsSTDepth::kCoverage + 1> kept{};
        for (std::int16_t i = 1; i <= clsSTDepth::kCoverage; ++i)
            kept[static_cast<std::size_t>(i)] = LockPass(ctx, chart, static_cast<StSlot>(i - 1));
        // The locked men's ids in one list: the scan asks about every player.
        std::array<std::int32_t, (clsSTDepth::kCoverage + 1) * 5> alKept{};
        std::size_t nKept = 0;
        for (const Kept& place : kept)
            for (std::size_t e = 1; e < place.alId.size(); ++e)
                if (place.alId[e] != 0)
                    alKept[nKept++] = place.alId[e];
        const auto fKept = [&](const clsPlayer& p) {
            return std::find(alKept.begin(), alKept.begin() + static_cast<std::ptrdiff_t>(nKept), p.Id) !=
                   alKept.begin() + static_cast<std::ptrdiff_t>(nKept);
        };
        const Prepared prep = Prepare(ctx, kCoverage, fKept);
        std::int32_t k = 1;
        for (std::int16_t i = 1; i <= clsSTDepth::kCoverage; ++i) {
            if (kept[static_cast<std::size_t>(i)].alId[1] != 0)
                continue;
            chart.SetSlotEntry(static_cast<StSlot>(i - 1), 1, prep.ranking.At(k++));
        }
    });
}

} // namespace modDepthChartAI
