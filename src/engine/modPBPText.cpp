/*
 * Turns a finished play into text and pictures for the game screen and into lines for the
 * commentary log. WritePlayText picks a branch for a kick, a return or a play from scrimmage; the
 * last is reduced to a few inputs by DispatchInputs and told by NarratePlay. The text travels in
 * shared globals such as g_sPlayText and g_sResultText, so clearing, filling and showing have to
 * happen in that order. The field display is computed as plain values first and then sent to the
 * host. PromptUserPlay asks the user for a call and takes waiting seconds off the clock.
 */
#include "engine/modPBPText.h"

#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/PBPNarration.h"
#include "engine/modGamePBP.h"
#include "playbook/modOffPlayDiag.h"
#include "engine/modSTEngine.h"
#include "engine/PossessionClock.h"
#include "engine/modSimEngine.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsOffPlay.h"
#include "playbook/modFormations.h"

// The sides are compared as views: their length first, without a call.
using namespace std::string_view_literals;

namespace modPBPText {

using namespace modSimEngine;

namespace {

void Show(const std::string& sControl, const std::string& sText, int iVisible = -1) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.sText = sText;
    v.iVisible = iVisible;
    platform::Host().ShowGameValue(v);
}

void ShowPicture(const std::string& sControl, const std::string& sPicture) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.sPicture = sPicture;
    platform::Host().ShowGameValue(v);
}

void ShowPlace(const std::string& sControl, std::int32_t lLeft, std::int32_t lTop = -1, std::int32_t lWidth = -1) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.lLeft = lLeft;
    v.lTop = lTop;
    v.lWidth = lWidth;
    platform::Host().ShowGameValue(v);
}

std::string ProgramPicture(const std::string& sName) {
    return (platform::ProgramFolder() / ("graphics/screens/ingame/" + sName)).generic_string();
}

// A side other than Home, an empty one included, gives the away team. The global pointer may be
// null, so AbbrOf and NameOf test it and fall back to an empty string.
const std::shared_ptr<clsTeam>& TeamOf(const std::string& sSide) { return sSide == "Home"sv ? g_oHomeTeam : g_oAwayTeam; }

std::string AbbrOf(const std::string& sSide) {
    const auto& p = TeamOf(sSide);
    return p ? p->GetTeamAbbr() : std::string();
}

std::string NameOf(const std::string& sSide) {
    const auto& p = TeamOf(sSide);
    return p ? p->GetTeamName() : std::string();
}

PBPState CurrentState() { return {*modGlobals::g_oGameInfo, g_oLineup}; }

std::string Frame(std::string_view sBranch, const PBPValues& v) { return Tell(FrameSentences(), sBranch, 1, v).sText; }

// The kick output: the play text ending on a beat with the flag text, the
// result line after the side's abbreviation, the file line.
void KickOutput(const std::string& sAbbr) {
    // Runs before the lines that read g_sFlagText and g_sPenaltyText. The screen gets the flag
    // text on its own line after a beat, while the log gets the penalty text joined to the play
    // text without beats.
    GetPenaltyText();
    modGamePBP::ShowPBPText(g_sPlayText + "[B]\n" + g_sFlagText, 0);
    modGamePBP::ShowPBPText(sAbbr + ": " + g_sResultText, 1);
    modGamePBP::CommentaryLine(modGamePBP::WithoutBeats(g_sPlayText + g_sPenaltyText));
    modGamePBP::CommentaryLine("");
    modGamePBP::CommentaryLine("");
}

// The flag or injury line with its picture; at speed 6 and above only the
// picture.
void FlagOrInjuryLine() {
    std::string* pText = nullptr;
    std::string sPicture;
    if (!g_sPenaltyText.empty()) {
        pText = &g_sPenaltyText;
        sPicture = "flag.gif";
    } else if (!g_sInjuryText.empty()) {
        pText = &g_sInjuryText;
        sPicture = "injury.gif";
    } else {
        return;
    }
    ShowPicture("imgPenalty", ProgramPicture(sPicture));
    const std::int16_t iSpeed = g_oWatch.iSpeed;
    if (iSpeed < 4)
        modGamePBP::ShowPBPLine(*pText, 2, 3.0);
    else if (iSpeed < 6)
        modGamePBP::ShowPBPLine(*pText, 2, 1.5);
    // Emptied even at speeds where no line was shown, so that the same flag or injury does not
    // come up again after the next play.
    pText->clear();
}

} // namespace

