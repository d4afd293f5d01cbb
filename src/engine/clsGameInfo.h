#pragma once
// The state of the one game being simulated and of its current snap: score by
// period, clock, the ball's spot, down and distance, the side with the ball,
// the next action, both calls, and every result, credit and blame field the
// play engines fill for a snap and the statistics, commentary and game screen
// read afterwards. Nothing of it is saved: what outlives the game is copied into
// the schedule, the statistics and the databases when the game ends.
//
// The field is two values: sField names the half the ball is in, by the side
// whose goal line that half holds ("Home" or "Away"), and iYardline is the
// distance from that goal line, 0 to 50. The side with the ball is sTeamWBall.
// The ball is in the offence's own half when sField equals sTeamWBall. Side
// texts are only ever "Home" and "Away" and are compared exactly.
//
// A fresh instance holds no game: every number 0, every text empty.
#include <array>
#include <cstdint>
#include <string>

class clsGameInfo {
public:
    std::int32_t GameId = 0; // the schedule entry's game id; names the game log
    std::int32_t lPOG = 0;   // player of the game, set by the post-game grading
    std::int16_t iFinishOT = 0;
    std::int16_t iScoreOT = 0; // 1 when the current overtime possession scored
    std::int16_t iNumOT = 0;
    std::int16_t iQuarter = 0;     // 1 to 4; 5 after regulation and in overtime
    std::int32_t iSecondsLeft = 0; // in the current period
    std::int16_t iYardline = 0;    // 0 to 50 from the goal line of sField's half
    std::string sField;
    std::string sTeamWBall;
    std::int16_t iDown = 0;
    std::int16_t iDistance = 0;
    std::int16_t iAction = 0; // 0 scrimmage play, 1 kickoff, 2 try, 3 free kick after a safety
    std::int16_t iSTPlay = 0; // 0 none, 1 field-goal attempt, 2 punt
    std::int32_t lAttendance = 0;
    std::int16_t iHomeTO = 0;
    std::int16_t iAwayTO = 0;
    std::int16_t iTempature = 0;
    std::string sWeather;
    std::int16_t iDefensePlay = 0;
    std::int16_t iOffensePlay = 0;
    std::int16_t iOffForm = 0;
    std::int16_t iDefForm = 0;
    std::int16_t iDPlayType = 0; // 1 stop run, 2 normal, 3 stop pass, 4 kick return, 5 punt return
    std::int16_t iOPlayType = 0; // 1 inside run .. 5 long pass, 6 kickoff, 7 punt, 8 field goal, 9 safety kick
    std::int16_t iAdvantage = 0; // 1 offence, 0 neither, 2 defence
    std::int16_t iCovType = 0;   // nothing sets it: 0 throughout a game
    std::int16_t iPoints = 0;
    std::int32_t lScoreKicker = 0;
    std::int32_t lScoreReceiver = 0;
    std::int32_t lScoreRunner = 0;
    std::int32_t lScoreKickReturn = 0;
    std::int32_t lScoreIntReturn = 0;
    std::int32_t lScoreFumbleReturn = 0;
    std::string sTeamScore; // "Home" or "Away"; "0" after ResetPlay
    std::int16_t iFDRun = 0;
    std::int16_t iFDPass = 0;
    std::int16_t iFDPen = 0;
    std::int16_t iThirdAtt = 0;
    std::int16_t iFourthAtt = 0;
    std::int16_t iOB = 0;
    std::int32_t lRunner = 0;
    std::int16_t iYardage = 0; // gain of the side with the ball, negative for a loss
    std::int32_t lRunBlock = 0;
    std::int32_t lMissBlock = 0;
    std::int32_t lMissedHole = 0;
    std::int32_t lCreateRun = 0;
    std::int32_t lHoldCall = 0;
    std::int32_t lFalseStart = 0;
    std::int32_t lPasser = 0;
    std::int32_t lBadPass = 0;
    std::int32_t lGreatPass = 0;
    std::int32_t lReceiver = 0;
    std::int16_t iComplete = 0; // -1 when the chart sends the passer running
    std::int16_t iYAC = 0;
    std::int32_t lPancake = 0;
    std::int32_t lDroppedPass = 0;
    std::int32_t lIncorrectRoute = 0;
    std::int32_t lGreatCatch = 0;
    std::int32_t lSackAllowed = 0;
    std::int16_t iSack = 0; // 1 sack, 2 tackle for loss on a run
    std::int32_t lTackler1 = 0;
    std::int32_t lTackler2 = 0;
    std::int16_t iYardslost = 0;
    std::int32_t lMissedTackle = 0;
    std::int32_t lBigPlayAllowed = 0;
    std::int32_t lPassDefense = 0;
    std::int32_t lDeflectedPass = 0;
    std::int32_t lOutofPosition = 0;
    std::int32_t lQBHurry = 0;
    std::int16_t iFumble = 0;
    std::int16_t iInt = 0;
    std::int32_t lIntPlayer = 0;
    std::int16_t iTurnover = 0;
    std::int16_t iTOReturn = 0;
    std::int32_t lKicker = 0;
    std::int16_t iKickLength = 0;
    std::int16_t iNetKick = 0;
    std::int16_t iKickReturn = 0;
    std::int16_t iFGLength = 0;
    std::int16_t iFGResult = 0;
    std::int32_t lBlockPlayer = 0;
    std::int32_t lBlockRecover = 0;
    std::int16_t iInside20 = 0;
    std::int16_t iTB = 0;
    std::int16_t iFC = 0;
    std::int32_t lReturner = 0;
    std::int16_t iPAccept = 0;
    std::string sPBPMes; // the play's sentence, "[B]" marks a beat
    std::int16_t iInjury = 0;
    std::string sInjuryMes;

