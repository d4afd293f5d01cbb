// One snap from scrimmage: the calls and their overrides, the players on the
// field, the advantage, the ball carrier or target with his card and roll, the
// engine of the play's kind, the kicks and fakes, the credits of the snap, and
// what a watched game shows of it.
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modAudible.h"
#include "engine/modCardsFB.h"
#include "engine/modCardsQB.h"
#include "engine/modCardsRB.h"
#include "engine/modDefEngine.h"
#include "engine/modGamePBP.h"
#include "engine/modInsideRunEngine.h"
#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modOffEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "engine/modPBPText.h"
#include "engine/modShortPassEngine.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/SideText.h"
#include "league/modInjury.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsOffPlay.h"
#include "playbook/modDefPlayDiag.h"
#include "playbook/modOffPlayDiag.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace modSimEngine {

// Two draws are made on every path: the first picks the direction, the second the size. A score
// above 20 drops 40 times in 100, one below -20 drops 60 times in 100, and anything between, 20
// and -20 included, is an even split. A score of 30 with draws of 40 and 50 therefore ends the
// step at -20.
int AdvantageSwing(int iScore) {
    const std::int32_t r = modRandom::RandomInteger(1, 100);
    if (iScore > 20)
        return r <= 40 ? -modRandom::RandomInteger(30, 80) : modRandom::RandomInteger(15, 50);
    if (iScore < -20)
        return r <= 60 ? -modRandom::RandomInteger(15, 40) : modRandom::RandomInteger(20, 70);
    return r <= 50 ? -modRandom::RandomInteger(30, 80) : modRandom::RandomInteger(10, 70);
}

// The favourite must be ranked better than 30 and stand at least 30 places ahead. Away 10 against
// home 40 qualifies; away 10 against home 39 does not, and then no draw is made. The result is
// seen from the side with the ball, so it is positive when the favourite has it and negative when
// the favourite defends.
int RankingTerm(int iAwayRank, int iHomeRank, const std::string& sTeamWBall) {
    const int A = iAwayRank;
    const int H = iHomeRank;
    int iFavourite = 0; // 1 away, 2 home
    if (A < 30 && A <= H - 30)
        iFavourite = 1;
    else if (H < 30 && H <= A - 30)
        iFavourite = 2;
    if (iFavourite == 0)
        return 0;
    const bool bFavouriteBall = iFavourite == 1 ? IsAwaySide(sTeamWBall) : IsHomeSide(sTeamWBall);
    if (bFavouriteBall)
        return modRandom::RandomInteger(1, 100) < 20 ? modRandom::RandomInteger(10, 20) : 0;
    return modRandom::RandomInteger(1, 100) < 15 ? -modRandom::RandomInteger(10, 15) : 0;
}

// The bounds are strict: a crowd of exactly 90 reads the band below. One number is drawn whichever
// band applies, and at 50 or less the visitor's rank no longer matters.
int HomeFieldBonus(double dCrowd, bool bRankedVisitor) {
    const double F = dCrowd;
    if (F > 90) return bRankedVisitor ? modRandom::RandomInteger(12, 18) : modRandom::RandomInteger(18, 26);
    if (F > 80) return bRankedVisitor ? modRandom::RandomInteger(10, 16) : modRandom::RandomInteger(16, 22);
    if (F > 70) return bRankedVisitor ? modRandom::RandomInteger(7, 12) : modRandom::RandomInteger(13, 18);
    if (F > 60) return bRankedVisitor ? modRandom::RandomInteger(5, 9) : modRandom::RandomInteger(10, 13);
    if (F > 50) return bRankedVisitor ? modRandom::RandomInteger(3, 7) : modRandom::RandomInteger(5, 10);
    return modRandom::RandomInteger(1, 5);
}

// Both parts carry a weight of 0.35, since 0.7 / 2 is the same factor. A stadium 80 percent full
// with interest 70 and prestige 50 gives 150 * 0.35 + 60 * 0.35 = 73.5. The cast keeps the
// division from truncating, and the capacity test keeps it from dividing by zero.
double CrowdFactor(const clsTeam& oHome, std::int32_t lAttendance) {
    if (oHome.GetCapacity() > 0 && oHome.lCapacity > 0)
        return (static_cast<double>(lAttendance) / oHome.lCapacity * 100 + oHome.iFanInterest) * 0.7 / 2 +
               (oHome.dPrestige + 10) * 0.35;
    return oHome.iFanInterest;
}

