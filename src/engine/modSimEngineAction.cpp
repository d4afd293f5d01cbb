// One action of a game and all that follows from it: the blow-out substitution,
// the kickoff, try or free kick, the penalty decision, the clock, down and
// distance, changes of possession, the score and the pace of a watched game.
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modPBPText.h"
#include "engine/modPenalty.h"
#include "engine/modSTEngine.h"
#include "engine/PossessionClock.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/SideText.h"
#include "league/modInjury.h"
#include "platform/Host.h"
#include "playbook/modDepthChartAI.h"
#include "stats/modUpdateStats.h"

namespace modSimEngine {

namespace {

using modRandom::RandomInteger;

// Two-valued: whatever IsHomeSide does not accept comes back as "Home", so pass a real side name
// here.
std::string OtherSide(const std::string& s) { return IsHomeSide(s) ? "Away" : "Home"; }

// Returns a reference so that callers can count straight into the side's totals; a name that is
// not the home side lands on the away line.
clsTeamStats& StatsOf(const std::string& sSide) { return IsHomeSide(sSide) ? g_oHomeStats : g_oAwayStats; }

std::string PlayerName(std::int32_t lId) { return modSimProbabilities::GameFullName(lId); }

// A message shown on the screen of a watched game and written to the game log,
// with a blank line after it. It is made only when something reads the
// game's text (its words take no draw); otherwise the game breathes as the
// line would.
template <class Message>
void Announce(Message message) {
    if (!modGamePBP::TextRead()) {
        platform::Host().DoEvents();
        return;
    }
    // The callable runs only past the check above, so a message must not carry side effects that
    // the game depends on.
    const std::string sMessage = message();
    if (g_iWatchMode > 0)
        modGamePBP::ShowPBPText(sMessage, 0);
    modGamePBP::ShowPenaltyLine(sMessage);
    modGamePBP::GameLogLine("");
}

// Whether a flag of the role ("Offense" or "Defense") is on the side the user
// plays against, whose penalty he may accept or decline. sTeamWBall names the
// side with the ball after the play.
bool FlagOnUsersOpponent(const std::string& sRole, const clsGameInfo& g) {
    // Stays empty when the role is neither of the two names, which makes the function answer
    // false.
    std::string sFlagged;
    if (TextIs(sRole, "Offense"))
        sFlagged = g_iBallChanged == 0 ? g.sTeamWBall : OtherSide(g.sTeamWBall);
    else if (TextIs(sRole, "Defense"))
        sFlagged = g_iBallChanged == 0 ? OtherSide(g.sTeamWBall) : g.sTeamWBall;
    // iUser 1 plays the away side and 2 the home side, so the opponent is the other one. Example:
    // an "Offense" flag with the ball still at "Home" gives "Home", which is true for user 1 and
    // false for user 2.
    const std::string sUserOpponent = g_oWatch.iUser == 1 ? "Home" : g_oWatch.iUser == 2 ? "Away" : "";
    // Without the empty test an unknown role and an unset user would compare as two equal empty
    // strings and count as a match.
    return !sFlagged.empty() && sFlagged == sUserOpponent;
}

// A clock line: the log, and in a watched game the commentary file and the screen.
void AnnounceClockLine(const std::string& sLine) {
    modGamePBP::ShowPenaltyLine(sLine);
    if (g_iWatchMode > 0) {
        modGamePBP::CommentaryLine("");
        modGamePBP::CommentaryLine(sLine);
        modGamePBP::CommentaryLine("");
        modGamePBP::CommentaryLine("");
        modGamePBP::ShowPBPText(sLine, 0);
    }
}

// A negative colour means that none is given, and iVisible is then left alone; colour 0 is a real
// colour and does set it.
void ShowValue(const std::string& sControl, const std::string& sText, std::int32_t lColour = -1) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.sText = sText;
    v.lColour = lColour;
    if (lColour >= 0)
        v.iVisible = 1;
    platform::Host().ShowGameValue(v);
}

// The kick's captions of a watched game, the kicking side's colour on the offence marker.
void ShowKickScreen(const std::string& sKicking, const std::string& sReceiving) {
    // The colours follow sTeamWBall, which on a kick is the kicking side, so this has to run
    // before the kick moves the ball.
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const clsTeam& oKicking = IsHomeSide(g.sTeamWBall) ? *g_oHomeTeam : *g_oAwayTeam;
    const clsTeam& oReceiving = IsHomeSide(g.sTeamWBall) ? *g_oAwayTeam : *g_oHomeTeam;
    ShowValue("ResetPlayDiags", "");
    ShowValue("shOffPlay", "", oKicking.GetPrimaryColor());
    ShowValue("shDefPlay", "", oReceiving.GetPrimaryColor());
    ShowValue("lblOffensePlay", sKicking);
    ShowValue("lblDefensePlay", sReceiving);
}

// Sets up and runs a kickoff or a free kick. The kickoff is put on the 35, while a free kick keeps
// the yard line that ApplyScoring left after a safety. Either way the ball is on the kicking
// side's own half.
void RunKickAction(bool bFreeKick) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    modInjury::ResetTimeInjured(1, *g_oHomeTeam);
    modInjury::ResetTimeInjured(1, *g_oAwayTeam);
    g.iDistance = 10;
    g.iDown = 1;
    if (!bFreeKick)
        g.iYardline = 35;
    CopySide(g.sField, g.sTeamWBall);
    if (!bFreeKick)
        modPBPText::UpdateFieldDisplay();
    if (g_iWatchMode > 0)
        ShowKickScreen("Kickoff coverage", "Kickoff return");
    // A re-kick comes from here.
    SaveSnapSpot();
    // The possession record and drive totals are emptied before the kick, so nothing of the
    // previous drive is carried into the one the return begins.
    g_oPossession->ClearPoss();
    modUpdateStats::ClearDriveTotals();
    RunKickoff();
    modSimProbabilities::RestoreTeamEnergy(*g_oHomeTeam);
    modSimProbabilities::RestoreTeamEnergy(*g_oAwayTeam);
}