// --------------------------------------------------------------- the entry

void WritePlayText() {
    if (g_iWatchMode <= 0)
        return;
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The globals still hold the last play's text, and later steps append to them, so a skipped
    // clear could carry old words into this play.
    g_sResultText.clear();
    g_sPlayText.clear();
    g_sFlagText.clear();
    for (int iTarget = 0; iTarget <= 2; ++iTarget)
        platform::Host().ShowGameText("", iTarget);
    ShowPicture("imgPenalty", "");

    modGamePBP::CommentaryLine(modGamePBP::GetDriveHeader());
    if (g.iOPlayType != 0 && g.iDPlayType != 0)
        modGamePBP::CommentaryLine(modGamePBP::GetPlayCallLogLine());
    modGamePBP::CommentaryLine("");

    g_sResultText.clear();
    const bool bPreSnap = GetPreSnapText();
    // Two sides are kept because the ball may have changed hands during the play. Tries and field
    // goals are labelled with the side that snapped, the other kicks and returns with the side
    // that has the ball now.
    const std::string sSnapAbbr = AbbrOf(g_sSnapTeamWBall);
    const std::string sBallAbbr = AbbrOf(g.sTeamWBall);

    // The order of the tests matters. Pre-snap text shuts out the other branches, and the try
    // comes before the field goal, so a try that also has iSTPlay at 1 is told as an extra point.
    if (bPreSnap) {
        modGamePBP::ShowPBPText(g_sPlayText + "[B]", 0);
        modGamePBP::CommentaryLine(modGamePBP::WithoutBeats(g_sPlayText));
        modGamePBP::CommentaryLine("");
        modGamePBP::CommentaryLine("");
    } else if (g.iAction == 2) {
        NarrateExtraPoint(g);
        KickOutput(sSnapAbbr);
    } else if (g.iSTPlay == 1) {
        NarrateFieldGoal(g);
        KickOutput(sSnapAbbr);
    } else if (g.iSTPlay == 2) {
        NarratePunt(g);
        KickOutput(sBallAbbr);
    } else if (g.iAction == 1) {
        NarrateKickoff(g);
        KickOutput(sBallAbbr);
    } else if (g.iAction == 3) {
        modGamePBP::ShowPBPText(g.sPBPMes + "[B]\n" + g_sFlagText, 0);
        g_sResultText = "Return of " + std::to_string(g.iKickReturn) + " yards.";
        modGamePBP::ShowPBPText(sBallAbbr + ": " + g_sResultText, 1);
        modGamePBP::CommentaryLine(modGamePBP::WithoutBeats(g.sPBPMes + g_sPenaltyText));
        modGamePBP::CommentaryLine("");
        modGamePBP::CommentaryLine("");
    } else {
        WriteOffensivePlayText();
    }
    FlagOrInjuryLine();
}

// --------------------------------------------------------------- the dispatch

std::int16_t GetRunKind(const std::string& sPlayName) {
    const auto Has = [&](const char* s) { return sPlayName.find(s) != std::string::npos; };
    // The first match wins, so a name with both fake and draw gives 1, not 3. The search is
    // case-sensitive, and a name with none of these words gives 4.
    if (Has("counter") || Has("draw"))
        return 1;
    if (Has("pitch") || Has("toss"))
        return 2;
    if (Has("fake"))
        return 3;
    return 4;
}