// Only directions L against R, in either order, count as crossed; any other direction on either
// side gives 0 without a draw. A crossed blitz costs the offence 40 points on 70 draws out of 100.
int BlitzTerm(const std::string& sOffDir, const std::string& sDefDir, int iBlitzers) {
    const bool bCrossed = (sOffDir == "L" && sDefDir == "R") || (sOffDir == "R" && sDefDir == "L");
    if (!bCrossed || iBlitzers <= 0)
        return 0;
    return modRandom::RandomInteger(1, 100) > 30 ? -40 : 0;
}

// The draw stands first in each condition because && stops at the first false term; moving it
// behind the quarter or clock test would skip it at some moments. The odds are 10 in 1000 for a
// field goal and 20 in 1000 for a punt, which must also have less than 60 yards to go.
bool ComputerFakesKick() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The draw is made whatever the moment, so a replay keeps its dice in step.
    if (g.iSTPlay == 1)
        return modRandom::RandomInteger(1, 1000) > 990 && g.iQuarter <= 3 && g.iSecondsLeft > 100;
    return modRandom::RandomInteger(1, 1000) > 980 && g.iQuarter <= 3 && g.GetTotalDistance() < 60 &&
           g.iSecondsLeft > 100;
}

// 1 favours the offence and 2 the defence, as the score is offence minus defence. The limits are
// exclusive: 40 and -40 still give 0, 41 gives 1 and -41 gives 2.
std::int16_t AdvantageFromScore(int iScore) {
    return iScore > 40 ? 1 : iScore < -40 ? 2 : 0;
}

namespace {

using modRandom::RandomInteger;
using OffPlay = std::shared_ptr<clsOffPlay>;
using DefPlay = std::shared_ptr<clsDefPlay>;

// A call that is not in the catalogue plays as a blank play. The catalogue's
// play is handed on as it was found, not copied again.
OffPlay LookUpOff(std::int16_t iId) {
    if (OffPlay p = modGlobals::g_oOffPlays->ItemById(iId))
        return p;
    // Callers dereference the result without a null test, so a missing id has to yield an object.
    return std::make_shared<clsOffPlay>();
}
DefPlay LookUpDef(std::int16_t iId) {
    if (DefPlay p = modGlobals::g_oDefPlays->ItemById(iId))
        return p;
    return std::make_shared<clsDefPlay>();
}

// The call in hand for the id, looked up again only when the id has changed:
// the catalogue is only read once loaded, so the play of an id stays the same
// object. A game on the screen always looks again, since the user's prompt
// may have put another play in hand.
template <class Play, class LookUp>
void KeepCall(Play& oPlay, std::int16_t iId, LookUp lookUp) {
    // The null test must stay ahead of the id comparison, which reads through the pointer.
    if (g_iWatchMode > 0 || !oPlay || oPlay->Id != iId)
        oPlay = lookUp(iId);
}

clsPlayer* Player(std::int32_t lId) { return modSimProbabilities::GamePlayer(lId); }

using involvement::D100;

// These lists decide which cards a case may read. A card name missing from its list is not an
// error: the reader returns row 0, so a new card has to be added here as well.
constexpr std::array<std::string_view, 18> kRunningBackCards = {
    "RB51", "RB52", "RB4I1", "RB4O1", "RB4I2", "RB4O2", "RB3I1", "RB3O1", "RB3I2",
    "RB3O2", "RB3I3", "RB3O3", "RB2I1", "RB2O1", "RB2I2", "RB2O2", "RB2I3", "RB2O3"};
// A subset of the running back cards, used when a receiver carries the ball.
constexpr std::array<std::string_view, 7> kOutsideCards = {"RB4O2", "RB3O1", "RB3O2", "RB3O3", "RB2O1", "RB2O2", "RB2O3"};
constexpr std::array<std::string_view, 4> kKeeperCards = {"QBS5", "QBS4", "QBS3", "QBS2"};
constexpr std::array<std::string_view, 10> kPassingCards = {"QB51", "QB52", "QB41", "QB42", "QB31",
                                                            "QB32", "QB33", "QB21", "QB22", "QB23"};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view sName) {
    return std::find(list.begin(), list.end(), sName) != list.end();
}

// A running card read only when the carrier's card is one his case allows.
// The cards are read where the player holds them, without a copy.
template <std::size_t N>
std::int16_t RunCard(const std::array<std::string_view, N>& list, std::int32_t lPlayer, std::int32_t lRoll) {
    // The view points into the player's own data, so it is used at once and not kept. With no
    // player nothing matches the list and the row is 0.
    const auto p = Player(lPlayer);
    const std::string_view sCard = p ? p->CardRBView() : std::string_view();
    return Listed(list, sCard) ? modCardsRB::ReadCard(sCard, lRoll, "R") : std::int16_t{0};
}