// Runs the try from the 3 on the other side's half. g_iTryState is 1 while the try is a scrimmage
// play and 0 for a kick; ApplyScoring reads it later to tell a two-point try from a safety.
void RunTryAction() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iDown = 3;
    g.iDistance = 3;
    g.iYardline = 3;
    g.sField = OtherSide(g.sTeamWBall);
    if (g_iWatchMode > 0)
        ShowKickScreen("PAT attempt", "PAT coverage");
    // A user who calls plays and has the ball goes straight to the scrimmage play, without
    // ChooseTry being asked.
    const bool bUserBall = g_iWatchMode > 0 && g_oWatch.iCallPlays == 1 &&
                           ((g_oWatch.iUser == 1 && IsAwaySide(g.sTeamWBall)) ||
                            (g_oWatch.iUser == 2 && IsHomeSide(g.sTeamWBall)));
    bool bFromScrimmage = false;
    if (bUserBall) {
        g_iTryState = 1;
        RunScrimmagePlay();
        bFromScrimmage = true;
    } else if (ChooseTry() == 2) {
        g_iTryState = 1;
        RunScrimmagePlay();
        bFromScrimmage = true;
    } else {
        RunExtraPoint();
    }
    // A state of -1 after the scrimmage call means that the kick is wanted after all. It goes back
    // to 0 first, as a leftover nonzero state would keep the later steps from seeing an ordinary
    // kick.
    if (bFromScrimmage && g_iTryState == -1) {
        g_iTryState = 0;
        RunExtraPoint();
    }
    // Whatever happened on the try, the scoring side keeps the ball for the kickoff.
    CopySide(g.sField, g_sSnapField);
    // Relies on NextGameAction having stored the side with the ball before the action began.
    CopySide(g.sTeamWBall, g_sSnapTeamWBall);
    // With a turnover still set, NextGameAction would take its turnover branch and start a new
    // drive instead of setting up the kickoff.
    g.iTurnover = 0;
}

} // namespace

// ---------------------------------------------------------------- decisions

std::int16_t ShouldOnsideKick() {
    // Answers 1 only in quarter 4, so never in overtime. The deficit needed grows with the time
    // left: at 100 seconds a margin of -4 gives 1 but -3 gives 0, and at 200 seconds it takes -15.
    // From 240 seconds up the answer is 0.
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iQuarter != 4)
        return 0;
    const std::int16_t m = GetScoreMargin();
    const std::int32_t s = g.iSecondsLeft;
    if (s < 90) return m < 0 ? 1 : 0;
    if (s < 120) return m < -3 ? 1 : 0;
    if (s < 150) return m < -8 ? 1 : 0;
    if (s < 240) return m < -14 ? 1 : 0;
    return 0;
}

