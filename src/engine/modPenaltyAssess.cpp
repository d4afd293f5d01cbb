// The catalogue of fouls and the assessment that writes a flag into the game
// state: yards, down effect, the player called and the sentence of the call.
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modPBPText.h"
#include "engine/modPenalty.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"
#include "platform/Numbers.h"

#include <array>
#include <span>
#include <string_view>

// The sides are compared as views: their length first, without a call.
using namespace std::string_view_literals;

namespace modPenalty {

namespace {

using modRandom::RandomInteger;
using namespace modSimEngine;

// How the position group of the player called is found.
enum class eCalled : std::uint8_t {
    Team,     // nobody: a team foul
    Group1,   // group 1 (quarterback; defensive end)
    Group2,   // group 2 (running back; defensive tackle)
    Lineman,  // a group drawn from 6 to 8
    O1, O2, O3, O4, D1, D2, D3, D4, D7, // drawn by the bands below
    Motion, OffPassInterference, Spearing, FaceMask15
};

enum eDown : std::int16_t { kNone = 0, kFirstDown = 1, kLossOfDown = 2 };

// Yards 0: drawn (grounding) or from the play (pass interference).
struct Foul {
    std::string_view sName;
    bool bOffence;
    std::int16_t iYards;
    std::int16_t iDown;
    bool bAfterPlay;
    eCalled eWho;
};

constexpr std::array<Foul, 37> kFouls = {{
    {},
    {"Clipping", true, 15, kNone, false, eCalled::Lineman},                      // 1
    {"Delay of Game", true, 5, kNone, false, eCalled::Team},                     // 2
    {"Offsides", false, 5, kNone, false, eCalled::D1},                           // 3
    {"False Start", true, 5, kNone, false, eCalled::O1},                         // 4
    {"Grabbing Face Mask", false, 5, kNone, true, eCalled::D2},                  // 5
    {"Holding", false, 10, kFirstDown, false, eCalled::D7},                      // 6
    {"Holding", true, 10, kNone, false, eCalled::O1},                            // 7
    {"Illegal Crackback Block", true, 15, kNone, false, eCalled::O2},            // 8
    {"Illegal Formation", true, 5, kNone, false, eCalled::Team},                 // 9
    {"Illegal Motion", true, 5, kNone, false, eCalled::Motion},                  // 10
    {"Illegal Substitution", false, 5, kNone, false, eCalled::Team},             // 11
    {"Illegal Substitution", true, 5, kNone, false, eCalled::Team},              // 12
    {"Illegal Use of Hands", true, 10, kNone, false, eCalled::O1},               // 13
    {"Ineligible Player Downfield", true, 5, kNone, false, eCalled::O4},         // 14
    {"Ineligible Receiver Downfield", true, 5, kNone, false, eCalled::O4},       // 15
    {"Intentional Grounding", true, 0, kLossOfDown, false, eCalled::Group1},     // 16
    {"Kick out of Bounds", true, 10, kNone, false, eCalled::Group1},             // 17
    {"Offsides", false, 5, kNone, false, eCalled::D1},                           // 18
    {"False Start", true, 5, kNone, false, eCalled::O1},                         // 19
    {"Pass Interference", false, 0, kFirstDown, false, eCalled::D7},             // 20
    {"Offensive Pass Interference", true, 15, kNone, false, eCalled::OffPassInterference}, // 21
    {"Passer beyond Line of Scrimmage", true, 5, kLossOfDown, false, eCalled::Group1}, // 22
    {"Piling On after the play", false, 15, kFirstDown, true, eCalled::D3},      // 23
    {"Roughing the Kicker", false, 15, kFirstDown, false, eCalled::Group2},      // 24
    {"Roughing the Passer", false, 15, kFirstDown, true, eCalled::D4},           // 25
    {"Running into the Kicker", false, 5, kNone, false, eCalled::Group2},        // 26
    {"Spearing", false, 15, kFirstDown, false, eCalled::Spearing},               // 27
    {"Tripping", false, 15, kNone, false, eCalled::D4},                          // 28
    {"Tripping", true, 15, kNone, false, eCalled::O2},                           // 29
    {"12 players on the field", false, 5, kNone, false, eCalled::Team},          // 30
    {"12 players on the field", true, 5, kNone, false, eCalled::Team},           // 31
    {"Grabbing Face Mask", false, 15, kFirstDown, true, eCalled::FaceMask15},    // 32
    {"Unnecessary Roughness", false, 15, kFirstDown, true, eCalled::D3},         // 33
    {"Unnecessary Roughness", true, 15, kNone, true, eCalled::O3},               // 34
    {"Unsportsmanlike Conduct", false, 15, kFirstDown, true, eCalled::D3},       // 35
    {"Unsportsmanlike Contact", true, 15, kNone, true, eCalled::O3},             // 36
}};

constexpr bool EveryFoulNamed() {
    for (std::size_t i = 1; i < kFouls.size(); ++i)
        if (kFouls[i].sName.empty())
            return false;
    return true;
}
static_assert(EveryFoulNamed());

// A band gives its group to every roll from its lowest roll up to the next band's.
struct Band {
    std::int16_t iFrom;
    std::int16_t iGroup;
};
constexpr Band kO1[] = {{61, 6}, {31, 7}, {16, 8}, {6, 5}, {1, 4}};
constexpr Band kO2[] = {{71, 6}, {41, 7}, {26, 8}, {16, 5}, {1, 4}};
constexpr Band kO3[] = {{86, 2}, {71, 3}, {56, 4}, {41, 5}, {26, 6}, {11, 7}, {1, 8}};
constexpr Band kO4[] = {{61, 8}, {21, 7}, {1, 6}};
constexpr Band kD1[] = {{61, 1}, {31, 2}, {11, 3}, {1, 4}};
constexpr Band kD2[] = {{91, 1}, {81, 2}, {51, 3}, {1, 4}};
constexpr Band kD3[] = {{76, 1}, {51, 2}, {26, 3}, {1, 4}};
constexpr Band kD4[] = {{51, 1}, {26, 2}, {11, 3}, {1, 4}};
constexpr Band kD7[] = {{16, 4}, {1, 3}};
constexpr Band kMotion[] = {{41, 4}, {21, 5}, {11, 3}, {1, 2}};
constexpr Band kOffPassInterference[] = {{31, 4}, {1, 5}};
constexpr Band kSpearing[] = {{61, 3}, {31, 4}, {16, 1}, {1, 2}};
constexpr Band kFaceMask15[] = {{81, 1}, {61, 2}, {26, 3}, {1, 4}};

std::int16_t DrawBand(std::span<const Band> aBands) {
    const std::int32_t r = RandomInteger(1, 100);
    for (const Band& b : aBands)
        if (r >= b.iFrom)
            return b.iGroup;
    return 0;
}

std::int16_t DrawGroup(eCalled eWho) {
    switch (eWho) {
    case eCalled::Team: return 0;
    case eCalled::Group1: return 1;
    case eCalled::Group2: return 2;
    case eCalled::Lineman: return static_cast<std::int16_t>(RandomInteger(6, 8));
    case eCalled::O1: return DrawBand(kO1);
    case eCalled::O2: return DrawBand(kO2);
    case eCalled::O3: return DrawBand(kO3);
    case eCalled::O4: return DrawBand(kO4);
    case eCalled::D1: return DrawBand(kD1);
    case eCalled::D2: return DrawBand(kD2);
    case eCalled::D3: return DrawBand(kD3);
    case eCalled::D4: return DrawBand(kD4);
    case eCalled::D7: return DrawBand(kD7);
    case eCalled::Motion: return DrawBand(kMotion);
    case eCalled::OffPassInterference: return DrawBand(kOffPassInterference);
    case eCalled::Spearing: return DrawBand(kSpearing);
    case eCalled::FaceMask15: return DrawBand(kFaceMask15);
    }
    return 0;
}

std::int16_t FoulYards(std::int32_t lCode) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (lCode == kIntentionalGrounding)
        return static_cast<std::int16_t>(RandomInteger(3, 15));
    if (lCode == kPassInterference) {
        // The spot of the foul: the gain, at most 15; on an incompletion by the pass's depth.
        if (g.iYardage > 0)
            return g.iYardage < 15 ? g.iYardage : std::int16_t{15};
        if (g.iOPlayType == 5)
            return 15;
        if (g.iOPlayType == 4)
            return static_cast<std::int16_t>(RandomInteger(10, 15));
        return static_cast<std::int16_t>(RandomInteger(5, 10));
    }
    return kFouls[static_cast<std::size_t>(lCode)].iYards;
}

std::string OtherSide(const std::string& s) { return IsHomeSide(s) ? "Away" : "Home"; }

const clsTeam* TeamOfSide(const std::string& sSide) { return (IsHomeSide(sSide) ? g_oHomeTeam : g_oAwayTeam).get(); }

// The side of the team the slot's foul is against.
std::string FlaggedSide(std::int16_t iSlot) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    return g.GetPenaltyTeam(iSlot) == "Offense" ? g.sTeamWBall : OtherSide(g.sTeamWBall);
}

