/*
 * Keeps the state of the play in progress: it clears the per-play fields, guards the numbered
 * slots and moves the ball. A position is a pair, sField for the half and iYardline for the yards
 * from that half's goal line, so a move across midfield must change both. The Update methods read
 * the yardage or return already stored in the object and apply it for sTeamWBall, so those fields
 * must be set first, and calling one twice moves the ball twice.
 */
#include "engine/clsGameInfo.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"
#include "platform/Numbers.h"

#include <stdexcept>

namespace {

// Index 0 is skipped because periods count from 1.
std::int16_t Sum(const std::array<std::int16_t, 6>& a) {
    int iSum = 0;
    for (std::size_t q = 1; q < a.size(); ++q)
        iSum += a[q];
    return static_cast<std::int16_t>(iSum);
}

// Any text other than "Home", even an empty one, counts as the away side and gives "Home".
std::string OtherSide(const std::string& sSide) { return IsHomeSide(sSide) ? "Away" : "Home"; }

// The pointer is borrowed from the engine's global and may be null, so callers test it.
const clsTeam* TeamOfSide(const std::string& sSide) {
    const auto& p = IsHomeSide(sSide) ? modSimEngine::g_oHomeTeam : modSimEngine::g_oAwayTeam;
    return p.get();
}

} // namespace

std::int16_t clsGameInfo::GetTotalHomeScore() const { return Sum(m_aiHomeScore); }
std::int16_t clsGameInfo::GetTotalAwayScore() const { return Sum(m_aiAwayScore); }

std::size_t clsGameInfo::Period(std::int16_t q) {
    if (q < 1 || q > 5)
        throw std::out_of_range("score period " + std::to_string(q));
    return static_cast<std::size_t>(q);
}

// Slots count from 1; a number outside 1 to 3 throws instead of reaching past the array.
clsGameInfo::PenaltySlot& clsGameInfo::Pen(std::int16_t i) {
    if (i < 1 || i > 3)
        throw std::out_of_range("penalty slot " + std::to_string(i));
    return m_aPenalties[static_cast<std::size_t>(i)];
}
// The cast is sound because the non-const overload only checks the index and returns a reference;
// the result is const again.
const clsGameInfo::PenaltySlot& clsGameInfo::Pen(std::int16_t i) const { return const_cast<clsGameInfo*>(this)->Pen(i); }

clsGameInfo::FumbleSlot& clsGameInfo::Fum(std::int16_t i) {
    if (i < 1 || i > 2)
        throw std::out_of_range("fumble slot " + std::to_string(i));
    return m_aFumbles[static_cast<std::size_t>(i)];
}
const clsGameInfo::FumbleSlot& clsGameInfo::Fum(std::int16_t i) const { return const_cast<clsGameInfo*>(this)->Fum(i); }

// Down, distance, ball position, side with the ball, iAction and the scores are left alone, since
// they carry over from play to play. A new per-play field must be added here or its value leaks
// into the next snap.
void clsGameInfo::ResetPlay() {
    iDefensePlay = iOffensePlay = iOffForm = iDefForm = iDPlayType = iOPlayType = 0;
    iAdvantage = iCovType = iPoints = 0;
    lScoreKicker = lScoreReceiver = lScoreRunner = lScoreKickReturn = lScoreIntReturn = lScoreFumbleReturn = 0;
    iFDRun = iFDPass = iFDPen = iThirdAtt = iFourthAtt = iOB = 0;
    lRunner = 0;
    iYardage = 0;
    lRunBlock = lMissBlock = lMissedHole = lCreateRun = lHoldCall = lFalseStart = lPasser = lBadPass = lGreatPass = 0;
    lReceiver = 0;
    iComplete = iYAC = 0;
    lPancake = lDroppedPass = lIncorrectRoute = lGreatCatch = lSackAllowed = 0;
    iSack = 0;
    lTackler1 = lTackler2 = 0;
    iYardslost = 0;
    lMissedTackle = lBigPlayAllowed = lPassDefense = lDeflectedPass = lOutofPosition = lQBHurry = 0;
    iFumble = 0;
    m_aFumbles = {};
    iInt = 0;
    lIntPlayer = 0;
    iTurnover = iTOReturn = 0;
    lKicker = 0;
    iKickLength = iKickReturn = iFGResult = 0;
    lBlockPlayer = lBlockRecover = 0;
    iInside20 = iTB = iFC = 0;
    lReturner = 0;
    iPAccept = iInjury = 0;
    for (PenaltySlot& p : m_aPenalties)
        p.Clear();
    // Assigning a character makes this the one-letter text "0", which matches neither side.
    sTeamScore = '0';
    sPBPMes.clear();
    sInjuryMes.clear();
}