// A quarterback who keeps the ball on a designed run reads his scramble card.
std::int16_t KeeperCard(std::int32_t lRoll) {
    // An unlisted card gives row 0 here, while ScrambleCardRow reads the lowest scramble card in
    // the same case.
    const auto p = Player(g_lQB);
    const std::string_view sCard = p ? p->CardRBView() : std::string_view();
    return Listed(kKeeperCards, sCard) ? modCardsQB::ReadScrambleCard(sCard, lRoll) : std::int16_t{0};
}

// Unlike RunCard, this has no row 0 for a missing player: his code arrives as 0, is not graded,
// and card 2 is read.
std::int16_t FullbackCard(std::int16_t iCode, std::int32_t lRoll) {
    // A code that is none of the graded cards reads the lowest card.
    static constexpr std::array<std::int16_t, 5> kGraded = {5, 41, 42, 31, 32};
    const bool bGraded = std::find(kGraded.begin(), kGraded.end(), iCode) != kGraded.end();
    return modCardsFB::ReadCard(bGraded ? iCode : std::int16_t{2}, lRoll, "R");
}

// User value 1 is the away side and 2 the home side. Without a watched game, or when the user does
// not call plays, neither side is his.
bool IsUserSide(bool bHome) {
    return g_iWatchMode > 0 && g_oWatch.iCallPlays == 1 &&
           ((g_oWatch.iUser == 1 && !bHome) || (g_oWatch.iUser == 2 && bHome));
}

// ---------------------------------------------------------------- what the screen shows

void ShowText(const std::string& sControl, const std::string& sText) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.sText = sText;
    platform::Host().ShowGameValue(v);
}

void ShowMarker(const std::string& sControl, std::int32_t lColour) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.lColour = lColour;
    v.iVisible = 1;
    platform::Host().ShowGameValue(v);
}

void ShowPicture(const std::string& sControl) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.iVisible = 1;
    platform::Host().ShowGameValue(v);
}

// Both helpers look at who has the ball at the moment of the call, so their answers swap as soon
// as sTeamWBall changes. A reference kept across a change of possession names the wrong side.
const clsTeam& Offence() { return IsHomeSide(modGlobals::g_oGameInfo->sTeamWBall) ? *g_oHomeTeam : *g_oAwayTeam; }
const clsTeam& Defence() { return IsHomeSide(modGlobals::g_oGameInfo->sTeamWBall) ? *g_oAwayTeam : *g_oHomeTeam; }

// The kicking captions with both markers in the teams' colours.
void ShowKickCaptions(const std::string& sOffence, const std::string& sDefence) {
    platform::GameScreenValue v;
    v.sControl = "ResetPlayDiags";
    platform::Host().ShowGameValue(v);
    ShowMarker("shOffPlay", Offence().GetPrimaryColor());
    ShowMarker("shDefPlay", Defence().GetPrimaryColor());
    ShowPicture("picOffPlay");
    ShowPicture("picDefPlay");
    ShowText("lblOffensePlay", sOffence);
    ShowText("lblDefensePlay", sDefence);
}

// Before the prompt: the kind of snap, and the offence's formation for a user on defence.
void ShowBeforePrompt(const clsOffPlay& oOff, bool bUserOffenceTry) {
    if (bUserOffenceTry)
        return;
    // Spike and kneel are tested before the play's own kind, so their captions win whatever play
    // is in hand.
    if (g_iSpikeCall == 1) {
        ShowText("lblOffensePlay", "QB spikes the ball");
    } else if (g_iKneelCall == 1) {
        ShowText("lblOffensePlay", "QB takes a knee");
    } else if (oOff.NumK == 1) {
        ShowKickCaptions("FG attempt", "FG block");
    } else if (oOff.NumP == 1) {
        ShowKickCaptions("Punt", "Punt return");
    } else {
        ShowMarker("shOffPlay", Offence().GetPrimaryColor());
        ShowMarker("shDefPlay", Defence().GetPrimaryColor());
        ShowText("lblOffensePlay", "");
        ShowText("lblDefensePlay", "");
        platform::GameScreenValue v;
        v.sControl = "ResetPlayDiags";
        platform::Host().ShowGameValue(v);
    }
}

// After the players are on the field: both diagrams and a caption per side.
void ShowSnap(const clsOffPlay& oOff, const clsDefPlay& oDef) {
    modOffPlayDiag::DrawOffPlay(oOff.Id, std::to_string(Offence().Id), 1, 0);
    ShowPicture("picOffPlay");
    ShowText("lblOffensePlay", Offence().GetTeamAbbr() + " ball on offense, they run " + oOff.GetName());
    modDefPlayDiag::DrawDefPlay(oDef.Id, std::to_string(Defence().Id), 1);
    ShowPicture("picDefPlay");
    ShowText("lblDefensePlay", Defence().GetTeamAbbr() + " comes out on defense, they run " + oDef.GetName());
}