// A coverage place 1 to 9 of the flagged side's special teams.
std::int32_t CoveragePlayer(std::int16_t iSlot) {
    const clsTeam* pTeam = TeamOfSide(FlaggedSide(iSlot));
    const std::int16_t iPlace = static_cast<std::int16_t>(RandomInteger(1, 9));
    return pTeam ? pTeam->STDepth()->GetCoverage(iPlace) : 0;
}

std::int32_t AnyReceiver() {
    if (g_alWR[1] == 0)
        return 0;
    for (int i = 0; i <= 40; ++i) {
        const std::int32_t lId = g_alWR[static_cast<std::size_t>(RandomInteger(1, 5))];
        if (lId != 0)
            return lId;
    }
    return 0;
}

std::int32_t AnyTightEnd() {
    if (RandomInteger(1, 2) == 2 && g_alTE[2] != 0)
        return g_alTE[2];
    return g_alTE[1];
}

// The fullback, else the running back.
std::int32_t AnyBack() { return g_lFB != 0 ? g_lFB : g_lRB; }

std::int32_t OffensivePlayer(std::int16_t iGroup) {
    switch (iGroup) {
    case 1: return g_lQB;
    case 2:
        if (g_lRB != 0) return g_lRB;
        if (g_lFB != 0) return g_lFB;
        return AnyReceiver();
    case 3:
        if (g_lFB != 0) return g_lFB;
        if (g_lRB != 0) return g_lRB;
        return g_alTE[1] != 0 ? AnyTightEnd() : AnyReceiver();
    case 4:
        if (g_alWR[1] != 0) return AnyReceiver();
        if (g_alTE[1] != 0) return AnyTightEnd();
        return AnyBack();
    case 5:
        if (g_alTE[1] != 0) return AnyTightEnd();
        if (g_alWR[1] != 0) return AnyReceiver();
        return AnyBack();
    case 6: return RandomInteger(1, 2) == 1 ? g_lLT : g_lRT;
    case 7: return RandomInteger(1, 2) == 1 ? g_lLG : g_lRG;
    default: return g_lC;
    }
}