// Reduces the called play to what the narrators need. Fields that a path does not set keep the
// defaults of PBPPlayInputs, as they all do for a null play. This is more than a lookup: with no
// receiver recorded, the route path writes one into g, so it has to run before NarratePlay reads
// the game.
PBPPlayInputs DispatchInputs(const clsOffPlay* pPlay, clsGameInfo& g, const OnFieldLineup& lineup) {
    PBPPlayInputs in;
    if (!pPlay)
        return in;
    const clsOffPlay& p = *pPlay;
    if (p.PlayCode < 4) {
        in.iRunKind = GetRunKind(p.GetName());
        in.iPlayFamily = p.PlayType;
        in.sDirection = p.GetPlayDir();
        return in;
    }
    if (p.PlayCode == 4) {
        in.iPlayFamily = 3;
        return in;
    }
    if (p.PlayCode == 11) {
        in.iPlayFamily = 4;
        in.sDirection = p.GetPlayDir();
        return in;
    }
    // A quarterback who ran himself is told as family 2 whatever pass was called. The test stands
    // before code 5 so that it covers those plays, but after codes 4 and 11, which keep their own
    // families. The zero test keeps an unset runner from matching an empty quarterback place.
    if (g.lRunner != 0 && g.lRunner == lineup.g_lQB) {
        in.iPlayFamily = 2;
        in.sRouteLetter = "Keeper";
        return in;
    }
    if (p.PlayCode == 5) {
        in.iPlayFamily = 6;
        return in;
    }
    in.sDirection = p.GetPlayDir();
    const std::int16_t iSlot = ReceiverSlotOf(g.lReceiver, lineup);
    // A route is read by its first and last characters: h5 gives letter h and depth 5. A last
    // character below '0' is raised to 0 and one above '9' is reset to 0, so a bare h, 104 - 48 =
    // 56, has depth 0.
    const auto Take = [&](const std::string& sRoute) {
        in.sRouteLetter = sRoute.substr(0, 1);
        in.iRouteDepth = sRoute.empty() ? 0 : static_cast<std::int16_t>(std::max(0, sRoute.back() - '0'));
        if (in.iRouteDepth > 9)
            in.iRouteDepth = 0;
    };
    // The first option's route is the fallback, replaced when the receiver's slot is among the
    // five options. The loop has no early exit, so for a slot listed twice the later route stands.
    Take(p.GetRoute(1));
    for (std::int16_t i = 1; i <= 5; ++i)
        if (iSlot != 0 && p.GetOption(i) == iSlot)
            Take(p.GetRoute(i));
    // A pass with no recorded receiver is told as meant for the first option, in line with the
    // fallback route above.
    if (g.lReceiver == 0)
        g.lReceiver = SlotPlayerOf(p.GetOption(1), lineup);
    const std::string& r = in.sRouteLetter;
    // Unlisted letters and an empty route end in 12. Play code 9 then replaces the family alone;
    // the route letter and depth stay.
    in.iPlayFamily = r == "f" ? 7 : r == "h" ? 8 : r == "o" ? 9 : (r == "i" || r == "x") ? 10 : r == "c" ? 11 : 12;
    if (p.PlayCode == 9)
        in.iPlayFamily = 5;
    return in;
}

void WriteOffensivePlayText() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const auto p = modGlobals::g_oOffPlays->ItemById(g.iOffensePlay);
    const PBPPlayInputs in = DispatchInputs(p.get(), g, g_oLineup);
    NarratePlay(in.iPlayFamily, in.iRunKind, in.sDirection, in.sRouteLetter, in.iRouteDepth);
}

// --------------------------------------------------------------- the play narrator

std::string CompletePlayText(const clsGameInfo& g, const std::string& sSnapSide, bool& bSummary) {
    // Appends return and recovery sentences to g_sPlayText, which must already hold the play's own
    // sentence, and returns the result line. Interception ranks before fumble, and fumble before a
    // score. Only a plain play sets bSummary, which makes NarratePlay add the result to the log
    // line as well.
    PBPValues v;
    const std::string sBallAbbr = AbbrOf(g.sTeamWBall);
    const std::string sSnapAbbr = AbbrOf(sSnapSide);
    // Yards lose their sign because the frame key already says loss or gain: -4 picks result.loss
    // and shows 4.
    v.Set("ballAbbr", sBallAbbr)
        .Set("snapAbbr", sSnapAbbr)
        .Set("returnYards", std::to_string(g.iTOReturn))
        .Set("yards", std::to_string(g.iYardage < 0 ? -g.iYardage : g.iYardage))
        .Set("recoveringTeam", NameOf(g.sTeamWBall));
    bSummary = false;
    std::string sResult;
    if (g.iInt == 1) {
        g_sPlayText += Frame(g.lScoreIntReturn > 0 ? "return.int.td" : "return.int", v);
        sResult = Frame("result.int", v);
    } else if (g.iFumble == 1) {
        if (g.GetRecFumble(1) > 0) {
            const auto p = modGlobals::g_oPlayers->ItemById(g.GetRecFumble(1));
            v.Set("recoverer", p ? p->GetFullName() : std::string());
            g_sPlayText += Frame("recovered", v);
        }
        // The fumble is lost when the ball now belongs to another side than the one that snapped.
        // The return reuses the interception frames, so a change in their wording shows up in
        // both.
        if (g.sTeamWBall != sSnapSide) {
            g_sPlayText += Frame(g.lScoreFumbleReturn > 0 ? "return.int.td" : "return.int", v);
            sResult = Frame("result.fumble.lost", v);
        } else {
            sResult = Frame(g.iYardage < 0 ? "result.fumble.loss" : g.iYardage == 0 ? "result.fumble.nogain" : "result.fumble.gain", v);
        }
    } else if (g.lScoreRunner != 0 || g.lScoreReceiver != 0) {
        sResult = Frame("result.td", v);
    } else {
        bSummary = true;
        sResult = Frame(g.iYardage < 0 ? "result.loss" : g.iYardage == 0 ? "result.nogain" : "result.gain", v);
    }
    return sResult;
}

