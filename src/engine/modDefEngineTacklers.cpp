// Who brought the ball carrier down: the sacker of a sack and the tackler, or
// two on a shared tackle, of any other play. The defenders who can have made the
// play are scored by the rating that fits the play and a chance, the best five
// are ranked, and the tackle goes to the leader unless he already has many.
#include "engine/modDefEngine.h"
#include "engine/modOffEngine.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"

namespace modDefEngine {

using namespace modSimEngine;
using namespace involvement;
using modRandom::RandomInteger;

namespace {

clsGameInfo& TacklersGame() { return *modGlobals::g_oGameInfo; }

// A band's score: a roll on top of the rating, the rating less 1 to 5, the
// rating alone, or no rule.
struct Cell {
    enum class eKind : std::uint8_t { Roll, LessSmall, Alone, None } eKind;
    std::int16_t iLow = 0, iHigh = 0;
};
constexpr Cell R(std::int16_t lo, std::int16_t hi) { return {Cell::eKind::Roll, lo, hi}; }
constexpr Cell kLess{Cell::eKind::LessSmall};
constexpr Cell kAlone{Cell::eKind::Alone};
constexpr Cell kNone{Cell::eKind::None};

// Rows DE, DT, ILB, OLB, CB, FS, SS; columns the yard bands below 2, 2 to 6, 7 to 14, 15 and more.
using TackleTable = Cell[7][4];
// The tackle on a run; a tackle inside a yard on an outside run rates the tackle lower.
constexpr TackleTable kRun = {
    {R(20, 90), R(15, 70), R(5, 70), kLess},     {R(20, 90), R(10, 70), R(5, 70), kLess},
    {R(40, 100), R(40, 100), R(40, 120), R(30, 120)}, {R(30, 100), R(40, 100), R(40, 120), R(25, 120)},
    {kNone, R(1, 100), R(1, 95), R(25, 120)},    {R(25, 100), R(30, 100), R(40, 120), R(40, 120)},
    {R(30, 100), R(30, 100), R(40, 120), R(40, 120)}};
constexpr Cell kOutsideRunTackleShort = R(10, 60);
constexpr TackleTable kPassMan = {
    {R(30, 90), R(1, 60), R(1, 55), kAlone},     {R(30, 90), R(1, 60), R(1, 55), kAlone},
    {R(30, 120), R(35, 120), R(30, 120), R(35, 120)}, {R(25, 120), R(30, 120), R(30, 120), R(40, 120)},
    {R(1, 80), R(1, 80), R(10, 120), R(15, 120)}, {R(20, 120), R(25, 120), R(25, 120), R(50, 120)},
    {R(20, 120), R(25, 120), R(25, 120), R(50, 120)}};
constexpr TackleTable kPassZone = {
    {R(20, 80), R(1, 70), R(1, 55), kAlone},     {R(20, 80), R(1, 70), R(1, 50), kAlone},
    {R(35, 120), R(40, 120), R(30, 120), R(35, 120)}, {R(20, 120), R(30, 120), R(30, 120), R(30, 120)},
    {R(1, 80), R(1, 80), R(10, 120), R(15, 120)}, {R(20, 120), R(25, 120), R(35, 120), R(40, 120)},
    {R(20, 120), R(25, 120), R(35, 120), R(40, 120)}};

std::size_t KindRow(eDefKind k) {
    switch (k) {
    case eDefKind::DE: return 0;
    case eDefKind::DT: return 1;
    case eDefKind::ILB: return 2;
    case eDefKind::OLB: return 3;
    case eDefKind::CB: return 4;
    case eDefKind::FS: return 5;
    default: return 6;
    }
}

// Which of a defender's tackle ratings the play reads.
enum class eTackleRead : std::uint8_t { Run, Man, Zone };

// The player keeps each rating for the game in his score memo.
double TackleRating(const clsPlayer& p, eDefKind k, eTackleRead eRead) {
    const std::int16_t n = RatingKind(k);
    switch (eRead) {
    case eTackleRead::Run:
        return IsLineman(k) ? p.GetDLTackleRun(n) : IsLinebacker(k) ? p.GetLBTackleRun(n) : p.GetDBTackleRun(n);
    case eTackleRead::Man:
        return IsLineman(k) ? p.GetDLTackleMan(n) : IsLinebacker(k) ? p.GetLBTackleMan(n) : p.GetDBTackleMan(n);
    default:
        return IsLineman(k) ? p.GetDLTackleZone(n) : IsLinebacker(k) ? p.GetLBTackleZone(n) : p.GetDBTackleZone(n);
    }
}

// How the play scores each defender's tackle. Every candidate of one play
// shares its kind, yardage and cover, so the band's rule of each kind of
// defender is looked up once for the play, not once for each candidate.
class TacklePlay {
public:
    explicit TacklePlay(const clsGameInfo& g) : m_bCoverage(g.iAction != 0) {
        if (m_bCoverage)
            return;
        const bool bRun = g.iOPlayType < 3;
        m_eRead = bRun ? eTackleRead::Run : g.iCovType == 1 ? eTackleRead::Man : eTackleRead::Zone;
        const std::size_t iBand = g.iYardage < 2 ? 0 : g.iYardage <= 6 ? 1 : g.iYardage <= 14 ? 2 : 3;
        const TackleTable& table = bRun ? kRun : g.iCovType == 1 ? kPassMan : kPassZone;
        for (const eDefKind k : {eDefKind::DE, eDefKind::DT, eDefKind::ILB, eDefKind::OLB, eDefKind::CB,
                                 eDefKind::FS, eDefKind::SS})
            m_aCell[static_cast<std::size_t>(k)] = table[KindRow(k)][iBand];
        if (bRun && iBand == 0 && g.iOPlayType != 1)
            m_aCell[static_cast<std::size_t>(eDefKind::DT)] = kOutsideRunTackleShort;
    }