// ---------------------------------------------------------------- credits and the end of the snap

void RunCredits() {
    // Gains of 2 to 6 yards earn no credit to either side; only 7 or more and 1 or less are looked
    // at.
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t y = g.iYardage;
    if (y >= 7) {
        // The else branch rolls again, and only after the first roll has failed, so its threshold
        // applies to what the first left over. The defensive check below instead splits a single
        // roll into ranges: above 70, 56 to 70, and nothing under 56.
        if (D100() > 65)
            modOffEngine::CreditRunBlock();
        else if (D100() > 60)
            modOffEngine::CheckCreatedRun();
        const std::int16_t r = D100();
        if (r > 70)
            modDefEngine::CheckRunMissedTackle();
        else if (r >= 56)
            modDefEngine::CheckRunOutOfPosition();
    } else if (y <= 1) {
        if (D100() > 60)
            modOffEngine::CheckMissedBlock();
        else if (D100() > 60)
            modOffEngine::CheckMissedHole();
        if (y < 0) {
            // The loss is recorded only with a tackler to credit, so one is chosen first if the
            // engine left none.
            if (g.lTackler1 == 0)
                modDefEngine::ChooseTacklers();
            if (g.lTackler1 > 0) {
                // A quarterback caught behind the line on a run is booked as sacked, with himself
                // as the passer; another carrier gets the separate mark 2. The lost yards keep
                // their minus sign: a loss of 3 is stored as -3.
                if (g.lRunner == g_lQB) {
                    g.iSack = 1;
                    g.lPasser = g_lQB;
                } else {
                    g.iSack = 2;
                }
                g.iYardslost = y;
            }
        }
    }
}

void PassCredits() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t y = g.iYardage;
    // This branch is for a ball thrown and not caught. A sack or a quarterback's run also has no
    // completion, but must not be charged as a bad pass, wrong route or drop.
    if (g.iComplete == 0 && g.iSack == 0 && g.lRunner != g_lQB) {
        const std::int16_t r = D100();
        // On an interception the passer is the only offensive player who can be blamed; a roll of
        // 20 or less blames nobody.
        if (g.iInt == 1) {
            if (r > 20)
                modOffEngine::CheckBadPass();
        } else if (r > 70) {
            modOffEngine::CheckBadPass();
        } else if (r >= 41) {
            modOffEngine::CheckIncorrectRoute();
        } else {
            modOffEngine::CheckDroppedPass();
        }
        // The roll comes before the interception test in both conditions. An intercepted pass
        // therefore uses up both rolls and credits neither, and swapping the terms would shift
        // every later draw.
        if (D100() > 70 && g.iInt == 0) {
            modDefEngine::CreditPassDefense();
        } else if (D100() > 90 && g.iInt == 0) {
            modDefEngine::CheckDeflectedPass();
        }
        if (D100() > 80)
            modDefEngine::CheckQBHurry();
        return;
    }
    // Completions of 10 yards or less stop here without a credit. From 11 to 25 yards the defence
    // may be charged with a missed tackle or bad position, beyond 25 with a big play instead.
    if (y <= 10)
        return;
    if (D100() > 60)
        modOffEngine::CheckGreatPass();
    else if (D100() > 20)
        modOffEngine::CheckGreatCatch();
    if (D100() > 55)
        modOffEngine::CreditPassPancake();
    if (y > 25) {
        if (D100() > 20)
            modDefEngine::CheckBigPlayAllowed();
    } else {
        const std::int16_t r = D100();
        if (r > 70)
            modDefEngine::CheckPassMissedTackle();
        else if (r >= 51)
            modDefEngine::CheckPassOutOfPosition();
    }
}

void CountCall(std::array<std::int16_t, kPlayCallSlots>& aiCounts, std::int16_t iPlay) {
    // Play numbers can lie outside the table, such as the -1 that marks a user's fake field goal,
    // and must not be used as an index.
    if (iPlay >= 0 && iPlay < static_cast<std::int16_t>(kPlayCallSlots))
        ++aiCounts[static_cast<std::size_t>(iPlay)];
}