void NarratePlay(std::int16_t iPlayFamily, std::int16_t iRunKind, const std::string& sDirection,
                 const std::string& sRouteLetter, std::int16_t iRouteDepth) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const PBPPlayInputs in{iPlayFamily, iRunKind, sDirection, sRouteLetter, iRouteDepth};
    g_sPlayText = NarrateFamily(CurrentState(), in).sText;

    g_sResultText.clear();
    bool bSummary = false;
    g_sResultText = CompletePlayText(g, g_sSnapTeamWBall, bSummary);
    GetPenaltyText();
    // With no time left neither a time-out nor a spike is mentioned. The time-out goes first; 1 is
    // the away side and 2 the home side.
    if (g.iSecondsLeft > 0) {
        PBPValues v;
        if (g_iTimeoutSide == 1 || g_iTimeoutSide == 2) {
            v.Set("timeoutTeam", NameOf(g_iTimeoutSide == 1 ? "Away" : "Home"));
            g_sPlayText += "\n" + Frame("timeout", v);
        } else if (g_iSpikeAfterPlay == 1) {
            g_sPlayText += "\n" + Frame("spike", v);
        }
    }
    if (!g_sFlagText.empty())
        g_sPlayText += "\n" + g_sFlagText;
    g_sResultText += "[B]";

    modGamePBP::ShowPBPText(g_sPlayText, 5);
    if (g_iWatchMode > 0) {
        const auto& pTeam = TeamOf(g.sTeamWBall);
        modOffPlayDiag::DrawOffPlay(g.iOffensePlay, std::to_string(pTeam ? pTeam->Id : 0), 1, 1);
    }
    modGamePBP::ShowPBPText(g_sPlayText, 6);
    modGamePBP::ShowPBPText(g_sResultText, 1);

    modGamePBP::CommentaryLine(modGamePBP::WithoutBeats(g_sPlayText + (bSummary ? g_sResultText : std::string()) + g_sPenaltyText));
    modGamePBP::CommentaryLine("");
    modGamePBP::CommentaryLine("");
    UpdateFieldDisplay();
}

// --------------------------------------------------------------- lineup slots

std::int32_t SlotPlayerOf(std::int16_t iSlot, const OnFieldLineup& l) {
    std::int32_t lId = 0;
    // The lineup arrays are used from index 1: slot 5 gives g_alWR[3], 11 gives g_alWB[2], 13
    // gives g_alTE[3] and 14 gives g_alWR[4]. An empty place or an unlisted slot ends in the
    // fallback below.
    switch (iSlot) {
    case 1: lId = l.g_lRB; break;
    case 2: lId = l.g_lFB; break;
    case 3: case 4: case 5: lId = l.g_alWR[iSlot - 2]; break;
    case 6: lId = l.g_alTE[1]; break;
    case 10: case 11: lId = l.g_alWB[iSlot - 9]; break;
    case 12: case 13: lId = l.g_alTE[iSlot - 10]; break;
    case 14: case 15: lId = l.g_alWR[iSlot - 10]; break;
    default: break;
    }
    if (lId != 0)
        return lId;
    return l.g_alWR[1] > 0 ? l.g_alWR[1] : l.g_lRB;
}

std::int16_t ReceiverSlotOf(std::int32_t lReceiver, const OnFieldLineup& l) {
    // When one player fills two places, the earlier pair wins. The test for lId > 0 keeps an empty
    // place from matching a receiver of 0, so nobody gives slot 0.
    const std::pair<std::int32_t, std::int16_t> order[] = {
        {l.g_alWR[1], 3}, {l.g_alWR[2], 4}, {l.g_alWR[3], 5}, {l.g_alWR[4], 14}, {l.g_alWR[5], 15},
        {l.g_alTE[1], 6}, {l.g_alTE[2], 12}, {l.g_alTE[3], 13}, {l.g_alWB[1], 10}, {l.g_alWB[2], 11},
        {l.g_lRB, 1},     {l.g_lFB, 2}};
    for (const auto& [lId, iSlot] : order)
        if (lId > 0 && lId == lReceiver)
            return iSlot;
    return 0;
}

