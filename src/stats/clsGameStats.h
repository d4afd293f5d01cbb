#pragma once
// One player's statistics line of one game. The game set-up makes a line for
// every dressed player; the per-snap count adds to it action by action; the
// game flow itself counts spikes, holding and false starts and keeps the
// player's in-game energy here. After the game the line is graded, shown in
// the box score and stored in the season and weekly tables.
//
// Every counter only grows during a game (yardage takes losses as they come,
// "longest" fields only rise); Energy goes down and up. The tackle and sack
// counters are reals, whatever their prefix. Nothing of a line is saved.
//
// Field goals are counted in four bands: 29 (up to 29 yards, the short kicks
// included), 39, 49 and 50 (50 yards and longer).
#include <cstdint>

class clsGameStats {
public:
    std::int32_t GameId = 0; // the id of the PLAYER this line belongs to; the list key
    std::int16_t TeamId = 0;
    std::int16_t OppId = 0;
    std::int16_t iHome = 0; // 1 home side, 0 away side
    std::int16_t iWeek = 0;
    std::int16_t iStart = 0; // 1 when he started the game
    std::int16_t iPlay = 0;
    std::int16_t Energy = 100; // 0..100 in play; fresh until the game set-up or the fatigue sets it
    std::int32_t iQBAttempts = 0; // sacks not included, spikes included
    std::int32_t iQBCompletions = 0;
    std::int32_t iQBYardsPassing = 0;
    std::int16_t iQBPassingTDs = 0;
    std::int16_t iQBPassingInts = 0;
    std::int16_t iQBLongestCompl = 0;
    std::int16_t iQBSacked = 0;
    std::int16_t iQBSackedYL = 0; // positive
    std::int16_t iQBBadPass = 0;
    std::int16_t iQBGreatPass = 0;
    std::int32_t iRBRushes = 0;
    std::int32_t iRBRushingYards = 0;
    std::int16_t iRBLongestRun = 0;
    std::int16_t iRBRushingTDs = 0;
    std::int16_t iRBFumbles = 0;
    std::int16_t iRBFumblesLost = 0;
    std::int16_t iRBMissedHoles = 0;
    std::int16_t iRBCreateRuns = 0;
    std::int32_t iWRAttempts = 0; // times targeted
    std::int32_t iWRCatches = 0;
    std::int32_t iWRYardsReceiving = 0;
    std::int16_t iWRReceivingTDs = 0;
    std::int32_t iWRYAC = 0;
    std::int16_t iWRLongestRec = 0;
    std::int16_t iWRDroppedPasses = 0;
    std::int16_t iWRIncorrectRoutes = 0;
    std::int16_t iWRGreatCatches = 0;
    std::int16_t iOLRunBlocks = 0;
    std::int16_t iOLPancakes = 0;
    std::int16_t iOLMissedBlocks = 0;
    std::int16_t iOLHoldingCalls = 0;
    std::int16_t iOLFalseStarts = 0;
    std::int16_t iOLSacksAllowed = 0;
    double iDefSacks = 0;
    std::int16_t iDefSackYL = 0; // positive
    std::int16_t iDefStuffs = 0;
    std::int16_t iDefStuffYL = 0; // positive
    std::int16_t iDefQBHurrys = 0;
    std::int16_t iDefDeflectedPasses = 0;
    double iDefSoloTackles = 0;
    double iDefAstTackles = 0;
    std::int16_t iDefMissedTackles = 0;
    std::int16_t iDefBigPlaysAllowed = 0;
    std::int16_t iDefPassDefenses = 0;
    std::int16_t iDefOutofPosition = 0;
    std::int16_t iDefForcedFumbles = 0;
    std::int16_t iDefRecFumbles = 0;
    std::int16_t iDefRecFumbleYards = 0;
    std::int16_t iDefInts = 0;
    std::int16_t iDefIntYards = 0;
    std::int16_t iDefTDs = 0; // touchdowns on fumble or interception returns
    std::int32_t iPNPunts = 0;
    std::int32_t iPNYards = 0;
    std::int32_t iPNNetYards = 0;
    std::int16_t iPNIn20 = 0;
    std::int16_t iPNTB = 0;
    std::int16_t iPNLG = 0;
    std::int16_t iPNBlocked = 0;
    std::int32_t iPNPReturns = 0; // nothing adds to these two
    std::int32_t iPNPRetYards = 0;
    std::int16_t iKFGM29 = 0;
    std::int16_t iKFGA29 = 0;
    std::int16_t iKFGM39 = 0;
    std::int16_t iKFGA39 = 0;
    std::int16_t iKFGM49 = 0;
    std::int16_t iKFGA49 = 0;
    std::int16_t iKFGM50 = 0;
    std::int16_t iKFGA50 = 0;
    std::int16_t iKFGLong = 0;
    std::int16_t iKXPM = 0;
    std::int16_t iKXPA = 0;
    std::int32_t iKickOffs = 0;
    std::int32_t iKOYards = 0;
    std::int16_t iKTB = 0;
    std::int32_t iPuntReturns = 0; // fair catches not included
    std::int32_t iPuntRetYards = 0;
    std::int16_t iPuntRetTDs = 0;
    std::int16_t iLongPuntRet = 0;
    std::int16_t iPuntFC = 0;
    std::int32_t iKickoffReturns = 0;
    std::int32_t iKickoffRetYards = 0;
    std::int16_t iKORetTDs = 0;
    std::int16_t iLongKickRet = 0;
    std::int16_t iSTtackles = 0; // tackles in kickoff and punt coverage
    double dScore = 0;           // the game grade, set after the game

    // Ratios answer 0 when their divisor is 0 or less; "rounded" is to one
    // decimal (two for yards per catch and per carry), halves to even.
    double GetPuntRetAve() const;
    double GetKickRetAve() const;
    double GetAveKickoff() const;
    std::int16_t GetPoints() const; // kicking points: 3 per field goal and the extra points
    std::int16_t GetTotalFGA() const;
    std::int16_t GetTotalFGM() const;
    // Band 0 all field goals, 29, 39, 49 or 50 that band; any other band 0. Not rounded.
    double GetFGPercent(std::int16_t iBand) const;
    double GetXPPercent() const; // not rounded
    double GetPuntingAve() const;
    double GetNetPuntingAve() const;
    double GetDefYardsPerInt() const;
    double GetDefTotalTackles() const; // solo plus assisted, not rounded
    double GetWRYardsPerCatch() const;
    double GetWRDroppedPercent() const;
    double GetRBYardsPerCarry() const;
    double GetQBTDPercent() const;
    double GetQBIntPercent() const;
    double GetQBComplPercent() const;
    double GetQBYardsPerAttempt() const;
    // The college passer efficiency: (100 completions + 330 touchdowns - 200
    // interceptions + 8.4 yards) / attempts.
    double GetQBRating() const;
};