std::int16_t clsGameInfo::GetTotalDistance() const {
    // The ball is in the defence's half when sField differs from the side with
    // the ball (any side but the home one counting as the away side).
    const bool bOwnHalf = IsHomeSide(sTeamWBall) ? IsHomeSide(sField) : IsAwaySide(sField);
    if (!bOwnHalf)
        return iYardline;
    // With the ball on its own 30, a team has 70 yards to go.
    return static_cast<std::int16_t>(100 - iYardline);
}

std::string clsGameInfo::GetField() const {
    const clsTeam* pTeam = TeamOfSide(sField);
    return pTeam ? pTeam->GetTeamAbbr() : std::string();
}

// Expects the ball in the half it is moving out of. From the 45, a gain of 20 makes 65, which
// folds to the 35 in the other half; exactly 50 does not switch halves.
void clsGameInfo::MoveFromOwnHalf(std::int16_t n) {
    iYardline = static_cast<std::int16_t>(iYardline + n);
    if (iYardline > 50) {
        iYardline = static_cast<std::int16_t>(100 - iYardline);
        sField = OtherSide(sField);
    }
}

void clsGameInfo::UpdateFieldPosition() {
    if (sField == sTeamWBall) {
        MoveFromOwnHalf(iYardage);
        return;
    }
    // In the opponent's half a gain counts down towards the goal line, and a loss can fold back: 8
    // yards lost from the 45 makes 53, the 47 on the own side.
    iYardline = static_cast<std::int16_t>(iYardline - iYardage);
    if (iYardline > 50) {
        iYardline = static_cast<std::int16_t>(100 - iYardline);
        sField = sTeamWBall;
    }
}

void clsGameInfo::UpdateDefenseField() {
    if (sField != sTeamWBall) {
        iYardline = static_cast<std::int16_t>(iYardline - iYardage);
        if (iYardline > 50) {
            iYardline = static_cast<std::int16_t>(100 - iYardline);
            sField = sTeamWBall;
        }
        return;
    }
    // Only a loss that would carry the ball behind the own goal line fails this test.
    if (iYardline + iYardage >= 0) {
        // A gain from the own half that crosses midfield folds as any move does.
        MoveFromOwnHalf(iYardage);
        return;
    }
    // Such a loss becomes half the distance to the goal, ties going to the even number: the 5
    // becomes the 2, the 7 becomes the 4.
    iYardline = static_cast<std::int16_t>(platform::RoundHalfEven(iYardline / 2.0));
}

// sTeamWBall must already name the returning side, as the direction of the move depends on it.
void clsGameInfo::UpdateReturnPosition() {
    if (sField == sTeamWBall)
        MoveFromOwnHalf(iKickReturn);
    else
        iYardline = static_cast<std::int16_t>(iYardline - iKickReturn);
}

void clsGameInfo::UpdateTurnoverPosition() {
    if (sField == sTeamWBall)
        MoveFromOwnHalf(iTOReturn);
    else
        iYardline = static_cast<std::int16_t>(iYardline - iTOReturn);
    // A return past the goal line is put back in the field: 6 yards from the 4 gives -2, replaced
    // by a draw from 1 to 5 in the same half.
    if (iYardline < 0)
        iYardline = static_cast<std::int16_t>(modRandom::RandomInteger(1, 5));
}

std::int16_t clsGameInfo::YardsFromGoal(const std::string& sSide) const {
    return sField == sSide ? iYardline : static_cast<std::int16_t>(100 - iYardline);
}

// The inverse of YardsFromGoal: 65 yards from a side's goal is stored as the 35 in the other half
// and reads back as 100 - 35. Midfield is stored under sSide.
void clsGameInfo::PlaceFromGoal(const std::string& sSide, int iYards) {
    if (iYards <= 50) {
        sField = sSide;
        iYardline = static_cast<std::int16_t>(iYards);
    } else {
        sField = OtherSide(sSide);
        iYardline = static_cast<std::int16_t>(100 - iYards);
    }
}

std::string clsGameInfo::ShowDownInfo() const {
    std::string sDown;
    switch (iDown) {
    case 1: sDown = "First and "; break;
    case 2: sDown = "Second and "; break;
    case 3: sDown = "Third and "; break;
    default: sDown = "Fourth and "; break;
    }
    // In the opponent's half the goal line replaces the marker once the distance reaches it: 8 to
    // go at the 8 reads "Goal", 7 to go reads "7".
    const bool bGoal = sField != sTeamWBall && iDistance >= iYardline;
    const clsTeam* pTeam = TeamOfSide(sField);
    return sDown + (bGoal ? std::string("Goal") : std::to_string(iDistance)) + " at the " +
           (pTeam ? pTeam->GetTeamName() : std::string()) + " " + std::to_string(iYardline) + ".";
}