std::int16_t RunnerSlotOf(std::int32_t lRunner, const OnFieldLineup& l) {
    // Unlike the receiver list, this one leaves out the tight ends and has the quarterback as slot
    // 7.
    const std::pair<std::int32_t, std::int16_t> order[] = {
        {l.g_alWR[1], 3}, {l.g_alWR[2], 4}, {l.g_alWR[3], 5}, {l.g_alWR[4], 14}, {l.g_alWR[5], 15},
        {l.g_alWB[1], 10}, {l.g_alWB[2], 11}, {l.g_lQB, 7}, {l.g_lRB, 1}, {l.g_lFB, 2}};
    for (const auto& [lId, iSlot] : order)
        if (lId > 0 && lId == lRunner)
            return iSlot;
    return 0;
}

std::int32_t GetSlotPlayerId(std::int16_t iSlot) { return SlotPlayerOf(iSlot, g_oLineup); }
std::int16_t GetReceiverSlot() { return ReceiverSlotOf(modGlobals::g_oGameInfo->lReceiver, g_oLineup); }
std::int16_t GetRunnerSlot() { return RunnerSlotOf(modGlobals::g_oGameInfo->lRunner, g_oLineup); }

// --------------------------------------------------------------- the field

FieldDisplay ComputeFieldDisplay(const clsGameInfo& g) {
    FieldDisplay d;
    std::int32_t lAway = 0, lHome = 0;
    for (std::int16_t q = 1; q <= 5; ++q) {
        lAway += g.GetAwayScore(q);
        lHome += g.GetHomeScore(q);
    }
    d.sAwayScore = std::to_string(lAway) + " ";
    d.sHomeScore = std::to_string(lHome) + " ";
    // The bar shrinks with each time-out taken and is hidden at 3. The left edge moves with the
    // width so that the away bar's right end stays put: 4920 + 465, 5085 + 300 and 5235 + 150 all
    // make 5385.
    const auto Bar = [](std::int16_t iTaken, bool bAway, bool& bShown, std::int32_t& lLeft, std::int32_t& lWidth) {
        bShown = iTaken != 3;
        if (iTaken == 3)
            return;
        if (iTaken == 2) {
            lLeft = bAway ? 5235 : 5140;
            lWidth = 150;
        } else if (iTaken == 1) {
            lLeft = bAway ? 5085 : 4995;
            lWidth = 300;
        } else {
            lLeft = bAway ? 4920 : 4840;
            lWidth = 465;
        }
    };
    Bar(g.iAwayTO, true, d.bAwayTOShown, d.lAwayTOLeft, d.lAwayTOWidth);
    Bar(g.iHomeTO, false, d.bHomeTOShown, d.lHomeTOLeft, d.lHomeTOWidth);
    d.sTime = modRandom::FormatClock(g.iSecondsLeft);
    d.sQuarter = modRandom::GetQuarterName(g.iQuarter);
    d.sDownDist = modGamePBP::GetDownDistanceText();
    d.sField = std::to_string(g.iYardline);
    d.sSideArrow = g.sField == "Home"sv ? "direction-pointer-left.gif" : "direction-pointer-right.gif";
    d.lPossessTop = g.sTeamWBall == "Home"sv ? 900 : 540;
    d.lPossessLeft = g.sTeamWBall == "Home"sv ? 3855 : 3915;

    const std::string sHalf = g.sField == "Home"sv ? "West" : "East";
    const std::string sOther = g.sField == "Home"sv ? "East" : "West";
    const bool bOwnHalf = g.sTeamWBall == g.sField;
    const bool bRight = g.sTeamWBall == "Home"sv;
    d.bField = true;
    d.lScrimmageX = modGamePBP::GetBallX(sHalf, g.iYardline);
    // The picture lies behind the line as the offence sees it: Home moves right, so its picture
    // begins 275 to the left, while Away's begins on the line.
    d.lBallLeft = d.lScrimmageX - (bRight ? 275 : 0);
    d.sBallPicture = bRight ? "ball-pointer-right.gif" : "ball-pointer-left.gif";
    if (bOwnHalf) {
        // From the own 30 with 10 to go the marker is at 40 in the same half. From the own 45 the
        // sum is 55, so it is counted from the other goal: 100 - 10 - 45 = 45.
        if (g.iYardline + g.iDistance < 50)
            d.lFirstDownX = modGamePBP::GetBallX(sHalf, static_cast<std::int16_t>(g.iYardline + g.iDistance));
        else
            d.lFirstDownX = modGamePBP::GetBallX(sOther, static_cast<std::int16_t>(100 - g.iDistance - g.iYardline));
    } else {
        // In the opponent's half yard numbers fall toward the goal: 25 with 10 to go gives 15.
        // From 8 with 10 to go the result is -2, which is held at 0.
        const std::int16_t y = static_cast<std::int16_t>(g.iYardline - g.iDistance);
        d.lFirstDownX = modGamePBP::GetBallX(sHalf, y < 0 ? 0 : y);
    }
    return d;
}