// Returns 2 for a two-point try and 1 for a kick. The touchdown's six points are already in the
// score at this point, so in overtime a margin of -2 is a deficit that two points would level.
// After the second overtime the answer is 2 whatever the margin.
std::int16_t ChooseTry() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iQuarter == 5)
        return g.iNumOT > 2 || GetScoreMargin() == -2 ? 2 : 1;
    return modSTEngine::ShouldGoForTwo() == 2 ? 2 : 1;
}

void ApplyBlowoutSubstitution() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iQuarter != 4)
        return;
    // Index 1 is the away side and 2 the home side, here as in g_aiBlowoutSwap; 0 means that
    // nobody is exempt. A user who calls plays is exempt while his aiCPUSub entry is 0.
    std::size_t iExempt = 0;
    if (g_iWatchMode > 0 && g_oWatch.iCallPlays == 1 && (g_oWatch.iUser == 1 || g_oWatch.iUser == 2) &&
        g_oWatch.aiCPUSub[static_cast<std::size_t>(g_oWatch.iUser)] == 0)
        iExempt = static_cast<std::size_t>(g_oWatch.iUser);
    const std::int32_t s = g.iSecondsLeft;
    // m is the side's own margin, so both a big lead and a bigger deficit count. With 299 seconds
    // left a lead of 22 is enough, with 350 left it takes 29. Between 400 and 499 only a lead
    // above 35 counts, and from 500 up nothing does.
    auto blownOut = [s](int m) {
        if (s < 300) return m > 21 || m < -28;
        if (s < 400) return m > 28 || m < -35;
        if (s < 500) return m > 35;
        return false;
    };
    const int iHome = g.GetTotalHomeScore();
    const int iAway = g.GetTotalAwayScore();
    if (g_aiBlowoutSwap[1] == 0) {
        if (blownOut(iAway - iHome) && iExempt != 1) {
            modDepthChartAI::SwapStartersAndBackups(g_oAwayTeam->Id);
            // The flag keeps later actions from swapping the same side a second time.
            g_aiBlowoutSwap[1] = 1;
        }
    } else if (g_aiBlowoutSwap[2] == 0) {
        if (blownOut(iHome - iAway) && iExempt != 2) {
            modDepthChartAI::SwapStartersAndBackups(g_oHomeTeam->Id);
            g_aiBlowoutSwap[2] = 1;
        }
    }
}

// Settles the first flag on the play and hands back the seconds to run off. A result of -1 means
// that the play's own result stands, and 1 that the penalty is taken; RunClock uses the -1 to
// avoid writing the play text again, since it is written here.
std::int16_t DecidePenalty(std::int16_t& iRunOff) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    iRunOff = static_cast<std::int16_t>(RandomInteger(10, 15));
    const std::int32_t lCode = g.GetPenaltyIndex(1);
    bool bForced = false;
    // These three codes are the ones RunClock treats as fouls before the snap: no time runs off,
    // and the user is not asked.
    if (lCode == 19 || lCode == 4 || lCode == 2) {
        iRunOff = 0;
        g.SetPenaltyPost(1, 0);
        modPBPText::WritePlayText();
        bForced = true;
    } else if (lCode == 17) {
        // This code also bypasses the user's choice, but it keeps the run-off drawn above.
        modPBPText::WritePlayText();
        g.SetPenaltyPost(1, 0);
        bForced = true;
    } else {
        modPBPText::WritePlayText();
    }

    const std::string sRole = g.GetPenaltyTeam(1);
    std::int16_t iResult;
    if (g_iWatchMode > 0 && g_oWatch.iCallPlays == 1 && g.GetPenaltyPost(1) <= 0 && !bForced &&
        FlagOnUsersOpponent(sRole, g)) {
        // The answer becomes the mode for EnforcePenalties, 1 to accept and 2 to decline. In the
        // other branch mode 0 leaves the decision to that routine, and its return value is the
        // result.
        const std::int16_t iAnswer =
            platform::Host().AskYesNo(g.GetPenaltyMes(1) + " Do you wish to accept it?") == 1 ? 1 : 0;
        modPenalty::EnforcePenalties(iAnswer == 1 ? 1 : 2);
        iResult = iAnswer;
    } else {
        iResult = modPenalty::EnforcePenalties(0);
    }

    // A flag on neither side gets no message, and the enforcement result goes back unchanged.
    if (!TextIs(sRole, "Offense") && !TextIs(sRole, "Defense"))
        return iResult;
    if (iResult == 1) {
        const bool bDefence = TextIs(sRole, "Defense");
        Announce([bDefence, &g] {
            return std::string(bDefence ? "The Offense" : "The Defense") + " will accept the penalty. It is now " +
                   g.ShowDownInfo();
        });
        // Clearing iPAccept sends NextGameAction down its normal branch, so the play is still
        // counted and scored. A defensive foul after a turnover is the exception and keeps the
        // result 1.
        if ((!bDefence || g.iTurnover == 0) && g.GetPenaltyPost(1) == 1) {
            // A foul after the play: the play's own result stands.
            g.iPAccept = 0;
            iResult = -1;
        }
        return iResult;
    }
    // When they are not accepted, these two codes end without the declined message.
    if (lCode == 2 || lCode == 17) {
        g.iPAccept = 0;
        return -1;
    }
    Announce([] { return std::string("The penalty will be declined."); });
    // On a kickoff iPAccept is cleared so that the kick's own result is processed.
    if (g.iAction == 1)
        g.iPAccept = 0;
    return -1;
}