std::int32_t DefensivePlayer(std::int16_t iGroup) {
    switch (iGroup) {
    case 1: return RandomInteger(1, 2) == 1 ? g_lLDE : g_lRDE;
    case 2:
        if (RandomInteger(1, 2) == 2 && g_lRDT != 0)
            return g_lRDT;
        return g_lLDT;
    case 3:
        for (int i = 0; i < 40; ++i) {
            std::int32_t lId = 0;
            switch (RandomInteger(1, 4)) {
            case 1: lId = g_lSLB != 0 ? g_lSLB : g_alLB[1]; break;
            case 2: lId = g_lWLB != 0 ? g_lWLB : g_alLB[2]; break;
            case 3: lId = g_alILB[1] != 0 ? g_alILB[1] : g_alLB[1]; break;
            default: lId = g_alILB[2] != 0 ? g_alILB[2] : g_alLB[2]; break;
            }
            if (lId != 0)
                return lId;
        }
        return 0;
    default: {
        const std::int32_t n = g_alDB[2] != 0 ? 6 : g_alDB[1] != 0 ? 5 : 4;
        for (int i = 0; i < 40; ++i) {
            std::int32_t lId = 0;
            switch (RandomInteger(1, n)) {
            case 1: lId = g_lFS; break;
            case 2: lId = g_lSS; break;
            case 3: lId = g_alCB[1]; break;
            case 4: lId = g_alCB[2]; break;
            case 5: lId = g_alDB[1]; break;
            default: lId = g_alDB[2]; break;
            }
            if (lId != 0)
                return lId;
        }
        return 0;
    }
    }
}

// The end of a call's sentence added to s: the down it gives, after sJoin, or a full stop.
void AppendDownEnding(std::string& s, std::int16_t iDown, std::string_view sJoin) {
    if (iDown == kFirstDown) {
        s += sJoin;
        s += "and an automatic first down."sv;
    } else if (iDown == kLossOfDown) {
        s += sJoin;
        s += "and a loss of down."sv;
    } else {
        s += '.';
    }
}

// The yards of a call after sYardsLead, and the down they give, added to s.
void AppendCallYards(std::string& s, std::string_view sYardsLead, std::int16_t iYards, std::int16_t iDown,
                     std::string_view sJoin) {
    s += sYardsLead;
    s += std::to_string(iYards);
    s += " yards"sv;
    AppendDownEnding(s, iDown, sJoin);
}

} // namespace

std::string PenaltyName(std::int32_t lCode) {
    if (lCode < 1 || lCode > 36)
        return {};
    return std::string(kFouls[static_cast<std::size_t>(lCode)].sName);
}

std::int16_t FlaggedGroup(std::int32_t lCode) {
    if (lCode < 1 || lCode > 36)
        return 0;
    return DrawGroup(kFouls[static_cast<std::size_t>(lCode)].eWho);
}