void CommonEnd() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The hook runs ahead of the penalty test, so it is also called for a snap that is then wiped
    // out.
    if (g_fnAfterSnap)
        g_fnAfterSnap();
    const std::int32_t lCode = g.GetPenaltyIndex(1);
    if (lCode == 2 || lCode == 4 || lCode == 19) {
        // The snap never happened: no fatigue, sentence or count.
        modGamePBP::ShowPenaltyLine(g.GetPenaltyMes(1));
        return;
    }
    modSimProbabilities::ApplyPlayFatigue();
    // The play's line is read by the game log, the game screen and its
    // commentary, or a watcher of every action; with none of them only the
    // draws its words take are made.
    modOffEngine::BuildOffensePlayText(modGamePBP::TextRead());
    if (IsHomeSide(g.sTeamWBall)) {
        CountCall(g_aiHomePlayCalls, g.iOffensePlay);
        CountCall(g_aiAwayPlayCalls, g.iDefensePlay);
    } else {
        CountCall(g_aiAwayPlayCalls, g.iOffensePlay);
        CountCall(g_aiHomePlayCalls, g.iDefensePlay);
    }
}

// ---------------------------------------------------------------- carrier, card and engine

void Scramble() {
    // PassSnap comes here when no target is found or when the pass engine reports -1. This
    // function finishes the snap through CommonEnd itself, so the caller must return straight
    // after it, or fatigue and play counts would be applied twice.
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iInt = 0;
    g.lReceiver = 0;
    g.lRunner = g_lQB;
    std::int32_t lRow = ScrambleCardRow(modRandom::RollD66());
    modOutsideRunEngine::ResolveOutsideRun(lRow);
    if (g.iYardage < 0) {
        // A quarterback sacked more than three times a game gets away with it late in the season.
        const auto* pLine = GameSeasonLine(g_lQB);
        const int iSacked = pLine ? pLine->iQBSacked : 0;
        const int iGames = pLine ? pLine->Games : 0;
        // With 5 games played, 16 sacks exceed 15 and the loss is wiped to 0 yards, while 15 sacks
        // leave it standing. Without a season line both numbers are 0, the comparison fails and
        // the sack counts.
        if (modGlobals::g_oConfig->iWeek > 4 && iSacked > 3 * iGames) {
            g.iYardage = 0;
        } else {
            // The runner is cleared so that the loss belongs to the sack and not to a carry.
            g.lRunner = 0;
            g.iComplete = 0;
            g.iSack = 1;
            modDefEngine::ChooseSacker();
            g.iYardslost = g.iYardage;
        }
    } else if (D100() > 50) {
        modDefEngine::CheckQBHurry();
    }
    CommonEnd();
}

void RunSnap(const clsOffPlay& oOff) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    std::int16_t iCode;
    if (oOff.PlayCode == 11) {
        const std::int16_t r = D100();
        const auto pQB = Player(g_lQB);
        // A high roll with a quarterback at 58 or below is not lost: it falls through to the first
        // option. A roll of 90 means a keeper for a quarterback at 60 and option 1 for one at 50.
        // Rolls of 11 to 35 take option 2, and 10 or less option 3, or the keeper when that is 0.
        if (r > 85 && pQB && pQB->GetQBScrambling(0) > 58)
            iCode = 7;
        else if (r > 35)
            iCode = oOff.GetOption(1);
        else if (r > 10)
            iCode = oOff.GetOption(2);
        else
            iCode = oOff.GetOption(3) == 0 ? std::int16_t{7} : oOff.GetOption(3);
    } else {
        iCode = oOff.GetOption(1);
    }
    // The call also sets the runner, whom RunCredits compares with the quarterback, so it has to
    // come before the engine and the credits.
    std::int32_t lRow = CarrierCardRow(iCode, modRandom::RollD66());
    if (g.iOPlayType == 1)
        modInsideRunEngine::ResolveInsideRun(lRow);
    else
        modOutsideRunEngine::ResolveOutsideRun(lRow);
    RunCredits();
    CommonEnd();
}

void PassSnap(const clsOffPlay& oOff) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iOPlayType = oOff.PlayType;
    g.lPasser = g_lQB;
    modOffEngine::ChooseTargetReceiver();
    if (g.lReceiver == -1) {
        // The play is retyped as a run before Scramble sends it to the outside run engine.
        g.iOPlayType = 2;
        Scramble();
        return;
    }
    modOffEngine::SetPassDepthFromRoute();
    std::int32_t lRow = PassingCardRow(modRandom::RollD66());
    // Any type other than 3 or 4 is resolved as a long pass. The type is tested only here, after
    // the route has had its say.
    if (g.iOPlayType == 3)
        modShortPassEngine::ResolveShortPass(lRow);
    else if (g.iOPlayType == 4)
        modMedPassEngine::ResolveMediumPass(lRow);
    else
        modLongPassEngine::ResolveLongPass(lRow);
    // A play from scrimmage starts in front of the goal line, so 99 yards is the longest gain
    // possible.
    if (g.iYardage == 100)
        g.iYardage = 99;
    if (g.iComplete == -1) {
        Scramble();
        return;
    }
    PassCredits();
    CommonEnd();
}