// A higher setting waits less, from 8 seconds at 1 to 0.75 at 6; anything outside 1 to 6 gets 0.1.
double PaceSeconds(std::int16_t iSpeed) {
    switch (iSpeed) {
    case 1: return 8;
    case 2: return 6;
    case 3: return 3;
    case 4: return 2;
    case 5: return 1;
    case 6: return 0.75;
    default: return 0.1;
    }
}

// ---------------------------------------------------------------- the clock

std::int32_t RunClock(bool& bWritePlay) {
    // Works in a fixed order: seconds for the play, a spike or kneel in its place, the part held
    // back for a watched game, the clock itself, then the two-minute stop and time of possession.
    // It also settles penalties through DecidePenalty, so iPAccept is only final once it returns.
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int32_t lStart = g.iSecondsLeft;
    g_iSpikeAfterPlay = 0;
    g_iTimeoutSide = 0;
    // The last 90 seconds of the second quarter, the fourth or overtime, when stopped-clock plays
    // burn less time.
    const bool bLate = (g.iQuarter == 2 || g.iQuarter >= 4) && g.iSecondsLeft < 90;
    std::int16_t S = 0;
    bool bPreSnapFoul = false;
    // The order of the tests matters: a flag is looked at before the try, so a penalty on a try is
    // still decided even though a try itself takes no time.
    if (g.iTB == 1 && g.iAction == 3) {
        S = 0;
    } else if (g.GetPenaltyOrder(1) >= 1) {
        const std::int32_t lCode = g.GetPenaltyIndex(1);
        // The code is read before DecidePenalty runs, and it later keeps the clock from moving at
        // all.
        bPreSnapFoul = lCode == 2 || lCode == 4 || lCode == 19;
        if (DecidePenalty(S) == -1)
            bWritePlay = false;
    } else if (g.iAction == 2) {
        S = 0;
    } else if (g.iOB == 1) {
        S = static_cast<std::int16_t>(!bLate ? RandomInteger(10, 18) : g.iOPlayType >= 3 ? RandomInteger(6, 8) : RandomInteger(7, 10));
    } else if ((g.iComplete == 0 && g.iOPlayType >= 3) || g.iSTPlay > 0 || g.iAction == 1) {
        // An interception burns 25 to 32 seconds even late in a half; the other plays here drop
        // from 15 to 20 down to 6 to 8.
        S = static_cast<std::int16_t>(g.iInt == 1 ? RandomInteger(25, 32) : !bLate ? RandomInteger(15, 20) : RandomInteger(6, 8));
    } else if (g.iInjury == 1) {
        S = static_cast<std::int16_t>(RandomInteger(13, 17));
    } else {
        modPenalty::RunOffClock(S);
    }

    const clsTeam& oOff = IsHomeSide(g.sTeamWBall) ? *g_oHomeTeam : *g_oAwayTeam;
    // The spike replaces the run-off found above and counts as a pass attempt. The team's total
    // rises even if no quarterback is found; only the player's line needs an id above 0.
    if (g_iSpikeCall == 1) {
        S = static_cast<std::int16_t>(RandomInteger(6, 8));
        g.lPasser = oOff.OffDepth()->GetQB(1);
        if (g.lPasser > 0)
            ++g_oGameStats.Line(g.lPasser)->iQBAttempts;
        ++StatsOf(g.sTeamWBall).TotalPassAttempts;
        g.iOPlayType = 3;
        g.iOffForm = 7;
        AnnounceClockLine("The QB spikes the ball to stop the clock!");
        modPBPText::UpdateFieldDisplay();
        // Cleared so that ApplyPlannedSpike does not add a second spike to this one.
        g_iSpikeAfterPlay = 0;
        g_iDeferredRunOff = 0;
        bWritePlay = false;
    } else if (g_iKneelCall == 1) {
        // With a timeout side set, the seconds found earlier stay in force instead of the long
        // kneel run-off.
        if (g_iTimeoutSide == 0)
            S = static_cast<std::int16_t>(RandomInteger(25, 35));
        AnnounceClockLine("The QB takes a knee.");
        g.lRunner = oOff.OffDepth()->GetQB(1);
        g.iYardage = g.iYardline < 4 ? std::int16_t{0} : static_cast<std::int16_t>(-RandomInteger(1, 2));
        g.iOPlayType = 1;
        g.iOffForm = 7;
        modPBPText::UpdateFieldDisplay();
        g_iSpikeAfterPlay = 0;
        g_iDeferredRunOff = 0;
        bWritePlay = false;
    }

    if (g_iWatchMode > 0 && g.iSTPlay == 0 && g.iAction == 0 && S > 0) {
        // The screen shows a few seconds at once; the rest runs off at the next prompt.
        std::int16_t K = static_cast<std::int16_t>(g.iOPlayType < 3 ? RandomInteger(8, 10) : RandomInteger(6, 8));
        // The cap keeps the held-back part from going negative. Example: S of 38 with K of 9 takes
        // 9 now and defers 29, while S of 5 with K of 7 takes all 5 and defers 0.
        if (K > S)
            K = S;
        g_iDeferredRunOff = static_cast<std::int16_t>(S - K);
        S = K;
    }
    if (!bPreSnapFoul)
        g.iSecondsLeft -= S;
    // With so little left and seconds still owed, the period is ended at once rather than at the
    // next prompt.
    if (g.iSecondsLeft <= 4 && g_iDeferredRunOff > 0)
        g.iSecondsLeft = 0;
    // Fires once, until g_iTwoMinuteDone is cleared. Going from 125 to 95 puts the clock back to
    // about 109 to 113 and drops the deferred seconds; a clock at 115, or one already below 61, is
    // left as it is.
    if ((g.iQuarter == 2 || g.iQuarter >= 4) && g_iTwoMinuteDone == 0 && g.iSecondsLeft <= 120) {
        g_iTwoMinuteDone = 1;
        g_iDeferredRunOff = 0;
        if (g.iSecondsLeft >= 61 && g.iSecondsLeft <= 110)
            g.iSecondsLeft = RandomInteger(109, 113);
    }
    if (g.iSecondsLeft < 1)
        g.iSecondsLeft = 0;
    // Possession is measured from the clock's start and end values, not from S, because the steps
    // above may have moved the clock further or put it back. Overtime is not counted.
    if (g.iQuarter != 5) {
        const std::int32_t e = modRandom::GetClockElapsed(lStart, g.iSecondsLeft, 0);
        if (CountsForPossession(e))
            StatsOf(g.sTeamWBall).TimeofPos += e;
    }
    return S;
}

