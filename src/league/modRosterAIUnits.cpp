// Unit strengths and top players from entry 1 of a team's charts, and the
// team's needs by position.
#include "league/modRosterAI.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"

#include <array>
#include <functional>
#include <utility>

namespace modRosterAI {

namespace {

using Off = clsOffDepth::eSlot;
using Def = clsDefDepth::eSlot;
using Score = std::function<double(const clsPlayer&)>;

// Each scorer takes a player and gives one number, so a chart slot can be paired with the rating
// that suits it in a plain list. The offensive scorers pass 0 to the rating calls and the
// defensive ones pass 3.
const Score kQB = [](const clsPlayer& p) { return p.GetQBOverall(0); };
const Score kRB = [](const clsPlayer& p) { return p.GetRBOverall(0); };
const Score kWR = [](const clsPlayer& p) { return p.GetWROverall(0, 0); };
const Score kTE = [](const clsPlayer& p) { return p.GetTEOverall(0); };
const Score kOL = [](const clsPlayer& p) { return p.GetOLOverall(0); };
const Score kDE = [](const clsPlayer& p) { return p.GetDEOverall(3); };
const Score kDT = [](const clsPlayer& p) { return p.GetDTOverall(3); };
const Score kILB = [](const clsPlayer& p) { return p.GetILBOverall(3); };
const Score kOLB = [](const clsPlayer& p) { return p.GetOLBOverall(3); };
const Score kCB = [](const clsPlayer& p) { return p.GetCBOverall(3); };
const Score kFS = [](const clsPlayer& p) { return p.GetFSOverall(3); };
const Score kSS = [](const clsPlayer& p) { return p.GetSSOverall(3); };

// The starter of a slot and his score; id 0 and score 0 for an empty slot.
SortEntry Starter(std::int32_t lId, const Score& score) {
    // An id of 0 or less marks an empty slot and skips the lookup. An id that finds no player ends
    // the same way, as id 0 with score 0.
    const auto p = lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
    return p ? SortEntry{lId, score(*p)} : SortEntry{0, 0};
}

// Entry 0 is a placeholder, so starters sit from 1 on in the order of the slots given. An empty
// slot keeps its place as a zero entry: five slots always make a vector of six.
template <class Chart, class Slot>
std::vector<SortEntry> Starters(const Chart& c, const std::vector<std::pair<Slot, Score>>& slots) {
    std::vector<SortEntry> v(1);
    for (const auto& [eSlot, score] : slots)
        v.push_back(Starter(c.GetSlotEntry(eSlot, 1), score));
    return v;
}

// The list is taken by value because the sort reorders it. When no slot is filled every id is 0,
// so the result is 0, the same answer as for a missing team.
std::int32_t Top(std::vector<SortEntry> v) {
    // The count passed leaves out the placeholder: six entries sort as five.
    SortIdsByScore(v, static_cast<std::int16_t>(v.size() - 1), 0);
    return v[1].lId;
}

// Starts at 1 to pass over the placeholder; empty slots add nothing.
double Sum(const std::vector<SortEntry>& v) {
    double d = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i].lId > 0)
            d += v[i].dScore;
    return d;
}

const std::vector<std::pair<Off, Score>>& LineSlots() {
    // Built on the first call and shared by both line functions, so the top lineman and the line
    // average are always drawn from the same five slots.
    static const std::vector<std::pair<Off, Score>> v{{Off::RG, kOL}, {Off::RT, kOL}, {Off::C, kOL}, {Off::LT, kOL}, {Off::LG, kOL}};
    return v;
}

} // namespace

std::int32_t GetTopOffensivePlayer(std::int16_t iTeam) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeam);
    // The template arguments are spelled out because a braced list gives the compiler no type to
    // deduce them from; LineSlots() has a type and needs none. Scores of different positions are
    // compared as they stand, with no weighting.
    return t ? Top(Starters<clsOffDepth, Off>(*t->OffDepth(), {{Off::QB, kQB}, {Off::RB, kRB}, {Off::SE, kWR}, {Off::FL, kWR}, {Off::TE, kTE}}))
             : 0;
}

std::int32_t GetTopOffensiveLineman(std::int16_t iTeam) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeam);
    return t ? Top(Starters(*t->OffDepth(), LineSlots())) : 0;
}