std::int32_t ChooseFlaggedPlayer(std::int16_t iSlot, std::int16_t iGroup) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iAction == 2 || g.iSTPlay == 1 || g.iSTPlay == 2)
        return CoveragePlayer(iSlot);
    // The free kick after a safety is called like a kickoff: the lineup of the
    // last snap holds the other side's players.
    if (g.iAction == 1 || g.iAction == 3)
        return iGroup == 1 ? g.lKicker : CoveragePlayer(iSlot);
    if (g.GetPenaltyTeam(iSlot) == "Offense")
        return OffensivePlayer(iGroup);
    return DefensivePlayer(iGroup);
}

void AssessPenalty(std::int32_t lCode) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (lCode < 1 || lCode > 36)
        return;
    // No flag is thrown while the clock runs out a half or the game.
    if ((g.iQuarter == 2 || g.iQuarter > 3) && g.iSecondsLeft < 30)
        return;
    if (lCode == kIntentionalGrounding && (g.iComplete > 0 || g.iSack > 0 || g.iInt > 0))
        return;
    if (lCode == kPasserBeyondLine && g.iSack > 0)
        return;
    std::int16_t iSlot = 0;
    for (std::int16_t i = 1; i <= 3 && iSlot == 0; ++i)
        if (g.GetPenaltyOrder(i) == 0)
            iSlot = i;
    if (iSlot == 0)
        return;

    const Foul& f = kFouls[static_cast<std::size_t>(lCode)];
    g.SetPenaltyOrder(iSlot, 1);
    g.SetPenaltyIndex(iSlot, lCode);
    g.SetPenaltyTeam(iSlot, f.bOffence ? "Offense" : "Defense");
    std::int16_t iYards = FoulYards(lCode);
    g.SetPenaltyDownChange(iSlot, f.iDown);
    g.SetPenaltyPost(iSlot, f.bAfterPlay ? 1 : 0);
    const std::int16_t iGroup = FlaggedGroup(lCode);

    // A defensive foul never takes the ball past the goal line: half the distance.
    const std::int16_t iToGoal = g.GetTotalDistance();
    if (!f.bOffence && iYards > iToGoal)
        iYards = static_cast<std::int16_t>(platform::RoundHalfEven(iToGoal / 2.0));
    g.SetPenaltyYardage(iSlot, iYards);

    const clsTeam* pFlagged = TeamOfSide(FlaggedSide(iSlot));
    const std::string_view sFlaggedName = pFlagged ? pFlagged->TeamNameView() : std::string_view();
    // The official call beside the flag in a watched game; the commentary empties it once shown.
    if (g_iWatchMode == 1) {
        std::string& sCall = modPBPText::g_sPenaltyText;
        sCall.assign(f.sName);
        sCall += " against "sv;
        sCall += sFlaggedName;
        AppendCallYards(sCall, ", for "sv, iYards, f.iDown, " "sv);
    }

    const std::int32_t lPlayer = iGroup > 0 ? ChooseFlaggedPlayer(iSlot, iGroup) : 0;
    g.SetPenaltyPlayer(iSlot, lPlayer);
    // Only a false start and a holding or crackback block are charged to the player's line.
    if (lCode == kFalseStart || lCode == kFalseStartOnPass) {
        g.lFalseStart = lPlayer;
        g.lHoldCall = 0;
    } else if (lCode == kOffensiveHolding || lCode == kCrackback) {
        g.lHoldCall = lPlayer;
    }

    // The call's sentence is read by the game log, the commentary and a shown
    // game's prompts; with none of them it is left unmade (it takes no draws).
    if (!modGamePBP::TextRead()) {
        g.SetPenaltyMes(iSlot, std::string());
        return;
    }
    // It is made in one text, each piece added where it stands: a flag is
    // thrown every few snaps, and pieces made and copied as texts of their own
    // cost more than the call's draws.
    std::string sMes(f.sName);
    sMes += " against "sv;
    if (const clsPlayer* pPlayer = lPlayer > 0 ? modGlobals::g_oPlayers->Lookup(lPlayer) : nullptr) {
        const clsTeam* pOwn = modGlobals::g_oTeams->Lookup(pPlayer->Team);
        sMes += pPlayer->GetPosView();
        sMes += ' ';
        sMes += pPlayer->GetFirstName();
        sMes += ' ';
        sMes += pPlayer->GetLastName();
        sMes += " on "sv;
        if (pOwn)
            sMes += pOwn->TeamNameView();
    } else {
        sMes += sFlaggedName;
    }
    AppendCallYards(sMes, ". The Penalty is for "sv, iYards, f.iDown, ", "sv);
    g.SetPenaltyMes(iSlot, sMes);
}

} // namespace modPenalty