// The ball must be on the offence's own half. Below yard 0 is enough by itself; exactly on 0 it
// also takes a negative iYardslost, so a play that ends on 0 without a loss is no safety.
bool IsSafety(const clsGameInfo& g, const std::string& sOffence) {
    return SameSide(g.sField, sOffence) && (g.iYardline < 0 || (g.iYardslost < 0 && g.iYardline <= 0));
}

void ApplyPlannedSpike() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // A spike costs a down, so on third down it is made only from the fourth quarter on. The down
    // is already the advanced one, as this runs after AdvanceDownAndDistance.
    if (g_iSpikeAfterPlay == 1 && (g.iQuarter >= 4 || g.iDown != 3)) {
        AnnounceClockLine("The QB spikes the ball to stop the clock!");
        ++g.iDown;
        modPBPText::UpdateFieldDisplay();
    }
    g_iSpikeAfterPlay = 0;
}

// ---------------------------------------------------------------- scoring

void ApplyScoring(bool bKickoff, std::int32_t lRunOff) {
    // Adds the points first, so the totals copied into the drive record include them, then
    // describes the score and chooses the next action. It is also called with 0 points for a
    // failed two-point try.
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iPoints > 0)
        g.iScoreOT = 1;
    // A quarter outside 1 to 5 is booked in column 5.
    const std::int16_t q = g.iQuarter >= 1 && g.iQuarter <= 5 ? g.iQuarter : std::int16_t{5};
    if (IsHomeSide(g.sTeamScore))
        g.SetHomeScore(q, static_cast<std::int16_t>(g.GetHomeScore(q) + g.iPoints));
    else
        g.SetAwayScore(q, static_cast<std::int16_t>(g.GetAwayScore(q) + g.iPoints));

    // Bound to the record that is current now. closeRecord puts a fresh one into g_oPossession, so
    // everything for this drive must be written, and its red zone flag read, before that call.
    clsPossession& d = *g_oPossession;
    auto closeRecord = [&g, &d](std::int16_t iType) {
        d.Quarter = g.iQuarter;
        d.Id = g_iDriveNo;
        d.HomeScore = g.GetTotalHomeScore();
        d.AwayScore = g.GetTotalAwayScore();
        d.ScoreType = iType;
        d.TeamScore = IsHomeSide(g.sTeamScore) ? 1 : 2;
        g_oDriveList.Add(g_oPossession);
        ++g_iDriveNo;
        g_oPossession = std::make_shared<clsPossession>();
    };
    // closeRecord has moved the number on, so the last closed drive is one below it. A try is a
    // later action than its touchdown and amends that record; the callers allow for none being
    // found.
    auto lastClosed = []() { return g_oDriveList.ItemById(g_iDriveNo - 1); };

    if (g.iPoints == 6) {
        d.Yards = d.StartField;
        d.ScoreTime = g.iSecondsLeft;
        bool bReturn = false;
        std::int16_t iReturn = 0;
        // The first id above 0 decides the wording, with runs and passes ahead of returns.
        if (g.lScoreRunner > 0) {
            d.sScorePlay = PlayerName(g.lScoreRunner) + " " + std::to_string(g.iYardage) + " YD Run";
        } else if (g.lScoreReceiver > 0) {
            d.sScorePlay = PlayerName(g.lScoreReceiver) + " " + std::to_string(g.iYardage) + " YD Pass from " +
                           PlayerName(g.lPasser);
        } else if (g.lScoreIntReturn > 0) {
            d.sScorePlay = std::to_string(g.iTOReturn) + " YD Int Return by " + PlayerName(g.lScoreIntReturn);
            bReturn = true;
            iReturn = g.iTOReturn;
        } else if (g.lScoreFumbleReturn > 0) {
            d.sScorePlay = std::to_string(g.iTOReturn) + " YD Fumble Return by " + PlayerName(g.lScoreFumbleReturn);
            bReturn = true;
            iReturn = g.iTOReturn;
        } else if (g.lScoreKickReturn > 0) {
            d.sScorePlay = std::to_string(g.iKickReturn) + (bKickoff ? " YD Kickoff Return by " : " YD Punt Return by ") +
                           PlayerName(g.lScoreKickReturn);
            bReturn = true;
            iReturn = g.iKickReturn;
        }
        // Trusts the play over the drive when the drive is more than 10 yards short of it.
        // Example: 20 drive yards and a 45-yard run give 45, but 40 drive yards stay 40.
        if ((g.lScoreRunner > 0 || g.lScoreReceiver > 0) && d.Yards < g.iYardage - 10)
            d.Yards = g.iYardage;
        if (bReturn) {
            // A return is a drive of its own.
            d.StartRedzone = 0;
            // Adds the play's run-off back to get the start of the return: 300 seconds left after
            // 12 gives 312.
            d.StartTime = g.iSecondsLeft + lRunOff;
            d.Yards = iReturn;
            d.Plays = 1;
        }
        if (d.Plays == 0)
            d.Plays = 1;
        const bool bRedzone = d.StartRedzone == 1;
        closeRecord(6);
        if (bRedzone)
            ++StatsOf(g.sTeamScore).RedzoneConv;
    } else if (g.iPoints == 3) {
        d.ScoreTime = g.iSecondsLeft;
        d.sScorePlay = PlayerName(g.lKicker) + " " + std::to_string(g.iFGLength) + " YD";
        // With a StartField of 75 and a total distance of 20, the drive is booked as 55 yards.
        d.Yards = static_cast<std::int16_t>(d.StartField - g.GetTotalDistance());
        const bool bRedzone = d.StartRedzone == 1;
        closeRecord(3);
        if (bRedzone)
            ++StatsOf(g.sTeamScore).RedzoneConv;
    } else if (g.iPoints == 2 && g_iTryState == 1) {
        // Tested ahead of the plain two-point case below, which would otherwise book the try as a
        // safety.
        if (const auto pLast = lastClosed()) {
            pLast->XPGood = 2;
            if (g.lScoreRunner > 0)
                pLast->sScorePlay += " (2 Pts - " + PlayerName(g.lScoreRunner) + " Run)";
            else if (g.lScoreReceiver > 0)
                pLast->sScorePlay +=
                    " (2 Pts - " + PlayerName(g.lScoreReceiver) + " Pass from " + PlayerName(g.lPasser) + ")";
        }
    } else if (g.iPoints == 0 && g_iTryState == 1) {
        if (const auto pLast = lastClosed()) {
            pLast->XPGood = -1;
            pLast->sScorePlay += " (2 Pts Failed)";
        }
    } else if (g.iPoints == 2) {
        d.ScoreTime = g.iSecondsLeft;
        // Yards lost back to the goal line: a snap from the 8 gives -8.
        d.Yards = static_cast<std::int16_t>(-g_iSnapYardline);
        std::string s = g.lTackler1 < 1 ? std::string("Team ") : PlayerName(g.lTackler1) + " ";
        const std::string sEnd = " in the end zone for a safety.";
        if (g.lRunner > 0)
            s += "stuffed " + PlayerName(g.lRunner) + sEnd;
        else if (g.lReceiver > 0 && g.iComplete == 1)
            s += "tackled " + PlayerName(g.lReceiver) + sEnd;
        else if (g.lPasser > 0)
            s += "sacked " + PlayerName(g.lPasser) + sEnd;
        d.sScorePlay = s;
        closeRecord(2);
    } else if (g.iPoints == 1) {
        if (const auto pLast = lastClosed())
            pLast->XPGood = 1;
    }

    // NextGameAction has already set iAction to 0 for touchdowns on turnovers and kicks, so those
    // lead to a try as well.
    if (g.iPoints == 6 && g.iAction == 0) {
        modPBPText::UpdateFieldDisplay();
        g.iAction = 2;
    } else if (g.iPoints == 3 || g.iPoints == 1) {
        g.iYardline = 35;
        g.iAction = 1;
        g.iSTPlay = 0;
    } else if (g.iPoints == 2 && g_iTryState == 0) {
        // The side that gave up the safety kicks from its own 25.
        g.iYardline = 25;
        // The side with the ball is still the one that gave up the safety, as NextGameAction put
        // it back, so that side makes the free kick.
        g.iAction = 3;
        g.iSTPlay = 0;
    }

    if (g_iWatchMode > 0) {
        const std::string sLine = "The score is " + g_oHomeTeam->GetTeamName() + " " +
                                  std::to_string(g.GetTotalHomeScore()) + ", " + g_oAwayTeam->GetTeamName() + " " +
                                  std::to_string(g.GetTotalAwayScore()) + ".";
        modPBPText::UpdateFieldDisplay();
        modGamePBP::ShowPBPText(sLine + "[B][B]", 0);
    }
}