    // --- Score by period: periods 1 to 5 (5 is all of overtime) ---
    std::int16_t GetTotalHomeScore() const;
    std::int16_t GetTotalAwayScore() const;
    std::int16_t GetHomeScore(std::int16_t q) const { return m_aiHomeScore.at(Period(q)); }
    std::int16_t GetAwayScore(std::int16_t q) const { return m_aiAwayScore.at(Period(q)); }
    // Store the period's points; callers add the play's points to the current value.
    void SetHomeScore(std::int16_t q, std::int16_t iValue) { m_aiHomeScore.at(Period(q)) = iValue; }
    void SetAwayScore(std::int16_t q, std::int16_t iValue) { m_aiAwayScore.at(Period(q)) = iValue; }

    // --- Penalty slots 1 to 3 of the play ---
    std::int16_t GetPenaltyDownChange(std::int16_t i) const { return Pen(i).iDownChange; }
    void SetPenaltyDownChange(std::int16_t i, std::int16_t iValue) { Pen(i).iDownChange = iValue; }
    std::int16_t GetPenaltyPost(std::int16_t i) const { return Pen(i).iPost; }
    void SetPenaltyPost(std::int16_t i, std::int16_t iValue) { Pen(i).iPost = iValue; }
    std::string GetPenaltyMes(std::int16_t i) const { return Pen(i).sMes; }
    void SetPenaltyMes(std::int16_t i, const std::string& sValue) { Pen(i).sMes = sValue; }
    std::int16_t GetPenaltyYardage(std::int16_t i) const { return Pen(i).iYardage; }
    void SetPenaltyYardage(std::int16_t i, std::int16_t iValue) { Pen(i).iYardage = iValue; }
    std::string GetPenaltyTeam(std::int16_t i) const { return Pen(i).sTeam; }
    void SetPenaltyTeam(std::int16_t i, const std::string& sValue) { Pen(i).sTeam = sValue; }
    std::int32_t GetPenaltyPlayer(std::int16_t i) const { return Pen(i).lPlayer; }
    void SetPenaltyPlayer(std::int16_t i, std::int32_t lValue) { Pen(i).lPlayer = lValue; }
    std::int32_t GetPenaltyIndex(std::int16_t i) const { return Pen(i).lIndex; }
    void SetPenaltyIndex(std::int16_t i, std::int32_t lValue) { Pen(i).lIndex = lValue; }
    std::int16_t GetPenaltyOrder(std::int16_t i) const { return Pen(i).iOrder; }
    void SetPenaltyOrder(std::int16_t i, std::int16_t iValue) { Pen(i).iOrder = iValue; }

    // --- Fumble slots 1 and 2 of the play ---
    std::int32_t GetRecFumble(std::int16_t i) const { return Fum(i).lRecovered; }
    void SetRecFumble(std::int16_t i, std::int32_t lValue) { Fum(i).lRecovered = lValue; }
    std::int32_t GetFumblePlayer(std::int16_t i) const { return Fum(i).lFumbler; }
    void SetFumblePlayer(std::int16_t i, std::int32_t lValue) { Fum(i).lFumbler = lValue; }
    std::int32_t GetForceFumble(std::int16_t i) const { return Fum(i).lForced; }
    void SetForceFumble(std::int16_t i, std::int32_t lValue) { Fum(i).lForced = lValue; }
    std::int32_t GetFumbleLost(std::int16_t i) const { return Fum(i).lLost; }
    void SetFumbleLost(std::int16_t i, std::int32_t lValue) { Fum(i).lLost = lValue; }

