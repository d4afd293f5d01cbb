// Game day: the young players' form of the day with their play cards, the
// weekly condition score, the new year's plain cards, and the charts put back
// after a game.
#include "league/modRosterAI.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerDev.h"
#include "platform/Numbers.h"
#include "stats/modUpdateStats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace modRosterAI {

namespace {

// The form of the day by a roll of 1 to 100: the share of the gap between
// potential and current overall a player brings. Playing at home steadies the
// young: the bad days start later.
struct FormBand {
    std::int16_t iHomeFrom, iAwayFrom;
    double dFactor;
};
constexpr std::array<FormBand, 8> kForm{{
    {86, 76, 0}, {76, 66, -0.25}, {66, 56, -0.15}, {46, 36, 0.25},
    {29, 21, 0.45}, {14, 11, 0.65}, {6, 6, 0.8}, {1, 1, 0.9},
}};
static_assert(kForm.back().iHomeFrom == 1 && kForm.back().iAwayFrom == 1, "every roll reads a factor");

double FormFactor(std::int32_t lRoll, bool bHome) {
    for (const FormBand& b : kForm)
        if (lRoll >= (bHome ? b.iHomeFrom : b.iAwayFrom))
            return b.dFactor;
    return 0;
}

std::int16_t KickCard(double dValue) {
    if (dValue > 79) return 5;
    if (dValue > 59) return 4;
    if (dValue > 39) return 3;
    if (dValue > 29) return 2;
    return 1;
}

std::int16_t Rounded(double d) { return static_cast<std::int16_t>(platform::RoundHalfEven(d)); }

// The player at a list position, or null, without a shared copy of him: the
// weekly form pass and the new year's reset ask it of every player the league
// has ever had, and the list keeps him meanwhile.
clsPlayer* PlayerAtPosition(std::int32_t lListPosition) {
    const auto& players = *modGlobals::g_oPlayers;
    if (lListPosition < 1 || lListPosition > players.Count())
        return nullptr;
    return players.begin()[lListPosition - 1].get();
}

// The position card from the current overall and the given condition score.
void AssignPositionCard(clsPlayer& p, double dScore) {
    // A view of the position's text: both teams' players get their cards before every game.
    const std::string_view sPos = p.GetPosView();
    const clsPlayerAttr& a = p.PlayerAttr();
    if (sPos == "QB") {
        modPlayerDev::AssignQBCard(p, Rounded(dScore + p.CurrOverall));
    } else if (sPos == "RB") {
        modPlayerDev::AssignRBCard(p, Rounded(p.CurrOverall + dScore), modPlayerDev::AdjustStrengthForPos(a.Strength, 2),
                                   modPlayerDev::AdjustSpeedForPos(a.Speed, 2));
    } else if (sPos == "FB") {
        modPlayerDev::AssignFBCard(p, Rounded(dScore + p.CurrOverall));
    } else if (sPos == "WR") {
        const double dRun = 0.5 * modPlayerDev::AdjustSpeedForPos(a.Speed, 4) +
                            0.25 * modPlayerDev::AdjustSpeedForPos(a.Acceleration, 4) +
                            0.15 * modPlayerDev::AdjustAgilityForPos(a.Agility, 4) + 0.1 * a.Instincts;
        modPlayerDev::AssignWRRunCard(p, Rounded(dRun + dScore));
    }
}

// The ratings a set's overalls read: the set's plain values, which it declares
// first, all whole numbers. Its scouted levels come after them; they are
// private to the set and read only through its level getters, which no
// overall calls. A rating or field added to a set fails these checks until
// the share read here is looked at again.
template <class Set>
constexpr std::size_t kPlainRatingBytes = sizeof(Set) - Set::kScoutedRatings * sizeof(ScoutedLevels::Levels);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(clsPlayerAttr, Aggressiveness) == 0 &&
              offsetof(clsPlayerAttr, Leadership) + sizeof(std::int16_t) == kPlainRatingBytes<clsPlayerAttr>);
