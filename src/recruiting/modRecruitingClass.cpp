// Building a recruit class: every high-school senior and junior-college player
// the teams can recruit this year, sized by the seniors now on the rosters,
// spread over the regions and their states, given talent, preferences and a
// position, then graded, ranked, given their high-school seasons and handed to
// the recruiting cycle.
#include "recruiting/modRecruiting.h"

#include "common/modGlobalFunctions.h"
#include "league/modLeagueSetup.h"
#include "common/modRandom.h"
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerDev.h"
#include "platform/Numbers.h"
#include "recruiting/ModRecruitSetup.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "recruiting/modScouting.h"

#include <algorithm>
#include <array>
#include <memory>

namespace modRecruiting {

namespace {

constexpr std::int32_t kClassLimit = clsRecruitList::kRankPlaces;
constexpr std::int16_t kMaxJuniorCollege = 250;
constexpr int kExtrasPerRegion = 109;

// How many recruits each senior of a position brings into the class.
constexpr std::array<double, 18> kClassFactor{0,   1.5, 1.5, 1.2, 1.5, 1.2, 1.2, 1.2, 1.1, 1.2,
                                              1.2, 1.2, 1.2, 1.5, 1.1, 1.1, 1.1, 1.1};
// Slot 13 is the corner (1.5); slots 14 to 17 (FS, SS, K, P) take 1.1.
static_assert(kClassFactor[13] == 1.5 && kClassFactor[12] == 1.2);

// One row of the talent draw: the tier with the ranges of iBust, iBoom and the
// three preferences, and Hometown as two ranges chosen by a roll 1..10 (the
// first up to iHomeSplit) or one range when iHomeSplit is 0.
struct Range {
    std::int16_t iLow, iHigh;
};
struct TalentRow {
    std::int32_t lRollTo;
    std::int16_t iTier;
    Range bust, boom, ego, playingTime, playWinner;
    std::int16_t iHomeSplit;
    Range homeLow, homeHigh;
};
constexpr std::array<TalentRow, 5> kTalent{{
    {9, 5, {1, 30}, {0, 0}, {50, 100}, {60, 100}, {50, 100}, 6, {20, 80}, {40, 100}},
    {37, 4, {1, 20}, {0, 0}, {40, 100}, {50, 100}, {40, 100}, 3, {20, 80}, {60, 100}},
    {54, 3, {1, 10}, {1, 15}, {30, 85}, {40, 85}, {30, 85}, 2, {20, 80}, {60, 100}},
    {81, 2, {0, 0}, {1, 30}, {25, 75}, {35, 75}, {25, 75}, 0, {70, 100}, {70, 100}},
    {100, 1, {0, 0}, {0, 0}, {20, 60}, {25, 60}, {20, 60}, 0, {70, 100}, {70, 100}},
}};

// A fixed 0 takes no draw.
std::int16_t DrawIn(const Range& r) {
    if (r.iLow == 0 && r.iHigh == 0)
        return 0;
    return static_cast<std::int16_t>(modRandom::RandomInteger(r.iLow, r.iHigh));
}

} // namespace

namespace bands {

Talent DrawTalent(clsPlayer& p, std::int32_t lRoll, bool bExtra, bool bFirstOfSlot) {
    Talent t;
    if (bExtra) {
        const Range boom = bFirstOfSlot ? Range{1, 7} : Range{1, 5};
        const Range ego = bFirstOfSlot ? Range{20, 70} : Range{20, 50};
        const Range time = bFirstOfSlot ? Range{30, 70} : Range{20, 50};
        t.iTier = bFirstOfSlot ? 2 : 1;
        t.iBoom = DrawIn(boom);
        p.Ego = DrawIn(ego);
        p.PlayingTime = DrawIn(time);
        p.PlayWinner = DrawIn(ego);
        return t;
    }
    const TalentRow* pRow = &kTalent.back();
    for (const TalentRow& row : kTalent)
        if (lRoll <= row.lRollTo) {
            pRow = &row;
            break;
        }
    t.iTier = pRow->iTier;
    t.iBust = DrawIn(pRow->bust);
    t.iBoom = DrawIn(pRow->boom);
    p.Ego = DrawIn(pRow->ego);
    p.PlayingTime = DrawIn(pRow->playingTime);
    p.PlayWinner = DrawIn(pRow->playWinner);
    if (pRow->iHomeSplit > 0)
        p.Hometown = DrawIn(modRandom::RandomInteger(1, 10) <= pRow->iHomeSplit ? pRow->homeLow : pRow->homeHigh);
    else
        p.Hometown = DrawIn(pRow->homeLow);
    return t;
}

} // namespace bands

void CreateInSlot(std::int16_t iSlot, std::int16_t iTier, clsPlayer& p) {
    using namespace modPlayerCreation;
    switch (iSlot) {
    case 1: CreateQB(iTier, p); break;
    case 2: CreateRB(iTier, p); break;
    case 3: CreateFB(iTier, p); break;
    case 4: CreateWR(iTier, p); break;
    case 5: CreateTE(iTier, p, 0); break;
    case 6: CreateOL(iTier, p, 3, 0); break;
    case 7: CreateOL(iTier, p, 2, 0); break;
    case 8: CreateOL(iTier, p, 1, 0); break;
    case 9: CreateDE(iTier, p); break;
    case 10: CreateDT(iTier, p); break;
    case 11: CreateILB(iTier, p); break;
    case 12: CreateOLB(iTier, p); break;
    case 13: CreateCB(iTier, p); break;
    case 14: CreateSS(iTier, p); break;
    case 15: CreateFS(iTier, p); break;
    case 16: CreateP(iTier, p); break;
    default: CreateK(iTier, p); break;
    }
}

namespace bands {

std::size_t StarCell(double dStars) {
    if (dStars > 4) return 5;
    if (dStars > 3) return 4;
    if (dStars > 2.5) return 3;
    if (dStars > 1) return 2;
    return 1;
}

void ApplyCaps(std::int16_t iSlot, Talent& t, const std::array<StarCells, 18>& counters) {
    const auto cell = [&](std::int16_t iPos, std::size_t c) { return counters[static_cast<std::size_t>(iPos)][c]; };
    const bool bHigh = t.iTier >= 4;
    bool bCap = false;
    switch (iSlot) {
    case 1: bCap = (cell(1, 5) > 2 && t.iTier == 5) || (cell(1, 4) > 3 && bHigh); break;
    case 2: bCap = (cell(2, 5) > 2 && bHigh) || (cell(2, 4) > 3 && bHigh); break;
    case 4: case 13: bCap = cell(iSlot, 5) + cell(iSlot, 4) > 8 && bHigh; break;
    case 10:
        if (modRandom::RandomInteger(1, 10) == 1 && t.iTier == 2) {
            t.iTier = 3;
            t.iBoom = 0;
        }
        break;
    default: break;
    }
    if (bCap) {
        t.iTier = 3;
        t.iBust = 0;
    }
}

bool DrawsAthlete(const clsPlayer& p, std::int16_t iTier) {
    const std::int16_t iPos = p.pos;
    if (iPos >= 6 && iPos <= 10)
        return modRandom::RandomInteger(1, 100) < 4;
    if (iPos == 3 || iPos == 5 || iPos == 11 || iPos == 12)
        return modRandom::RandomInteger(1, 100) < 9;
    if (iPos == 1 || iPos == 2 || iPos == 4 || (iPos >= 13 && iPos <= 15)) {
        // A quarterback without the legs for it stays a passer.
        if (iPos == 1 && p.PotPlayerAttr().Speed < 30)
            return false;
        std::int32_t lBelow = 24;
        if (iTier == 5) lBelow = 15;
        else if (iPos == 1 && iTier == 2) lBelow = 30;
        else if (iPos == 1 && iTier == 1) lBelow = 40;
        return modRandom::RandomInteger(1, 100) < lBelow;
    }
    return false;
}

std::int16_t ExtraSlotSize(std::int16_t iSlot) { return iSlot == 1 ? 18 : iSlot == 16 ? 2 : 6; }

bool JuniorCollege(std::int32_t lRoll, std::int16_t iSoFar) { return lRoll < 8 && iSoFar < kMaxJuniorCollege; }

int ExtrasPerRegion() { return kExtrasPerRegion; }

} // namespace bands

using namespace bands;

namespace {

template <class List>
std::int32_t PickFrom(const List& list) {
    return list[static_cast<std::size_t>(modRandom::RandomInteger(1, static_cast<std::int32_t>(list.size())) - 1)];
}

// A junior-college recruit's year at college: two full development passes,
// made as if on a team.
void DevelopAtCollege(clsPlayer& p) {
    const auto& teams = *modGlobals::g_oTeams;
    const auto pTeam = teams.Item("1") ? teams.Item("1") : teams.Item(1);
    if (!pTeam)
        return; // a league without teams has nobody to coach him
    p.Team = pTeam->Id;
    modPlayerDev::DevelopPlayer(p.Id, 70, 1);
    modPlayerDev::DevelopPlayer(p.Id, 70, 1);
    p.Team = -1;
}

struct RegionWork {
    std::int16_t iRegion = 0;
    ModRecruitSetup::StateCounts aiTargets{}, aiDrawn{};
    std::array<StarCells, 18> counters{};
    // The slot walk of the regular recruits.
    std::int16_t iSlot = 0, iCounter = 1;
    // The extras.
    bool bExtras = false;
    std::int16_t iExtraSlot = 1, iExtraCount = 0;
};

} // namespace

// ---------------------------------------------------------------- counts and checks

ClassCounts CountClass(const std::array<std::int16_t, 18>& aiSeniors, const std::array<std::int16_t, 18>& aiReentered,
                       std::int32_t lInPool) {
    ClassCounts counts{};
    std::int32_t lSum = 0;
    for (std::size_t p = 1; p <= 17; ++p) {
        const double d = aiSeniors[p] * kClassFactor[p] - aiReentered[p];
        counts[p] = static_cast<std::int16_t>(std::max(0.0, platform::RoundHalfEven(d)));
        lSum += counts[p];
    }
    // A region makes its regular recruits less one, plus its extras; the whole
    // class and the sit-outs still in the pool must fit the national list, or
    // the last regions (the West first) would get nobody.
    const std::int32_t lRoom = kClassLimit - lInPool - 5 * (kExtrasPerRegion - 1);
    if (lSum > 0 && lSum > lRoom) {
        const long long llRoom = std::max(0, lRoom);
        for (std::size_t p = 1; p <= 17; ++p)
            counts[p] = static_cast<std::int16_t>(counts[p] * llRoom / lSum);
    }
    return counts;
}

std::string FindEmptyPickList(const modLeagueSetup::HighSchoolPicks& highSchools,
                              const ModRecruitSetup::CollegePickLists& colleges) {
    for (std::int16_t r = 1; r <= 5; ++r) {
        if (colleges[static_cast<std::size_t>(r)].empty())
            return "The region " + modRecruitScouting::GetRegionName(r) + " has no junior college.";
        for (std::int16_t i = 1; i <= ModRecruitSetup::StatesInRegion(r); ++i)
            if (highSchools[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)].empty())
                return "The state " + modRecruitScouting::GetStateCode(ModRecruitSetup::StateNumber(r, i)) +
                       " has no high school.";
    }
    return "";
}

