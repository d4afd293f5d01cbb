#include "playbook/clsDefPlaybook.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "playbook/BookPlays.h"


namespace {

constexpr std::int16_t kNickel = 7;
constexpr std::int16_t kDime = 8;
constexpr std::int16_t kZoneBlitzCode = 8;

std::int32_t DefDraw(std::int32_t lLow, std::int32_t lHigh) { return modRandom::RandomInteger(lLow, lHigh); }

// What the defensive selectors read of a catalogue play, side by side: the
// picks walk many plays at every snap and look at nothing else of them. Its
// blitzers are counted once, when it is made.
struct DefPick {
    std::int16_t Id;
    std::int16_t PlayType;
    std::int16_t CovType;
    std::int16_t PlayCode;
    std::int16_t Formation;
    std::int16_t iBlitzers;
    explicit DefPick(const clsDefPlay& play)
        : Id(play.Id), PlayType(play.PlayType), CovType(play.CovType), PlayCode(play.PlayCode),
          Formation(play.Formation), iBlitzers(play.GetBlitzers()) {}
    std::int16_t GetBlitzers() const { return iBlitzers; }
};

bool NickelOrDime(const DefPick& play) { return play.Formation == kNickel || play.Formation == kDime; }

// The catalogue plays of defensive formation iFormation that are of focus
// iType; none for a formation outside 1 to 10.
const std::vector<DefPick>& DefFormationPlays(std::int16_t iType, std::int16_t iFormation) {
    return bookplays::FormationPlaysOf<DefPick>(iType, iFormation, modGlobals::g_aoDefFormPlays);
}

// Hands the plays of the list to fn, in order.
template <class Fn>
void ForEachDefPick(const std::vector<DefPick>& plays, Fn&& fn) {
    for (const DefPick& play : plays)
        fn(play);
}

// The book's plays in play order that pass keep: sublist iSubset of the book's
// kept walk, one number for each kind, as the picks below look only at the
// book's Nickel and Dime plays. A place whose play is gone from the book or
// the catalogue is skipped, so a stored book with a stale id does no harm.
enum BookSubset : std::size_t { kNickelDime, kNickelDimeZoneBlitz, kNickelDimeNoBlitzer };

template <class Keep, class Fn>
void ForEachDefBookPlay(const clsPlaybookBase& book, BookSubset iSubset, const Keep& keep, Fn&& fn) {
    bool bComplete = true; // a defensive book's walk passes over missing plays
    ForEachDefPick(bookplays::PlaysWhere<DefPick>(book, *modGlobals::g_oDefPlays, false, iSubset, keep, bComplete),
                   fn);
}

// The two stages every blitz and coverage pick shares. Stage 1 scores the
// formation's plays that pass its filter; a roll d is always drawn; stage 2 runs
// when stage 1 found nothing, or found one play and d is below 50, and its
// candidates (stage-1 plays among them) compete with the best of stage 1. The
// filters, scorers and the stage-2 source are called directly, not through
// std::function: the play calling runs these at every snap.
template <class Stage1, class Score1, class Source2, class Stage2, class Score2>
std::int16_t TwoStages(const std::vector<DefPick>& formationPlays, const Stage1& stage1, const Score1& score1,
                       const Source2& stage2Source, const Stage2& stage2, const Score2& score2) {
    SelectorBest best;
    std::int32_t lCount = 0;
    for (const DefPick& play : formationPlays)
        if (stage1(play)) {
            ++lCount;
            best.Offer(play.Id, score1(play));
        }
    const std::int32_t d = DefDraw(1, 100);
    if (lCount == 0 || (lCount == 1 && d < 50))
        stage2Source([&](const DefPick& play) {
            if (stage2(play)) {
                ++lCount;
                best.Offer(play.Id, score2(play));
            }
        });
    return lCount >= 1 ? best.iId : 0;
}

} // namespace

std::int16_t clsDefPlaybook::SelectFormationPlay(std::int16_t iFormation) const {
    SelectorBest best;
    bool bFound = false;
    for (const DefPick& play : DefFormationPlays(iType, iFormation))
        if (play.PlayType == iType) {
            bFound = true;
            best.Offer(play.Id, DefDraw(20, 60));
        }
    if (!bFound)
        ForEachDefBookPlay(*this, kNickelDime, NickelOrDime, [&](const DefPick& play) {
            if (play.PlayType == iType && NickelOrDime(play))
                best.Offer(play.Id, DefDraw(10, 40));
        });
    return best.iId;
}

std::int16_t clsDefPlaybook::CheckBlitzer(std::int16_t iBlitzer, const clsDefPlay& oPlay) {
    bool bSends = false;
    switch (iBlitzer) {
    case 1: bSends = oPlay.BlitzMIKE > 0 || oPlay.BlitzRILB > 0; break; // "ILB"
    case 2: bSends = oPlay.BlitzSAM > 0; break;                         // "SLB"
    case 3: bSends = oPlay.BlitzWIL > 0; break;                         // "WLB"
    case 4: bSends = oPlay.BlitzLCB > 0; break;                         // "PCB"
    case 5: bSends = oPlay.BlitzRCB > 0; break;                         // "SCB"
    case 6: bSends = oPlay.BlitzFS > 0; break;                          // "FS"
    case 7: bSends = oPlay.BlitzS > 0 || oPlay.BlitzSS > 0; break;      // "SS"
    case 8: bSends = oPlay.BlitzDB1 > 0 || oPlay.BlitzDB2 > 0; break;   // "NDB"
    default: break;
    }
    return bSends ? 1 : 0;
}