void KickSnap(bool bUserOffence) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    bool bFake = false;
    if (g.iSTPlay == 1) {
        // The user's fake is read from the play number, -1 on a field goal and 9 on a punt, and
        // takes no draw. The computer's fake is rolled.
        if (bUserOffence) {
            bFake = g.iOffensePlay == -1;
        } else {
            bFake = ComputerFakesKick();
        }
    } else {
        bFake = bUserOffence ? g.iOffensePlay == 9 : ComputerFakesKick();
    }
    // Written on every kick, so a mark left by an earlier fake does not survive.
    g_iFakeKick = bFake ? 1 : 0;
    if (bFake) {
        modAudible::RunFakeKick(g.iSTPlay == 1 ? 1 : 2);
        modGamePBP::ShowPenaltyLine(g.sPBPMes);
        return;
    }
    if (g.iSTPlay == 1)
        RunFieldGoal();
    else
        RunPunt();
    modInjury::ResetTimeInjured(1, *g_oHomeTeam);
    modInjury::ResetTimeInjured(1, *g_oAwayTeam);
}

// A computer offence's field goal at the end of a half, by the kicker's card.
// The kicker is looked for only in those last seconds (the look-up takes a
// shared hold of the kicking chart).
bool ForceFieldGoal() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t m = GetScoreMargin();
    // Before half-time the score does not matter. From the fourth quarter on, the margin must be
    // between -3 and 0, where three points tie or win.
    const bool bApplies = (g.iQuarter == 2 && g.iSecondsLeft < 20) ||
                          (g.iQuarter >= 4 && g.iSecondsLeft < 20 && m >= -3 && m <= 0);
    if (!bApplies)
        return false;
    const std::int32_t lKicker = Offence().STDepth()->GetK(1);
    const auto pKicker = Player(lKicker);
    const std::int16_t iGrade = pKicker ? pKicker->CardFG : std::int16_t{0};
    const std::int16_t d = g.GetKickDistance();
    // Each step of distance asks for a better card: 50 yards needs grade 3 and 58 needs grade 5,
    // while 59 is refused to everyone. A missing kicker has grade 0 and fails throughout.
    if (d <= 48) return iGrade >= 2;
    if (d <= 52) return iGrade >= 3;
    if (d <= 54) return iGrade >= 4;
    if (d <= 58) return iGrade >= 5;
    return false;
}

// The advantage score's random and situational terms after the base and coaching terms.
int AdvantageScore(const clsOffPlay& oOff, const clsDefPlay& oDef) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const double dOff = oOff.GetOffTotal(g_iOffTeamId);
    const double dDef = oDef.GetDefTotal(g_iDefTeamId, oOff.RunPass);
    // The offence must outrate the defence by 40 to start level: 100 against 70 starts at -10.
    int iScore = static_cast<int>(platform::RoundHalfEven(dOff - dDef - 40));
    iScore += modSimProbabilities::CoachingMatchupBonus(g_iOffTeamId, g_iDefTeamId);

    // The swing picks its odds from the score so far, so the coaching bonus must already be in and
    // the later terms must stay out. The order of the terms also fixes the order of the draws.
    iScore += AdvantageSwing(iScore);

    const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
    if (RankingTermWeek(iWeek))
        iScore += RankingTerm(g_aiPollRank[1], g_aiPollRank[2], g.sTeamWBall);

    if (HomeFieldWeek(iWeek)) {
        const clsTeam& oHome = *g_oHomeTeam;
        const int B = HomeFieldBonus(CrowdFactor(oHome, g.lAttendance), g_aiPollRank[1] <= 20);
        // The score belongs to the offence, so the home crowd adds to it when the home side has
        // the ball and takes away when it defends.
        iScore += g_iOffTeamId == oHome.Id ? B : -B;
    }

    iScore += BlitzTerm(oOff.GetPlayDir(), oDef.GetPlayDir(), oDef.GetBlitzers());
    return iScore;
}

} // namespace

