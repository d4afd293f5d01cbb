// Special teams for a computer-run side: who kicks, punts, returns, snaps and
// holds, and the twelve who run down under kicks. This chart comes last: the
// snapper, the holder and the coverage men are found among players who do not
// already start on offence or defence.
#include "playbook/modDepthChartAIFrame.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace modDepthChartAI {

using namespace frame;

namespace {

using STMember = Member<clsSTDepth>;
using StSlot = clsSTDepth::eSlot;

struct SpecialistSettings {
    StSlot eSlot;
    Positions positions;
    std::int16_t iInjuryBelow; // an injury report this bad or worse sits the job out
    std::uint8_t uTaken;       // charts whose starters may not also do the job
    BaseRating pBase;
    std::int16_t iDoubtfulPenalty;
    double dFloor;             // when set, what a rating at or under zero is lifted to
};

// A job three players deep. Players the coach locked in stay where he put
// them; the open spots go to the others with the highest rating for the job.
constexpr STMember Specialist(const SpecialistSettings& s) {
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

// One good kicker may end up with every kicking job. The snapper and the
// holder never come from the offence's starters.
constexpr STMember kK = Specialist({StSlot::K, {K, P}, 4, kTakenNone, Kicking, 15, 0});
constexpr STMember kKO = Specialist({StSlot::KO, {K, P}, 4, kTakenNone, KickoffLength, 20, 1});
constexpr STMember kP = Specialist({StSlot::P, {K, P}, 4, kTakenNone, Punting, 15, 0});
constexpr STMember kPR = Specialist({StSlot::PR, Positions::Any(), 3, kTakenNone, PuntReturn, 0, 0});
constexpr STMember kKR = Specialist({StSlot::KR, Positions::Any(), 3, kTakenNone, KickReturn, 0, 0});
constexpr STMember kLS = Specialist({StSlot::LS, Positions::Any(), 4, kTakenOff, LongSnapping, 20, 0});
constexpr STMember kHolder = Specialist({StSlot::Holder, {QB, P}, 3, kTakenOff, Aggressiveness, 0, 0});

// Coverage: ranked by aggressiveness among the players, quarterbacks aside,
// who start on none of the charts. Big men and anyone listed questionable are
// marked down, and a marked-down player still ranks however low he falls, so
// the twelve spots fill as long as there are bodies.
constexpr STMember kCoverage = [] {
    STMember m;
    m.nSlots = 0;
    m.bLockPass = false; // each cover man has a lock of his own, which FillCoverage reads
    m.positions = Positions::AllBut(QB);
    m.iInjuryBelow = 3;
    m.uTaken = kTakenST | kTakenOff | kTakenDef;
    m.pBase = [](const clsPlayer& p) {
        const bool bBigMan = p.pos >= OT && p.pos <= ILB; // both lines and the inside linebackers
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