static_assert(offsetof(clsPlayerSkills, Hands) == 0 &&
              offsetof(clsPlayerSkills, KickReturn) + sizeof(std::int16_t) == kPlainRatingBytes<clsPlayerSkills>);
#pragma GCC diagnostic pop

// Every position's overall is a sum over his ratings with his form added last,
// and the weekly pass asks it of every graduate the league has ever had, week
// after week, though what the sum reads (his plain ratings, weight and
// position) no longer changes once he has left. So the sum is kept for each
// graduate, in memory only, with everything it reads (a new player list, a
// load or a new league, keeps none): while that is unchanged, byte for byte,
// his overall is the kept sum with his form added, as the overall itself adds
// it, to the bit.
class GraduateOveralls {
public:
    double Overall(clsPlayer& p, std::int32_t lListPosition) {
        const clsPlayerList& players = *modGlobals::g_oPlayers;
        if (m_pList != &players) {
            m_pList = &players;
            m_keptAt.clear();
            m_kept.clear();
        }
        const auto iSlot = static_cast<std::size_t>(lListPosition - 1);
        if (iSlot >= m_keptAt.size())
            m_keptAt.resize(std::max<std::size_t>(iSlot + 1, static_cast<std::size_t>(players.Count())));
        std::uint32_t& iAt = m_keptAt[iSlot];
        if (iAt == 0) {
            m_kept.emplace_back();
            iAt = static_cast<std::uint32_t>(m_kept.size());
        }
        Kept& k = m_kept[iAt - 1];
        if (!k.bKept || k.lId != p.Id || !k.SameAs(p)) {
            k.Take(p);
            const double dForm = p.dGameScore;
            p.dGameScore = 0;
            k.dSum = p.GetOverall();
            p.dGameScore = dForm;
        }
        // A sum of nothing (a position outside the table has no overall at
        // all, and a zero would lose its sign) is not taken for his.
        if (k.dSum == 0)
            return p.GetOverall();
        return k.dSum + p.dGameScore;
    }

private:
    static constexpr std::size_t kAttrBytes = kPlainRatingBytes<clsPlayerAttr>;
    static constexpr std::size_t kSkillBytes = kPlainRatingBytes<clsPlayerSkills>;
    // Compared byte for byte: alike in their bytes exactly when alike in value.
    static_assert(std::has_unique_object_representations_v<clsPlayerAttr> &&
                  std::has_unique_object_representations_v<clsPlayerSkills>);
    struct Kept {
        bool bKept = false;
        std::int16_t iPos = 0, iWeight = 0, iTargetWeight = 0;
        std::int32_t lId = 0;
        double dSum = 0;
        std::array<unsigned char, kAttrBytes> attr{};
        std::array<unsigned char, kSkillBytes> skills{};

        bool SameAs(const clsPlayer& p) const {
            return iPos == p.pos && iWeight == p.Weight && iTargetWeight == p.iTargetWeight &&
                   std::memcmp(attr.data(), &p.PlayerAttr(), kAttrBytes) == 0 &&
                   std::memcmp(skills.data(), &p.PlayerSkills(), kSkillBytes) == 0;
        }
        void Take(const clsPlayer& p) {
            bKept = true;
            lId = p.Id;
            std::memcpy(attr.data(), &p.PlayerAttr(), kAttrBytes);
            std::memcpy(skills.data(), &p.PlayerSkills(), kSkillBytes);
            iPos = p.pos;
            iWeight = p.Weight;
            iTargetWeight = p.iTargetWeight;
        }
    };
    const clsPlayerList* m_pList = nullptr;
    // By place in the player list, one more than the place in m_kept of what
    // is kept for the graduate there (0 none): only graduates of uneven form
    // are asked for, and the list holds every player. A place another player
    // has taken since is taken over.
    std::vector<std::uint32_t> m_keptAt;
    std::vector<Kept> m_kept;
};

constexpr std::int16_t kGraduated = 10;

// Made before any code runs (no guard to test on every call of the weekly pass).
constinit GraduateOveralls g_graduateOveralls;