std::int16_t CarrierCardRow(std::int16_t iCode, std::int32_t lRoll) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // With nobody in the fullback or wing-back place the carry goes to the running back, so cases
    // 2 and 10 below can count on a filled place.
    if ((iCode == 2 && g_lFB == 0) || (iCode == 10 && g_alWB[1] == 0))
        iCode = 1;
    switch (iCode) {
    case 1:
        g.lRunner = g_lRB;
        return RunCard(kRunningBackCards, g_lRB, lRoll);
    case 7:
        g.lRunner = g_lQB;
        return KeeperCard(lRoll);
    case 5:
        g.lRunner = modOffEngine::ChooseReceiverRunner();
        return RunCard(kOutsideCards, g.lRunner, lRoll);
    case 2: {
        const auto pFB = Player(g_lFB);
        g.lRunner = g_lFB;
        return FullbackCard(pFB ? pFB->CardFB : std::int16_t{0}, lRoll);
    }
    case 10: {
        // A running back in the wing-back place keeps his own card.
        const auto pWB = Player(g_alWB[1]);
        g.lRunner = g_alWB[1];
        if (pWB && pWB->pos == 2)
            return RunCard(kRunningBackCards, g_alWB[1], lRoll);
        return FullbackCard(pWB ? pWB->GetCardFB() : std::int16_t{0}, lRoll);
    }
    default:
        // An unknown code gives row 0 and leaves the runner as he was.
        return 0;
    }
}

std::int16_t PassingCardRow(std::int32_t lRoll) {
    const auto pQB = Player(g_lQB);
    const std::int16_t iLevel = modCardsQB::ScrambleLevel(pQB ? pQB->GetQBScrambling(0) : 0.0);
    const std::string_view sCard = pQB ? pQB->CardQBView() : std::string_view();
    return Listed(kPassingCards, sCard) ? modCardsQB::ReadPassingCard(sCard, lRoll, iLevel) : std::int16_t{0};
}

std::int16_t ScrambleCardRow(std::int32_t lRoll) {
    const auto pQB = Player(g_lQB);
    std::string_view sCard = pQB ? pQB->CardRBView() : std::string_view();
    // Every other card, and a missing quarterback, reads QBS2, so a scramble always has a card
    // behind it.
    if (sCard != "QBS5" && sCard != "QBS4" && sCard != "QBS3")
        sCard = "QBS2";
    return modCardsQB::ReadScrambleCard(sCard, lRoll);
}