std::int16_t clsDefPlaybook::SelectBlitz1Play(std::int16_t iFormation, std::int16_t iTeamId, std::int16_t iCovType) const {
    const clsTeam* pTeam = modGlobals::g_oTeams->Lookup(iTeamId);
    if (!pTeam)
        return 0;
    const std::int16_t b = pTeam->GetBlitzPlayer(); // 0 sends nobody, so stage 1 stays empty
    const auto focusOneBlitzer = [this](const DefPick& p) { return p.PlayType == iType && p.GetBlitzers() == 1; };
    const std::vector<DefPick>& formationPlays = DefFormationPlays(iType, iFormation);
    return TwoStages(
        formationPlays,
        [&](const DefPick& p) {
            if (!focusOneBlitzer(p))
                return false;
            const clsDefPlay* pCatalogue = modGlobals::g_oDefPlays->Lookup(p.Id);
            return pCatalogue && CheckBlitzer(b, *pCatalogue) == 1;
        },
        [&](const DefPick& p) { return p.CovType == iCovType ? DefDraw(30, 60) : DefDraw(10, 40); },
        [&](const auto& fn) { ForEachDefPick(formationPlays, fn); }, focusOneBlitzer,
        [&](const DefPick& p) { return p.CovType == iCovType ? DefDraw(10, 50) : DefDraw(1, 40); });
}

namespace {

// The two- and more-man blitzes: the wanted coverage in stage 1, any in stage 2.
template <class Blitzers>
std::int16_t SelectBlitzByCount(std::int16_t iFocus, std::int16_t iFormation, std::int16_t iCovType,
                                const Blitzers& blitzers) {
    const auto focusBlitz = [&](const DefPick& p) { return p.PlayType == iFocus && blitzers(p.GetBlitzers()); };
    const std::vector<DefPick>& formationPlays = DefFormationPlays(iFocus, iFormation);
    return TwoStages(
        formationPlays, [&](const DefPick& p) { return focusBlitz(p) && p.CovType == iCovType; },
        [](const DefPick&) { return DefDraw(20, 60); }, [&](const auto& fn) { ForEachDefPick(formationPlays, fn); },
        focusBlitz, [&](const DefPick& p) { return p.CovType == iCovType ? DefDraw(10, 50) : DefDraw(1, 40); });
}

} // namespace

std::int16_t clsDefPlaybook::SelectBlitz2Play(std::int16_t iFormation, std::int16_t, std::int16_t iCovType) const {
    return SelectBlitzByCount(iType, iFormation, iCovType, [](std::int16_t n) { return n == 2; });
}

std::int16_t clsDefPlaybook::SelectBlitzMorePlay(std::int16_t iFormation, std::int16_t, std::int16_t iCovType) const {
    return SelectBlitzByCount(iType, iFormation, iCovType, [](std::int16_t n) { return n > 2; });
}

std::int16_t clsDefPlaybook::SelectZoneBlitzPlay(std::int16_t iFormation, std::int16_t) const {
    return TwoStages(
        DefFormationPlays(iType, iFormation),
        [this](const DefPick& p) { return p.PlayType == iType && p.PlayCode == kZoneBlitzCode; },
        [](const DefPick&) { return DefDraw(20, 60); },
        [this](const auto& fn) {
            ForEachDefBookPlay(
                *this, kNickelDimeZoneBlitz,
                [](const DefPick& p) { return p.PlayCode == kZoneBlitzCode && NickelOrDime(p); }, fn);
        },
        [this](const DefPick& p) { return p.PlayType == iType && p.PlayCode == kZoneBlitzCode && NickelOrDime(p); },
        [](const DefPick&) { return DefDraw(10, 50); });
}

std::int16_t clsDefPlaybook::SelectCoveragePlay(std::int16_t iFormation, std::int16_t, std::int16_t iCovType) const {
    // The second stage asks nothing beyond focus, Nickel or Dime and no blitzer:
    // the coach's plays there stand in for a formation without a fitting call.
    return TwoStages(
        DefFormationPlays(iType, iFormation),
        [&](const DefPick& p) { return p.PlayType == iType && p.CovType == iCovType && p.GetBlitzers() == 0; },
        [](const DefPick&) { return DefDraw(20, 60); },
        [this](const auto& fn) {
            ForEachDefBookPlay(
                *this, kNickelDimeNoBlitzer, [](const DefPick& p) { return NickelOrDime(p) && p.GetBlitzers() == 0; },
                fn);
        },
        [this](const DefPick& p) { return p.PlayType == iType && NickelOrDime(p) && p.GetBlitzers() == 0; },
        [](const DefPick&) { return DefDraw(10, 50); });
}
