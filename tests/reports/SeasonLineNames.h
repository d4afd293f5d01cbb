/*
 * Ties written names to the values of a season line, so that tests can hold cells against plain
 * text tables. Counters() leads a name to a data member that can be read and set, Getters() leads
 * one to a computed value, and Read() looks in the first and then in the second. Numbers travel as
 * double whatever their stored type, and Plain() turns them into text.
 */
#pragma once
// The counters and getters of a player's season line by the names the
// reference tables under data/ write them with, to read and to set.
#include "stats/clsPlayerSeasonStats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace season_line_test {

using Line = clsPlayerSeasonStats;

// A counter of the season line by its name, to read and to set.
struct Counter {
    // One of these three is set and the others are null, which the Of overloads see to. Get and
    // Set test p16, then p32, and use pD untested, so a Counter with none set must not be used.
    std::int16_t Line::*p16 = nullptr;
    std::int32_t Line::*p32 = nullptr;
    double Line::*pD = nullptr;
    double Get(const Line& l) const { return p16 ? l.*p16 : p32 ? l.*p32 : l.*pD; }
    // The casts cut a fraction: 2.5 is stored as 2 in an integer counter and as 2.5 in a double
    // one.
    void Set(Line& l, double d) const {
        if (p16)
            l.*p16 = static_cast<std::int16_t>(d);
        else if (p32)
            l.*p32 = static_cast<std::int32_t>(d);
        else
            l.*pD = d;
    }
};
// The member's declared type picks the overload, so the table need not state it; a member of a
// fourth type does not compile.
inline Counter Of(std::int16_t Line::*p) { return {p, nullptr, nullptr}; }
inline Counter Of(std::int32_t Line::*p) { return {nullptr, p, nullptr}; }
inline Counter Of(double Line::*p) { return {nullptr, nullptr, p}; }

inline const std::map<std::string, Counter>& Counters() {
// One token gives both the key and the member, so a name cannot drift from the field it reads.
#define C(name) {#name, Of(&Line::name)}
    static const std::map<std::string, Counter> counters = {
        C(iGames), C(iGameStart),
        C(iQBAttempts), C(iQBCompletions), C(iQBYardsPassing), C(iQBPassingTDs), C(iQBPassingInts),
        C(iQBLongestCompl), C(iQBSacked), C(iQBSackedYL), C(iQBBadPass), C(iQBGreatPass),
        C(iRBRushes), C(iRBRushingYards), C(iRBLongestRun), C(iRBRushingTDs), C(iRBFumbles), C(iRBFumblesLost),
        C(iRBMissedHoles), C(iRBCreateRuns),
        C(iWRAttempts), C(iWRCatches), C(iWRYardsReceiving), C(iWRReceivingTDs), C(iWRYAC), C(iWRLongestRec),
        C(iWRDroppedPasses), C(iWRIncorrectRoutes), C(iWRGreatCatches),
        C(iOLRunBlocks), C(iOLPancakes), C(iOLMissedBlocks), C(iOLHoldingCalls), C(iOLFalseStarts),
        C(iOLSacksAllowed),
        C(iDefSacks), C(iDefSackYL), C(iDefStuffs), C(iDefStuffYL), C(iDefQBHurrys), C(iDefDeflectedPasses), C(iDefSoloTackles),
        C(iDefAstTackles), C(iDefMissedTackles), C(iDefBigPlaysAllowed), C(iDefPassDefenses), C(iDefOutofPosition),
        C(iDefForcedFumbles), C(iDefRecFumbles), C(iDefRecFumbleYards), C(iDefInts), C(iDefIntYards), C(iDefTDs),
        C(iPNPunts), C(iPNYards), C(iPNNetYards), C(iPNIn20), C(iPNTB), C(iPNLG), C(iPNBlocked), C(iPNPReturns),
        C(iPNPRetYards),
        C(iKFGM29), C(iKFGA29), C(iKFGM39), C(iKFGA39), C(iKFGM49), C(iKFGA49), C(iKFGM50), C(iKFGA50),
        C(iKFGLong), C(iKXPM), C(iKXPA), C(iKickOffs), C(iKOYards), C(iKTB),
        C(iPuntReturns), C(iPuntRetYards), C(iPuntRetTDs), C(iLongPuntRet), C(iPuntFC),
        C(iKickoffReturns), C(iKickoffRetYards), C(iKORetTDs), C(iLongKickRet),
    };
#undef C
    return counters;
}

inline const std::map<std::string, std::function<double(const Line&)>>& Getters() {
#define G(name) {#name, [](const Line& l) { return static_cast<double>(l.name()); }}
    static const std::map<std::string, std::function<double(const Line&)>> getters = {
        G(GetQBComplPercent), G(GetQBYardsPerAttempt), G(GetQBTDPercent), G(GetQBIntPercent), G(GetQBRating),
        G(GetRushYardsPerGame), G(GetRBYardsPerCarry), G(GetRecYardsPerGame), G(GetWRYardsPerCatch),
        G(GetWRDroppedPercent), G(GetDefTotalTackles), G(GetDefYardsPerInt), G(GetDefYardsPerFumble),
        G(GetKickRetAve), G(GetPuntRetAve), G(GetTotalFGM), G(GetTotalFGA), G(GetPuntingAve),
        G(GetNetPuntingAve), G(GetAveKickoff), G(GetPoints),
        {"GetFGPercent", [](const Line& l) { return l.GetFGPercent(0); }}, // every distance
    };
#undef G
    return getters;
}

inline double Read(const Line& l, const std::string& sName) {
    if (const auto it = Counters().find(sName); it != Counters().end())
        return it->second.Get(l);
    if (const auto it = Getters().find(sName); it != Getters().end())
        return it->second(l);
    // Fails the test without stopping it; the 0 lets the caller go on to its other cells.
    ADD_FAILURE() << "the table names an unknown value " << sName;
    return 0;
}

inline std::string Plain(double d) {
    char s[40];
    // Drops trailing zeros, 11.0 giving 11 and 11.5 staying 11.5, and 15 digits hide binary noise:
    // 0.1 + 0.2 gives 0.3.
    std::snprintf(s, sizeof s, "%.15g", d);
    return s;
}

} // namespace season_line_test