double GetOffensiveLineAverage(std::int16_t iTeam) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeam);
    if (!t)
        return 0;
    const auto v = Starters(*t->OffDepth(), LineSlots());
    // Only filled slots count in the divisor. Starters at 80, 70, 60 and 50 with one slot empty
    // average 260 / 4 = 65, and a line with nobody in it gives 0 instead of dividing by zero.
    int n = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        n += v[i].lId > 0 ? 1 : 0;
    return n > 0 ? Sum(v) / n : 0;
}

std::int32_t GetTopDefensivePlayer(std::int16_t iTeam) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeam);
    return t ? Top(Starters<clsDefDepth, Def>(*t->DefDepth(), {{Def::LDE, kDE}, {Def::RDE, kDE}, {Def::LDT, kDT}, {Def::RDT, kDT},
                                                               {Def::MLB, kILB}, {Def::SLB, kOLB}, {Def::WLB, kOLB},
                                                               {Def::PCB, kCB}, {Def::FS, kFS}, {Def::SS, kSS}}))
             : 0;
}

// A sum, not an average, so an empty slot lowers the total by a whole starter's score.
double GetDefenseStarterTotal(std::int16_t iTeam) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeam);
    return t ? Sum(Starters<clsDefDepth, Def>(*t->DefDepth(), {{Def::LDE, kDE}, {Def::RDE, kDE}, {Def::LDT, kDT}, {Def::MLB, kILB},
                                                               {Def::SLB, kOLB}, {Def::WLB, kOLB}, {Def::PCB, kCB},
                                                               {Def::FS, kFS}, {Def::SS, kSS}}))
             : 0;
}

double GetSpecialTeamsTotal(std::int16_t iTeam) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeam);
    if (!t)
        return 0;
    const clsSTDepth& st = *t->STDepth();
    // Punter and kicker count by an overall rating, the returners by their return skill alone. A
    // player who returns both kicks and punts is counted once for each job, and an empty job adds
    // 0.
    return Starter(st.GetP(1), [](const clsPlayer& p) { return p.GetOverall(); }).dScore +
           Starter(st.GetK(1), [](const clsPlayer& p) { return p.GetKOverall(); }).dScore +
           Starter(st.GetKR(1), [](const clsPlayer& p) { return static_cast<double>(p.PlayerSkills().KickReturn); }).dScore +
           Starter(st.GetPR(1), [](const clsPlayer& p) { return static_cast<double>(p.PlayerSkills().PuntReturn); }).dScore;
}

// Returns the unit's number, 1 for the ends and tackle, 2 for the linebackers, 3 for the
// secondary, and hands its average back through dAverage. The average is cleared before the team
// is looked up, so a caller never keeps an old value when the team is missing.
std::int16_t GetTopDefensiveUnit(std::int16_t iTeam, double& dAverage) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeam);
    dAverage = 0;
    if (!t)
        return 0;
    const clsDefDepth& d = *t->DefDepth();
    std::vector<SortEntry> units(4, SortEntry{0, 0});
    // A unit is named by its first slot; the others add to its sum all the same.
    auto unit = [&](std::int32_t lNumber, std::initializer_list<std::pair<Def, Score>> slots) {
        SortEntry& u = units[static_cast<std::size_t>(lNumber)];
        bool bFirst = true;
        for (const auto& [eSlot, score] : slots) {
            const SortEntry s = Starter(d.GetSlotEntry(eSlot, 1), score);
            if (s.lId > 0) {
                // With the first slot empty the unit keeps id 0 while its sum still grows, so 0
                // can be returned together with an average above 0.
                if (bFirst)
                    u.lId = lNumber;
                u.dScore += s.dScore;
            }
            bFirst = false;
        }
    };
    unit(1, {{Def::LDE, kDE}, {Def::RDE, kDE}, {Def::LDT, kDT}});
    unit(2, {{Def::MLB, kILB}, {Def::SLB, kOLB}, {Def::WLB, kOLB}});
    unit(3, {{Def::PCB, kCB}, {Def::FS, kFS}, {Def::SS, kSS}});
    SortIdsByScore(units, 3, 0);
    // The divisor is fixed at 3, unlike the offensive line's: two starters at 60 with the third
    // slot empty average 40.
    dAverage = units[1].dScore / 3;
    return static_cast<std::int16_t>(units[1].lId);
}

// --- Needs ---

