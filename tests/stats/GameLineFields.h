#pragma once
// Every counter of a player's game line by its name, so a test can fill a
// line from a table written down by hand.
#include "stats/clsGameStats.h"

#include <map>
#include <string>

namespace stats_test {

using LineSetter = void (*)(clsGameStats&, double);

inline const std::map<std::string, LineSetter>& LineSetters() {
#define SIDELINE_TEST_FIELD(FIELD) \
    {#FIELD, [](clsGameStats& l, double v) { l.FIELD = static_cast<decltype(l.FIELD)>(v); }}
    static const std::map<std::string, LineSetter> setters = {
        SIDELINE_TEST_FIELD(iQBAttempts),
        SIDELINE_TEST_FIELD(iQBCompletions),
        SIDELINE_TEST_FIELD(iQBYardsPassing),
        SIDELINE_TEST_FIELD(iQBPassingTDs),
        SIDELINE_TEST_FIELD(iQBPassingInts),
        SIDELINE_TEST_FIELD(iQBLongestCompl),
        SIDELINE_TEST_FIELD(iQBSacked),
        SIDELINE_TEST_FIELD(iQBSackedYL),
        SIDELINE_TEST_FIELD(iQBBadPass),
        SIDELINE_TEST_FIELD(iQBGreatPass),
        SIDELINE_TEST_FIELD(iRBRushes),
        SIDELINE_TEST_FIELD(iRBRushingYards),
        SIDELINE_TEST_FIELD(iRBLongestRun),
        SIDELINE_TEST_FIELD(iRBRushingTDs),
        SIDELINE_TEST_FIELD(iRBFumbles),
        SIDELINE_TEST_FIELD(iRBFumblesLost),
        SIDELINE_TEST_FIELD(iRBMissedHoles),
        SIDELINE_TEST_FIELD(iRBCreateRuns),
        SIDELINE_TEST_FIELD(iWRAttempts),
        SIDELINE_TEST_FIELD(iWRCatches),
        SIDELINE_TEST_FIELD(iWRYardsReceiving),
        SIDELINE_TEST_FIELD(iWRReceivingTDs),
        SIDELINE_TEST_FIELD(iWRYAC),
        SIDELINE_TEST_FIELD(iWRLongestRec),
        SIDELINE_TEST_FIELD(iWRDroppedPasses),
        SIDELINE_TEST_FIELD(iWRIncorrectRoutes),
        SIDELINE_TEST_FIELD(iWRGreatCatches),
        SIDELINE_TEST_FIELD(iOLRunBlocks),
        SIDELINE_TEST_FIELD(iOLPancakes),
        SIDELINE_TEST_FIELD(iOLMissedBlocks),
        SIDELINE_TEST_FIELD(iOLHoldingCalls),
        SIDELINE_TEST_FIELD(iOLFalseStarts),
        SIDELINE_TEST_FIELD(iOLSacksAllowed),
        SIDELINE_TEST_FIELD(iDefSacks),
        SIDELINE_TEST_FIELD(iDefSackYL),
        SIDELINE_TEST_FIELD(iDefStuffs),
        SIDELINE_TEST_FIELD(iDefStuffYL),
        SIDELINE_TEST_FIELD(iDefQBHurrys),
        SIDELINE_TEST_FIELD(iDefDeflectedPasses),
        SIDELINE_TEST_FIELD(iDefSoloTackles),
        SIDELINE_TEST_FIELD(iDefAstTackles),
        SIDELINE_TEST_FIELD(iDefMissedTackles),
        SIDELINE_TEST_FIELD(iDefBigPlaysAllowed),
        SIDELINE_TEST_FIELD(iDefPassDefenses),
        SIDELINE_TEST_FIELD(iDefOutofPosition),
        SIDELINE_TEST_FIELD(iDefForcedFumbles),
        SIDELINE_TEST_FIELD(iDefRecFumbles),
        SIDELINE_TEST_FIELD(iDefRecFumbleYards),
        SIDELINE_TEST_FIELD(iDefInts),
        SIDELINE_TEST_FIELD(iDefIntYards),
        SIDELINE_TEST_FIELD(iDefTDs),
        SIDELINE_TEST_FIELD(iPNPunts),
        SIDELINE_TEST_FIELD(iPNYards),
        SIDELINE_TEST_FIELD(iPNNetYards),
        SIDELINE_TEST_FIELD(iPNIn20),
        SIDELINE_TEST_FIELD(iPNTB),
        SIDELINE_TEST_FIELD(iPNLG),
        SIDELINE_TEST_FIELD(iPNBlocked),
        SIDELINE_TEST_FIELD(iPNPReturns),
        SIDELINE_TEST_FIELD(iPNPRetYards),
        SIDELINE_TEST_FIELD(iKFGM29),
        SIDELINE_TEST_FIELD(iKFGA29),
        SIDELINE_TEST_FIELD(iKFGM39),
        SIDELINE_TEST_FIELD(iKFGA39),
        SIDELINE_TEST_FIELD(iKFGM49),
        SIDELINE_TEST_FIELD(iKFGA49),
        SIDELINE_TEST_FIELD(iKFGM50),
        SIDELINE_TEST_FIELD(iKFGA50),
        SIDELINE_TEST_FIELD(iKFGLong),
        SIDELINE_TEST_FIELD(iKXPM),
        SIDELINE_TEST_FIELD(iKXPA),
        SIDELINE_TEST_FIELD(iKickOffs),
        SIDELINE_TEST_FIELD(iKOYards),
        SIDELINE_TEST_FIELD(iKTB),
        SIDELINE_TEST_FIELD(iPuntReturns),
        SIDELINE_TEST_FIELD(iPuntRetYards),
        SIDELINE_TEST_FIELD(iPuntRetTDs),
        SIDELINE_TEST_FIELD(iLongPuntRet),
        SIDELINE_TEST_FIELD(iPuntFC),
        SIDELINE_TEST_FIELD(iKickoffReturns),
        SIDELINE_TEST_FIELD(iKickoffRetYards),
        SIDELINE_TEST_FIELD(iKORetTDs),
        SIDELINE_TEST_FIELD(iLongKickRet),
        SIDELINE_TEST_FIELD(iSTtackles)};
#undef SIDELINE_TEST_FIELD
    return setters;
}

} // namespace stats_test