    // Clears every per-play field; the game-level fields, the score, the spot,
    // down, distance, iAction, iSTPlay, iNetKick and iFGLength stay.
    void ResetPlay();

    // --- Field arithmetic ---
    // Yards from the ball to the goal line the side with the ball attacks.
    std::int16_t GetTotalDistance() const;
    // The length of a field-goal try from here: GetTotalDistance + 18.
    std::int16_t GetKickDistance() const { return static_cast<std::int16_t>(GetTotalDistance() + 18); }
    // Abbreviation of the school whose half the ball is in.
    std::string GetField() const;
    // Moves the ball iYardage toward the defence's goal; a result past a goal
    // line is left below 0 for the caller to score.
    void UpdateFieldPosition();
    // As UpdateFieldPosition, but a move past the offence's own goal line goes
    // half the distance to it (penalties against the offence).
    void UpdateDefenseField();
    // Moves the ball by iKickReturn, sTeamWBall already the receiving side.
    void UpdateReturnPosition();
    // Moves the ball by iTOReturn, sTeamWBall already the side that gained it; a
    // return that would cross a goal line ends 1 to 5 yards short of it.
    void UpdateTurnoverPosition();
    // --- Spots counted from one side's goal line ("Home" or "Away") ---
    // The one place that folds the field at midfield: every kick and penalty
    // measures and moves the ball through these.
    // Yards from sSide's goal line to the ball: 0 to 100 on the field, below 0
    // or above 100 past a goal line.
    std::int16_t YardsFromGoal(const std::string& sSide) const;
    // Puts the ball iYards from sSide's goal line: up to 50 in sSide's half,
    // beyond that in the other half; a spot past a goal line keeps a yard line
    // below 0 in the half of that goal line.
    void PlaceFromGoal(const std::string& sSide, int iYards);
    // Moves the ball iYards toward sSide's goal line (a negative value away from it).
    void MoveTowardGoal(const std::string& sSide, int iYards) { PlaceFromGoal(sSide, YardsFromGoal(sSide) - iYards); }
    // A ball on or behind a goal line after a penalty is put on the 1.
    void KeepOffGoalLine() {
        if (iYardline < 1)
            iYardline = 1;
    }
    // "Third and 4 at the <school> 35." ("Goal" when the goal line is nearer).
    std::string ShowDownInfo() const;

private:
    struct PenaltySlot {
        std::int16_t iOrder = 0; // 1 taken
        std::int32_t lIndex = 0; // penalty code 1 to 36
        std::int32_t lPlayer = 0;
        std::string sTeam;       // "Offense" or "Defense"
        std::int16_t iYardage = 0;
        std::string sMes;
        std::int16_t iPost = 0;       // 1 after the play: the play stands
        std::int16_t iDownChange = 0; // 1 automatic first down, 2 loss of down
        // Back to a fresh slot, in place: a fresh array of slots at every snap
        // made and freed eight texts.
        void Clear() {
            iOrder = 0;
            lIndex = lPlayer = 0;
            sTeam.clear();
            iYardage = 0;
            sMes.clear();
            iPost = iDownChange = 0;
        }
    };
    struct FumbleSlot {
        std::int32_t lLost = 0;
        std::int32_t lFumbler = 0;
        std::int32_t lForced = 0;
        std::int32_t lRecovered = 0;
    };
    // A slot outside its range is a fault of the caller and throws.
    static std::size_t Period(std::int16_t q);
    PenaltySlot& Pen(std::int16_t i);
    const PenaltySlot& Pen(std::int16_t i) const;
    FumbleSlot& Fum(std::int16_t i);
    const FumbleSlot& Fum(std::int16_t i) const;
    // Moves the ball by n yards toward the far goal of the side whose own half
    // "own" names, folding at midfield.
    void MoveFromOwnHalf(std::int16_t n);

    std::array<std::int16_t, 6> m_aiHomeScore{}; // periods 1 to 5
    std::array<std::int16_t, 6> m_aiAwayScore{};
    std::array<FumbleSlot, 3> m_aFumbles{};      // slots 1 and 2
    std::array<PenaltySlot, 4> m_aPenalties{};   // slots 1 to 3
};