// The calls are settled first, in layers that may each replace the last: computer, situation,
// user's prompt, forced field goal, fourth-down defence, user's pick. Only then are players placed
// and the snap handed to the kick, run or pass path. A kicked try, a spike and a kneel return
// early without running an engine.
void RunScrimmagePlay() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const bool bHomeBall = IsHomeSide(g.sTeamWBall);
    const bool bUserOffence = IsUserSide(bHomeBall);
    const bool bUserDefence = IsUserSide(!bHomeBall);

    // A down past fourth hands the ball over before the snap. The snap's
    // situation, noted when the action began, is noted again: the log's
    // situation line and a foul that replays the down belong to the side
    // that now has the ball, at first and 10, not to a fifth down.
    if (g.iDown >= 5) {
        g.sTeamWBall = bHomeBall ? "Away" : "Home";
        StartNewDrive();
        FirstAndTen();
        SaveSnapSpot();
        CopySide(g_sSnapTeamWBall, g.sTeamWBall);
    }

    ChooseAIPlays();
    modAudible::ApplySituationalCalls();

    OffPlay oOff = LookUpOff(g.iOffensePlay);
    DefPlay oDef = LookUpDef(g.iDefensePlay);
    if (g_iWatchMode > 0) {
        const bool bUserTry = g.iAction == 2 && g_iTryState == 1 && bUserOffence;
        ShowBeforePrompt(*oOff, bUserTry);
        if (bUserTry) {
            // The kick stands unless the user picks another play.
            g.iOffensePlay = 3;
            oOff = LookUpOff(3);
        } else if (g_iSpikeCall == 0 && g_iKneelCall == 0 && oOff->NumK != 1 && oOff->NumP != 1) {
            if (bUserDefence && g_iUserPick >= 20 && g_iUserPick != g.iDefensePlay &&
                modGlobals::g_oDefPlays->Exists(g_iUserPick))
                g.iDefensePlay = g_iUserPick;
            const bool bUserSideOnDefence =
                (g_oWatch.iUser == 1 && !IsAwaySide(g.sTeamWBall)) ||
                (g_oWatch.iUser == 2 && !IsHomeSide(g.sTeamWBall));
            if (bUserSideOnDefence && oOff->Formation > 0) {
                SetOffensivePersonnel(*oOff);
                modOffPlayDiag::PlaceOffFormation(oOff->Formation, std::to_string(Offence().Id), 1);
                ShowPicture("picOffPlay");
            }
        }
    }

    modPBPText::PromptUserPlay(oOff);
    // The prompt may have changed the play number, so the play in hand is matched to it again
    // before its kind is tested.
    KeepCall(oOff, g.iOffensePlay, LookUpOff);

    if (g.iAction == 2 && oOff->NumK == 1) {
        // A kicked try is not played here; the state -1 is left behind and the function returns.
        g_iTryState = -1;
        return;
    }

    // ForceFieldGoal stands last so that its look-ups are made only for a computer offence outside
    // a try.
    if (g.iAction != 2 && !bUserOffence && g_iTryState == 0 && ForceFieldGoal()) {
        g.iOffensePlay = 3;
        oOff = LookUpOff(3);
    }

    bool bKick = false;
    if (g.iAction != 2 && (oOff->NumK == 1 || oOff->NumP == 1)) {
        // A kneel left set would trigger the return for spikes and kneels further down, and the
        // kick would not be played.
        g_iKneelCall = 0;
        g_oPossession->iDown = 0;
        g.iSTPlay = oOff->NumK == 1 ? 1 : 2;
        bKick = true;
    }

    if (!bKick) {
        if (g.iAction != 2) {
            if (g.iDown == 3)
                g.iThirdAtt = 1;
            else if (g.iDown == 4)
                g.iFourthAtt = 1;
            g_oPossession->iDown = g.iDown;
        }
        KeepCall(oDef, g.iDefensePlay, LookUpDef);
        g.iOPlayType = oOff->PlayType;
        g.iDPlayType = oDef->PlayType;

        // Going for it on fourth down against a return team: the defence gets its third-down call.
        if (g.iDown == 4 && g.iOPlayType <= 5 && g.iDPlayType >= 4) {
            // ChooseAIPlays is run a second time only for its defensive call. The down is lowered
            // to 3 for that one call and put back, and the offence's play is saved because the
            // same call can overwrite it.
            const std::int16_t iKept = g.iOffensePlay;
            g.iDown = 3;
            ChooseAIPlays();
            g.iDown = 4;
            g.iOffensePlay = iKept;
            oOff = LookUpOff(g.iOffensePlay);
            oDef = LookUpDef(g.iDefensePlay);
            g.iOPlayType = oOff->PlayType;
            g.iDPlayType = oDef->PlayType;
        }

        if (g_iWatchMode > 0) {
            // The user's pick is applied again after the second choice, which may have replaced
            // it. Defensive picks start at 20 and offensive ones at 10, and a number missing from
            // the catalogue is ignored.
            if (bUserDefence && g_iUserPick >= 20 && modGlobals::g_oDefPlays->Exists(g_iUserPick)) {
                g.iDefensePlay = g_iUserPick;
                oDef = LookUpDef(g.iDefensePlay);
                g.iDPlayType = oDef->PlayType;
            } else if (bUserOffence && g_iUserPick >= 10 && modGlobals::g_oOffPlays->Exists(g_iUserPick)) {
                g.iOffensePlay = g_iUserPick;
                oOff = LookUpOff(g.iOffensePlay);
                g.iOPlayType = oOff->PlayType;
            }
        }

        g.iSTPlay = 0;
        // The old lineups are cleared before either side is placed, and both calls must be final
        // by now, since the personnel is taken from them.
        ClearLineups();
        SetOffensivePersonnel(*oOff);
        SetDefensivePersonnel(oDef);
    }

    // The side is copied before the play runs, because a punt or turnover can change sTeamWBall
    // during it.
    CopySide(g_sPlayBallSide, g.sTeamWBall);
    if (g.iSTPlay == 1 || g.iAction == 2)
        g_ePlayKind = ePlayKind::FieldGoal;
    else if (g.iSTPlay == 2)
        g_ePlayKind = ePlayKind::Punt;
    else
        g_ePlayKind = ePlayKind::Scrimmage;
    if (g_iSpikeCall == 1 || g_iKneelCall == 1)
        return;
    if (g.iSTPlay != 0) {
        KickSnap(bUserOffence);
        return;
    }
    if (g_iWatchMode > 0)
        ShowSnap(*oOff, *oDef);

    const int iScore = AdvantageScore(*oOff, *oDef);
    g.iAdvantage = AdvantageFromScore(iScore);
    // The matchup takes a 16-bit score, so it is clamped first; a plain cast could turn a large
    // positive value into a negative one.
    modSimProbabilities::ApplyPlayMatchup(static_cast<std::int16_t>(std::clamp(iScore, -32768, 32767)));

    if (g.iOPlayType < 3)
        RunSnap(*oOff);
    else
        PassSnap(*oOff);
}

} // namespace modSimEngine