// The overall the weekly score takes its shares of.
double WeeklyOverall(clsPlayer& p, std::int32_t lListPosition) {
    return p.iYear == kGraduated ? g_graduateOveralls.Overall(p, lListPosition) : p.GetOverall();
}

// The share of his overall a player's injury (report 1 to 4) and his morale
// take off or add to his weekly score.
constexpr std::array<double, 5> kInjuryShare{0, -0.05, -0.10, -0.15, -0.20};
static_assert(kInjuryShare[1] != 0 && kInjuryShare[2] != 0 && kInjuryShare[3] != 0 && kInjuryShare[4] != 0);

double MoraleShare(std::int16_t iMorale) {
    switch (iMorale) {
    case 5: return 0.05;
    case 4: return 0;
    case 3: return -0.02;
    case 2: return -0.05;
    default: return iMorale < 2 ? -0.10 : 0;
    }
}

// Every injury report of 1 to 4 takes a share.
bool Hurt(std::int16_t iInjury) { return iInjury >= 1 && iInjury <= 4; }

// The weekly score from his shares of his overall. Kept out of the pass's own
// body: most calls (every fit graduate of even morale) never need it, and
// they would pay for its registers and stack on every call.
[[gnu::noinline]] void ScoreFromShares(clsPlayer& p, std::int32_t lListPosition) {
    const std::int16_t iInjury = p.InjuryReport;
    const double dInjury = Hurt(iInjury) ? kInjuryShare[static_cast<std::size_t>(iInjury)] : 0;
    const double dMorale = MoraleShare(p.Morale);
    const double ov = WeeklyOverall(p, lListPosition);
    p.dGameScore = dInjury * ov + dMorale * ov;
}

} // namespace

void SetGameDayForm(std::int32_t lPlayerId) {
    clsPlayer* const p = modGlobals::g_oPlayers->Lookup(lPlayerId);
    if (!p)
        return;
    if (p->iYear < 4) {
        const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
        const bool bHome = modSimEngine::g_oHomeTeam && p->Team == modSimEngine::g_oHomeTeam->Id;
        p->dGameScore += (p->FutureOverall - p->CurrOverall) * FormFactor(lRoll, bHome);
    }
    modPlayerCreation::SetCardPR(*p);
    modPlayerCreation::SetCardKR(*p);
    modPlayerCreation::SetCardDefRet(*p);
    const std::string_view sPos = p->GetPosView();
    if (sPos == "K" || sPos == "P") {
        p->CardFG = KickCard(p->GetKOverall());
        p->CardPunt = KickCard(p->GetPOverall());
        p->CardKO = KickCard(p->PlayerSkills().KickoffLength + p->dGameScore);
    } else {
        AssignPositionCard(*p, p->dGameScore);
    }
}

void SetPlayerGameScore(std::int32_t lListPosition) {
    clsPlayer* const p = PlayerAtPosition(lListPosition);
    if (!p)
        return;
    // A fit player of even morale has no form either way, whatever his overall
    // (never below zero while his form is not): the weekly pass walks every
    // player the league has ever had, and the overall is the dear part of it.
    if (!Hurt(p->InjuryReport) && MoraleShare(p->Morale) == 0 && p->dGameScore >= 0) {
        p->dGameScore = 0;
        return;
    }
    ScoreFromShares(*p, lListPosition);
}

void ResetPlayerCards(std::int32_t lListPosition) {
    clsPlayer* const p = PlayerAtPosition(lListPosition);
    if (!p)
        return;
    p->dGameScore = 0;
    AssignPositionCard(*p, 0);
}

void RestoreDepthCharts(std::int16_t iTeam, const clsOffDepth& oOff, const clsDefDepth& oDef, const clsSTDepth& oST) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    // The entries the copy took before the game; locks and play percentages stay as they are.
    modUpdateStats::CopyChartEntries(oOff, *pTeam->OffDepth());
    modUpdateStats::CopyChartEntries(oDef, *pTeam->DefDepth());
    modUpdateStats::CopyChartEntries(oST, *pTeam->STDepth());
}

} // namespace modRosterAI