void UpdateFieldDisplay() {
    platform::Host().DoEvents();
    if (g_iWatchMode == 0)
        return;
    const FieldDisplay d = ComputeFieldDisplay(*modGlobals::g_oGameInfo);
    Show("lblAwayScore", d.sAwayScore);
    Show("lblHomeScore", d.sHomeScore);
    Show("lblTimeoutsAway", "", d.bAwayTOShown ? 1 : 0);
    Show("lblTimeoutsHome", "", d.bHomeTOShown ? 1 : 0);
    if (d.bAwayTOShown)
        ShowPlace("lblTimeoutsAway", d.lAwayTOLeft, -1, d.lAwayTOWidth);
    if (d.bHomeTOShown)
        ShowPlace("lblTimeoutsHome", d.lHomeTOLeft, -1, d.lHomeTOWidth);
    Show("lblTime", d.sTime);
    Show("lblQuarter", d.sQuarter);
    Show("lblDownDist", d.sDownDist);
    Show("lblField", d.sField);
    ShowPicture("imgFP", ProgramPicture(d.sSideArrow));
    ShowPlace("imgPossess", d.lPossessLeft, d.lPossessTop);
    // Other nonzero modes get the score, clock and down refreshed, but the ball and the two field
    // lines are placed only in mode 1.
    if (g_iWatchMode != 1)
        return;
    ShowPlace("LineScrimmage", d.lScrimmageX);
    ShowPicture("imgBall", ProgramPicture(d.sBallPicture));
    ShowPlace("imgBall", d.lBallLeft);
    ShowPlace("lineFirstDown", d.lFirstDownX);
}

// --------------------------------------------------------------- the prompt