// ---------------------------------------------------------------- the class

void CreateRecruitClass() {
    using namespace modGlobals;
    clsConfig& config = *g_oConfig;
    auto& players = *g_oPlayers;
    auto& recruits = *g_oRecruits;

    // A. Preparation.
    modLeagueSetup::NamePool firstPool, lastPool;
    modLeagueSetup::BuildNamePools(firstPool, lastPool);
    std::array<std::int16_t, 18> aiSeniors{}, aiReentered{}, aiMade{};
    for (const auto& p : players)
        if (p->iYear == 4 && p->pos >= 1 && p->pos <= 17)
            ++aiSeniors[static_cast<std::size_t>(p->pos)];
    ModRecruitSetup::CollegePickLists colleges;
    ModRecruitSetup::LoadJuniorColleges(colleges);
    modLeagueSetup::HighSchoolPicks highSchools;
    for (std::int16_t r = 1; r <= 5; ++r)
        ModRecruitSetup::LoadHighSchools(r, highSchools[static_cast<std::size_t>(r)]);
    // A school list without a school would leave a recruit nowhere to come from.
    if (const std::string sEmpty = FindEmptyPickList(highSchools, colleges); !sEmpty.empty()) {
        modGlobalFunctions::ShowMessage("No recruit class was made this year. " + sEmpty);
        return;
    }
    if (firstPool.empty() || lastPool.empty()) {
        modGlobalFunctions::ShowMessage("No recruit class was made this year: the name tables are empty.");
        return;
    }

    // B. The sit-outs whose year has come return as junior-college players.
    std::int16_t iJuniorCollege = 0;
    for (const auto& pRecruit : recruits) {
        if (pRecruit->iIneligible != config.iYearStart)
            continue;
        const auto pPlayer = players.ItemById(pRecruit->Id);
        if (!pPlayer)
            continue;
        const auto lCollege = PickFrom(colleges[static_cast<std::size_t>(pRecruit->GetRecRegionId())]);
        pRecruit->lSchool = lCollege;
        pPlayer->lJC = lCollege;
        pRecruit->iIneligible = 0;
        pRecruit->iCommitted = 0;
        pPlayer->iYear = 3;
        pRecruit->iYear = 3;
        if (pPlayer->pos >= 1 && pPlayer->pos <= 17)
            ++aiReentered[static_cast<std::size_t>(pPlayer->pos)];
        ++iJuniorCollege;
        DevelopAtCollege(*pPlayer);
        FinishRecruit(*pPlayer, *pRecruit);
    }

    // C. Counts per position, split over the regions.
    const ClassCounts aiClass = CountClass(aiSeniors, aiReentered, recruits.Count());
    std::array<ModRecruitSetup::RegionCounts, 18> aiRegional{};
    std::array<std::int32_t, 6> alTotal{};
    for (std::size_t p = 1; p <= 17; ++p) {
        ModRecruitSetup::SplitPositionCounts(aiRegional[p], aiClass[p]);
        for (std::size_t r = 1; r <= 5; ++r)
            alTotal[r] += aiRegional[p][r];
    }
    const auto regional = [&](std::int16_t iSlot, std::int16_t iRegion) {
        return aiRegional[static_cast<std::size_t>(iSlot)][static_cast<std::size_t>(iRegion)];
    };
    const auto firstSlotFrom = [&](std::int16_t iSlot, std::int16_t iRegion) {
        while (iSlot <= 17 && regional(iSlot, iRegion) <= 0)
            ++iSlot;
        return iSlot;
    };

    // D. The regions in turn.
    bool bFull = false;
    for (std::int16_t r = 1; r <= 5 && !bFull; ++r) {
        RegionWork w;
        w.iRegion = r;
        const auto& lists = highSchools[static_cast<std::size_t>(r)];
        const std::int32_t lTotal = alTotal[static_cast<std::size_t>(r)];
        ModRecruitSetup::SetStateShares(r, static_cast<std::int16_t>(lTotal), w.aiTargets);
        w.iSlot = firstSlotFrom(1, r);
        for (std::int32_t i = 1; i <= lTotal + kExtrasPerRegion - 1; ++i) {
            if (recruits.Count() > kClassLimit - 1) {
                bFull = true;
                break;
            }
            // E.1 - 2: the phase and the state.
            if (i == lTotal) {
                w.bExtras = true;
                w.iExtraSlot = 1;
                w.iExtraCount = 0;
            }
            std::int16_t iState = 0;
            if (!w.bExtras) {
                iState = ModRecruitSetup::PickState(w.aiDrawn, w.aiTargets, r);
                ++w.aiDrawn[static_cast<std::size_t>(iState)];
            } else {
                if (w.iExtraCount >= ExtraSlotSize(w.iExtraSlot)) {
                    w.iExtraSlot = w.iExtraSlot == 17 ? 1 : static_cast<std::int16_t>(w.iExtraSlot + 1);
                    w.iExtraCount = 0;
                }
                ++w.iExtraCount;
                iState = static_cast<std::int16_t>(modRandom::RandomInteger(1, ModRecruitSetup::StatesInRegion(r)));
            }
            if (i % 3 == 0)
                modGlobalFunctions::ProgressTick(0);

            // E.4 - 6: who he is and where he plays.
            auto pPlayer = std::make_shared<clsPlayer>();
            auto pRecruit = std::make_shared<clsRecruit>();
            clsPlayer& p = *pPlayer;
            clsRecruit& rec = *pRecruit;
            p.Id = config.GetNextId();
            p.lFirstName = PickFrom(firstPool);
            p.lLastName = PickFrom(lastPool);
            p.lHS = PickFrom(lists[static_cast<std::size_t>(iState)]);
            p.iRedshirt = 0;
            std::int16_t iAge;
            if (JuniorCollege(modRandom::RandomInteger(1, 100), iJuniorCollege)) {
                p.lJC = PickFrom(colleges[static_cast<std::size_t>(r)]);
                rec.lSchool = p.lJC;
                iAge = static_cast<std::int16_t>(modRandom::RandomInteger(20, 21));
                p.iYear = 3;
                ++iJuniorCollege;
            } else {
                iAge = static_cast<std::int16_t>(modRandom::RandomInteger(17, 18));
                rec.lSchool = p.lHS;
                p.iYear = 1;
            }
            p.CreateBirthdate(iAge);
            rec.Id = p.Id;
            rec.iState = ModRecruitSetup::StateNumber(r, iState);
            rec.iYear = p.iYear;

            // E.7 - 8: talent, position slot, caps, creation.
            const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
            Talent t = DrawTalent(p, lRoll, w.bExtras, w.iExtraCount == 1);
            std::int16_t iSlot;
            if (w.bExtras) {
                iSlot = w.iExtraSlot;
            } else {
                if (w.iSlot <= 17 && w.iCounter == regional(w.iSlot, r)) {
                    w.iSlot = firstSlotFrom(static_cast<std::int16_t>(w.iSlot + 1), r);
                    w.iCounter = 1;
                } else {
                    ++w.iCounter;
                }
                iSlot = w.iSlot;
                if (iSlot > 17) {
                    // The walk has run out: any slot still short of its class count.
                    for (int n = 0; n < 100; ++n) {
                        iSlot = static_cast<std::int16_t>(modRandom::RandomInteger(1, 17));
                        if (aiMade[static_cast<std::size_t>(iSlot)] < aiClass[static_cast<std::size_t>(iSlot)])
                            break;
                    }
                }
            }
            ++aiMade[static_cast<std::size_t>(iSlot)];
            ApplyCaps(iSlot, t, w.counters);
            CreateInSlot(iSlot, t.iTier, p);
            rec.iPos = p.pos;
            rec.iBoom = t.iBoom;
            rec.iBust = t.iBust;

            // E.9 - 13.
            if (DrawsAthlete(p, t.iTier)) {
                CreateAthleteRatings(t.iTier, p);
                rec.iPos = 18;
            }
            modLeagueSetup::AssignPlayerPhoto(p);
            modPlayerCreation::SetCardPR(p);
            modPlayerCreation::SetCardKR(p);
            modPlayerCreation::SetCardDefRet(p);
            p.Team = -1;
            p.Morale = 4;
            FinishRecruit(p, rec);
            players.Add(pPlayer);
            recruits.Add(pRecruit);
            if (p.iYear == 3)
                DevelopAtCollege(p);
            modGlobalFunctions::YieldIfInputPending();

            // E.15: the region's stars at the glamour positions.
            if (p.pos == 1 || p.pos == 2 || p.pos == 4 || p.pos == 13)
                ++w.counters[static_cast<std::size_t>(p.pos)][StarCell(modPlayerDev::ConvertToStars(p.FutureOverall))];
        }
    }

    // F. Rank, give the seniors their seasons, hand the class to the cycle.
    for (std::int16_t iLevel = 1; iLevel <= 6; ++iLevel) {
        RankRecruits(iLevel);
        modGlobalFunctions::ProgressTick(150);
    }
    for (const auto& pRecruit : recruits) {
        const auto pPlayer = players.ItemById(pRecruit->Id);
        if (!pPlayer)
            continue;
        const std::int16_t iReturn =
            platform::CInt((pPlayer->PlayerSkills().KickReturn + pPlayer->PlayerSkills().PuntReturn) / 2.0);
        GenerateHSStats(*pRecruit, pPlayer->GetPos(), pPlayer->PlayerAttr().Adaptability, iReturn);
    }
    UpdateRecruitInterest(1, 0);
}

void BuildNextRecruitClass() {
    CreateRecruitClass();
    // The new class is scouted as league creation scouts everyone; rostered
    // players and the sit-outs still waiting keep the reports they have. Each
    // recruit judged here is without a team (-1): the new ones are made so, and
    // a sit-out comes back from his year at college as one, so the report
    // meets no unknown team.
    for (const auto& pRecruit : *modGlobals::g_oRecruits)
        if (pRecruit->iIneligible == 0 && pRecruit->iCommitted <= 0)
            if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(pRecruit->Id))
                modScouting::ScoutPotential(pPlayer->Id, pPlayer->Team);
}

} // namespace modRecruiting