// ---------------------------------------------------------------- the action

void NextGameAction() {
    // Plays one action, lets RunClock settle time and penalties, then either drops the play for an
    // accepted penalty or works out possession, stats and score. iAction is 0 for scrimmage, 1 for
    // a kickoff, 2 for a try and 3 for a free kick, and on leaving it holds the next one.
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    SaveSnapSpot();
    // Kept for the whole action: the try restores the ball from it, and the safety check uses it
    // as the side that ran the play.
    CopySide(g_sSnapTeamWBall, g.sTeamWBall);
    g_iTryState = g_iOnsideKick = g_iBallChanged = g_iFakeKick = 0;
    g_iSpikeCall = g_iKneelCall = 0;

    ApplyBlowoutSubstitution();

    switch (g.iAction) {
    case 0: RunScrimmagePlay(); break;
    case 1: RunKickAction(false); break;
    case 3: RunKickAction(true); break;
    default: RunTryAction(); break;
    }

    bool bWritePlay = true;
    // Must come before the iPAccept test, because the penalty is decided inside it.
    const std::int32_t lRunOff = RunClock(bWritePlay);

    if (g.iPAccept != 0) {
        // An accepted penalty replaces the play: nothing is scored.
        if (g.iFDPen == 1)
            ++StatsOf(g.sTeamWBall).FDPen;
        if (g.lHoldCall > 0)
            ++g_oGameStats.Line(g.lHoldCall)->iOLHoldingCalls;
        else if (g.lFalseStart > 0)
            ++g_oGameStats.Line(g.lFalseStart)->iOLFalseStarts;
        modPBPText::UpdateFieldDisplay();
        g.ResetPlay();
    } else {
        if (bWritePlay)
            modPBPText::WritePlayText();
        bool bKickoff = false;
        // Checked before the kinds of action, so a turnover on a kick is handled as a turnover.
        if (g.iTurnover >= 1) {
            if (g.iInt == 0)
                g.UpdateTurnoverPosition();
            modUpdateStats::UpdatePlayStats();
            modSimProbabilities::RestoreTeamEnergy(*g_oHomeTeam);
            modSimProbabilities::RestoreTeamEnergy(*g_oAwayTeam);
            FirstAndTen();
            g.iAction = 0;
            StartNewDrive();
        } else if (g.iAction == 1) {
            modUpdateStats::UpdatePlayStats();
            FirstAndTen();
            g.iAction = 0;
            // iAction is already 0 when ApplyScoring runs, so this flag is what still marks the
            // return as a kickoff return.
            bKickoff = true;
        } else if (g.iAction == 3) {
            modUpdateStats::UpdatePlayStats();
            FirstAndTen();
            g.iAction = 0;
        } else if (g.iSTPlay == 2 || g.iSTPlay == 1) {
            modUpdateStats::UpdatePlayStats();
            modSimProbabilities::RestoreTeamEnergy(*g_oHomeTeam);
            modSimProbabilities::RestoreTeamEnergy(*g_oAwayTeam);
            g.iSTPlay = 0;
            FirstAndTen();
            g.iAction = 0;
        } else if (g.iAction == 2) {
            modUpdateStats::UpdatePlayStats();
            g.iYardline = 35;
            g.iAction = 1;
        } else {
            // A foul after the play skips the normal advance of down and distance.
            if (g.GetPenaltyPost(1) != 1)
                AdvanceDownAndDistance(0);
            // The side that ran the play: a turnover on downs may already have
            // handed the ball over, and a safety is still that side's.
            const std::string& sOffence = g_sSnapTeamWBall;
            if (IsSafety(g, sOffence)) {
                // AdvanceDownAndDistance may have given the ball away, and the free kick must come
                // from the side that was tackled.
                CopySide(g.sTeamWBall, sOffence);
                g.sTeamScore = OtherSide(sOffence);
                g.iPoints = 2;
                modGamePBP::ShowPenaltyLine("The ball carrier gets tackled in the endzone for a safety!");
                modPBPText::WritePlayText();
            }
            modUpdateStats::UpdatePlayStats();
        }
        modPBPText::UpdateFieldDisplay();
        // The second test lets a failed two-point try through, as it has no points but still has
        // to be noted on the touchdown's record.
        if (g.iPoints > 0 || g_iTryState == 1)
            ApplyScoring(bKickoff, lRunOff);
        ApplyPlannedSpike();
        // Comes last because scoring still reads the play's ids and yardage.
        g.ResetPlay();
    }

    // Runs after an accepted penalty too, and in games nobody watches.
    if (g_fnAfterAction)
        g_fnAfterAction();
    if (g_iWatchMode != 1)
        return;
    // A user who calls plays gets the timed wait only on fourth down.
    if (g_oWatch.iCallPlays == 1 && g.iDown < 4)
        return;
    modPBPText::UpdateFieldDisplay();
    // The callback lets the host look at the pause flag during the wait instead of only at its
    // start.
    HandleWaitEnd(platform::Host().PaceGame(PaceSeconds(g_oWatch.iSpeed), [] { return g_iGamePaused == 1; }));
}

} // namespace modSimEngine