void PromptUserPlay(std::shared_ptr<clsOffPlay>& oPlay) {
    if (g_iWatchMode != 1)
        return;
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const bool bCalling = g_oWatch.iCallPlays == 1;
    // While the user calls plays the lists follow every snap, a kick he is
    // not asked about included: nothing picked, then filled for this snap.
    if (bCalling) {
        g_iUserPick = 0;
        Show("FillPlayCallLists", "");
    }

    std::string sText;
    if (g_iTryState == 1) {
        g.iYardline = 3;
        UpdateFieldDisplay();
        sText = "It is time for the point after or two-point attempt. The ball will be spotted at the 3 yardline.";
    } else {
        sText = "It is " + g.ShowDownInfo();
    }
    const bool bUserBall = (g_oWatch.iUser == 1 && g.sTeamWBall == "Away"sv) || (g_oWatch.iUser == 2 && g.sTeamWBall == "Home"sv);
    bool bKick = false;
    if (bUserBall) {
        if (g_iTryState == 1)
            sText = "To go for an extra point, select ST Plays and Extra Point. To go for 2, choose a play as normal.";
        else
            sText += " Please select an offensive play.";
    } else if (oPlay) {
        // The user does not have the ball here and is told what the offence shows. A field goal or
        // punt team sets bKick, and then no call is asked for.
        if (oPlay->NumK == 1) {
            sText += " The offense is coming out with its Field Goal Team.";
            bKick = true;
        } else if (oPlay->NumP == 1) {
            sText += " The offense is coming out in a punting formation.";
            bKick = true;
        } else if (oPlay->PlayType >= 1 && oPlay->PlayType <= 5) {
            g.iOffForm = oPlay->Formation;
            sText += " The offense comes out in the " + modFormations::GetOffFormationName(oPlay->Formation) +
                     " formation. Please select a defensive play.";
        }
    }
    Show("lblPBP", sText);

    platform::PlayCall call;
    call.eCall = platform::PlayCall::eKind::None;
    if (bCalling && !bKick) {
        call = platform::Host().PromptPlayCall(sText);
        HandleWaitEnd(call.eEnd);
    }

    // The seconds that ran while the user chose come off the clock, unless it
    // has run out or he stopped it with a time-out.
    if (g.iSecondsLeft > 0 && g_oWatch.iTimeoutCalled == 0) {
        // The run-off is held between 0 and the time left: with 40 seconds deferred and 25 on the
        // clock, 25 come off. The elapsed time can also count toward possession for the side with
        // the ball.
        const std::int32_t lRun = g_iDeferredRunOff < g.iSecondsLeft ? g_iDeferredRunOff : g.iSecondsLeft;
        const std::int32_t lBefore = g.iSecondsLeft;
        g.iSecondsLeft = std::max<std::int32_t>(0, g.iSecondsLeft - std::max<std::int32_t>(0, lRun));
        const std::int32_t lElapsed = modRandom::GetClockElapsed(lBefore, g.iSecondsLeft, 1);
        if (modSimEngine::CountsForPossession(lElapsed))
            (g.sTeamWBall == "Home"sv ? g_oHomeStats : g_oAwayStats).TimeofPos += lElapsed;
    }
    // Cleared even when nothing was charged, since leftover seconds would otherwise come off at a
    // later prompt.
    g_iDeferredRunOff = 0;
    g_oWatch.iTimeoutCalled = 0;

    using eKind = platform::PlayCall::eKind;
    const bool bNoCall = call.eCall == eKind::None;
    // Only a try the user was asked about and left without a call is settled
    // here; with calling off the driver's own choice of try stands.
    const bool bLeftToComputer = bCalling && bNoCall;
    // ShouldGoForTwo is asked last, so it runs only for a try left to the computer. On 1 the try
    // state ends and play 3 is set; otherwise the state stays at 1.
    if (g_iTryState == 1 && bLeftToComputer && modSTEngine::ShouldGoForTwo() == 1) {
        g_iTryState = 0;
        g.iOffensePlay = 3;
        if (auto p = modGlobals::g_oOffPlays->ItemById(3))
            oPlay = p;
    }
    if (g_iWatchMode != 1 || bKick || !bCalling || bNoCall)
        return;
    // A spike or a knee ends the prompt at once: the next action carries it
    // out and announces it, and the call itself is not confirmed.
    if (call.eCall == eKind::Spike || call.eCall == eKind::Kneel) {
        if (bUserBall)
            (call.eCall == eKind::Spike ? g_iSpikeCall : g_iKneelCall) = 1;
        return;
    }

    platform::Host().ShowGameText("", 1);
    platform::Host().ShowGameText("", 2);
    // The spike and the knee are the offence's: a user on defence while the
    // computer's offence kneels has called his defence, and is told that.
    if (bUserBall && g_iSpikeCall == 1) {
        modGamePBP::ShowPBPText("You have called for the QB to spike the ball", 0);
    } else if (bUserBall && g_iKneelCall == 1) {
        modGamePBP::ShowPBPText("You have called for the QB to take a knee", 0);
    } else if (call.eCall == eKind::Play && bUserBall) {
        // If no play is found, the earlier choice stands. Otherwise the id in g and the caller's
        // oPlay change together so that they agree. A defensive call, further down, changes only
        // g.
        if (auto p = modGlobals::g_oOffPlays->ItemById(call.iPlayId)) {
            g.iOffensePlay = call.iPlayId;
            oPlay = p;
            if (p->GetName() == "Field Goal" && g_iTryState != 1 && g.iAction == 2)
                modGamePBP::ShowPBPText("You have called play Extra Point", 0);
            else
                modGamePBP::ShowPBPText("You have called play " + p->GetName(), 0);
        }
    } else if (call.eCall == eKind::Play && !bUserBall) {
        if (auto p = modGlobals::g_oDefPlays->ItemById(call.iPlayId)) {
            g.iDefensePlay = call.iPlayId;
            modGamePBP::ShowPBPText("You have called play " + p->GetName(), 0);
        }
    }
}

} // namespace modPBPText