double GetPositionNeedScore(std::int16_t iPos, std::int16_t iTeamId) {
    // A low score means a great need. Besides returning the score, the call stores the position's
    // top and minimum marks on the team, so it is not a plain query.
    const auto t = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!t)
        return 0;
    const auto& cfg = *modGlobals::g_oConfig;
    // How many of the best players count at this position. Codes 10 and 11 trade places with the
    // defensive front: under front 1 code 10 counts two and code 11 one, under any other front the
    // reverse.
    std::int16_t n = 1;
    if (iPos == 4 || iPos == 13)
        n = 3;
    else if (iPos == 6 || iPos == 7 || iPos == 9 || iPos == 12 || (iPos == 10 && t->iDefense == 1) ||
             (iPos == 11 && t->iDefense != 1))
        n = 2;
    const bool bDraftWeeks = cfg.GetStage() == "Offseason" && (cfg.iWeek == 9 || cfg.iWeek == 10);
    // In offseason weeks 9 and 10 future ability outweighs current. A player with future 60 and
    // current 50 scores 60 * 2.5 + 50 = 200 then, and 60 * 1.5 + 50 * 2 = 190 at other times.
    const double dFutureWeight = bDraftWeeks ? 2.5 : 1.5, dCurrentWeight = bDraftWeeks ? 1 : 2;
    const bool bUser = iTeamId == cfg.iTeamSelected;
    double top1 = 0, top2 = 0, top3 = 0;
    for (const auto& e : *t->RosterPlayer()) {
        const auto p = modGlobals::g_oPlayers->ItemById(e->lId);
        // Players with an injury value of 5 or more are left out, so a long injury list raises the
        // need.
        if (!p || p->pos != iPos || p->InjuryReport >= 5)
            continue;
        double dFuture = p->FutureOverall, dCurrent = p->CurrOverall;
        // The selected team is judged by values taken at its own scouting level for the position,
        // every other team by the stored overalls.
        if (bUser) {
            const std::int16_t iLevel = t->GetTeamScout(p->GetPos());
            dFuture = p->GetFutureValue(iLevel);
            dCurrent = p->GetCurrValue(iLevel);
        }
        const double s = dFuture * dFutureWeight + dCurrent * dCurrentWeight;
        // Keeps the three best in one pass. The places below are shifted down before the new score
        // goes in, or the old leader would be lost. A score equal to top1 falls through to the
        // next test, so two players at 190 fill both first and second place.
        if (s > top1) {
            top3 = top2;
            top2 = top1;
            top1 = s;
        } else if (s > top2) {
            top3 = top2;
            top2 = s;
        } else if (s > top3) {
            top3 = s;
        }
    }
    // The quarterback and the back are always wanted; a centre and the kickers
    // matter less than their scores say.
    if (iPos == 1 || iPos == 2)
        top1 += bDraftWeeks ? -25 : -10;
    else if (iPos == 8)
        top1 += bDraftWeeks ? 40 : 30;
    else if (iPos == 16 || iPos == 17)
        top1 += 40;
    // The adjustment above changed only top1, so it reaches the result in full for a single-player
    // position. Places nobody fills stay 0, which pulls the score down and the need up.
    double dResult = top1;
    if (n == 1) {
        t->SetTeamTop(iPos, top1);
        t->SetTeamMin(iPos, top2);
    } else if (n == 2) {
        dResult = (top1 + top2) / 2;
        t->SetTeamTop(iPos, top2);
        t->SetTeamMin(iPos, top2);
    } else {
        // Dividing by 2.7 puts the score above the true mean, making the position look better
        // covered: 180, 150 and 120 give about 167 instead of 150.
        dResult = (top1 + top2 + top3) / 2.7;
        t->SetTeamTop(iPos, top2);
        t->SetTeamMin(iPos, top3);
    }
    return dResult;
}

// Scores all 17 positions for each team, then stores the position codes from greatest need to
// least. The scoring calls also refresh every position's top and minimum marks.
void SetAllTeamNeeds() {
    for (const auto& t : *modGlobals::g_oTeams) {
        std::array<SortEntry, 18> v{};
        for (std::int16_t p = 1; p <= 17; ++p)
            v[static_cast<std::size_t>(p)] = {p, GetPositionNeedScore(p, t->Id)};
        // A bubble sort that swaps only on a strictly lower score keeps equal needs in position order.
        for (std::size_t i = 1; i <= 17; ++i)
            for (std::size_t j = 17; j > i; --j)
                if (v[j].dScore < v[j - 1].dScore)
                    std::swap(v[j], v[j - 1]);
        // Need 1 is the position with the lowest score, need 17 the one with the highest.
        for (std::int16_t i = 1; i <= 17; ++i)
            t->SetTeamNeeds(i, static_cast<std::int16_t>(v[static_cast<std::size_t>(i)].lId));
    }
}

} // namespace modRosterAI
