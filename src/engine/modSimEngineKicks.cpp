// The place kicks of the side with the ball: the field goal, with the long-kick
// check, the late miss, the block and the return of a blocked kick, and the
// kicked try after a touchdown.
#include "engine/KickPlay.h"
#include "engine/modCardsST.h"
#include "engine/modSTEngine.h"
#include "league/modInjury.h"

#include <array>

namespace modSimEngine {

namespace {

using namespace kickplay;
using modCardsST::eSTCard;
using modRandom::RandomInteger;

// The kicker's field-goal card row for a fresh roll; his id into lKicker.
std::int32_t KickerRow(const std::string& sKicking, std::int16_t& iGrade) {
    clsGameInfo& g = G();
    g.lKicker = SpecialTeams(sKicking).GetK(1);
    iGrade = Grade(g.lKicker, &clsPlayer::CardFG);
    return modCardsST::ReadCardByGrade(eSTCard::FG, iGrade, modRandom::RollD66());
}

// Moves the spot of a blocked kick by iTOReturn for the side with the ball,
// keeping the yard line within its half.
void MoveBlockedBall() {
    clsGameInfo& g = G();
    g.UpdateTurnoverPosition();
    if (g.iYardline > 50)
        g.PlaceFromGoal(g.sField, g.iYardline);
}

} // namespace

// A good chart result on a long kick is missed when a roll falls below this
// threshold, by length and grade 1 to 4; 0: no check (35 yards or less, and the
// best kickers).
std::int32_t LongKickThreshold(std::int16_t iLength, std::int16_t iGrade) {
    static constexpr std::array<std::array<std::int32_t, 4>, 4> kThresholds = {{
        {99, 97, 70, 40}, // 51 yards and more
        {94, 90, 50, 30}, // 46 to 50
        {80, 70, 25, 10}, // 41 to 45
        {70, 40, 0, 0},   // 36 to 40
    }};
    if (iLength <= 35 || iGrade < 1 || iGrade > 4)
        return 0;
    const std::size_t iBand = iLength >= 51 ? 0 : iLength >= 46 ? 1 : iLength >= 41 ? 2 : 3;
    return kThresholds[iBand][static_cast<std::size_t>(iGrade - 1)];
}

void RunFieldGoal() {
    clsGameInfo& g = G();
    const std::string sKicking = g.sTeamWBall;
    g_ePlayKind = ePlayKind::FieldGoal;
    g_sPlayBallSide = sKicking;
    const std::string sDefending = OtherSide(sKicking);
    std::int16_t iGrade = 0;
    const std::int32_t lRow = KickerRow(sKicking, iGrade);
    g.iFGLength = g.GetKickDistance();
    std::int16_t iPenalty = 0;
    modSTEngine::ReadFieldGoalChart(lRow, g.GetTotalDistance(), iPenalty);

    if (g.iFGResult >= 0) {
        const std::int32_t lThreshold = LongKickThreshold(g.iFGLength, iGrade);
        if (lThreshold > 0 && RandomInteger(1, 100) < lThreshold)
            g.iFGResult = 0;
    }
    if (g.iFGResult == 1 && RandomInteger(1, 100) < 4)
        g.iFGResult = 0;
    if (g.iFGResult < 0) {
        if (RandomInteger(1, 100) <= 40) {
            g.iFGResult = 0;
        } else {
            modSTEngine::ChooseKickBlocker();
            if (g.lBlockPlayer == 0) {
                // Nobody there to block it: the kick is simply missed.
                g.iFGResult = 0;
            } else {
                // Without a second man the blocker falls on the ball himself.
                if (g.lBlockRecover == 0)
                    g.lBlockRecover = g.lBlockPlayer;
                g.sTeamWBall = sDefending;
                ComputeFumbleReturn(g.lBlockRecover);
                g.sTeamWBall = sKicking;
            }
        }
    }
    if (iPenalty == 1)
        modPenalty::RollFieldGoalPenalty();

    const std::string sLength = std::to_string(g.iFGLength);
    if (g.iFGResult == 0) {
        if (g.iYardline < 20)
            g.iYardline = 20;
        g.sPBPMes = FullName(g.lKicker) + " misses the " + sLength + " yard field goal. It will be " +
                    TeamOfSide(sDefending).GetTeamName() + " ball at the " + g.GetField() + " " +
                    std::to_string(g.iYardline);
        g_iBallChanged = 1;
        g.sTeamWBall = sDefending;
    } else if (g.iFGResult == 1) {
        g.sPBPMes = FullName(g.lKicker) + " converts the " + sLength + " yard field goal.";
        g.iAction = 1;
        g.iPoints = 3;
        g.sTeamScore = g.sTeamWBall;
    } else {
        g_iBallChanged = 1;
        g.sPBPMes = FullName(g.lKicker) + " has his " + sLength + " yard field goal blocked by " +
                    FullName(g.lBlockPlayer) + "!";
        const auto pRecoverer = PlayerOf(g.lBlockRecover);
        const bool bKickersBall = pRecoverer && pRecoverer->Team == TeamOfSide(sKicking).Id;
        const std::string sRecovered = " The ball is recovered by " + FullName(g.lBlockRecover) + " (";
        if (bKickersBall) {
            g.iTOReturn = static_cast<std::int16_t>(-RandomInteger(5, 10));
            MoveBlockedBall();
            g.sPBPMes += sRecovered + TeamOfSide(sKicking).GetTeamAbbr() + ") at the " + g.GetField() + " " +
                         std::to_string(g.iYardline);
        } else {
            g.sTeamWBall = sDefending;
            const std::int16_t iReturn = g.iTOReturn;
            g.iTOReturn = static_cast<std::int16_t>(-RandomInteger(5, 10));
            MoveBlockedBall();
            g.sPBPMes += sRecovered + TeamOfSide(sDefending).GetTeamAbbr() + ") at the " + g.GetField() + " " +
                         std::to_string(g.iYardline);
            g.iTOReturn = iReturn;
        }
        if (g.iTOReturn <= 0 && g.iYardline < 20)
            g.iYardline = 20;
        // Whoever falls on it, the defence takes over.
        g.sTeamWBall = sDefending;
        NewSeries();
    }

    if (g.iTOReturn > 0) {
        g.sPBPMes += ". He returns it ";
        const std::int16_t D = g.GetTotalDistance();
        if (g.iTOReturn > D) {
            // Only a return that would carry past the goal line scores.
            g.iTOReturn = D;
            g.sPBPMes += std::to_string(D) + " yards for a touchdown!";
            g.iPoints = 6;
            g.lScoreFumbleReturn = g.lBlockRecover;
            g.sTeamScore = g.sTeamWBall;
        } else {
            g.PlaceFromGoal(g.sTeamWBall, g.YardsFromGoal(g.sTeamWBall) + g.iTOReturn);
            g.sPBPMes += "to " + TeamOfSide(g.sField).GetTeamName() + " " + std::to_string(g.iYardline) + " for " +
                         std::to_string(g.iTOReturn) + " yards.";
        }
        if (g.iTOReturn < 20 && g.iYardline < 20)
            g.iYardline = 20;
        const std::int16_t iToGoal = g.GetTotalDistance();
        g.iDistance = iToGoal < 10 ? iToGoal : std::int16_t{10};
    }

    WriteKickLines(!PreSnapFoul());
    if (g.iInjury == 1)
        modInjury::CheckPlayInjury();
}

void RunExtraPoint() {
    clsGameInfo& g = G();
    const std::string sKicking = g.sTeamWBall;
    g_ePlayKind = ePlayKind::FieldGoal;
    g_sPlayBallSide = sKicking;
    std::int16_t iGrade = 0;
    const std::int32_t lRow = KickerRow(sKicking, iGrade);
    // A try draws no penalty: the chart's mark is not used.
    std::int16_t iPenalty = 0;
    modSTEngine::ExtraPointChart(lRow, iPenalty);
    if (g.iFGResult < 0)
        modSTEngine::ChooseKickBlocker();
    if (g.iFGResult == 0) {
        g.sPBPMes = FullName(g.lKicker) + " misses the extra point.";
    } else if (g.iFGResult == 1) {
        g.sPBPMes = FullName(g.lKicker) + " converts the PAT.";
        g.iPoints = 1;
        g.lScoreKicker = g.lKicker;
        g.sTeamScore = g.sTeamWBall;
    } else {
        const auto pBlocker = PlayerOf(g.lBlockPlayer);
        if (g.lBlockPlayer == 0)
            g.sPBPMes = FullName(g.lKicker) + " has his PAT blocked!";
        else
            g.sPBPMes = FullName(g.lKicker) + " has his PAT blocked by " + (pBlocker ? pBlocker->GetPos() : std::string()) +
                        " " + FullName(g.lBlockPlayer) + "!";
        if (g.lBlockRecover == g.lBlockPlayer && g.iTOReturn == 0)
            g.sPBPMes += " The ball is recovered by " + TeamOfSide(OtherSide(sKicking)).GetTeamName() + " " +
                         g.GetField() + " " + std::to_string(g.iYardline);
    }
    WriteKickLines();
}

} // namespace modSimEngine