    std::optional<double> operator()(const clsPlayer& p, eDefKind k) const {
        if (m_bCoverage) // a kickoff or a try: the coverage skill for everybody
            return p.PlayerSkills().Coverage + RandomInteger(1, 25);
        const Cell c = m_aCell[static_cast<std::size_t>(k)];
        switch (c.eKind) {
        case Cell::eKind::Roll: {
            const double dRoll = RandomInteger(c.iLow, c.iHigh);
            return dRoll + TackleRating(p, k, m_eRead);
        }
        case Cell::eKind::LessSmall: {
            const double dRating = TackleRating(p, k, m_eRead);
            return dRating - RandomInteger(1, 5);
        }
        case Cell::eKind::Alone: return TackleRating(p, k, m_eRead);
        default: return std::nullopt; // no rule, or a defender of no kind
        }
    }

private:
    bool m_bCoverage;
    eTackleRead m_eRead = eTackleRead::Run;
    std::array<Cell, 8> m_aCell{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}; // by eDefKind
};

std::optional<double> SackScore(const clsPlayer& p, eDefKind k, bool bUserDefence) {
    double d;
    switch (k) {
    case eDefKind::DE: d = RandomInteger(1, 85) + p.GetDEPassRush(); break;
    case eDefKind::DT: d = RandomInteger(1, 85) + p.GetDTPassRush(); break;
    case eDefKind::OLB: d = RandomInteger(1, 85) + p.GetLBBlitzing(2); break;
    case eDefKind::ILB: d = RandomInteger(1, 75) + p.GetLBBlitzing(1); break;
    case eDefKind::CB: d = RandomInteger(9, 30) + p.GetDBBlitzing(1); break;
    case eDefKind::SS: d = RandomInteger(9, 50) + p.GetDBBlitzing(3); break;
    case eDefKind::FS: d = RandomInteger(9, 50) + p.GetDBBlitzing(2); break;
    default: return std::nullopt;
    }
    // The user's own blitzers get a head start when he watches his defence.
    if (bUserDefence && !IsLineman(k))
        d += RandomInteger(2, 20);
    return d;
}

} // namespace

void ChooseSacker() {
    clsGameInfo& g = TacklersGame();
    // Unless the user watches his own defence, every linebacker may get to the passer.
    const bool bUserDefence = g_iWatchMode == 1 && ((g_oWatch.iUser == 1 && IsHomeSide(g.sTeamWBall)) ||
                                                    (g_oWatch.iUser == 2 && IsAwaySide(g.sTeamWBall)));
    Candidates c;
    c.Always(g_lLDE);
    c.Always(g_lRDE);
    c.Always(g_lLDT);
    c.IfFilled(g_lRDT);
    c.IfFilled(g_lDL5);
    auto linebacker = [&c, bUserDefence](std::int32_t lId, std::int16_t iFlag) {
        if (iFlag == 1 || !bUserDefence)
            c.IfFilled(lId);
    };
    linebacker(g_lSLB, g_iSLBBlitz);
    linebacker(g_lWLB, g_iWLBBlitz);
    linebacker(g_alILB[1], g_aiLBBlitz[1]);
    linebacker(g_alILB[2], g_aiLBBlitz[2]);
    AddBlitzingBacks(c);
    for (std::size_t i = 1; i <= 3; ++i)
        linebacker(g_alLB[i], g_aiLBBlitz[i]);

    Shortlist<5> oList;
    auto score = [bUserDefence](const clsPlayer& p, eDefKind k) { return SackScore(p, k, bUserDefence); };
    if (!RankCandidates(c, score, oList))
        return;
    const std::int32_t lLeader = oList.Id(1);
    if (D100() > 70) {
        oList.SetId(1, oList.Id(3));
        oList.SetId(2, oList.Id(4));
    }
    const auto pLine = LineOf(oList.Id(1));
    if (!pLine)
        return;
    g.lTackler1 = PickAvoidingOveruse(oList, !(g.iQuarter > pLine->iDefSacks), 30);
    if (g.lTackler1 == 0)
        g.lTackler1 = lLeader;
    modOffEngine::ChooseSackAllowedBlocker();
}

namespace {

// The defender of the id when he may make the tackle in quarter q, else
// nothing: the choice below keeps him found for the ranking. Asked for up to
// nineteen places a play, so it is made where it is asked, not called.
[[gnu::always_inline]] inline const clsPlayer* TacklerCandidate(std::int32_t lPlayerId, std::int16_t q) {
    const clsPlayer* p = PlayerOf(lPlayerId);
    if (!p)
        return nullptr;
    // Tackles a defender may make per quarter before others get his share.
    const int iAllowance = q == 1 ? 6 : p->pos == 9 || p->pos == 10 ? 3 : 4;
    const auto pLine = LineOf(lPlayerId);
    if (pLine->iDefSoloTackles + pLine->iDefAstTackles < iAllowance * q)
        return p;
    return D100() > 60 ? p : nullptr;
}

} // namespace

std::int32_t IsTacklerCandidate(std::int32_t lPlayerId) {
    return TacklerCandidate(lPlayerId, TacklersGame().iQuarter) ? lPlayerId : 0;
}

void ChooseTacklers() {
    clsGameInfo& g = TacklersGame();
    Candidates c;
    if (g.iAction == 1 || g.iSTPlay > 0) {
        const clsTeam& oCovering = IsHomeSide(g.sTeamWBall) ? *g_oAwayTeam : *g_oHomeTeam;
        const clsSTDepth& st = *oCovering.STDepth();
        for (std::int16_t i = 1; i <= 9; ++i)
            c.Always(st.GetCoverage(i));
        if (g.iSTPlay == 2)
            c.Always(st.GetLS(1));
    } else if (g.iAction == 0 || g.iAction == 2) {
        // Most plays leave several of these places empty.
        const std::int16_t q = g.iQuarter;
        auto gated = [&c, q](std::int32_t lId) {
            if (lId <= 0)
                return;
            if (const clsPlayer* p = TacklerCandidate(lId, q))
                c.Found(*p, lId);
        };
        // The line is in on the tackle only when the carrier was stopped short.
        const bool bShort = g.iYardage < 2 || (g.iYardage < 6 && (g.iOPlayType < 3 || g.iComplete == -1));
        if (bShort)
            for (std::int32_t lId : {g_lLDE, g_lRDE, g_lLDT, g_lRDT, g_lDL5})
                gated(lId);
        for (std::int32_t lId : {g_lSLB, g_lWLB, g_alILB[1], g_alILB[2], g_alLB[1], g_alLB[2], g_alLB[3], g_alCB[1],
                                 g_alCB[2], g_lSS, g_lS, g_lFS, g_alDB[1], g_alDB[2]})
            gated(lId);
        if (c.Count() == 0) {
            // Everybody has had his share: a linebacker makes it anyway.
            const std::int32_t lOther = D100() <= 50 ? g_lSLB : g_alILB[1];
            c.Always(g_alLB[1] > 0 ? g_alLB[1] : lOther);
        }
    }

    Shortlist<5> oList;
    if (!RankCandidates(c, TacklePlay(g), oList))
        return;
    if (D100() > 80) {
        if (oList.Id(4) > 0)
            oList.SetId(1, oList.Id(4));
        if (oList.Id(5) > 0)
            oList.SetId(2, oList.Id(5));
    }
    const std::int32_t P1 = oList.Id(1), P2 = oList.Id(2), P3 = oList.Id(3);
    const auto pLine1 = LineOf(P1);
    if (!pLine1)
        return;
    const std::int16_t q = g.iQuarter;
    if (g.iYardage < 2) {
        // A stop at the line is never shared.
        g.lTackler1 = PickAvoidingOveruse(oList, pLine1->iDefStuffs >= q, 30);
        if (g.lTackler1 == 0)
            g.lTackler1 = P1; // nobody second: the leader keeps the stop
        return;
    }
    g.lTackler1 = PickAvoidingOveruse(oList, pLine1->iDefSoloTackles >= 1.5 * q || pLine1->iDefSoloTackles > 7, 10);
    if (g.lTackler1 == 0)
        g.lTackler1 = P1;

    if (D100() <= 65)
        return;
    const auto pLine2 = LineOf(P2);
    if (!pLine2)
        return;
    auto second = [&] { g.lTackler2 = g.lTackler1 == P2 ? P3 : P2; };
    if (pLine2->iDefSoloTackles + pLine2->iDefAstTackles >= q) {
        if (D100() > 10)
            g.lTackler2 = g.lTackler1 == P3 ? P2 : P3;
        else
            second();
    } else {
        second();
    }
}

} // namespace modDefEngine
